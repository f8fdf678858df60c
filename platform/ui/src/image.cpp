// An image is a QLabel holding a pixmap.
#include "ui/image.h"

#include <QLabel>
#include <QPixmap>

#include <rtl/exceptions.h>

#include "qt/peer.h"

namespace ui {

namespace {

QLabel* LabelOf(const TControl& control) {
    return static_cast<QLabel*>(control.GetPeer().Widget());
}

}  // namespace

TImage::TImage(TComponent* owner) : TGraphicControl(owner, std::make_unique<Peer>(new QLabel)) {
    GetPeer().SetClickOnMouseRelease(true);
    SetBounds(0, 0, 105, 105);
}

void TImage::LoadFromFile(const std::string& path) {
    QPixmap picture;
    if (!picture.load(ToQString(path))) {
        throw rtl::Exception("Cannot load the picture " + path);
    }
    pictureFile_ = path;
    LabelOf(*this)->setPixmap(picture);
}

void TImage::SetStretch(bool stretch) {
    stretch_ = stretch;
    LabelOf(*this)->setScaledContents(stretch);
}

void TImage::Assign(const TComponent& source) {
    TGraphicControl::Assign(source);
    const auto& other = dynamic_cast<const TImage&>(source);
    SetStretch(other.stretch_);
    if (!other.pictureFile_.empty()) {
        LoadFromFile(other.pictureFile_);
    }
}

}  // namespace ui
