// The current company's logo, as the report header prints it.
#pragma once

#include <memory>

#include "shell/zevra_bitmap.h"

namespace shell {

// A new bitmap from ZEVRA_FIS.EMPRESA.LOGOTIPO of the session's current company, owned by
// the caller; nil when there is no row, the column is NULL, the bytes are no bitmap or the
// statement fails (a report without a logo still prints).
std::unique_ptr<Bitmap> LogotipoEmpresa();

}  // namespace shell
