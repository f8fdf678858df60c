/*
 * Sends a quotation id to a web address and builds the supplier's link from the answer.
 */
#include "purchasing/quotation/link_cotacao_web.h"

#include "rtl/exceptions.h"

namespace purchasing {

std::string LinkComCorpo(const std::string& urlProcessoWeb, const std::string& corpo) {
    // The first and last characters are dropped: [abc] adds abc. Two characters or fewer leave
    // nothing to add.
    if (corpo.size() <= 2)
        return urlProcessoWeb;
    return urlProcessoWeb + corpo.substr(1, corpo.size() - 2);
}

std::string BuscaLinkCotacaoWeb(const net::HttpClient& cliente,
                                const std::string& urlCriptografiaCotacao,
                                const std::string& urlProcessoWeb,
                                const std::string& idCotacaoCompra) {
    try {
        return LinkComCorpo(urlProcessoWeb, cliente.Get(urlCriptografiaCotacao + idCotacaoCompra));
    } catch (const std::exception&) {
        // Any standard exception becomes this message.
        throw rtl::Exception("Erro ao comunicar com o servidor referente ao Processo WEB!");
    }
}

}  // namespace purchasing
