# Writes the C++ header that holds SQL files as raw string literals, in the order given. Run
# by the build: cmake -DFILES=a|b -DNAMESPACE=ns -DARRAY=name -DOUTPUT=out.h -P embed_sql.cmake,
# whenever one of the files changes.
string(REPLACE "|" ";" files "${FILES}")
set(entries "")
foreach(file IN LISTS files)
  file(READ "${file}" text)
  get_filename_component(name "${file}" NAME)
  string(APPEND entries "    {\"${name}\", R\"zvsql(${text})zvsql\"},\n")
endforeach()

file(WRITE "${OUTPUT}" "// GENERATED FILE, do not edit. Made by cmake/embed_sql.cmake from the SQL files it embeds.
#pragma once

#include <string_view>

namespace ${NAMESPACE} {

struct EmbeddedSql {
    std::string_view name;
    std::string_view text;
};

inline constexpr EmbeddedSql ${ARRAY}[] = {
${entries}};

}  // namespace ${NAMESPACE}
")
