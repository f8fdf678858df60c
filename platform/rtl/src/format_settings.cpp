// The module-wide format settings. zv_rtl is a static library, so every module that links it
// holds its own copy and one module's changes never reach another.
#include "rtl/format_settings.h"

namespace rtl {

TFormatSettings& FormatSettings() {
    static TFormatSettings settings;
    return settings;
}

}  // namespace rtl
