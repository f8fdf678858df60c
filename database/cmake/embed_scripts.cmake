# Writes the C++ source that holds the schema and demo SQL scripts as string constants, in
# the order of their folders' ORDER files, so that the program needs no files at run time.
# A column manifest named in the schema's ORDER ("ZEVRA_MAT/x.columns") is embedded as the
# DDL generated from it (GENERATED_SCHEMA_DIR/ZEVRA_MAT/x.sql), under the manifest's name.
# Run by the build (cmake -DSCHEMA_DIR=... -DDEMO_DIR=... -DGENERATED_SCHEMA_DIR=...
# -DOUTPUT=... -P embed_scripts.cmake) whenever a script, a manifest or an ORDER file changes.
include("${CMAKE_CURRENT_LIST_DIR}/script_lists.cmake")

set(delimiter "zv_sql")

function(zv_embed_folder folder generated_folder array_name out_var)
  zv_read_script_order("${folder}" paths)
  if(NOT paths)
    message(FATAL_ERROR "${folder}/ORDER lists no script")
  endif()
  set(text "constexpr EmbeddedScript ${array_name}[] = {\n")
  foreach(path IN LISTS paths)
    set(file "${folder}/${path}")
    if(path MATCHES "\\.columns$")
      string(REGEX REPLACE "\\.columns$" ".sql" generated "${path}")
      set(file "${generated_folder}/${generated}")
    endif()
    file(READ "${file}" content)
    string(FIND "${content}" ")${delimiter}\"" clash)
    if(NOT clash EQUAL -1)
      message(FATAL_ERROR "${file} contains the text )${delimiter}\" and cannot be embedded")
    endif()
    string(APPEND text "    {\"${path}\", R\"${delimiter}(${content})${delimiter}\"},\n")
  endforeach()
  string(APPEND text "};\n")
  set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

zv_embed_folder("${SCHEMA_DIR}" "${GENERATED_SCHEMA_DIR}" kSchemaScripts schema_array)
zv_embed_folder("${DEMO_DIR}" "" kDemoScripts demo_array)

set(source "// GENERATED FILE, do not edit. Made by database/cmake/embed_scripts.cmake from the SQL
// files listed in database/schema/ORDER and database/demo/ORDER: edit those, then rebuild
// (cmake --build build --target zv_database regenerates this file).
#include \"embedded_scripts.h\"

namespace database {
namespace {

${schema_array}
${demo_array}
}  // namespace

std::span<const EmbeddedScript> schemaScripts() { return kSchemaScripts; }
std::span<const EmbeddedScript> demoScripts() { return kDemoScripts; }

}  // namespace database
")

file(WRITE "${OUTPUT}" "${source}")
