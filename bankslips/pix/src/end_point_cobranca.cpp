/*
 * Creates, revises and reads charges under one API path, which the object is given as path_. Each
 * operation logs, prepares the provider's request, adds its body or query, and leaves the exchange
 * to Trocar. The outcome is held in the object: CobCompleta after a success, Problema after a
 * refusal. Both are emptied before each exchange, so callers must copy what they need first.
 */
#include "bankslips/pix/end_point_cobranca.h"

#include "bankslips/pix/pix_cd_psp.h"

namespace pix {

void TACBrPixEndPointCobranca::Clear() {
    CobCompleta = {};
    Problema.Clear();
}

bool TACBrPixEndPointCobranca::CriarCobranca(const std::string& txid, std::string corpo) {
    psp_.RegistrarLog(2, std::string("CriarCobranca( ") + path_ + ", " + txid + " )");
    psp_.PrepararHTTP();
    psp_.DefinirCorpo(std::move(corpo), "application/json");
    // With a txid the charge is put under that name; without one it is posted to the bare path.
    // Either way only 201 counts as created.
    return Trocar(txid.empty() ? "POST" : "PUT", txid, 201);
}

bool TACBrPixEndPointCobranca::RevisarCobranca(const std::string& txid, std::string corpo) {
    // Answered before anything is logged or cleared, so the previous result stays in place.
    if (txid.empty())
        return false;
    psp_.RegistrarLog(2, std::string("RevisarCobranca( ") + path_ + ", " + txid + " )");
    psp_.PrepararHTTP();
    psp_.DefinirCorpo(std::move(corpo), "application/json");
    return Trocar("PATCH", txid, 200);
}

bool TACBrPixEndPointCobranca::ConsultarCobranca(const std::string& txid, int revisao) {
    if (txid.empty())
        return false;
    psp_.RegistrarLog(2, std::string("ConsultarCobranca( ") + path_ + ", " + txid + ", " +
                             std::to_string(revisao) + " )");
    psp_.PrepararHTTP();
    // Revision 0 stands for no particular revision and adds no parameter.
    if (revisao != 0)
        psp_.URLQueryParams.Add("revisao", std::to_string(revisao));
    return Trocar("GET", txid, 200);
}

bool TACBrPixEndPointCobranca::Trocar(const char* metodo, const std::string& txid, int sucesso) {
    if (!txid.empty())
        psp_.URLPathParams.push_back(txid);
    Clear();
    const TPixRespostaHttp resposta = psp_.AcessarEndPoint(metodo, path_);
    // The match is exact: even another success status, such as 200 for a creation, is handled as a
    // refusal.
    if (resposta.Status != sucesso) {
        psp_.TratarRetornoComErro(resposta, Problema);
        return false;
    }
    // A body that cannot be read raises instead of answering false, and CobCompleta then stays
    // empty.
    CobCompleta.LerJSON(resposta.Corpo);
    return true;
}

}  // namespace pix
