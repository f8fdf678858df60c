// ZEVRA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO: a due date moved to the next business day
// of the company's calendar. Saturdays and Sundays are no business days, nor the holidays of
// ZEVRA_FIN.FERIADO that hold for every company or for this one. Saturday 06/09/2025 before
// Monday 08/09/2025, a holiday in Curitiba, moves to Tuesday 09/09/2025 for a company there and
// to Monday for one elsewhere. The time of day is dropped; no date gives no date.
#include <cmath>

#include "db/session.h"
#include "routine_tables.h"

namespace database {
namespace {

// Day 0, 1899-12-30, was a Saturday.
bool isWeekend(long long day) {
    const long long weekday = ((day % 7) + 7) % 7;
    return weekday == 0 || weekday == 1;
}

bool isHoliday(db::Session& session, const db::Value& company, long long day) {
    return session
               .queryValue(
                   "SELECT COUNT(*) FROM ZEVRA_FIN.FERIADO WHERE TRUNC(DATA) = :1 "
                   "AND (CODIGO_EMPRESA IS NULL OR CODIGO_EMPRESA = :2)",
                   {db::Value::date(static_cast<double>(day)), company})
               .asInteger() > 0;
}

db::Value vencimentoProrrogado(db::Session& session, std::vector<db::Value>& args) {
    if (args.at(1).isNull())
        return {};
    long long day = static_cast<long long>(std::floor(args.at(1).asReal()));
    while (isWeekend(day) || isHoliday(session, args.at(0), day))
        ++day;
    return db::Value::date(static_cast<double>(day));
}

}  // namespace

std::vector<db::RoutineDef> pkgFinanceiroRoutines() {
    using db::OraType;
    // clang-format off
    return readingOnly({
        // name                                           parameters                                                                  function  result         body
        {"ZEVRA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO", {in("P_CODIGO_EMPRESA", OraType::Number), in("P_DATA", OraType::Date)},   true,     OraType::Date, vencimentoProrrogado},
    });
    // clang-format on
}

}  // namespace database
