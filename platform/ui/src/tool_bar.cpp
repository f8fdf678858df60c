// A tool bar is a flat frame.
#include "ui/tool_bar.h"

#include "qt/frame_peer.h"

namespace ui {

TToolBar::TToolBar(TComponent* owner) : TToolWindow(owner, std::make_unique<FramePeer>()) {
    SetTabStop(false);
    SetBounds(0, 0, 150, 29);
}

}  // namespace ui
