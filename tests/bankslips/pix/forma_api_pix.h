// The fake bank's check of every request to the PIX API's charges and locations, written from
// the facts of the central bank's public definition (release 2.6.2): the operations of each
// path, the txid ([a-zA-Z0-9]{26,35}) and location id (int64) in the path, the "revisao"
// parameter (int32), and the JSON bodies: the members each object names (a member it does not
// name is a fault here, since a bank would drop it unread), the required ones, texts, integers
// and their ranges (the modality codes), the patterns of amounts (\d{1,10}\.\d{2}), CPF (11
// digits), CNPJ (14), dates (yyyy-mm-dd), the lengths, and the one status a revision may set.
//   PUT /v2/cob/short {"valor":{"original":"10.5"}}  ->  txid, cob.chave, cob.calendario,
//                                                        cob.valor.original
// Requests to other paths (the token, the certificates) are no part of the definition and pass.
#pragma once

#include <string>
#include <vector>

#include "tls_test_server.h"

namespace pix_test {

struct ViolacaoForma {
    std::string propriedade;  // "cobv.valor.multa.modalidade", as the API names a violation
    std::string razao;
};

std::vector<ViolacaoForma> VerificarForma(const Request& requisicao);

}  // namespace pix_test
