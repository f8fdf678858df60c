// An edit for numbers: it takes digits, one decimal separator (the module's comma) and a
// leading minus, and shows Value with Decimals places ("1234,50" for 1234.5 with two).
#pragma once

#include "ui/edit.h"

namespace ui {

class TNumericEdit : public TCustomEdit {
    UI_CLASS(TNumericEdit, TCustomEdit)
  public:
    explicit TNumericEdit(TComponent* owner);
    // 0 for an empty edit.
    double Value() const;
    void SetValue(double value);
    int Decimals() const { return decimals_; }
    void SetDecimals(int decimals) { decimals_ = decimals; }
    bool KeyPress(Char& key) override;
    void Assign(const TComponent& source) override;

  private:
    int decimals_ = 2;
};

}  // namespace ui
