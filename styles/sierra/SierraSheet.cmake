# Builds the text of the Sierra sheet from its sources, in two steps run by the build:
#
#   cmake -DMODE=assemble -DSOURCE_DIR=dir -DOUT=file -P SierraSheet.cmake
#     Concatenates every NNN*.txt of SOURCE_DIR, in name order, inside one TStyleContainer.
#     The image holders keep their empty pictures ("PNG = {} // picture: NAME").
#   cmake -DMODE=fill -DIN=file -DPICTURES=dir -DOUT=file -P SierraSheet.cmake
#     Replaces every empty picture by the bytes of PICTURES/NAME.
#
# Both write OUT only when its content changes.

function(write_if_changed path content)
  file(WRITE "${path}.tmp" "${content}")
  file(COPY_FILE "${path}.tmp" "${path}" ONLY_IF_DIFFERENT)
  file(REMOVE "${path}.tmp")
endfunction()

if(MODE STREQUAL "assemble")
  file(GLOB sources "${SOURCE_DIR}/[0-9][0-9][0-9]*.txt")
  list(SORT sources)
  set(text "// Generated from styles/sierra; do not edit.\nobject TStyleContainer\n")
  foreach(source IN LISTS sources)
    file(READ "${source}" body)
    get_filename_component(name "${source}" NAME)
    string(REGEX REPLACE "\n([^\n])" "\n  \\1" body "${body}")
    string(APPEND text "  // ${name}\n  ${body}")
    if(NOT body MATCHES "\n$")
      string(APPEND text "\n")
    endif()
  endforeach()
  string(APPEND text "end\n")
  write_if_changed("${OUT}" "${text}")
elseif(MODE STREQUAL "fill")
  file(READ "${IN}" text)
  string(REGEX MATCHALL "{} // picture: [^\n]+" markers "${text}")
  foreach(marker IN LISTS markers)
    string(REGEX REPLACE "^{} // picture: " "" picture "${marker}")
    if(NOT EXISTS "${PICTURES}/${picture}")
      message(FATAL_ERROR "The picture ${PICTURES}/${picture} is missing")
    endif()
    file(READ "${PICTURES}/${picture}" hex HEX)
    string(TOUPPER "${hex}" hex)
    string(REGEX REPLACE "(................................................................)" "\\1\n        " hex "${hex}")
    string(REPLACE "${marker}" "{\n        ${hex}}" text "${text}")
  endforeach()
  write_if_changed("${OUT}" "${text}")
else()
  message(FATAL_ERROR "SierraSheet.cmake: MODE must be assemble or fill")
endif()
