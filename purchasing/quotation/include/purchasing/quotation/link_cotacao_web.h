// The supplier's web link of a quotation: the encoding service at URL_CRIPTOGRAFIA_COTACAO
// answers, for the participant's quotation id written after its address, a body whose
// characters 2 to n - 1 (the body without its first and last character, such as the quotes
// around it) are the tail of the link under URL_PROCESSO_WEB.
#pragma once

#include <string>

#include "net/http_client.h"

namespace purchasing {

// URL_PROCESSO_WEB followed by the body without its first and last character; a body of
// one or two characters adds nothing.
std::string LinkComCorpo(const std::string& urlProcessoWeb, const std::string& corpo);

// Fetches the body with the client and builds the link; any failure raises
// "Erro ao comunicar com o servidor referente ao Processo WEB!".
std::string BuscaLinkCotacaoWeb(const net::HttpClient& cliente,
                                const std::string& urlCriptografiaCotacao,
                                const std::string& urlProcessoWeb,
                                const std::string& idCotacaoCompra);

}  // namespace purchasing
