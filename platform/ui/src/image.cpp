// An image is a QLabel holding a pixmap.
#include "ui/image.h"

#include <QBuffer>
#include <QByteArray>
#include <QLabel>
#include <QMovie>
#include <QPixmap>

#include <rtl/exceptions.h>

#include "qt/peer.h"

namespace ui {

namespace {

QLabel* LabelOf(const TControl& control) {
    return static_cast<QLabel*>(control.GetPeer().Widget());
}

}  // namespace

// An animated picture plays from its bytes, which the buffer must keep while it runs.
struct TImage::Animation {
    // Members are destroyed in reverse order: the movie goes before the buffer it reads, and the
    // buffer before the bytes it points to. Keep this order.
    QByteArray bytes;
    QBuffer buffer;
    QMovie movie;
};

// SetCenter(false) also aligns the label to the top left, where a new QLabel would centre its
// content vertically.
TImage::TImage(TComponent* owner) : TGraphicControl(owner, std::make_unique<Peer>(new QLabel)) {
    GetPeer().SetClickOnMouseRelease(true);
    SetBounds(0, 0, 105, 105);
    SetCenter(false);
}

// The label belongs to the base class's peer and outlives animation_, so it must let go of the
// movie first.
TImage::~TImage() {
    if (animation_)
        LabelOf(*this)->setMovie(nullptr);
}

// The bytes are tried as a movie first; one frame or none means a still picture, and the local
// Animation is then dropped. Bytes that are no picture throw before the label or a field has
// changed, so the old picture stays.
void TImage::LoadFromBytes(const std::vector<std::uint8_t>& bytes) {
    auto animation = std::make_unique<Animation>();
    animation->bytes = QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                  static_cast<qsizetype>(bytes.size()));
    animation->buffer.setBuffer(&animation->bytes);
    animation->buffer.open(QIODevice::ReadOnly);
    animation->movie.setDevice(&animation->buffer);
    QLabel* label = LabelOf(*this);
    if (animation->movie.isValid() && animation->movie.frameCount() > 1) {
        label->setMovie(&animation->movie);
        animation->movie.start();
        // The move hands over only the pointer, so the addresses the label, movie and buffer hold
        // stay valid. An earlier animation dies here, after the label has left it.
        animation_ = std::move(animation);
    } else {
        QPixmap picture;
        if (!picture.loadFromData(animation->bytes)) {
            throw rtl::Exception("The bytes given to " + Name() + " are no picture");
        }
        label->setMovie(nullptr);
        animation_.reset();
        label->setPixmap(picture);
    }
    // At most one of pictureBytes_ and pictureFile_ is filled; Assign picks the loader by that.
    pictureBytes_ = bytes;
    pictureFile_.clear();
}

void TImage::ClearPicture() {
    QLabel* label = LabelOf(*this);
    label->setMovie(nullptr);
    label->clear();
    animation_.reset();
    pictureBytes_.clear();
    pictureFile_.clear();
}

int TImage::FrameCount() const {
    if (animation_)
        return animation_->movie.frameCount();
    const QPixmap pixmap = LabelOf(*this)->pixmap();
    return pixmap.isNull() ? 0 : 1;
}

// The file is read as a still pixmap, and only a successful load touches the present picture.
void TImage::LoadFromFile(const std::string& path) {
    QPixmap picture;
    if (!picture.load(ToQString(path))) {
        throw rtl::Exception("Cannot load the picture " + path);
    }
    pictureFile_ = path;
    pictureBytes_.clear();
    if (animation_) {
        LabelOf(*this)->setMovie(nullptr);
        animation_.reset();
    }
    LabelOf(*this)->setPixmap(picture);
}

void TImage::SetStretch(bool stretch) {
    stretch_ = stretch;
    LabelOf(*this)->setScaledContents(stretch);
}

void TImage::SetCenter(bool center) {
    center_ = center;
    LabelOf(*this)->setAlignment(center ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
}

void TImage::Assign(const TComponent& source) {
    TGraphicControl::Assign(source);
    const auto& other = dynamic_cast<const TImage&>(source);
    SetStretch(other.stretch_);
    SetCenter(other.center_);
    if (!other.pictureFile_.empty()) {
        LoadFromFile(other.pictureFile_);
    } else if (!other.pictureBytes_.empty()) {
        LoadFromBytes(other.pictureBytes_);
    }
}

}  // namespace ui
