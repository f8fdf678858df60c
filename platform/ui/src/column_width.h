// The width of a grid column that declares none, as the class library sizes the columns a grid
// makes itself: the characters its field's values take, or its title when that is wider, in
// the grid's font, plus a small margin. A VARCHAR2(30) column is 30 average characters wide;
// a date ten; long texts stop at forty, so that one wide column does not push the others out.
#pragma once

#include <QFont>

#include <string>

#include "data/fields.h"

namespace ui {

int DeclaredOrFieldWidth(const std::optional<int>& declared, const data::TField* field,
                         const std::string& title, const QFont& font);

}  // namespace ui
