// A group of radio items; ItemIndex is the checked one (-1 for none). Changing it, by the
// user or by code, fires OnClick.
#pragma once

#include <string>
#include <vector>

#include "ui/group_box.h"

namespace ui {

class TCustomRadioGroup : public TCustomGroupBox {
    UI_CLASS(TCustomRadioGroup, TCustomGroupBox)
  public:
    ~TCustomRadioGroup() override;
    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(const std::vector<std::string>& items);
    int ItemIndex() const { return itemIndex_; }
    virtual void SetItemIndex(int index);
    int Columns() const { return columns_; }
    void SetColumns(int columns);
    bool ReadOnly() const override { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    void Assign(const TComponent& source) override;

  protected:
    explicit TCustomRadioGroup(TComponent* owner);
    // Asked before the user's pick takes effect; a refusal keeps the checked item.
    virtual bool CanPick() { return !readOnly_; }
    // Runs when the user picks an item, before OnClick.
    virtual void ItemPicked() {}
    // Checks an item without firing OnClick (what the data shows, not what the user picked).
    void ShowItemIndex(int index);

  private:
    class Buttons;
    void Rebuild();
    std::vector<std::string> items_;
    int itemIndex_ = -1;
    int columns_ = 1;
    bool readOnly_ = false;
    std::unique_ptr<Buttons> buttons_;
};

class TRadioGroup : public TCustomRadioGroup {
    UI_CLASS(TRadioGroup, TCustomRadioGroup)
  public:
    explicit TRadioGroup(TComponent* owner) : TCustomRadioGroup(owner) {}
};

}  // namespace ui
