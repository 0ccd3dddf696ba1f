# cmake -DIN=file -DOUT=file.cpp -DNAME=RESOURCE -P EmbedResource.cmake
# Writes a source file that registers the bytes of IN as the resource NAME before main.
file(READ "${IN}" hex HEX)
string(LENGTH "${hex}" hexLength)
math(EXPR size "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){32})" "\\1\n" bytes "${bytes}")
string(MAKE_C_IDENTIFIER "${NAME}" id)
file(WRITE "${OUT}.tmp" "// Generated from ${IN}; do not edit.
#include \"stream/Resources.h\"

namespace {
const unsigned char Data_${id}[] = {
${bytes}0};
struct TRegister_${id} {
  TRegister_${id}() { ::Fmx::TResources::Register({\"${NAME}\", Data_${id}, ${size}}); }
} Register_${id};
} // namespace
")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
