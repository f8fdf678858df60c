// The toolkit font for a layout's font description, in a mapped family that is checked to be
// really installed.
#pragma once

#include <QFont>

#include "report/element.h"

namespace report::detail {

QFont MakeFont(const FontStyle& wanted);

}  // namespace report::detail
