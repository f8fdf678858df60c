// A tool bar is a flat frame that places its children after each layout.
#include "ui/tool_bar.h"

#include <vector>

#include "qt/frame_peer.h"
#include "ui/speed_button.h"

namespace ui {

// Lines up the visible children from left to right after each layout, in the parent's order and
// without gaps for hidden ones.
TToolBar::TToolBar(TComponent* owner) : TToolWindow(owner, std::make_unique<FramePeer>()) {
    SetTabStop(false);
    SetBounds(0, 0, 150, 29);
}

void TToolBar::Realigned() {
    // Placing a child can set off another layout of the bar; the nested call returns here.
    if (arranging_) {
        return;
    }
    arranging_ = true;
    std::vector<TControl*> buttons;
    for (int i = 0; i < ControlCount(); ++i) {
        if (Controls(i)->Visible()) {
            buttons.push_back(Controls(i));
        }
    }
    int left = 0;
    for (TControl* button : buttons) {
        const bool speed = dynamic_cast<TSpeedButton*>(button) != nullptr;
        // With ButtonWidth 23, a speed button, a control 100 wide and another speed button land at
        // 0, 23 and 123.
        const int width = speed ? ButtonWidth : button->Width();
        button->SetBounds(left, 2, width, ButtonHeight);
        left += width;
    }
    arranging_ = false;
}

void TToolBar::Assign(const TComponent& source) {
    const auto& other = dynamic_cast<const TToolBar&>(source);
    ButtonWidth = other.ButtonWidth;
    ButtonHeight = other.ButtonHeight;
    TToolWindow::Assign(source);
}

}  // namespace ui
