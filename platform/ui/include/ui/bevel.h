// A bevelled line or box that only decorates.
#pragma once

#include "ui/control.h"

namespace ui {

enum class TBevelShape {
    bsBox,
    bsFrame,
    bsTopLine,
    bsBottomLine,
    bsLeftLine,
    bsRightLine,
    bsSpacer
};

class TBevel : public TGraphicControl {
    UI_CLASS(TBevel, TGraphicControl)
  public:
    explicit TBevel(TComponent* owner);
    TBevelShape Shape() const { return shape_; }
    void SetShape(TBevelShape shape);
    void Assign(const TComponent& source) override;

  private:
    // A new bevel is a box. Code outside the class reads the shape through Shape() and changes it
    // through SetShape() or Assign(), never directly.
    TBevelShape shape_ = TBevelShape::bsBox;
};

}  // namespace ui
