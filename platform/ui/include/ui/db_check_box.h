// A check box over a field that stores configured texts: ValueChecked and ValueUnchecked
// ("True" and "False" unless the window sets them, the system's windows use "1" and "0"; a
// list "S;1" accepts either text and stores the first). The field's value decides the box: a
// matching text checks or unchecks it, NULL or any other text shows it unchecked. Because a
// box changed by code clicks, every record the cursor reaches with another state fires
// OnClick, as in the class library. The user's toggle puts the dataset in edit state; the
// value reaches the field when the focus leaves or the dataset posts.
#pragma once

#include "ui/check_box.h"
#include "ui/field_data_link.h"

namespace ui {

class TDBCheckBox : public TCustomCheckBox, public DataAware {
    UI_CLASS(TDBCheckBox, TCustomCheckBox)
  public:
    explicit TDBCheckBox(TComponent* owner);
    std::string ValueChecked = "True";
    std::string ValueUnchecked = "False";
    bool ReadOnly() const override { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool DoExit() override;
    void Assign(const TComponent& source) override;

  protected:
    bool CanToggle() override;
    void Toggled() override;

  private:
    bool FieldChecked() const;
    void StoreState();
    bool readOnly_ = false;
};

}  // namespace ui
