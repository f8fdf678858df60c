/*
 * Reads the API's error object and tells whether it holds anything. TratarRetornoComErro depends
 * on both: it parses the body, then falls back on the HTTP status if the result is empty.
 */
#include "bankslips/pix/problema.h"

#include "json_pix.h"

namespace pix {

bool TPixProblema::Vazio() const {
    return type.empty() && title.empty() && status == 0 && detail.empty() &&
           correlationId.empty() && violacoes.empty();
}

void TPixProblema::LerJSON(std::string_view json) {
    const nlohmann::json objeto = detail::LerObjeto(json);
    // Filled first and moved into place at the end, so an exception midway leaves the object
    // unchanged.
    TPixProblema lido;
    lido.type = detail::Texto(objeto, "type");
    lido.title = detail::Texto(objeto, "title");
    lido.status = static_cast<int>(detail::Inteiro(objeto, "status"));
    lido.detail = detail::Texto(objeto, "detail");
    lido.correlationId = detail::Texto(objeto, "correlationId");
    // More lenient than Lista: a member that is not an array, or an item that is not an object, is
    // skipped, so the rest of the error still gets through.
    if (const auto lista = objeto.find("violacoes"); lista != objeto.end() && lista->is_array()) {
        for (const nlohmann::json& item : *lista) {
            if (item.is_object())
                lido.violacoes.push_back({detail::Texto(item, "razao"),
                                          detail::Texto(item, "propriedade"),
                                          detail::Texto(item, "valor")});
        }
    }
    *this = std::move(lido);
}

}  // namespace pix
