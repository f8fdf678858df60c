// The payload location of the PIX API (/loc): the requested one that a POST sends, and the
// complete one the bank answers with.
//   requested  {"tipoCob":"cobv"}
//   complete   {"id":7,"location":"pix.example.com/qr/v2/9d36","tipoCob":"cob",
//               "criacao":"2026-03-01T10:00:00Z","txid":"..."}
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pix {

enum class TPixTipoCobranca { tcoNenhuma, tcoCob, tcoCobV };

struct TLocationSolicitada {
    TPixTipoCobranca tipoCob = TPixTipoCobranca::tcoNenhuma;

    // "{}" while the kind is not set.
    std::string AsJSON() const;
};

struct TLocationCompleta {
    std::int64_t id = 0;
    std::string location;
    std::string txid;
    TPixTipoCobranca tipoCob = TPixTipoCobranca::tcoNenhuma;
    std::string criacao;  // RFC 3339, as the bank wrote it

    // Members the answer lacks stay empty; a text that is no location object raises.
    void LerJSON(std::string_view json);
};

}  // namespace pix
