// Opens a file with the program the desktop associates with it (the shell's "open" verb).
// Tests install their own opener, so that nothing is launched.
#pragma once

#include <functional>
#include <string>

namespace ui {

using DocumentOpener = std::function<bool(const std::string& path)>;

// False when nothing could open the file.
bool OpenDocument(const std::string& path);

// Installs an opener (an empty one gives back the desktop's) and answers the previous one.
DocumentOpener SetDocumentOpener(DocumentOpener opener);

}  // namespace ui
