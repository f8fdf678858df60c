// A plain frame: the widget of panels, bevels, tool bars and status bars.
#pragma once

#include <QFrame>
#include <QLabel>

#include "qt/peer.h"

namespace ui {

class FramePeer : public Peer {
  public:
    FramePeer();
    QFrame* Frame() const { return static_cast<QFrame*>(Widget()); }
    void SetText(const std::string& text) override;
    void SetCaptionVisible(bool visible);

  protected:
    bool Filter(QObject* watched, QEvent* event) override;

  private:
    QLabel* caption_;
};

}  // namespace ui
