// A group box is a QGroupBox; its caption is the box's title.
#include "ui/group_box.h"

#include "qt/group_box_peer.h"

namespace ui {

TCustomGroupBox::TCustomGroupBox(TComponent* owner)
    : TCustomControl(owner, std::make_unique<GroupBoxPeer>()) {
    SetTabStop(false);
}

}  // namespace ui
