// ZEVRA.PKG_ZEVRA: the session's current company and the user's rights in it. The company
// is package state, so each session has its own: after SET_EMPRESA(2) in one session,
// Get_Empresa answers 2 there and NULL (or its own company) in every other. The rights are
// read from ZEVRA.USUARIO_PERMISSAO for USER and the current company at every call: 1 is
// forbidden, NULL allowed (also for a user or company without a row).
#include <string>

#include "db/session.h"
#include "routine_tables.h"

namespace database {
namespace {

constexpr const char* kPackage = "ZEVRA.PKG_ZEVRA";

db::Value& currentCompany(db::Session& session) {
    return session.packageVariable(kPackage, "EMPRESA");
}

db::Value getEmpresa(db::Session& session, std::vector<db::Value>&) {
    return currentCompany(session);
}

db::Value setEmpresa(db::Session& session, std::vector<db::Value>& args) {
    currentCompany(session) = args.at(0);
    return {};
}

// column is one of the table's NO_ flags, from the registration table below.
db::RoutineBody rightFlag(const char* column) {
    std::string sql = std::string("SELECT ") + column +
                      " FROM ZEVRA.USUARIO_PERMISSAO WHERE USUARIO = USER AND CODIGO_EMPRESA = :1";
    return [sql](db::Session& session, std::vector<db::Value>&) -> db::Value {
        db::Value flag = session.queryValue(sql, {currentCompany(session)});
        if (flag.isNumber() && flag.asReal() == 1)
            return 1;
        return {};
    };
}

}  // namespace

std::vector<db::RoutineDef> pkgZevraRoutines() {
    using db::OraType;
    constexpr auto reads = db::RoutineAccess::ReadsOnly;
    const db::RoutineParam company{"P_EMPRESA", db::ParamMode::In, OraType::Number, false, {}};
    // clang-format off
    return {
        // name                           parameters  function  result            body                     access
        {"ZEVRA.PKG_ZEVRA.GET_EMPRESA",   {},         true,     OraType::Number,  getEmpresa,              reads},
        {"ZEVRA.PKG_ZEVRA.SET_EMPRESA",   {company},  false,    OraType::Unknown, setEmpresa,              reads},
        {"ZEVRA.PKG_ZEVRA.GET_NO_INSERT", {},         true,     OraType::Number,  rightFlag("NO_INSERT"),  reads},
        {"ZEVRA.PKG_ZEVRA.GET_NO_UPDATE", {},         true,     OraType::Number,  rightFlag("NO_UPDATE"),  reads},
        {"ZEVRA.PKG_ZEVRA.GET_NO_DELETE", {},         true,     OraType::Number,  rightFlag("NO_DELETE"),  reads},
    };
    // clang-format on
}

}  // namespace database
