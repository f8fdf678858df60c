// The system clipboard, as the class library offers it: Clipboard().SetAsText(...) puts one
// text there, AsText() reads what it holds.
#pragma once

#include <string>

namespace ui {

class TClipboard {
  public:
    std::string AsText() const;
    void SetAsText(const std::string& text);
};

TClipboard& Clipboard();

}  // namespace ui
