// The pack's date editor: Date is the day number shown as "dd/mm/yyyy", NullDate when empty
// (EditValue Null). The date is typed through the mask "  /  /    ": each digit takes the
// place at the cursor, the slashes stay; a whole date, or a box emptied of its digits, is the
// new value at once. A drop-down button opens a calendar on the box's date (today when empty)
// with the month and day names of the session's language. Leaving the box with digits that are
// no date raises "'31/02/2027' não é uma data válida" (in the session's language) and keeps the
// typing and the focus. TcxDBDateEdit binds it to a date field.
#pragma once

#include <rtl/datetime.h>

#include <optional>

#include "ui/cx_edit.h"

namespace ui {

constexpr rtl::TDateTime NullDate = -700000.0;

class TcxCustomDateEdit : public TcxCustomEdit {
    UI_CLASS(TcxCustomDateEdit, TcxCustomEdit)
  public:
    rtl::TDateTime Date() const;
    void SetDate(rtl::TDateTime date);
    std::string Text() const override;
    // What the box shows, its blanks and slashes included ("10/01/20  ").
    std::string EditText() const;
    void ValidateEdit() override;
    bool DoExit() override;
    bool KeyDown(Word& key, TShiftState shift) override;
    bool KeyPress(Char& key) override;

  protected:
    explicit TcxCustomDateEdit(TComponent* owner);
    void ShowValue(const data::Variant& value) override;
    void ShowReadOnly(bool readOnly) override;

  private:
    // The typed text's value: Null for a box without digits, nothing when it is no date.
    std::optional<data::Variant> TypedValue() const;
    void Typed();
    void OpenCalendar();
};

class TcxDateEdit : public TcxCustomDateEdit {
    UI_CLASS(TcxDateEdit, TcxCustomDateEdit)
  public:
    explicit TcxDateEdit(TComponent* owner) : TcxCustomDateEdit(owner) {}
};

inline constexpr char kTcxDBDateEdit[] = "TcxDBDateEdit";
using TcxDBDateEdit = TcxDBEdit<TcxCustomDateEdit, kTcxDBDateEdit>;

}  // namespace ui
