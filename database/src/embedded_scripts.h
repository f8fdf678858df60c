// The SQL scripts compiled into the library (the generated embedded_scripts.cpp), in the
// order their folders' ORDER files give.
#pragma once

#include <span>
#include <string_view>

namespace database {

struct EmbeddedScript {
    std::string_view name;  // path below its folder, "ZEVRA/clausula_in.sql"
    std::string_view text;
};

std::span<const EmbeddedScript> schemaScripts();
std::span<const EmbeddedScript> demoScripts();

}  // namespace database
