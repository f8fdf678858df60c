// The data-aware edits. A TDBEdit shows its field's text (the display text while it does not
// have the focus), puts the dataset in edit state when the user types, and writes its text
// into the field when the focus leaves or the dataset posts; a write the field refuses keeps
// the focus in the edit. It is read-only, whatever its own ReadOnly says, while the field or
// the dataset is. Esc puts the field's value back. A TDBMemo does the same over many lines.
#pragma once

#include "ui/field_data_link.h"
#include "ui/mask_edit.h"
#include "ui/memo.h"

#include <memory>

namespace ui {

class EditFieldBinding;

// The field work of both, over the widget each is made of; the memo's Enter is typing.
template <class Widget, bool kMultiLine>
class DataAwareEdit : public Widget, public DataAware {
  public:
    explicit DataAwareEdit(TComponent* owner);
    ~DataAwareEdit() override;
    void SetReadOnly(bool readOnly) override;
    bool DoExit() override;
    bool KeyDown(Word& key, TShiftState shift) override;
    bool KeyPress(Char& key) override;
    void Assign(const TComponent& source) override;

  protected:
    void Change() override;
    EditFieldBinding& Binding() const { return *binding_; }

  private:
    std::unique_ptr<EditFieldBinding> binding_;
};

extern template class DataAwareEdit<TCustomMaskEdit, false>;
extern template class DataAwareEdit<TCustomMemo, true>;

class TDBEdit : public DataAwareEdit<TCustomMaskEdit, false> {
    UI_CLASS(TDBEdit, TCustomMaskEdit)
  public:
    using DataAwareEdit::DataAwareEdit;
    bool DoEnter() override;
};

class TDBMemo : public DataAwareEdit<TCustomMemo, true> {
    UI_CLASS(TDBMemo, TCustomMemo)
  public:
    using DataAwareEdit::DataAwareEdit;
};

}  // namespace ui
