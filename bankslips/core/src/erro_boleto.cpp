/*
 * Fills the %s marks of a message from left to right, inserting each value as it stands.
 */
#include "bankslips/core/erro_boleto.h"

namespace bankslips {

std::string PreencheMensagem(std::string_view padrao,
                             std::initializer_list<std::string_view> valores) {
    std::string mensagem;
    auto valor = valores.begin();
    for (std::size_t i = 0; i < padrao.size(); ++i) {
        // Once the values run out, further marks stay in the text.
        if (padrao.substr(i, 2) == "%s" && valor != valores.end()) {
            mensagem += *valor++;
            ++i;
        } else {
            mensagem += padrao[i];
        }
    }
    return mensagem;
}

}  // namespace bankslips
