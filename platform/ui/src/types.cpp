// Shortcut texts use the class library's key names: Ctrl+S is "Ctrl+S", Insert is "Ins".
#include "ui/types.h"

#include <array>
#include <utility>

namespace ui {

namespace {

constexpr std::array<std::pair<Word, const char*>, 16> kKeyNames{{
    {VK_BACK, "BkSp"},
    {VK_TAB, "Tab"},
    {VK_RETURN, "Enter"},
    {VK_ESCAPE, "Esc"},
    {VK_SPACE, "Space"},
    {VK_PRIOR, "PgUp"},
    {VK_NEXT, "PgDn"},
    {VK_END, "End"},
    {VK_HOME, "Home"},
    {VK_LEFT, "Left"},
    {VK_UP, "Up"},
    {VK_RIGHT, "Right"},
    {VK_DOWN, "Down"},
    {VK_INSERT, "Ins"},
    {VK_DELETE, "Del"},
    {0, ""},
}};

constexpr std::array<std::pair<TShortCut, const char*>, 3> kModifiers{{
    {scShift, "Shift+"},
    {scCtrl, "Ctrl+"},
    {scAlt, "Alt+"},
}};

std::string KeyName(Word key) {
    for (const auto& [code, name] : kKeyNames) {
        if (code == key && code != 0) {
            return name;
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
    if (key.empty()) {
        return {};
    }
    std::string text;
    for (const auto& [bit, name] : kModifiers) {
        if (shortCut & bit) {
            text += name;
        }
    }
    return text + key;
}

TShortCut TextToShortCut(const std::string& text) {
    TShortCut modifiers = 0;
    std::string rest = text;
    for (bool found = true; found;) {
        found = false;
        for (const auto& [bit, name] : kModifiers) {
            const std::string prefix = name;
            if (rest.rfind(prefix, 0) == 0) {
                modifiers |= bit;
                rest = rest.substr(prefix.size());
                found = true;
            }
        }
    }
    for (Word key = 1; key < 0x100; ++key) {
        if (!rest.empty() && KeyName(key) == rest) {
            return modifiers | key;
        }
    }
    return 0;
}

}  // namespace ui
