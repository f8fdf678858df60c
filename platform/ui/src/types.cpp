// Shortcut texts use the class library's key names: Ctrl+S is "Ctrl+S", Insert is "Ins".
#include "ui/types.h"

#include <string>

namespace ui {

namespace {

// Packs a key code and modifier flags into one value and turns such a value into text. The name
// table is searched first, then F1 to F12, letters and digits; other keys give an empty name.
std::string KeyName(Word key) {
    for (const auto& [code, name] : detail::kKeyNames) {
        if (code == key) {
            return std::string(name);
        }
    }
    if (key >= VK_F1 && key <= VK_F12) {
        return "F" + std::to_string(key - VK_F1 + 1);
    }
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
        return std::string(1, static_cast<char>(key));
    }
    return {};
}

}  // namespace

TShortCut ShortCut(Word key, TShiftState shift) {
    // The key keeps its low 12 bits, and ShortCutToText masks with the same 0x0FFF.
    TShortCut result = key & 0x0FFF;
    if (shift.shift) {
        result |= scShift;
    }
    if (shift.ctrl) {
        result |= scCtrl;
    }
    if (shift.alt) {
        result |= scAlt;
    }
    return result;
}

std::string ShortCutToText(TShortCut shortCut) {
    const std::string key = KeyName(shortCut & 0x0FFF);
    // A key without a name gives empty text even when modifiers are set.
    if (key.empty()) {
        return {};
    }
    std::string text;
    for (const auto& [bit, name] : detail::kModifierNames) {
        if (shortCut & bit) {
            text += name;
        }
    }
    return text + key;
}

}  // namespace ui
