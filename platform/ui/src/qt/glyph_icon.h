// A standard glyph as the icon a Qt button or menu action shows; null when it has no picture.
#pragma once

#include <QIcon>

#include "ui/glyphs.h"

namespace ui {

QIcon GlyphIcon(TStandardGlyph glyph);

}  // namespace ui
