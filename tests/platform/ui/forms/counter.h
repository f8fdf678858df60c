// A component class of the tests' own, which a form names by its namespace and reaches
// through an include line.
#pragma once

#include <ui/component.h>

namespace ui_test {

class TCounter : public ui::TComponent {
    UI_CLASS(TCounter, ui::TComponent)
  public:
    explicit TCounter(ui::TComponent* owner) : ui::TComponent(owner) {}
    int Step = 1;
};

}  // namespace ui_test
