// The problem details of a refused PIX API request (RFC 7807 with the API's violations):
//   {"type":"https://pix.bcb.gov.br/api/v2/error/CobOperacaoInvalida","title":"...",
//    "status":400,"detail":"...","violacoes":[{"razao":"...","propriedade":"cob.valor"}]}
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pix {

struct TPixViolacao {
    std::string razao;
    std::string propriedade;
    std::string valor;
};

struct TPixProblema {
    std::string type;
    std::string title;
    int status = 0;
    std::string detail;
    std::string correlationId;
    std::vector<TPixViolacao> violacoes;

    bool Vazio() const;
    void Clear() { *this = {}; }
    // Raises when the text is no JSON object.
    void LerJSON(std::string_view json);
};

}  // namespace pix
