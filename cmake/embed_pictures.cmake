# Writes the C++ source that holds picture files as bytes (see Pictures.cmake). Run by the
# build: cmake -DFILES=a|b -DNAMESPACE=ns -DFUNCTION=name -DHEADER=h -DOUTPUT=out.cpp
# -P embed_pictures.cmake, whenever a picture changes.
string(REPLACE "|" ";" files "${FILES}")
set(arrays "")
set(lookups "")
set(index 0)
foreach(file IN LISTS files)
  file(READ "${file}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  get_filename_component(stem "${file}" NAME_WE)
  string(APPEND arrays "const std::vector<std::uint8_t> kPicture${index} = {${bytes}};\n")
  string(APPEND lookups "    if (stem == \"${stem}\") return &kPicture${index};\n")
  math(EXPR index "${index} + 1")
endforeach()

file(WRITE "${OUTPUT}" "// GENERATED FILE, do not edit. Made by cmake/embed_pictures.cmake from the picture files
// it embeds: run the script that draws them, then rebuild.
#include \"${HEADER}\"

namespace ${NAMESPACE} {
namespace {

${arrays}
}  // namespace

const std::vector<std::uint8_t>* ${FUNCTION}(const std::string& stem) {
${lookups}    return nullptr;
}

}  // namespace ${NAMESPACE}
")
