# Writes the C++ source that carries the icon file's bytes as the icon resource
# "VERTICELLO". Run as: cmake -DINPUT=<file.ico> -DOUTPUT=<file.cpp> -P embed_icon.cmake
file(READ "${INPUT}" hex HEX)
string(REPEAT "[0-9a-f]" 32 row)
string(REGEX REPLACE "(${row})" "\\1\n    " hex "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE "${OUTPUT}.tmp"
"// Generated at build time from resources/icon/verticello.ico; do not edit.
#include \"resources/resources.h\"

namespace {

const unsigned char kIcoBytes[] = {
    ${bytes}
};

}  // namespace

const platform::IconResource kVerticelloIcon = {
    \"VERTICELLO\",
    MAKELANGID(LANG_ITALIAN, SUBLANG_ITALIAN),
    kIcoBytes,
    sizeof kIcoBytes,
};
")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
