// A splitter sits beside an aligned control (the nearest visible sibling with the same Align
// before it); dragging it resizes that control, never below MinSize, and fires OnMoved when
// the drag ends.
#pragma once

#include "ui/control.h"

namespace ui {

class TSplitter : public TGraphicControl {
    UI_CLASS(TSplitter, TGraphicControl)
  public:
    explicit TSplitter(TComponent* owner);
    int MinSize = 30;
    TNotifyEvent OnMoved;
    // The control the splitter resizes, or none.
    TControl* ResizedControl() const;
    // Moves the splitter by `delta` pixels (right or down), as a drag does.
    void MoveBy(int delta);
    // Ends a drag: fires OnMoved.
    void Moved();
    void Assign(const TComponent& source) override;
};

}  // namespace ui
