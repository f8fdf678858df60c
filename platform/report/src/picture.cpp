// Picture over QImage: shared, never changed after it is made, so copies are cheap.
#include "report/picture.h"

#include <QBuffer>
#include <QByteArray>

#include "picture_data.h"
#include "report/report_error.h"

namespace report {

namespace detail {

// A null image gives a Picture without data, so failed or empty results all take the same form and
// IsNull reports them.
Picture PictureData::Wrap(QImage image) {
    Picture picture;
    if (!image.isNull()) {
        picture.data_ = std::make_shared<const PictureData>(PictureData{std::move(image)});
    }
    return picture;
}

// Lets callers skip the null check: a Picture without data reads as one shared empty image, whose
// width and height are 0. Otherwise the reference points into the picture's shared data, so it
// must not outlive the last Picture holding it.
const QImage& PictureData::Of(const Picture& picture) {
    static const QImage empty;
    return picture.data_ ? picture.data_->image : empty;
}

}  // namespace detail

using detail::PictureData;

Picture::Picture() = default;
Picture::~Picture() = default;
Picture::Picture(const Picture& other) = default;
Picture& Picture::operator=(const Picture& other) = default;
Picture::Picture(Picture&&) noexcept = default;
Picture& Picture::operator=(Picture&&) noexcept = default;

Picture Picture::FromFile(const std::string& path) {
    QImage image(QString::fromStdString(path));
    if (image.isNull()) {
        throw EReportError("cannot read the picture file '" + path + "'");
    }
    return PictureData::Wrap(std::move(image));
}

Picture Picture::FromBytes(const std::string& bytes) {
    QImage image;
    // No format is named, so Qt detects it from the data itself.
    if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                            static_cast<int>(bytes.size()))) {
        throw EReportError("cannot read a picture from " + std::to_string(bytes.size()) +
                           " bytes of data");
    }
    return PictureData::Wrap(std::move(image));
}

bool Picture::IsNull() const {
    return PictureData::Of(*this).isNull();
}
int Picture::Width() const {
    return PictureData::Of(*this).width();
}
int Picture::Height() const {
    return PictureData::Of(*this).height();
}

// Positions outside the picture count as light, and so does every position of a null picture.
// Inside, the weighted grey of the pixel decides: 127 is dark, 128 is not.
bool Picture::IsDark(int x, int y) const {
    const QImage& image = PictureData::Of(*this);
    if (!image.valid(x, y)) {
        return false;
    }
    return qGray(image.pixel(x, y)) < 128;
}

// The part of the rectangle beyond the edges is cut off, not padded: asking a 100 by 50 picture
// for 20 by 20 at (90, 40) gives 10 by 10.
Picture Picture::Cropped(int x, int y, int width, int height) const {
    const QImage& image = PictureData::Of(*this);
    return PictureData::Wrap(image.copy(QRect(x, y, width, height).intersected(image.rect())));
}

// Stretches to exactly the given size without keeping proportions, so 200 by 100 scaled to 50 by
// 50 is squeezed sideways. A zero or negative side gives a null Picture.
Picture Picture::Scaled(int width, int height) const {
    return PictureData::Wrap(PictureData::Of(*this).scaled(width, height, Qt::IgnoreAspectRatio,
                                                           Qt::SmoothTransformation));
}

Picture Picture::Monochrome() const {
    // Thresholding without dithering turns each pixel fully black or white, which keeps edges of
    // text and bars free of scattered dots.
    return PictureData::Wrap(PictureData::Of(*this).convertToFormat(
        QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither | Qt::AvoidDither));
}

std::string Picture::ToPng() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!PictureData::Of(*this).save(&buffer, "PNG")) {
        throw EReportError("cannot write an empty picture as PNG");
    }
    return bytes.toStdString();
}

void Picture::SavePng(const std::string& path) const {
    if (!PictureData::Of(*this).save(QString::fromStdString(path), "PNG")) {
        throw EReportError("cannot write the picture file '" + path + "'");
    }
}

}  // namespace report
