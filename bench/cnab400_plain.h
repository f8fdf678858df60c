// The CNAB 400 anchors of bank 341 written by hand, as a program that knows only this layout
// would write them: the remittance formatted field by field from the slips into one buffer, and
// the return parsed field by field from one buffer into plain records.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bankslips/core/cobranca.h"

namespace plain {

// The remittance of the batch's slips, every slip taken to be of bank 341, whose name the
// header writes as `bankName`.
std::string Remittance341(const bankslips::TbsCobranca& batch, std::string_view bankName);

// A payment of the return: amounts in cents, dates as day numbers (rtl::TDateTime's), texts
// copied as they stand.
struct Payment {
    int beneficiaryKind = 0;
    std::string beneficiaryId, agency, account, accountDigit, yourNumber, ourNumber, portfolio;
    int occurrence = 0;
    int kind = 0;  // 0 for blanks
    std::int64_t amount = 0, expenses = 0, iof = 0, rebate = 0, discount = 0, interest = 0,
                 otherCredits = 0;
    int creditDate = 0;
    std::string payerName;
};

struct Return {
    std::string beneficiaryName;
    int fileDate = 0;
    int fileNumber = 0;
    std::vector<Payment> payments;
};

// The return file of bank 341 at `path`; a file that is not one, or is cut short, throws.
Return ReadReturn341(const std::string& path);

}  // namespace plain
