// An edit with an input mask in the class library's notation: "mask;save literals;blank", as
// in "!99/99/0000;1;_" (a date whose Text keeps the slashes) or "00000-000;0;_" (a postal code
// whose Text is the eight digits alone). An empty mask makes it a plain edit.
#pragma once

#include "ui/edit.h"

namespace ui {

class TCustomMaskEdit : public TCustomEdit {
    UI_CLASS(TCustomMaskEdit, TCustomEdit)
  public:
    const std::string& EditMask() const { return editMask_; }
    void SetEditMask(const std::string& mask);
    // The text as shown, literals and blanks included.
    std::string EditText() const;
    // The text without blanks; without the literals too when the mask does not save them.
    std::string Text() const override;
    void Assign(const TComponent& source) override;

  protected:
    explicit TCustomMaskEdit(TComponent* owner);

  private:
    std::string editMask_;
    std::string literalPositions_;  // 'L' where the shown text holds a literal
    bool saveLiterals_ = true;
    char blank_ = '_';
};

class TMaskEdit : public TCustomMaskEdit {
    UI_CLASS(TMaskEdit, TCustomMaskEdit)
  public:
    explicit TMaskEdit(TComponent* owner) : TCustomMaskEdit(owner) {}
};

}  // namespace ui
