// The pack's date editor: Date is the day number shown as "dd/mm/yyyy", NullDate when empty
// (EditValue Null). TcxDBDateEdit binds it to a date field.
#pragma once

#include <rtl/datetime.h>

#include "ui/cx_edit.h"

namespace ui {

constexpr rtl::TDateTime NullDate = -700000.0;

class TcxCustomDateEdit : public TcxCustomEdit {
    UI_CLASS(TcxCustomDateEdit, TcxCustomEdit)
  public:
    rtl::TDateTime Date() const;
    void SetDate(rtl::TDateTime date);
    std::string Text() const override;

  protected:
    explicit TcxCustomDateEdit(TComponent* owner);
    void ShowValue(const data::Variant& value) override;
    void ShowReadOnly(bool readOnly) override;
};

class TcxDateEdit : public TcxCustomDateEdit {
    UI_CLASS(TcxDateEdit, TcxCustomDateEdit)
  public:
    explicit TcxDateEdit(TComponent* owner) : TcxCustomDateEdit(owner) {}
};

inline constexpr char kTcxDBDateEdit[] = "TcxDBDateEdit";
using TcxDBDateEdit = TcxDBEdit<TcxCustomDateEdit, kTcxDBDateEdit>;

}  // namespace ui
