/*
 * Turns a picture's name into a .png path under ZV_GALLERY_DIR, creating that folder; an unset or
 * empty variable gives no path.
 */
#include <cstdlib>

#include "support/gallery.h"

namespace support {

std::optional<std::filesystem::path> GalleryFile(const std::string& name) {
    const char* folder = std::getenv("ZV_GALLERY_DIR");
    if (folder == nullptr || *folder == '\0')
        return std::nullopt;
    std::filesystem::create_directories(folder);
    return std::filesystem::path(folder) / (name + ".png");
}

}  // namespace support
