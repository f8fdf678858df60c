// The titled box behind TGroupBox and the radio group: its caption is the box's title.
#pragma once

#include <QGroupBox>

#include "qt/peer.h"

namespace ui {

class GroupBoxPeer : public Peer {
  public:
    GroupBoxPeer() : Peer(new QGroupBox) {}
    void SetText(const std::string& text) override {
        static_cast<QGroupBox*>(Widget())->setTitle(ToQString(text));
    }
};

}  // namespace ui
