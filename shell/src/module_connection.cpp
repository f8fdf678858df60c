/*
 * Prepares a freshly opened session and sets its company, both through queries bound directly to
 * the given connection instead of to a database name.
 */
#include "shell/module_connection.h"

#include "data/query.h"
#include "rtl/number_format.h"
#include "shell/module_context.h"
#include "shell/module_settings.h"
#include "shell/statements.h"

namespace shell {
namespace {

// The class library's StrToFloatDef: anything that is not a number gives the default.
double ToFloatOr(const std::string& text, double fallback) {
    double value = 0;
    return rtl::TryStrToFloat(text, value) ? value : fallback;
}

}  // namespace

// The role is enabled before any statement runs, so the statements execute with its rights. The
// company comes last: "DEFAULT COMPANY=3" selects 3, and text that does not parse selects the
// module's default.
void PrepareOwnSession(data::TDatabase& connection, const std::string& moduleName) {
    EnableUserRole(connection.Session(), moduleName);
    data::TQuery query;
    query.SetDatabase(&connection);
    query.SQL().SetText(statements::DefineParametrosNls);
    query.ExecSQL();
    SetEmpresa(connection,
               ToFloatOr(connection.Params().Values("DEFAULT COMPANY"), Module().defaultCompany));
}

void SetEmpresa(data::TDatabase& connection, double empresa) {
    data::TQuery query;
    query.SetDatabase(&connection);
    query.SQL().SetText(statements::DefineEmpresa);
    query.ParamByName("empresa").SetAsFloat(empresa);
    query.ExecSQL();
}

}  // namespace shell
