// Any text given to the parser yields a tree or the engine's own error, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "db/error.h"
#include "parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        db::sql::parseStatement(text);
    } catch (const db::OraError&) {
    }
    return 0;
}
