// The push button behind TButton and TBitBtn.
#pragma once

#include <QPushButton>

#include "qt/peer.h"

namespace ui {

class PushButtonPeer : public Peer {
  public:
    PushButtonPeer() : Peer(new QPushButton) {}
    QPushButton* Button() const { return static_cast<QPushButton*>(Widget()); }
    void SetText(const std::string& text) override { Button()->setText(ToQString(text)); }
};

}  // namespace ui
