// An Oracle statement of the purchasing windows as raw SQLite reads it on the engine's file:
// table names quoted as the engine names its tables ("ZEVRA_MAT.X"), the binds numbered
// (:CODIGO_EMPRESA ?1, :DATA_INICIAL ?2, :DATA_FINAL ?3, TRUNC(SYSDATE) ?4), NVL and CHR
// spelt in SQLite, TO_CHAR(date, 'MM') as strftime('%m', date + 2415018.5) (the engine keeps a
// date as days since 30/12/1899), ALL_USERS as the engine's view of it, and the order texts
// of ZEVRA_MAT.PKG_COTACAO_COMPRA as the SQLite functions the anchor registers under their
// last names (concatena_ordem_compra, concatena_pendencias_oc).
#pragma once

#include <regex>
#include <string>

inline std::string inRawSqlite(std::string sql) {
    sql = std::regex_replace(sql, std::regex(R"(ZEVRA_MAT\.PKG_COTACAO_COMPRA\.(\w+)\()"), "$1(");
    sql = std::regex_replace(sql, std::regex(R"(\b(ZEVRA\w*|SYS)\.(\w+))"), "\"$1.$2\"");
    sql = std::regex_replace(sql, std::regex(R"(\bALL_USERS\b)"), "\"SYS.ALL_USERS\"");
    sql = std::regex_replace(sql, std::regex(R"(\bNVL\()"), "ifnull(");
    sql = std::regex_replace(sql, std::regex(R"(\bCHR\()"), "char(");
    sql = std::regex_replace(sql, std::regex(R"(TO_CHAR\(([\w.]+), 'MM'\))"),
                             "strftime('%m', $1 + 2415018.5)");
    sql = std::regex_replace(sql, std::regex(R"(TO_CHAR\(([\w.]+), 'YYYY'\))"),
                             "strftime('%Y', $1 + 2415018.5)");
    sql = std::regex_replace(sql, std::regex(R"(TRUNC\(SYSDATE\))"), "?4");
    sql = std::regex_replace(sql, std::regex(":CODIGO_EMPRESA"), "?1");
    sql = std::regex_replace(sql, std::regex(":DATA_INICIAL"), "?2");
    return std::regex_replace(sql, std::regex(":DATA_FINAL"), "?3");
}
