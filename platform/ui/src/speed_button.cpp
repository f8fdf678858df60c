// A speed button is a QToolButton without keyboard focus.
#include "ui/speed_button.h"

#include <QIcon>
#include <QPixmap>
#include <QToolButton>

#include "qt/glyph_icon.h"
#include "qt/guarded.h"
#include "qt/peer.h"

namespace ui {

namespace {

// Shows a tool button whose picture comes from a standard glyph, PNG bytes or a file. Each setter
// keeps its source in a field as well as giving the button an icon, because Assign builds the icon
// again from those fields rather than taking it from the other widget. A click on the widget goes
// to Click.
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
    QObject::connect(button, &QToolButton::clicked, Guarded(this, [this] { Click(); }));
    SetBounds(0, 0, 23, 22);
}

void TSpeedButton::SetDown(bool down) {
    down_ = down;
    auto* button = static_cast<QToolButton*>(GetPeer().Widget());
    // Qt ignores setChecked(true) on a button that is not checkable, so this comes first. Outside
    // a group, SetDown(false) turns it back into a plain push button.
    button->setCheckable(down || GroupIndex != 0);
    button->setChecked(down);
}

void TSpeedButton::SetGlyphFile(const std::string& path) {
    glyphFile_ = path;
    auto* button = static_cast<QToolButton*>(GetPeer().Widget());
    button->setIcon(QIcon(ToQString(path)));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void TSpeedButton::SetGlyph(TStandardGlyph glyph) {
    glyph_ = glyph;
    glyphPicture_.clear();
    auto* button = static_cast<QToolButton*>(GetPeer().Widget());
    const QIcon icon = GlyphIcon(glyph);
    button->setIcon(icon);
    // The style follows the size at the time of this call: the initial 23 by 22 gives the icon
    // only, 100 by 25 puts the text beside it, and a height of 34 or more puts the text
    // underneath.
    if (icon.isNull())
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    else if (Height() >= 34)
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    else if (Width() < 40)
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    else
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void TSpeedButton::SetGlyphPicture(const std::vector<std::uint8_t>& png) {
    // Assign looks at the standard glyph first, so it is cleared here for the picture to be the
    // one copied.
    glyph_ = TStandardGlyph::sgNone;
    glyphPicture_ = png;
    QPixmap picture;
    picture.loadFromData(png.data(), static_cast<uint>(png.size()), "PNG");
    auto* button = static_cast<QToolButton*>(GetPeer().Widget());
    button->setIcon(QIcon(picture));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void TSpeedButton::Assign(const TComponent& source) {
    TGraphicControl::Assign(source);
    const auto& other = dynamic_cast<const TSpeedButton&>(source);
    Flat = other.Flat;
    GroupIndex = other.GroupIndex;
    // SetDown reads GroupIndex, which therefore has to be copied before it.
    SetDown(other.down_);
    if (other.glyph_ != TStandardGlyph::sgNone)
        SetGlyph(other.glyph_);
    else if (!other.glyphPicture_.empty())
        SetGlyphPicture(other.glyphPicture_);
    else
        SetGlyphFile(other.glyphFile_);
}

}  // namespace ui
