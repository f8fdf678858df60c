// How the listings align a printed column.
#pragma once

#include "data/fields.h"
#include "report/element.h"
#include "ui/types.h"

namespace framework {

report::HAlign ToReportAlignment(ui::TAlignment alignment);

// Right for the numeric types; the pack's views also right-align text and date-time columns.
report::HAlign ListingAlignment(const data::TField* field, bool packView);

}  // namespace framework
