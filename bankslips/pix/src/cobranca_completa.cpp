/*
 * Turns the bank's JSON for a charge into a TCobCompleta, including the payments received for it.
 * LerJSON reads the members through the shared JSON helpers, while Valor and Recebido convert
 * amounts and payment times. Everything is gathered in a separate object that replaces the current
 * one at the very end, so input that raises leaves the earlier charge intact.
 */
#include "bankslips/pix/cobranca_completa.h"

#include <regex>

#include "bankslips/pix/pix_exception.h"
#include "data_hora_rfc3339.h"
#include "json_pix.h"
#include "location_json.h"
#include "status_cobranca.h"

namespace pix {

namespace {

// "d.dd" as the API writes amounts; empty is zero.
rtl::Currency Valor(const nlohmann::json& objeto, const char* membro) {
    // One to ten digits, a point and exactly two decimals: "10.50" passes, while "10" and "10,50"
    // raise. The pattern is compiled once and shared by later calls.
    static const std::regex kValor(R"(\d{1,10}\.\d{2})");
    const std::string texto = detail::Texto(objeto, membro);
    if (texto.empty())
        return {};
    if (!std::regex_match(texto, kValor))
        throw EPixError(std::string("Valor inválido no membro ") + membro + " do JSON: " + texto);
    // The separator is set here so that the conversion does not depend on the module's default
    // format.
    rtl::TFormatSettings ponto;
    ponto.DecimalSeparator = '.';
    return rtl::StrToCurr(texto, ponto);
}

TPixRecebido Recebido(const nlohmann::json& item) {
    TPixRecebido recebido;
    recebido.endToEndId = detail::Texto(item, "endToEndId");
    recebido.txid = detail::Texto(item, "txid");
    recebido.valor = Valor(item, "valor");
    const std::string horario = detail::Texto(item, "horario");
    // A payment without a time keeps 0; a time that cannot be read raises and ends the whole read.
    recebido.horario = horario.empty() ? 0 : detail::HoraLocalDeRFC3339(horario);
    recebido.infoPagador = detail::Texto(item, "infoPagador");
    return recebido;
}

}  // namespace

// The URL inside loc wins over the charge's own location member. The result refers to a member, so
// it lasts no longer than this object and changes with the next read.
const std::string& TCobCompleta::URLLocation() const {
    return loc.location.empty() ? location : loc.location;
}

void TCobCompleta::LerJSON(std::string_view texto) {
    const nlohmann::json objeto = detail::LerObjeto(texto);
    // Starting from a fresh object also keeps payments of an earlier read from piling up in pix.
    TCobCompleta lida;
    lida.txid = detail::Texto(objeto, "txid");
    lida.revisao = static_cast<int>(detail::Inteiro(objeto, "revisao"));
    lida.status = detail::LerStatus(detail::Texto(objeto, "status"));
    lida.loc = detail::LocationDoObjeto(detail::Objeto(objeto, "loc"));
    lida.location = detail::Texto(objeto, "location");
    lida.pixCopiaECola = detail::Texto(objeto, "pixCopiaECola");
    lida.original = Valor(detail::Objeto(objeto, "valor"), "original");
    lida.chave = detail::Texto(objeto, "chave");
    for (const nlohmann::json& item : detail::Lista(objeto, "pix")) {
        // One element that is no object rejects the whole charge rather than being skipped.
        if (!item.is_object())
            throw EPixError("Membro pix do JSON não é lista de objetos");
        lida.pix.push_back(Recebido(item));
    }
    lida.json = texto;
    *this = std::move(lida);
}

}  // namespace pix
