/*
 * Raises as EBoleto the refusals behind Arquivos::Recusa and Arquivos::RecusaRetornoDizRemessa,
 * the bank's code filling the first %s and its name the second.
 */
#include "banco.h"

#include "bankslips/core/erro_boleto.h"

namespace bankslips {

void RecusaRemessa(std::string_view codigo, std::string_view nome) {
    throw EBoleto(PreencheMensagem(
        "Geração de arquivo remessa não está disponível para o banco %s - %s", {codigo, nome}));
}

// Must throw on both values of dizRemessa, which picks only the wording: the bool LerRetorno that
// calls it has no return statement.
void RecusaRetorno(std::string_view codigo, std::string_view nome, bool dizRemessa) {
    throw EBoleto(PreencheMensagem(
        dizRemessa ? "Processamento de arquivo remessa não está disponível para o banco %s - %s"
                   : "Processamento de arquivo retorno não está disponível para o banco %s - %s",
        {codigo, nome}));
}

}  // namespace bankslips
