// The line edit behind every single-line edit kind (plain, masked, numeric, data-aware).
#pragma once

#include <QLineEdit>

#include "qt/peer.h"
#include "ui/types.h"

namespace ui {

class LineEditPeer : public Peer {
  public:
    LineEditPeer();
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(Widget()); }
    void SetText(const std::string& text) override;
    std::string Text() const override;
    void SetReadOnly(bool readOnly) override { Edit()->setReadOnly(readOnly); }
    TEditCharCase charCase = TEditCharCase::ecNormal;
};

}  // namespace ui
