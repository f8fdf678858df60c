/*
 * Saves a Qt widget's picture as PNG when GalleryFile gives a path; a failed save throws, so the
 * test notices it.
 */
#include <stdexcept>

#include "support/gallery.h"
#include "ui/window_picture.h"

namespace support {

void Gallery(QWidget& window, const std::string& name) {
    if (const auto file = GalleryFile(name)) {
        if (!ui::WindowPicture(window).save(QString::fromStdString(file->string()), "PNG"))
            throw std::runtime_error("cannot write the gallery picture " + file->string());
    }
}

}  // namespace support
