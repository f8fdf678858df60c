// A combo box over a field: shows the field's text, and what the user types or picks puts the
// dataset in edit state; the text reaches the field when the focus leaves or the dataset posts.
#pragma once

#include "ui/combo_box.h"
#include "ui/field_data_link.h"

namespace ui {

class TDBComboBox : public TCustomComboBox, public DataAware {
    UI_CLASS(TDBComboBox, TCustomComboBox)
  public:
    explicit TDBComboBox(TComponent* owner);
    bool ReadOnly() const override { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool DoExit() override;
    bool KeyPress(Char& key) override;
    void Assign(const TComponent& source) override;

  protected:
    void Change() override;
    // A list filled after the field was shown shows the field's value among its items.
    void ItemsChanged() override { ShowField(); }

  private:
    void ShowField();
    bool readOnly_ = false;
    bool showing_ = false;
};

}  // namespace ui
