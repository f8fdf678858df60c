// The payment instalments of a purchase order (PAGAMENTO_COMPRA), from its participant's
// payment condition: each a share of the order's total, falling due on the delivery forecast
// plus its days (or on its fixed date) moved by VENCIMENTO_PRORROGADO, the last due taking the
// rounding remainder, so three of 33.33 % of 100.00 are 33.33, 33.33 and 33.34.
#pragma once

#include "purchase_process.h"

namespace database::purchase {

// A participant whose order is made or changed.
struct Winner {
    db::Value participant;
    db::Value supplier;
    db::Value name;
    db::Value condition;
};

// Refuses a participant without payment condition or whose condition's instalments are not
// 100 %.
void requirePaymentCondition(db::Session& session, const Winner& winner);

// The instalments of the order (year, number) of the winner's supplier in the process, anew.
void writeInstalments(db::Session& session, const Process& process, const db::Value& year,
                      const db::Value& number, const Winner& winner);

}  // namespace database::purchase
