/*
 * Converts payload locations between the API's JSON and the program's structures. A request is
 * written by AsJSON, and an answer is read by LocationDoObjeto, which LerJSON reaches after
 * parsing the text. The two helpers for the charge type must stay inverse to each other.
 */
#include "bankslips/pix/location.h"

#include "bankslips/pix/pix_exception.h"
#include "json_pix.h"
#include "location_json.h"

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
    // An unknown name is an error, while an absent one was already read as tcoNenhuma; a new
    // charge type has to be added here and in NomeTipo.
    throw EPixError("tipoCob desconhecido: " + nome);
}

}  // namespace

std::string TLocationSolicitada::AsJSON() const {
    nlohmann::json objeto = nlohmann::json::object();
    // Without a type the member is left out, and the result is "{}".
    if (tipoCob != TPixTipoCobranca::tcoNenhuma)
        objeto["tipoCob"] = NomeTipo(tipoCob);
    return objeto.dump();
}

namespace detail {

TLocationCompleta LocationDoObjeto(const nlohmann::json& objeto) {
    // Filled apart from the caller's object, so when a member is refused LerJSON leaves its old
    // contents untouched.
    TLocationCompleta lida;
    lida.id = Inteiro(objeto, "id");
    lida.location = Texto(objeto, "location");
    lida.txid = Texto(objeto, "txid");
    lida.tipoCob = LerTipo(Texto(objeto, "tipoCob"));
    lida.criacao = Texto(objeto, "criacao");
    return lida;
}

}  // namespace detail

void TLocationCompleta::LerJSON(std::string_view json) {
    *this = detail::LocationDoObjeto(detail::LerObjeto(json));
}

}  // namespace pix
