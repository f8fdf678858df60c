// Menus: a main menu or a pop-up menu holds menu items, which hold items of their own. A
// shortcut (Ctrl+S, Esc, Ins) clicks its item; the form asks the pop-up menus of the focused
// control and its parents first, then its own main menu.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/component.h"
#include "ui/events.h"
#include "ui/glyphs.h"
#include "ui/types.h"

namespace ui {

class TMenuItem : public TComponent {
    UI_CLASS(TMenuItem, TComponent)
  public:
    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) { caption_ = caption; }
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut shortCut) { shortCut_ = shortCut; }
    bool Enabled = true;
    bool Visible = true;
    bool Checked = false;
    std::string Hint;
    // The picture beside the caption in a drop-down menu, as its tool-bar button carries it.
    TStandardGlyph Glyph() const { return glyph_; }
    void SetGlyph(TStandardGlyph glyph) { glyph_ = glyph; }

    void Add(TMenuItem* item);
    void Remove(TMenuItem* item);
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const;
    TMenuItem* Parent() const { return parent_; }
    // The item of this branch whose shortcut this is, or none.
    TMenuItem* FindShortCut(TShortCut shortCut) const;

    // Runs OnClick, as the user's click does.
    virtual void Click();
    TNotifyEvent OnClick;

    void Assign(const TComponent& source) override;

  private:
    std::string caption_;
    TShortCut shortCut_ = 0;
    TStandardGlyph glyph_ = TStandardGlyph::sgNone;
    std::vector<TMenuItem*> items_;
    TMenuItem* parent_ = nullptr;
};

class TMenu : public TComponent {
    UI_CLASS(TMenu, TComponent)
  public:
    explicit TMenu(TComponent* owner);
    ~TMenu() override;
    // The root item that holds the menu's items.
    TMenuItem& Items() { return *items_; }
    // Clicks the enabled, visible item with this shortcut; false when there is none.
    bool IsShortCut(TShortCut shortCut);

  private:
    std::unique_ptr<TMenuItem> items_;
};

class TMainMenu : public TMenu {
    UI_CLASS(TMainMenu, TMenu)
  public:
    using TMenu::TMenu;
};

class TPopupMenu : public TMenu {
    UI_CLASS(TPopupMenu, TMenu)
  public:
    using TMenu::TMenu;
    // Shows the menu at a screen position and runs the item the user picks.
    void Popup(int x, int y);
    TNotifyEvent OnPopup;
};

}  // namespace ui
