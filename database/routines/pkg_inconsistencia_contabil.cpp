// ZEVRA_FIS.PKG_INCONSISTENCIA_CONTABIL: the inconsistencies the accounting finds in one
// operation, before it raises its "CTB_ONLINE" error. REGISTRA_INCONSISTENCIA keeps each one
// in the session's package state, which the rollback after that error leaves alone, as the
// server's autonomous transaction kept them; GRAVA_INCONSISTENCIA writes the pending list
// into the session's ZEVRA_FIS.INCONSISTENCIA_CONTABILIZACAO for the error window, and
// ZERA_INCONSISTENCIA forgets the list. The list is a package collection of records: after
// two calls INCONSISTENCIAS.COUNT is 2 and the second call's key is INCONSISTENCIAS(2).CHAVE.
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "db/session.h"
#include "routine_tables.h"

namespace database {
namespace {

constexpr const char* kPackage = "ZEVRA_FIS.PKG_INCONSISTENCIA_CONTABIL";

struct Field {
    const char* column;  // of the table; the parameter is "P_" + column
    db::OraType type;
};

// One inconsistency, in the order of REGISTRA_INCONSISTENCIA's parameters.
// clang-format off
constexpr Field kFields[] = {
    {"CODIGO_EMPRESA",  db::OraType::Number},
    {"DATA",            db::OraType::Date},
    {"CHAVE",           db::OraType::Varchar2},
    {"ESPECIE",         db::OraType::Varchar2},
    {"DOCUMENTO",       db::OraType::Varchar2},
    {"DESCRICAO_ERRO",  db::OraType::Varchar2},
};
// clang-format on

db::Value& pendingCount(db::Session& session) {
    return session.packageVariable(kPackage, "INCONSISTENCIAS.COUNT");
}

std::int64_t countOf(db::Session& session) {
    const db::Value& count = pendingCount(session);
    return count.isNull() ? 0 : count.asInteger();
}

db::Value& pendingField(db::Session& session, std::int64_t index, const Field& field) {
    return session.packageVariable(
        kPackage, "INCONSISTENCIAS(" + std::to_string(index) + ")." + field.column);
}

std::string insertStatement() {
    std::string columns, values;
    for (const Field& field : kFields) {
        const std::string separator = columns.empty() ? "" : ", ";
        columns += separator + field.column;
        values += separator + ":" + field.column;
    }
    return "INSERT INTO ZEVRA_FIS.INCONSISTENCIA_CONTABILIZACAO (" + columns + ") VALUES (" +
           values + ")";
}

db::Value registra(db::Session& session, std::vector<db::Value>& args) {
    const std::int64_t index = countOf(session) + 1;
    for (std::size_t i = 0; i < std::size(kFields); ++i)
        pendingField(session, index, kFields[i]) = args.at(i);
    pendingCount(session) = index;
    return {};
}

db::Value grava(db::Session& session, std::vector<db::Value>&) {
    static const std::string insert = insertStatement();
    const std::int64_t count = countOf(session);
    for (std::int64_t index = 1; index <= count; ++index) {
        std::vector<db::Value> row;
        for (const Field& field : kFields)
            row.push_back(pendingField(session, index, field));
        session.execute(insert, row);
    }
    return {};
}

db::Value zera(db::Session& session, std::vector<db::Value>&) {
    const std::int64_t count = countOf(session);
    for (std::int64_t index = 1; index <= count; ++index) {
        for (const Field& field : kFields)
            pendingField(session, index, field) = db::Value();
    }
    pendingCount(session) = 0;
    return {};
}

std::vector<db::RoutineParam> inconsistencyParams() {
    std::vector<db::RoutineParam> params;
    for (const Field& field : kFields)
        params.push_back(
            {std::string("P_") + field.column, db::ParamMode::In, field.type, false, {}});
    return params;
}

}  // namespace

std::vector<db::RoutineDef> pkgInconsistenciaContabilRoutines() {
    using db::OraType;
    using db::RoutineAccess;
    const std::string p = kPackage;
    const std::vector<db::RoutineParam> inconsistency = inconsistencyParams();
    // clang-format off
    return {
        // name                           parameters     function  result            body      access
        {p + ".REGISTRA_INCONSISTENCIA",  inconsistency, false,    OraType::Unknown, registra, RoutineAccess::ReadsOnly},
        {p + ".GRAVA_INCONSISTENCIA",     {},            false,    OraType::Unknown, grava,    RoutineAccess::Writes},
        {p + ".ZERA_INCONSISTENCIA",      {},            false,    OraType::Unknown, zera,     RoutineAccess::ReadsOnly},
    };
    // clang-format on
}

}  // namespace database
