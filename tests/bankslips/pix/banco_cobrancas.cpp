/*
 * Plays a bank's Pix charge API from memory, answering requests with JSON replies. Atender routes
 * by path and method: creation goes to Criar, while reads and patches work on the stored charge.
 * Both charge kinds share one store keyed by txid, so an id taken by one kind is refused to the
 * other. Alterar lets a test change a stored charge directly, without a request.
 */
#include "banco_cobrancas.h"

#include <cstdio>

namespace pix_test {

namespace {

using Json = nlohmann::json;

constexpr const char* kErro = "https://pix.bcb.gov.br/api/v2/error/";

}  // namespace

Reply RespostaJson(int status, const char* razao, const std::string& corpo) {
    return {status, razao, {{"Content-Type", "application/json"}}, corpo};
}

Reply RespostaProblema(int status, const char* razao, const std::string& tipo,
                       const std::string& titulo, const Json& violacoes) {
    Json problema = {{"type", kErro + tipo}, {"title", titulo}, {"status", status}};
    // A null list leaves the member out altogether.
    if (!violacoes.is_null())
        problema["violacoes"] = violacoes;
    return {status, razao, {{"Content-Type", "application/problem+json"}}, problema.dump()};
}

std::optional<Reply> CobrancasDoBanco::Atender(const Request& requisicao) {
    const std::string caminho = requisicao.Path();
    for (const std::string tipo : {"cob", "cobv"}) {
        const std::string marca = "/" + tipo;
        // For "/v2/cob/abc", onde is 3 and the txid starts at 3 + 4 + 1 = 8, giving "abc". The
        // closing slash keeps "/cobv/" from matching "cob".
        const std::size_t onde = caminho.rfind(marca + "/");
        if (caminho.ends_with(marca) && requisicao.method == "POST")
            return Criar(tipo, {}, requisicao.body);
        if (onde == std::string::npos)
            continue;
        const std::string txid = caminho.substr(onde + marca.size() + 1);
        if (requisicao.method == "PUT")
            return Criar(tipo, txid, requisicao.body);
        const auto it = cobrancas_.find(txid);
        if (it == cobrancas_.end())
            return RespostaProblema(404, "Not Found", "NaoEncontrado", "Cobrança não encontrada");
        if (requisicao.method == "PATCH") {
            // A merge patch replaces the members sent and removes those sent as null; revisao then
            // goes from 0 to 1 on the first patch.
            it->second.merge_patch(Json::parse(requisicao.body));
            it->second["revisao"] = it->second["revisao"].get<int>() + 1;
        }
        return RespostaJson(200, "OK", it->second.dump());
    }
    // Reached when the path names no charge, such as a GET on the bare collection.
    return std::nullopt;
}

Reply CobrancasDoBanco::Criar(const std::string& tipo, std::string txid, const std::string& corpo) {
    if (txid.empty()) {
        // "BANCO" plus 27 zero-padded digits is 32 characters, and the terminator makes 33.
        char escolhido[33];
        std::snprintf(escolhido, sizeof escolhido, "BANCO%027d", proximoTxId_++);
        txid = escolhido;
    }
    if (cobrancas_.count(txid) != 0)
        return RespostaProblema(400, "Bad Request", "CobOperacaoInvalida",
                                "txid já usado por outra cobrança");
    Json cobranca = Json::parse(corpo);
    const int id = proximaLocation_++;
    const std::string url = "pix.example.com/qr/v2/" + tipo + "/" + std::to_string(id);
    // Set after parsing, so the bank's values override any the body sent; calendario keeps its
    // other members.
    cobranca["txid"] = txid;
    cobranca["revisao"] = 0;
    cobranca["status"] = "ATIVA";
    cobranca["calendario"]["criacao"] = "2026-03-01T10:00:00.000Z";
    cobranca["loc"] = {
        {"id", id}, {"location", url}, {"tipoCob", tipo}, {"criacao", "2026-03-01T10:00:00Z"}};
    cobranca["location"] = url;
    if (!copiaECola.empty())
        cobranca["pixCopiaECola"] = copiaECola;
    cobrancas_[txid] = cobranca;
    return RespostaJson(201, "Created", cobranca.dump());
}

bool CobrancasDoBanco::Alterar(const std::string& txid,
                               const std::function<void(nlohmann::json&)>& alteracao) {
    const auto it = cobrancas_.find(txid);
    if (it == cobrancas_.end())
        return false;
    // Edits in place and leaves revisao alone unless the callback changes it.
    alteracao(it->second);
    return true;
}

}  // namespace pix_test
