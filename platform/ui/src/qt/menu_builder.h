// Qt menus built from a menu item tree: a pop-up menu's QMenu each time it opens, a form's
// menu bar each time its main menu is set or changed. Items run their own Click.
#pragma once

#include <QMenu>
#include <QMenuBar>

#include "ui/menus.h"

namespace ui {

void BuildMenu(QMenu& menu, const TMenuItem& branch);
void BuildMenuBar(QMenuBar& bar, const TMenuItem& root);

}  // namespace ui
