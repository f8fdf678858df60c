// Drawing text needs the toolkit's application object; the host creates it, and so do tests.
#pragma once

namespace report::detail {

void RequireGuiApplication();

}  // namespace report::detail
