// A group box is a QGroupBox; its caption is the box's title.
#include "ui/group_box.h"

#include <QGroupBox>

#include "qt/peer.h"

namespace ui {

namespace {

class GroupBoxPeer : public Peer {
  public:
    GroupBoxPeer() : Peer(new QGroupBox) {}
    void SetText(const std::string& text) override {
        static_cast<QGroupBox*>(Widget())->setTitle(ToQString(text));
    }
};

}  // namespace

TCustomGroupBox::TCustomGroupBox(TComponent* owner)
    : TCustomControl(owner, std::make_unique<GroupBoxPeer>()) {
    SetTabStop(false);
}

}  // namespace ui
