#!/usr/bin/env bash
# install-test.sh BUILD SOURCE: installs BUILD into a temporary prefix and checks what a desktop
# and a package manager see there, then builds the Debian package and reads it back.
set -uo pipefail
build=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# A PNG's width and height, from its header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3*256+$4, $7*256+$8 }'; }
# A manual page as text on one line, white space folded, so that wrapped lines compare.
man_text() { groff -k -man -Tutf8 -P-cbou "$1" 2>/dev/null | sed 's/‐/-/g; s/’/'"'"'/g' | tr -s ' \n' '  '; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install" >&2; exit 1; }

for program in KivraDemo kivra; do
  [[ -x $prefix/bin/$program ]] || fail "bin/$program is not installed as a program"
done

desktop=$prefix/share/applications/kivrademo.desktop
if [[ -f $desktop ]]; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
  exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  icon_name=$(sed -n 's/^Icon=//p' "$desktop")
  [[ -x $prefix/bin/$exec_name ]] || fail "Exec=$exec_name is not an installed program"
else
  fail "no desktop entry $desktop"
  icon_name=kivrademo
fi

for size in 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon_name.png
  if [[ ! -f $icon ]]; then
    fail "no ${size} px icon at $icon"
  elif [[ $(png_size "$icon") != "${size}x${size}" ]]; then
    fail "$icon is $(png_size "$icon"), not ${size}x${size}"
  fi
done

# The tool's manual page holds every row of the README's command table, the command as
# written there and what it does, and names every command the tool itself lists.
manual=$prefix/share/man/man1/kivra.1
[[ -f $prefix/share/man/man1/KivraDemo.1 ]] || fail "no manual page KivraDemo.1"
[[ -n $(man_text "$prefix/share/man/man1/KivraDemo.1") ]] || fail "KivraDemo.1 does not render"
if [[ -f $manual ]]; then
  page=$(man_text "$manual")
  rows=0
  while IFS= read -r row; do
    command=$(sed -E 's/^\| `([^`]*)` \|.*/\1/; s/\\\|/|/g' <<<"$row")
    does=$(sed -E 's/^\| `([^`]*)` \| (.*) \|$/\2/; s/`//g' <<<"$row")
    rows=$((rows + 1))
    [[ $page == *"$command"* ]] || fail "kivra.1 lacks the command '$command'"
    [[ $page == *"$does"* ]] || fail "kivra.1 does not say what '$command' does as the README does"
  done < <(grep -E '^\| `kivra ' "$source/README.md")
  (( rows >= 7 )) || fail "found only $rows rows of the README's command table"
  while read -r name; do
    [[ $page == *"kivra $name "* ]] || fail "kivra.1 lacks the command '$name' that kivra --help lists"
  done < <("$prefix/bin/kivra" --help | sed -nE 's/^  ([a-z]+) .*/\1/p')
else
  fail "no manual page kivra.1"
fi

# The installed program runs from the prefix.
"$prefix/bin/kivra" --help >/dev/null || fail "the installed kivra does not run"
KIVRA_HEADLESS_PNG=$work/window.png timeout 60 "$prefix/bin/KivraDemo" >/dev/null ||
  fail "the installed KivraDemo does not run"
[[ -s $work/window.png ]] || fail "the installed KivraDemo drew no window"

# The package: its files under /usr, and the libraries and fonts it needs declared.
if cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1; then
  debs=("$work"/package/*.deb)
  deb=${debs[0]}
  if [[ ! -f $deb ]]; then
    fail "cpack made no .deb"
  else
    contents=$(dpkg -c "$deb")
    for file in usr/bin/KivraDemo usr/bin/kivra usr/share/applications/kivrademo.desktop \
      usr/share/icons/hicolor/48x48/apps/kivrademo.png \
      usr/share/icons/hicolor/256x256/apps/kivrademo.png \
      usr/share/man/man1/kivra.1 usr/share/man/man1/KivraDemo.1; do
      grep -q " \./$file\$" <<<"$contents" || fail "the package lacks /$file"
    done
    depends=$(dpkg-deb -f "$deb" Depends)
    info=$(dpkg -I "$deb")
    grep -q '^ Depends: ' <<<"$info" || fail "dpkg -I shows no Depends"
    for needed in libsdl2 libcairo2 libpango-1.0 libpangocairo libspng0 libstdc++6 libc6 fonts-inter; do
      [[ $depends == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
    done
    [[ $(dpkg-deb -f "$deb" Package) == kivrademo ]] || fail "the package is not named kivrademo"
  fi
else
  cat "$work/cpack.log" >&2
  fail "cpack -G DEB failed"
fi

(( failures == 0 )) || exit 1
echo "installed, validated and packaged"
