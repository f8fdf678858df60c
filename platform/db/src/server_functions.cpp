// The SQL text is kept in readable files, one per subject (platform/db/server_functions),
// embedded by the build in the order they depend on each other. Each file is sent statement
// by statement, as the client library runs one statement per call.
#include "server_functions.h"

#include <string>
#include <string_view>
#include <vector>

#include "error_texts.h"
#include "server_connection.h"
#include "server_functions_sql.h"
#include "translate_internal.h"

namespace db::server {
namespace {

// A statement ends with a line ending in ';' outside a $$ body.
std::vector<std::string_view> statementsOf(std::string_view script) {
    std::vector<std::string_view> statements;
    std::size_t start = 0, lineStart = 0;
    bool inBody = false;
    while (lineStart < script.size()) {
        std::size_t lineEnd = script.find('\n', lineStart);
        if (lineEnd == std::string_view::npos)
            lineEnd = script.size();
        const std::string_view line = script.substr(lineStart, lineEnd - lineStart);
        for (std::size_t at = line.find("$$"); at != std::string_view::npos;
             at = line.find("$$", at + 2))
            inBody = !inBody;
        const std::size_t last = line.find_last_not_of(" \t\r");
        if (!inBody && last != std::string_view::npos && line[last] == ';' &&
            !line.starts_with("--")) {
            statements.push_back(script.substr(start, lineStart + last + 1 - start));
            start = lineEnd + 1;
        }
        lineStart = lineEnd + 1;
    }
    return statements;
}

// The engine's own texts, which ora_raise fills in.
void storeErrorTexts(ServerConnection& connection) {
    std::string values;
    for (const errors::ErrorText& row : errors::kErrorTexts) {
        if (row.facility != errors::Facility::Ora)
            continue;
        values += (values.empty() ? "" : ", ") + ("(" + std::to_string(row.code) + ", ") +
                  quoteLiteral(std::string(row.text)) + ")";
    }
    connection.execute("INSERT INTO zevra_engine.error_text (code, text) VALUES " + values +
                       " ON CONFLICT (code) DO UPDATE SET text = excluded.text");
}

}  // namespace

void installServerFunctions(ServerConnection& connection) {
    for (const EmbeddedSql& file : kServerFunctionFiles) {
        for (std::string_view statement : statementsOf(file.text))
            connection.execute(statement);
        // The schema and the table of texts come first, before any function raises.
        if (file.name == "common.sql")
            storeErrorTexts(connection);
    }
}

}  // namespace db::server
