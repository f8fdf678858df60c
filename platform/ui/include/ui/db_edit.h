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

class TDBEdit : public TCustomMaskEdit, public DataAware {
    UI_CLASS(TDBEdit, TCustomMaskEdit)
  public:
    explicit TDBEdit(TComponent* owner);
    ~TDBEdit() override;
    void SetReadOnly(bool readOnly) override;
    bool DoEnter() override;
    bool DoExit() override;
    bool KeyDown(Word& key, TShiftState shift) override;
    bool KeyPress(Char& key) override;
    void Assign(const TComponent& source) override;

  protected:
    void Change() override;

  private:
    std::unique_ptr<EditFieldBinding> binding_;
};

class TDBMemo : public TCustomMemo, public DataAware {
    UI_CLASS(TDBMemo, TCustomMemo)
  public:
    explicit TDBMemo(TComponent* owner);
    ~TDBMemo() override;
    void SetReadOnly(bool readOnly) override;
    bool DoExit() override;
    bool KeyDown(Word& key, TShiftState shift) override;
    bool KeyPress(Char& key) override;
    void Assign(const TComponent& source) override;

  protected:
    void Change() override;

  private:
    std::unique_ptr<EditFieldBinding> binding_;
};

}  // namespace ui
