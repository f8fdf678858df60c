/*
 * Finds the last place where a marker stands at depth zero, by walking the whole statement and
 * keeping the latest match, or npos.
 */
#include "framework/codigo_sql.h"

namespace framework {

std::size_t UltimoMarcadorExterno(std::string_view sql, std::string_view marcador) {
    std::size_t found = std::string_view::npos;
    PercorreCodigo(
        sql, [](std::size_t, int) {},
        [&](std::size_t at, int depth) {
            if (depth == 0 && sql.substr(at, marcador.size()) == marcador)
                found = at;
        });
    return found;
}

}  // namespace framework
