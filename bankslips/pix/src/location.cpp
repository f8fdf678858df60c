#include "pix/location.h"

#include "json_pix.h"
#include "pix/pix_exception.h"

namespace pix {

namespace {

std::string NomeTipo(TPixTipoCobranca tipo) {
    return tipo == TPixTipoCobranca::tcoCob    ? "cob"
           : tipo == TPixTipoCobranca::tcoCobV ? "cobv"
                                               : "";
}

TPixTipoCobranca LerTipo(const std::string& nome) {
    if (nome.empty())
        return TPixTipoCobranca::tcoNenhuma;
    if (nome == "cob")
        return TPixTipoCobranca::tcoCob;
    if (nome == "cobv")
        return TPixTipoCobranca::tcoCobV;
    throw EPixError("tipoCob desconhecido: " + nome);
}

}  // namespace

std::string TLocationSolicitada::AsJSON() const {
    nlohmann::json objeto = nlohmann::json::object();
    if (tipoCob != TPixTipoCobranca::tcoNenhuma)
        objeto["tipoCob"] = NomeTipo(tipoCob);
    return objeto.dump();
}

void TLocationCompleta::LerJSON(std::string_view json) {
    const nlohmann::json objeto = detail::LerObjeto(json);
    TLocationCompleta lida;
    lida.id = detail::Inteiro(objeto, "id");
    lida.location = detail::Texto(objeto, "location");
    lida.txid = detail::Texto(objeto, "txid");
    lida.tipoCob = LerTipo(detail::Texto(objeto, "tipoCob"));
    lida.criacao = detail::Texto(objeto, "criacao");
    *this = std::move(lida);
}

}  // namespace pix
