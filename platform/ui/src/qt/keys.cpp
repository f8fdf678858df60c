// One table maps the named keys; letters, digits and function keys follow by arithmetic.
#include "qt/keys.h"

#include <array>
#include <utility>

namespace ui {

namespace {

// Translates keys, modifiers and typed characters between Qt and the class library, keeping no
// state between calls. The peer's key filter first asks for the virtual key and shift state, and
// asks for the character only if the key-down dispatch did not swallow the key. The table is
// searched in both directions and the first match wins, so its order counts: VK_TAB goes back to
// Key_Tab, not Key_Backtab, and VK_RETURN to Key_Return, not the keypad's Key_Enter.
constexpr std::array<std::pair<int, Word>, 17> kNamedKeys{{
    {Qt::Key_Backspace, VK_BACK},
    {Qt::Key_Tab, VK_TAB},
    {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},
}};

}  // namespace

Word VirtualKeyFromQt(int qtKey) {
    for (const auto& [qt, vk] : kNamedKeys) {
        if (qt == qtKey) {
            return vk;
        }
    }
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
        return static_cast<Word>(qtKey);
    }
    // Both ranges are contiguous: Key_F3 is 2 past Key_F1, which gives VK_F1 + 2 = 0x72.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
        return static_cast<Word>(VK_F1 + (qtKey - Qt::Key_F1));
    }
    // With 0 the peer skips the key-down dispatch but still tries the key's character.
    return 0;
}

int QtKeyFromVirtualKey(Word key) {
    for (const auto& [qt, vk] : kNamedKeys) {
        if (vk == key) {
            return qt;
        }
    }
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
        return key;
    }
    if (key >= VK_F1 && key <= VK_F12) {
        return Qt::Key_F1 + (key - VK_F1);
    }
    return Qt::Key_unknown;
}

TShiftState ShiftFromQt(Qt::KeyboardModifiers modifiers) {
    return {modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
            modifiers.testFlag(Qt::AltModifier)};
}

Qt::KeyboardModifiers QtFromShift(TShiftState shift) {
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, shift.shift);
    modifiers.setFlag(Qt::ControlModifier, shift.ctrl);
    modifiers.setFlag(Qt::AltModifier, shift.alt);
    return modifiers;
}

Char CharOfKeyEvent(const QKeyEvent& event) {
    // Tested before the Ctrl check below, so Ctrl+Enter still gives 13.
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Backspace:
            return 8;
        default:
            break;
    }
    const QString text = event.text();
    if (text.size() != 1 || event.modifiers().testFlag(Qt::ControlModifier)) {
        return 0;
    }
    return static_cast<Char>(text.at(0).unicode());
}

}  // namespace ui
