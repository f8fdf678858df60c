// A radio group over a field: Values holds the text stored beside each item (the item's own
// caption where Values has none). The field's text checks the matching item, none when no
// item matches, without firing OnClick; Value and OnChange follow it. The user's pick puts
// the dataset in edit state and fires OnClick; the value reaches the field when the focus
// leaves or the dataset posts.
#pragma once

#include "ui/field_data_link.h"
#include "ui/radio_group.h"

namespace ui {

class TDBRadioGroup : public TCustomRadioGroup, public DataAware {
    UI_CLASS(TDBRadioGroup, TCustomRadioGroup)
  public:
    explicit TDBRadioGroup(TComponent* owner);
    std::vector<std::string> Values;
    const std::string& Value() const { return value_; }
    void SetValue(const std::string& value);
    TNotifyEvent OnChange;
    bool DoExit() override;
    void Assign(const TComponent& source) override;

  protected:
    bool CanPick() override;
    void ItemPicked() override;
    void Change();

  private:
    std::string ItemValue(int index) const;
    std::string value_;
};

}  // namespace ui
