// The frame that every base window carries, built by this one piece: the top panel
// Panel_ToolBar holding Panel_TopToolBar, the tool bar ToolBar1 and the bottom line
// Bevel_Panel; the tool-bar buttons and separators in the order a base lists them; and the
// pop-up menus with their items and shortcuts. Each level of a base adds its own part after
// its parent's, as its component table lists it, for example
//     AddToolButtons({{"B_Novo", "&Novo", "Cria um novo registro"}, {"Template_Separator2"},
//                     {"B_Sair", "&Sair", "Fechar a janela"}});
//     AddMenuItems(*AddPopupMenu("Main_PopupMenu"),
//                  {{"Novo1", "&Novo", ui::ShortCut(ui::VK_INSERT)}, {"N1", "-"}});
// and then finds its members by name (Button("B_Novo"), Item("Novo1")).
#pragma once

#include <string>
#include <vector>

#include "ui/bevel.h"
#include "ui/form.h"
#include "ui/menus.h"
#include "ui/panel.h"
#include "ui/speed_button.h"
#include "ui/tool_bar.h"

namespace framework {

// How the tool bar looks, by the generation of the bases.
enum class ToolBarLook {
    // The first generation: the tool bar fills the panel.
    Plain,
    // The second: the tool bar starts with the separator panel Panel_Separador.
    LeadingSeparator,
    // Quintoral_3's: white panels, a white strip Panel_TopToolBar above the tool bar, which
    // starts with Template_Separator1 and the panel Panel_Separator_1; buttons 70 x 26.
    White,
};

// A tool-bar button, or an empty gap between buttons when it has no caption.
struct FrameButton {
    const char* name;
    const char* caption = nullptr;
    const char* hint = "";
    bool visible = true;
};

// A menu item; the caption "-" makes a separator line.
struct FrameItem {
    const char* name;
    const char* caption;
    ui::TShortCut shortCut = 0;
    bool visible = true;
};

class FramedWindow : public ui::TForm {
  public:
    ui::TPanel* Panel_ToolBar = nullptr;
    ui::TPanel* Panel_TopToolBar = nullptr;
    ui::TToolBar* ToolBar1 = nullptr;
    ui::TBevel* Bevel_Panel = nullptr;

    explicit FramedWindow(ui::TComponent* owner, ToolBarLook look = ToolBarLook::Plain);

  protected:
    // Appends to the tool bar; the standard buttons get their pictures by name.
    void AddToolButtons(const std::vector<FrameButton>& buttons);
    ui::TSpeedButton* AddToolButton(const FrameButton& button);
    ui::TPopupMenu* AddPopupMenu(const std::string& name);
    void AddMenuItems(ui::TPopupMenu& menu, const std::vector<FrameItem>& items);
    ui::TMenuItem* AddMenuItem(ui::TPopupMenu& menu, const FrameItem& item);

    // A part of the frame by its name; a name the frame lacks is a fault of the base.
    ui::TSpeedButton* Button(const std::string& name) const;
    ui::TMenuItem* Item(const std::string& name) const;
    ui::TPopupMenu* FrameMenu(const std::string& name) const;

  private:
    template <class T>
    T* Part(const std::string& name) const;
};

}  // namespace framework
