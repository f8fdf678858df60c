// Draws a laid-out page on any toolkit paint device (PDF writer, printer, image), scaling
// points to the device's own resolution.
#pragma once

#include <QPainter>

#include "page.h"

namespace report::detail {

void PaintPage(QPainter& painter, const PageContent& page);

}  // namespace report::detail
