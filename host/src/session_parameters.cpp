/*
 * Gives a module its session parameters in one of two forms, table rows or a text, both built from
 * entries() so that names and order agree.
 */
#include "host/session_parameters.h"

#include "db/session.h"

namespace host {

std::vector<std::pair<std::string, std::string>> SessionParameters::entries() const {
    return {{"SERVER NAME", serverName},
            {"USER NAME", userName},
            {"PASSWORD", password},
            {"DEFAULT COMPANY", defaultCompany},
            {"LANGUAGE", language}};
}

void writeSessionRows(db::Session& session, const SessionParameters& parameters) {
    auto insert = session.prepare(
        "INSERT INTO ZEVRA.ZEVRA_SESSION (NAME, N_VALUE, C_VALUE) VALUES (:name, :n, :value)");
    int order = 0;
    for (const auto& [name, value] : parameters.entries()) {
        insert->bind(0, db::Value("*BDE*" + name));
        // Rows are numbered from 1 in the order of entries(): "*BDE*SERVER NAME" gets 1 and
        // "*BDE*LANGUAGE" gets 5.
        insert->bind(1, db::Value(++order));
        insert->bind(2, db::Value(value));
        insert->execute();
    }
}

std::string parameterText(const SessionParameters& parameters) {
    std::string text;
    for (const auto& [name, value] : parameters.entries()) {
        // The text form carries no language; the rows do.
        if (name == "LANGUAGE")
            continue;
        text += name + "=" + value + "\n";
    }
    return text;
}

}  // namespace host
