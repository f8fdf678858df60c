// The toolkit's page layout for a report's paper and orientation, without margins: the engine
// places everything itself, from the sheet's corner.
#pragma once

#include <QPageLayout>

#include "report/report.h"

namespace report::detail {

QPageLayout SheetLayout(const PageSetup& setup);

}  // namespace report::detail
