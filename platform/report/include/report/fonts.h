// The layouts name the fonts of the system they were drawn on. Each maps to an installed
// metric-compatible font so that texts keep their widths:
//   Arial, Helvetica, MS Sans Serif, Tahoma, Verdana -> Liberation Sans
//   Times New Roman, Times                           -> Liberation Serif
//   Courier New, Courier, Lucida Console             -> Liberation Mono
// Any other name prints in Liberation Sans; a machine's own fonts are never used.
#pragma once

#include <string>

namespace report {

std::string MappedFontFamily(const std::string& family);

}  // namespace report
