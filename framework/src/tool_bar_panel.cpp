/*
 * Builds the toolbar strip at the top of a form and the buttons on it. BuildToolBarPanel nests
 * panel, inner panel and toolbar and returns the pointers; AddToolButton then takes such a toolbar
 * and reads the button size from it. The form owns each component, while the parent decides where
 * it is shown.
 */
#include "framework/tool_bar_panel.h"

#include <utility>

namespace framework {

namespace {

// Other heights derive from this: 42 - 4 = 38 for a button and 42 + 2 = 44 for the whole strip,
// the 2 being the bevel.
constexpr int kToolBarHeight = 42;
constexpr int kButtonWidth = 70;

// The standard buttons of the bases carry the class library's pictures, found by name.
// clang-format off
constexpr std::pair<const char*, ui::TStandardGlyph> kGlyphs[] = {
    {"B_Novo",     ui::TStandardGlyph::sgNovo},     {"B_Altera",    ui::TStandardGlyph::sgAltera},
    {"B_Exclui",   ui::TStandardGlyph::sgExclui},   {"B_Filtro",    ui::TStandardGlyph::sgFiltro},
    {"B_Localiza", ui::TStandardGlyph::sgLocaliza}, {"B_Pesquisa",  ui::TStandardGlyph::sgLocaliza},
    {"B_Print",    ui::TStandardGlyph::sgImprime},  {"B_Imprime",   ui::TStandardGlyph::sgImprime},
    {"b_imprime",  ui::TStandardGlyph::sgImprime},  {"B_Visualiza", ui::TStandardGlyph::sgVisualiza},
    {"b_detalhe",  ui::TStandardGlyph::sgDetalhe},  {"B_Sair",      ui::TStandardGlyph::sgSair},
    {"B_OK",       ui::TStandardGlyph::sgOK},       {"B_Cancela",   ui::TStandardGlyph::sgCancela},
    {"B_Grava",    ui::TStandardGlyph::sgGrava},
};
// clang-format on

ui::TStandardGlyph GlyphOf(const std::string& name) {
    for (const auto& [button, glyph] : kGlyphs) {
        // The comparison is case-sensitive, which is why both B_Imprime and b_imprime are listed.
        // A name outside the table ends in sgNone, and its button is given no picture.
        if (name == button)
            return glyph;
    }
    return ui::TStandardGlyph::sgNone;
}

template <class T>
T* Owned(ui::TCustomForm& form, ui::TWinControl& parent, const std::string& name) {
    // The owning form frees the component, so callers must not delete it.
    T* component = new T(&form);
    component->SetName(name);
    component->SetParent(&parent);
    return component;
}

}  // namespace

ToolBarPanel BuildToolBarPanel(ui::TCustomForm& form, bool withSeparator) {
    ToolBarPanel parts;
    parts.Panel_ToolBar = Owned<ui::TPanel>(form, form, "Panel_ToolBar");
    parts.Panel_ToolBar->SetHeight(kToolBarHeight + 2);
    parts.Panel_ToolBar->SetAlign(ui::TAlign::alTop);
    parts.Panel_ToolBar->SetBevelOuter(ui::TBevelCut::bvNone);
    parts.Panel_ToolBar->SetShowCaption(false);

    parts.Panel_TopToolBar = Owned<ui::TPanel>(form, *parts.Panel_ToolBar, "Panel_TopToolBar");
    // Takes what the bottom-aligned bevel leaves of the strip: 44 - 2 = 42.
    parts.Panel_TopToolBar->SetAlign(ui::TAlign::alClient);
    parts.Panel_TopToolBar->SetBevelOuter(ui::TBevelCut::bvNone);
    parts.Panel_TopToolBar->SetShowCaption(false);

    parts.ToolBar1 = Owned<ui::TToolBar>(form, *parts.Panel_TopToolBar, "ToolBar1");
    parts.ToolBar1->SetAlign(ui::TAlign::alClient);
    parts.ToolBar1->ButtonWidth = kButtonWidth;
    parts.ToolBar1->ButtonHeight = kToolBarHeight - 4;

    parts.Bevel_Panel = Owned<ui::TBevel>(form, *parts.Panel_ToolBar, "Bevel_Panel");
    parts.Bevel_Panel->SetAlign(ui::TAlign::alBottom);
    parts.Bevel_Panel->SetHeight(2);
    parts.Bevel_Panel->SetShape(ui::TBevelShape::bsBottomLine);

    if (withSeparator) {
        // Created before any button is added, so it is the toolbar's first child.
        auto* separator = Owned<ui::TPanel>(form, *parts.ToolBar1, "Panel_Separador");
        separator->SetWidth(8);
        separator->SetBevelOuter(ui::TBevelCut::bvNone);
        separator->SetShowCaption(false);
    }
    return parts;
}

ui::TSpeedButton* AddToolButton(ui::TCustomForm& form, ui::TToolBar& toolBar,
                                const std::string& name, const std::string& caption,
                                const std::string& hint) {
    auto* button = Owned<ui::TSpeedButton>(form, toolBar, name);
    button->SetCaption(caption);
    button->SetHint(hint);
    button->SetShowHint(true);
    // The size is read once, so a later change to ButtonWidth or ButtonHeight does not reach this
    // button through here.
    button->SetBounds(0, 0, toolBar.ButtonWidth, toolBar.ButtonHeight);
    if (const ui::TStandardGlyph glyph = GlyphOf(name); glyph != ui::TStandardGlyph::sgNone)
        button->SetGlyph(glyph);
    return button;
}

}  // namespace framework
