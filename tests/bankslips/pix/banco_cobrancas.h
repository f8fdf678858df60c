// The charges of the fake bank, kept as the JSON it answers with. PUT on "/cob/<txid>" or
// "/cobv/<txid>" (or POST on "/cob", the bank then naming the txid) creates one from the
// request: its members with the txid, revision 0, status "ATIVA", the creation time and a
// location of its own (ids from 21 on, "pix.example.com/qr/v2/cob/21"), answered 201; a txid
// used twice is refused. GET reads it (200), PATCH takes the revision's members into it and
// counts the revision up (200); an unknown txid is a 404 problem.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "tls_test_server.h"

namespace pix_test {

class CobrancasDoBanco {
  public:
    // The answer for a charge's path, or none for another path.
    std::optional<Reply> Atender(const Request& requisicao);

    // The copy-and-paste payload written into the charges created from now on (empty: none).
    std::string copiaECola;
    // A change the bank's own systems make (a payment, a removal); false for an unknown txid.
    bool Alterar(const std::string& txid, const std::function<void(nlohmann::json&)>& alteracao);

  private:
    Reply Criar(const std::string& tipo, std::string txid, const std::string& corpo);

    std::map<std::string, nlohmann::json> cobrancas_;
    int proximaLocation_ = 21;
    int proximoTxId_ = 1;
};

// A JSON answer and a problem answer of the API.
Reply RespostaJson(int status, const char* razao, const std::string& corpo);
Reply RespostaProblema(int status, const char* razao, const std::string& tipo,
                       const std::string& titulo, const nlohmann::json& violacoes = {});

}  // namespace pix_test
