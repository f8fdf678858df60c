// The pixels behind a Picture.
#pragma once

#include <QImage>

#include "report/picture.h"

namespace report::detail {

struct PictureData {
    QImage image;

    static Picture Wrap(QImage image);
    static const QImage& Of(const Picture& picture);
};

}  // namespace report::detail
