// The window of each form in broken_forms/: CTest builds them one at a time and expects each
// build to stop at the form's broken line. BROKEN_FORM names the generated header.
#pragma once

#include <ui/form.h>

#include BROKEN_FORM

namespace ui_test {

class TBrokenForm : public ui::TForm, public TBrokenFormComponents {
  public:
    explicit TBrokenForm(ui::TComponent* owner) : ui::TForm(owner) { BuildComponents(); }

  private:
    void BuildComponents();
    void FormShow(ui::TObject*) {}
};

}  // namespace ui_test
