// The pack's numeric editors. A spin edit holds a number between MinValue and MaxValue
// (both 0: no limits), whole unless its value type is float; a currency edit holds a Currency
// shown with its DisplayFormat ("#,##0.00" by default, the module's decimal comma). The
// TcxDB* classes bind them to a field.
#pragma once

#include <rtl/currency.h>

#include "ui/cx_edit.h"

namespace ui {

enum class TcxSpinEditValueType { vtInt, vtFloat };

class TcxCustomSpinEdit : public TcxCustomEdit {
    UI_CLASS(TcxCustomSpinEdit, TcxCustomEdit)
  public:
    double Value() const { return EditValue().IsNull() ? 0.0 : EditValue().ToDouble(); }
    void SetValue(double value) { SetEditValue(value); }
    void SetLimits(double minValue, double maxValue);
    double MinValue() const { return minValue_; }
    double MaxValue() const { return maxValue_; }
    TcxSpinEditValueType ValueType() const { return valueType_; }
    void SetValueType(TcxSpinEditValueType type);
    std::string Text() const override;
    void Assign(const TComponent& source) override;

  protected:
    explicit TcxCustomSpinEdit(TComponent* owner);
    void ShowValue(const data::Variant& value) override;
    void ShowReadOnly(bool readOnly) override;

  private:
    double minValue_ = 0;
    double maxValue_ = 0;
    TcxSpinEditValueType valueType_ = TcxSpinEditValueType::vtInt;
};

class TcxSpinEdit : public TcxCustomSpinEdit {
    UI_CLASS(TcxSpinEdit, TcxCustomSpinEdit)
  public:
    explicit TcxSpinEdit(TComponent* owner) : TcxCustomSpinEdit(owner) {}
};

inline constexpr char kTcxDBSpinEdit[] = "TcxDBSpinEdit";
using TcxDBSpinEdit = TcxDBEdit<TcxCustomSpinEdit, kTcxDBSpinEdit>;

class TcxCustomCurrencyEdit : public TcxCustomEdit {
    UI_CLASS(TcxCustomCurrencyEdit, TcxCustomEdit)
  public:
    rtl::Currency Value() const;
    void SetValue(rtl::Currency value) { SetEditValue(value); }
    std::string DisplayFormat = "#,##0.00";
    std::string Text() const override;
    void Assign(const TComponent& source) override;

  protected:
    explicit TcxCustomCurrencyEdit(TComponent* owner);
    void ShowValue(const data::Variant& value) override;
    void ShowReadOnly(bool readOnly) override;
};

class TcxCurrencyEdit : public TcxCustomCurrencyEdit {
    UI_CLASS(TcxCurrencyEdit, TcxCustomCurrencyEdit)
  public:
    explicit TcxCurrencyEdit(TComponent* owner) : TcxCustomCurrencyEdit(owner) {}
};

inline constexpr char kTcxDBCurrencyEdit[] = "TcxDBCurrencyEdit";
using TcxDBCurrencyEdit = TcxDBEdit<TcxCustomCurrencyEdit, kTcxDBCurrencyEdit>;

}  // namespace ui
