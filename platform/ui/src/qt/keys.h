// Key codes between Qt and the class library: Qt::Key_Return is VK_RETURN (13), Qt::Key_F3 is
// VK_F3 (0x72), letters are their upper-case ASCII codes whatever the shift state.
#pragma once

#include <QKeyEvent>

#include "ui/types.h"

namespace ui {

Word VirtualKeyFromQt(int qtKey);
int QtKeyFromVirtualKey(Word key);
TShiftState ShiftFromQt(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers QtFromShift(TShiftState shift);
// The character a key press produces (Enter gives 13, Esc 27), or 0 for none.
Char CharOfKeyEvent(const QKeyEvent& event);

}  // namespace ui
