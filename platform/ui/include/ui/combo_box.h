// A combo box: a list of items with ItemIndex, and in the drop-down style an editable text.
// Picking an item fires OnChange and then OnClick.
#pragma once

#include <string>
#include <vector>

#include "ui/win_control.h"

namespace ui {

enum class TComboBoxStyle { csDropDown, csDropDownList };

class TCustomListControl : public TWinControl {
    UI_CLASS(TCustomListControl, TWinControl)
  protected:
    using TWinControl::TWinControl;
};

class TCustomComboBox : public TCustomListControl {
    UI_CLASS(TCustomComboBox, TCustomListControl)
  public:
    std::vector<std::string> Items() const;
    void SetItems(const std::vector<std::string>& items);
    int ItemIndex() const;
    void SetItemIndex(int index);
    std::string Text() const override;
    void SetText(const std::string& text) override;
    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle style);

    TNotifyEvent OnChange;
    void Assign(const TComponent& source) override;

  protected:
    explicit TCustomComboBox(TComponent* owner);
    virtual void Change();
    // The list was replaced; the text shown may be one of the new items now.
    virtual void ItemsChanged() {}

  private:
    TComboBoxStyle style_ = TComboBoxStyle::csDropDown;
};

class TComboBox : public TCustomComboBox {
    UI_CLASS(TComboBox, TCustomComboBox)
  public:
    explicit TComboBox(TComponent* owner) : TCustomComboBox(owner) {}
};

}  // namespace ui
