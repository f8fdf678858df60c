// A list of texts; ItemIndex is the current one (-1 for none). With MultiSelect the user may
// select several, read through Selected. A pick by the user fires OnClick.
#pragma once

#include <string>
#include <vector>

#include "ui/combo_box.h"

namespace ui {

class TCustomMultiSelectListControl : public TCustomListControl {
    UI_CLASS(TCustomMultiSelectListControl, TCustomListControl)
  protected:
    using TCustomListControl::TCustomListControl;
};

class TCustomListBox : public TCustomMultiSelectListControl {
    UI_CLASS(TCustomListBox, TCustomMultiSelectListControl)
  public:
    std::vector<std::string> Items() const;
    void SetItems(const std::vector<std::string>& items);
    void AddItem(const std::string& item);
    int Count() const;
    int ItemIndex() const;
    void SetItemIndex(int index);
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool multiSelect);
    bool Selected(int index) const;
    void SetSelected(int index, bool selected);
    void Clear();
    void Assign(const TComponent& source) override;

  protected:
    explicit TCustomListBox(TComponent* owner);

  private:
    bool multiSelect_ = false;
};

class TListBox : public TCustomListBox {
    UI_CLASS(TListBox, TCustomListBox)
  public:
    explicit TListBox(TComponent* owner) : TCustomListBox(owner) {}
};

}  // namespace ui
