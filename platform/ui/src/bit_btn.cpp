// A bit button is a push button with an icon.
#include "ui/bit_btn.h"

#include <QIcon>

#include "qt/push_button_peer.h"

namespace ui {

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner, std::make_unique<PushButtonPeer>()) {}

void TBitBtn::SetGlyphFile(const std::string& path) {
    glyphFile_ = path;
    static_cast<QPushButton*>(GetPeer().Widget())->setIcon(QIcon(ToQString(path)));
}

void TBitBtn::Assign(const TComponent& source) {
    TButton::Assign(source);
    SetGlyphFile(dynamic_cast<const TBitBtn&>(source).glyphFile_);
}

}  // namespace ui
