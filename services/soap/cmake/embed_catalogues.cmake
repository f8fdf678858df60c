# Writes the C++ source that holds catalogue files as string constants (see
# SoapCatalogues.cmake). Run by the build: cmake -DFILES=a|b -DFUNCTION=name -DOUTPUT=out.cpp
# -P embed_catalogues.cmake, whenever a catalogue changes.
set(delimiter "zv_catalogue")
string(REPLACE "|" ";" files "${FILES}")
set(entries "")
foreach(file IN LISTS files)
  file(READ "${file}" content)
  string(FIND "${content}" ")${delimiter}\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${file} contains the text )${delimiter}\" and cannot be embedded")
  endif()
  get_filename_component(name "${file}" NAME_WE)
  string(APPEND entries "    {\"${name}\", R\"${delimiter}(${content})${delimiter}\"},\n")
endforeach()

file(WRITE "${OUTPUT}" "// GENERATED FILE, do not edit. Made by services/soap/cmake/embed_catalogues.cmake
// from the catalogue files it embeds: edit those, then rebuild.
#include <span>

#include \"services/soap/catalogue.h\"

namespace soap::catalogues {
namespace {

constexpr soap::CatalogueText kCatalogues[] = {
${entries}};

}  // namespace

std::span<const soap::CatalogueText> ${FUNCTION}() {
    return kCatalogues;
}

}  // namespace soap::catalogues
")
