// Saves what a window or control shows as a PNG file; works offscreen as on a screen.
#pragma once

#include <string>

namespace ui {

class TControl;

// Raises when the picture cannot be written.
void SaveScreenshot(const TControl& control, const std::string& pngPath);

}  // namespace ui
