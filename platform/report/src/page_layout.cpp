/*
 * Builds a margin-free page layout from a report's page setup, passing the portrait size and
 * leaving it to the orientation to turn the sheet.
 */
#include "page_layout.h"

#include <QPageSize>

namespace report::detail {

QPageLayout SheetLayout(const PageSetup& setup) {
    // ExactMatch keeps a custom size from snapping to a nearby standard one.
    const QPageSize size(QSizeF(setup.PortraitWidth(), setup.PortraitHeight()), QPageSize::Point,
                         QString(), QPageSize::ExactMatch);
    return QPageLayout(size,
                       setup.GetOrientation() == Orientation::Portrait ? QPageLayout::Portrait
                                                                       : QPageLayout::Landscape,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

}  // namespace report::detail
