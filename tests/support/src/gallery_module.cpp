/*
 * Saves a control's screenshot when GalleryFile gives a path, and does nothing otherwise.
 */
#include "support/gallery.h"
#include "ui/screenshot.h"

namespace support {

void Gallery(const ui::TControl& window, const std::string& name) {
    if (const auto file = GalleryFile(name))
        ui::SaveScreenshot(window, file->string());
}

}  // namespace support
