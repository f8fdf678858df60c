/*
 * Builds the tool bar frame of a form in code: nested panels, the tool bar, a bottom line, then
 * buttons, popup menus and menu items. The constructor has to finish first, because buttons take
 * their parent and size from the tool bar it creates. Components get the form as owner and a name,
 * and that name is the key by which the lookups at the end find them again. The look passed in
 * decides sizes, colour, nesting and leading separators.
 */
#include "framework/window_frame.h"

#include <stdexcept>
#include <utility>

namespace framework {

namespace {

constexpr int kButtonWidth = 70;
constexpr int kSeparatorWidth = 8;
constexpr int kBevelHeight = 2;

struct LookSizes {
    int buttonHeight;
    int topStrip;  // the white strip above the tool bar
};

// White is the special case; any other look gets the taller buttons and no strip.
LookSizes SizesOf(ToolBarLook look) {
    return look == ToolBarLook::White ? LookSizes{26, 4} : LookSizes{38, 0};
}

// The standard buttons of the bases carry the class library's pictures, found by name.
// clang-format off
constexpr std::pair<const char*, ui::TStandardGlyph> kGlyphs[] = {
    {"B_Novo",      ui::TStandardGlyph::sgNovo},     {"B_Altera",    ui::TStandardGlyph::sgAltera},
    {"B_Exclui",    ui::TStandardGlyph::sgExclui},   {"B_Filtro",    ui::TStandardGlyph::sgFiltro},
    {"B_Localiza",  ui::TStandardGlyph::sgLocaliza}, {"B_Pesquisa",  ui::TStandardGlyph::sgLocaliza},
    {"B_Print",     ui::TStandardGlyph::sgImprime},  {"B_Imprime",   ui::TStandardGlyph::sgImprime},
    {"b_imprime",   ui::TStandardGlyph::sgImprime},  {"B_Visualiza", ui::TStandardGlyph::sgVisualiza},
    {"b_detalhe",   ui::TStandardGlyph::sgDetalhe},  {"B_Sair",      ui::TStandardGlyph::sgSair},
    {"B_OK",        ui::TStandardGlyph::sgOK},       {"B_Cancela",   ui::TStandardGlyph::sgCancela},
    {"B_Grava",     ui::TStandardGlyph::sgGrava},
    {"btnNovo",     ui::TStandardGlyph::sgNovo},     {"btnAltera",   ui::TStandardGlyph::sgAltera},
    {"btnExclui",   ui::TStandardGlyph::sgExclui},   {"btnLocaliza", ui::TStandardGlyph::sgLocaliza},
    {"btnPesquisa", ui::TStandardGlyph::sgLocaliza}, {"btnFiltro",   ui::TStandardGlyph::sgFiltro},
    {"btnImprime",  ui::TStandardGlyph::sgImprime},  {"btnSair",     ui::TStandardGlyph::sgSair},
};
// clang-format on

ui::TStandardGlyph GlyphOf(const std::string& name) {
    // The match is exact and case-sensitive, which is why both B_Imprime and b_imprime are in the
    // table. A name that is not listed gives sgNone, and the button then keeps no standard
    // picture.
    for (const auto& [button, glyph] : kGlyphs) {
        if (name == button)
            return glyph;
    }
    return ui::TStandardGlyph::sgNone;
}

template <class T>
T* Placed(ui::TCustomForm& form, ui::TWinControl& parent, const std::string& name) {
    // The form is the owner while parent is only where the control is shown, so a button nested
    // two panels deep is still found by name on the form.
    T* component = new T(&form);
    component->SetName(name);
    component->SetParent(&parent);
    return component;
}

ui::TPanel* PlainPanel(ui::TCustomForm& form, ui::TWinControl& parent, const std::string& name,
                       ToolBarLook look) {
    auto* panel = Placed<ui::TPanel>(form, parent, name);
    panel->SetBevelOuter(ui::TBevelCut::bvNone);
    panel->SetShowCaption(false);
    if (look == ToolBarLook::White)
        panel->SetColor(ui::clWhite);
    return panel;
}

}  // namespace

FramedWindow::FramedWindow(ui::TComponent* owner, ToolBarLook look) : ui::TForm(owner) {
    const LookSizes sizes = SizesOf(look);
    Panel_ToolBar = PlainPanel(*this, *this, "Panel_ToolBar", look);
    // Strip, button, 4 pixels of slack and the bottom line add up: White gives 4 + 26 + 4 + 2 =
    // 36, the other looks 0 + 38 + 4 + 2 = 44.
    Panel_ToolBar->SetHeight(sizes.topStrip + sizes.buttonHeight + 4 + kBevelHeight);
    Panel_ToolBar->SetAlign(ui::TAlign::alTop);

    Panel_TopToolBar = PlainPanel(*this, *Panel_ToolBar, "Panel_TopToolBar", look);
    // In the White look this panel is just the strip and the tool bar is its sibling below it; in
    // the other looks it fills the frame and holds the tool bar.
    ui::TWinControl* toolBarParent = Panel_TopToolBar;
    if (look == ToolBarLook::White) {
        Panel_TopToolBar->SetHeight(sizes.topStrip);
        Panel_TopToolBar->SetAlign(ui::TAlign::alTop);
        toolBarParent = Panel_ToolBar;
    } else {
        Panel_TopToolBar->SetAlign(ui::TAlign::alClient);
    }

    ToolBar1 = Placed<ui::TToolBar>(*this, *toolBarParent, "ToolBar1");
    ToolBar1->SetAlign(ui::TAlign::alClient);
    // Set before any button is added, since AddToolButton copies these two values into each
    // button's bounds.
    ToolBar1->ButtonWidth = kButtonWidth;
    ToolBar1->ButtonHeight = sizes.buttonHeight;

    Bevel_Panel = Placed<ui::TBevel>(*this, *Panel_ToolBar, "Bevel_Panel");
    Bevel_Panel->SetAlign(ui::TAlign::alBottom);
    Bevel_Panel->SetHeight(kBevelHeight);
    Bevel_Panel->SetShape(ui::TBevelShape::bsBottomLine);

    if (look == ToolBarLook::White) {
        ToolBar1->SetColor(ui::clWhite);
        // Has no caption, so AddToolButton makes a gap of it; the white panel follows.
        // LeadingSeparator gets a panel alone, and a look that is neither gets nothing in front of
        // its buttons.
        AddToolButton({"Template_Separator1"});
        PlainPanel(*this, *ToolBar1, "Panel_Separator_1", look)->SetWidth(kSeparatorWidth);
    } else if (look == ToolBarLook::LeadingSeparator) {
        PlainPanel(*this, *ToolBar1, "Panel_Separador", look)->SetWidth(kSeparatorWidth);
    }
}

void FramedWindow::AddToolButtons(const std::vector<FrameButton>& buttons) {
    for (const FrameButton& button : buttons)
        AddToolButton(button);
}

// A null caption asks for a gap and returns null, so a caller must check the result before using
// it; an empty but non-null caption still makes a button.
ui::TSpeedButton* FramedWindow::AddToolButton(const FrameButton& button) {
    if (button.caption == nullptr) {
        // A control without a window of its own, so the tool bar keeps it between the buttons.
        auto* gap = Placed<ui::TBevel>(*this, *ToolBar1, button.name);
        gap->SetShape(ui::TBevelShape::bsSpacer);
        gap->SetWidth(kSeparatorWidth);
        return nullptr;
    }
    auto* made = Placed<ui::TSpeedButton>(*this, *ToolBar1, button.name);
    made->SetCaption(button.caption);
    made->SetHint(button.hint);
    made->SetShowHint(true);
    // The size is read once, here: 70 by 26 in the White look, 70 by 38 otherwise.
    made->SetBounds(0, 0, ToolBar1->ButtonWidth, ToolBar1->ButtonHeight);
    made->SetVisible(button.visible);
    if (const ui::TStandardGlyph glyph = GlyphOf(button.name); glyph != ui::TStandardGlyph::sgNone)
        made->SetGlyph(glyph);
    return made;
}

ui::TPopupMenu* FramedWindow::AddPopupMenu(const std::string& name) {
    auto* menu = new ui::TPopupMenu(this);
    menu->SetName(name);
    return menu;
}

void FramedWindow::AddMenuItems(ui::TPopupMenu& menu, const std::vector<FrameItem>& items) {
    for (const FrameItem& item : items)
        AddMenuItem(menu, item);
}

ui::TMenuItem* FramedWindow::AddMenuItem(ui::TPopupMenu& menu, const FrameItem& item) {
    // Owned by the form rather than by the menu, so that Item can find it through the form's
    // FindComponent.
    auto* made = new ui::TMenuItem(this);
    made->SetName(item.name);
    made->SetCaption(item.caption);
    made->SetShortCut(item.shortCut);
    made->Visible = item.visible;
    menu.Items().Add(made);
    return made;
}

template <class T>
T* FramedWindow::Part(const std::string& name) const {
    // The cast gives null both for an unknown name and for a component of another type, so either
    // mistake ends in the same logic_error and callers never receive null.
    auto* part = dynamic_cast<T*>(FindComponent(name));
    if (part == nullptr)
        throw std::logic_error("the frame of " + Name() + " has no " + name);
    return part;
}

ui::TSpeedButton* FramedWindow::Button(const std::string& name) const {
    return Part<ui::TSpeedButton>(name);
}

ui::TMenuItem* FramedWindow::Item(const std::string& name) const {
    return Part<ui::TMenuItem>(name);
}

ui::TPopupMenu* FramedWindow::FrameMenu(const std::string& name) const {
    return Part<ui::TPopupMenu>(name);
}

}  // namespace framework
