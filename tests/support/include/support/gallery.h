// The picture gallery: a test that has a window in a state worth seeing saves its picture
// under a name, into the folder ZV_GALLERY_DIR names (scripts/gallery sets it); without that
// variable nothing is written. Names read "<window>-<state>", e.g. "pesquisa_global2-linhas".
#pragma once

#include <filesystem>
#include <optional>
#include <string>

class QWidget;

namespace ui {
class TControl;
}

namespace support {

// The file the picture of that name goes to, or none when no gallery is being made.
std::optional<std::filesystem::path> GalleryFile(const std::string& name);

// A module window (zv_test_module) and a plain Qt window (zv_test_qt), in its frame.
void Gallery(const ui::TControl& window, const std::string& name);
void Gallery(QWidget& window, const std::string& name);

}  // namespace support
