/*
 * Writes the JSON bodies for creating an immediate charge, creating one with a due date, and
 * revising the latter. The two creation bodies start with calendario, go on with the debtor and
 * the value, and end in Fechar with the key and the payer's message. An ordered JSON type keeps
 * the members in the order they are added. Optional parts are left out when unset, each by its own
 * mark: an empty name, a modality of 0 or a zero date.
 */
#include "bankslips/pix/cobranca_solicitada.h"

#include <nlohmann/json.hpp>

#include "bankslips/pix/texto_pix.h"
#include "rtl/date_format.h"
#include "status_cobranca.h"

namespace pix {

namespace {

using Json = nlohmann::ordered_json;

std::string Data(rtl::TDateTime data) {
    // The date goes out without a time of day: 1 March 2026 is "2026-03-01".
    return rtl::FormatDateTime("yyyy-mm-dd", data);
}

void EscreverDevedor(Json& corpo, const TPixDevedor& devedor) {
    // The name decides: without one the document is not written either.
    if (devedor.nome.empty())
        return;
    Json pessoa = Json::object();
    // Only one document is sent, and the CPF wins when both are filled.
    if (!devedor.cpf.empty())
        pessoa["cpf"] = devedor.cpf;
    else
        pessoa["cnpj"] = devedor.cnpj;
    pessoa["nome"] = devedor.nome;
    corpo["devedor"] = std::move(pessoa);
}

void EscreverModalidade(Json& valor, const char* membro, const TPixModalidadeValor& modalidade) {
    // The library reads a list of pairs that each start with a string as an object, so this writes
    // {"modalidade":2,"valorPerc":"1.00"} for modality 2 and 1%.
    if (modalidade.modalidade != 0)
        valor[membro] = {{"modalidade", modalidade.modalidade},
                         {"valorPerc", TextoValorPix(modalidade.valorPerc)}};
}

void EscreverDesconto(Json& valor, const TPixDesconto& desconto) {
    if (desconto.modalidade == 0)
        return;
    Json objeto = {{"modalidade", desconto.modalidade}};
    // The discount has two shapes: one valorPerc for the whole charge, or a list of dates with a
    // value each. With dates present, the discount's own valorPerc is not written.
    if (desconto.descontoDataFixa.empty()) {
        objeto["valorPerc"] = TextoValorPix(desconto.valorPerc);
    } else {
        Json datas = Json::array();
        for (const TPixDescontoDataFixa& ate : desconto.descontoDataFixa)
            datas.push_back(
                Json{{"data", Data(ate.data)}, {"valorPerc", TextoValorPix(ate.valorPerc)}});
        objeto["descontoDataFixa"] = std::move(datas);
    }
    valor["desconto"] = std::move(objeto);
}

// The members both kinds end with, after their value.
std::string Fechar(Json corpo, const std::string& chave, const std::string& solicitacaoPagador) {
    corpo["chave"] = chave;
    if (!solicitacaoPagador.empty())
        corpo["solicitacaoPagador"] = solicitacaoPagador;
    // dump raises on text that is not valid UTF-8, so names and messages must already be in that
    // encoding.
    return corpo.dump();
}

}  // namespace

std::string TCobSolicitada::AsJSON() const {
    // The calendario object is sent even when it stays empty, as it does with an expiry of 0.
    Json corpo = {{"calendario", Json::object()}};
    if (expiracao > 0)
        corpo["calendario"]["expiracao"] = expiracao;
    EscreverDevedor(corpo, devedor);
    // With 10,50 and changes allowed this is {"original":"10.50","modalidadeAlteracao":1}; the
    // flag travels as a number, not as a JSON Boolean.
    corpo["valor"] = {{"original", TextoValorPix(original)},
                      {"modalidadeAlteracao", modalidadeAlteracao ? 1 : 0}};
    return Fechar(std::move(corpo), chave, solicitacaoPagador);
}

std::string TCobVSolicitada::AsJSON() const {
    Json corpo = {{"calendario", Json::object()}};
    if (dataDeVencimento != 0)
        corpo["calendario"]["dataDeVencimento"] = Data(dataDeVencimento);
    // Written even when 0, unlike the due date, where 0 means unset.
    corpo["calendario"]["validadeAposVencimento"] = validadeAposVencimento;
    EscreverDevedor(corpo, devedor);
    Json valor = {{"original", TextoValorPix(original)}};
    EscreverModalidade(valor, "multa", multa);
    EscreverModalidade(valor, "juros", juros);
    EscreverDesconto(valor, desconto);
    corpo["valor"] = std::move(valor);
    return Fechar(std::move(corpo), chave, solicitacaoPagador);
}

std::string TCobVRevisada::AsJSON() const {
    Json corpo = Json::object();
    // Without a status the body is "{}", which asks for no change.
    if (status != TPixStatusCobranca::stcNENHUM)
        corpo["status"] = detail::NomeStatus(status);
    return corpo.dump();
}

}  // namespace pix
