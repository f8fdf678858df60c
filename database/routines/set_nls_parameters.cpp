// ZEVRA.SET_NLS_PARAMETERS: the session formats the modules rely on, dates "DD/MM/YYYY" and
// numbers with a decimal comma and a point as group separator, so text '1234,5' written into
// a number column is 1234.5 and '18/12/2026' into a date column is that day.
#include "db/nls.h"
#include "db/session.h"
#include "routine_tables.h"

namespace database {
namespace {

db::Value setNlsParameters(db::Session& session, std::vector<db::Value>&) {
    session.nls() =
        db::NlsSettings{.dateFormat = "DD/MM/YYYY", .decimalChar = ',', .groupChar = '.'};
    return {};
}

}  // namespace

std::vector<db::RoutineDef> nlsRoutines() {
    return {
        {"ZEVRA.SET_NLS_PARAMETERS", {}, false, db::OraType::Unknown, setNlsParameters,
         db::RoutineAccess::ReadsOnly},
    };
}

}  // namespace database
