// A speed button is a QToolButton without keyboard focus.
#include "ui/speed_button.h"

#include <QIcon>
#include <QToolButton>

#include "qt/peer.h"

namespace ui {

namespace {

class SpeedButtonPeer : public Peer {
  public:
    SpeedButtonPeer() : Peer(new QToolButton) { Button()->setFocusPolicy(Qt::NoFocus); }
    QToolButton* Button() const { return static_cast<QToolButton*>(Widget()); }
    void SetText(const std::string& text) override { Button()->setText(ToQString(text)); }
};

}  // namespace

TSpeedButton::TSpeedButton(TComponent* owner)
    : TGraphicControl(owner, std::make_unique<SpeedButtonPeer>()) {
    auto* button = static_cast<QToolButton*>(GetPeer().Widget());
    QObject::connect(button, &QToolButton::clicked, [this] { Click(); });
    SetBounds(0, 0, 23, 22);
}

void TSpeedButton::SetDown(bool down) {
    down_ = down;
    auto* button = static_cast<QToolButton*>(GetPeer().Widget());
    button->setCheckable(down || GroupIndex != 0);
    button->setChecked(down);
}

void TSpeedButton::SetGlyphFile(const std::string& path) {
    glyphFile_ = path;
    auto* button = static_cast<QToolButton*>(GetPeer().Widget());
    button->setIcon(QIcon(ToQString(path)));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void TSpeedButton::Assign(const TComponent& source) {
    TGraphicControl::Assign(source);
    const auto& other = dynamic_cast<const TSpeedButton&>(source);
    Flat = other.Flat;
    GroupIndex = other.GroupIndex;
    SetDown(other.down_);
    SetGlyphFile(other.glyphFile_);
}

}  // namespace ui
