// Value types the controls share, with the class library's names and numbers: colours are
// blue-green-red triples ($FFFFD7 is a light cyan), a shortcut is a key code plus modifier
// bits (Ctrl+S is scCtrl | 'S' = 0x4053), and modal results are the dialog result codes
// (mrYes = 6).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include <rtl/ascii.h>

namespace ui {

using Word = std::uint16_t;
using Char = char16_t;
using TColor = std::int32_t;
using TShortCut = std::uint16_t;
using TModalResult = int;

// System colours live in a range of their own and follow the window theme.
constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000);
constexpr TColor clBtnFace = clSystemColor | 0x0F;
constexpr TColor clMenu = clSystemColor | 0x04;
constexpr TColor clWindow = clSystemColor | 0x05;
constexpr TColor clWindowText = clSystemColor | 0x08;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;

enum TCursor : int {
    crDefault = 0,
    crArrow = -2,
    crIBeam = -4,
    crHourGlass = -11,
    crNo = -18,
    crHandPoint = -21,
};

// The frame of an edit or memo.
enum class TBorderStyle { bsNone, bsSingle };

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
// The edges of its parent that a control keeps its distance to; anchored left and right it
// grows with the parent, anchored right alone it moves with the parent's right edge.
enum TAnchorKind : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

enum class TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

struct TShiftState {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool operator==(const TShiftState&) const = default;
};

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct TFont {
    std::string Name = "Liberation Sans";
    int Size = 8;
    TColor Color = clWindowText;
    unsigned Style = 0;
    bool operator==(const TFont&) const = default;
};

// Key codes of the class library (virtual keys); letters and digits are their ASCII codes.
enum : Word {
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_F1 = 0x70,
    VK_F2,
    VK_F3,
    VK_F4,
    VK_F5,
    VK_F6,
    VK_F7,
    VK_F8,
    VK_F9,
    VK_F10,
    VK_F11,
    VK_F12,
};

enum : TShortCut { scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000 };

TShortCut ShortCut(Word key, TShiftState shift = {});

namespace detail {

// The class library's names of the keys that are neither letters, digits nor F1-F12.
inline constexpr std::pair<Word, std::string_view> kKeyNames[] = {
    {VK_BACK, "BkSp"},   {VK_TAB, "Tab"},    {VK_RETURN, "Enter"}, {VK_ESCAPE, "Esc"},
    {VK_SPACE, "Space"}, {VK_PRIOR, "PgUp"}, {VK_NEXT, "PgDn"},    {VK_END, "End"},
    {VK_HOME, "Home"},   {VK_LEFT, "Left"},  {VK_UP, "Up"},        {VK_RIGHT, "Right"},
    {VK_DOWN, "Down"},   {VK_INSERT, "Ins"}, {VK_DELETE, "Del"},
};
inline constexpr std::pair<TShortCut, std::string_view> kModifierNames[] = {
    {scShift, "Shift+"},
    {scCtrl, "Ctrl+"},
    {scAlt, "Alt+"},
};

constexpr Word KeyOfName(std::string_view name) {
    for (const auto& [key, keyName] : kKeyNames) {
        if (keyName == name) {
            return key;
        }
    }
    if (name.size() == 1 && (rtl::ascii::IsUpper(name[0]) || rtl::ascii::IsDigit(name[0]))) {
        return static_cast<Word>(name[0]);
    }
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        int number = 0;
        for (char c : name.substr(1)) {
            if (!rtl::ascii::IsDigit(c)) {
                return 0;
            }
            number = number * 10 + (c - '0');
        }
        return number >= 1 && number <= 12 ? static_cast<Word>(VK_F1 + number - 1) : 0;
    }
    return 0;
}

}  // namespace detail

// "Ctrl+S", "Alt+F4", "Esc", "Enter", "Ctrl+Del", "Ins": the names the menus show.
std::string ShortCutToText(TShortCut shortCut);
// 0 for a text that names no key.
constexpr TShortCut TextToShortCut(std::string_view text) {
    TShortCut modifiers = 0;
    for (bool found = true; found;) {
        found = false;
        for (const auto& [bit, name] : detail::kModifierNames) {
            if (text.starts_with(name)) {
                modifiers |= bit;
                text.remove_prefix(name.size());
                found = true;
            }
        }
    }
    const Word key = detail::KeyOfName(text);
    return key == 0 ? 0 : static_cast<TShortCut>(modifiers | key);
}

enum : TModalResult {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
};

enum class TCloseAction { caNone, caHide, caFree, caMinimize };

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

enum class TPosition {
    poDesigned,
    poDefault,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};

enum class TWindowState { wsNormal, wsMinimized, wsMaximized };

enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };

}  // namespace ui
