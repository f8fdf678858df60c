/*
 * Guards against changing an order that someone else has changed meanwhile, by reading its status
 * from the database again and comparing it with the one the caller expects. A difference throws an
 * exception with a message asking the user to reopen the order.
 */
#include "directorders/orders/editor/situacao_gravada.h"

#include "data/fields.h"
#include "directorders/orders/editor/statements.h"
#include "rtl/exceptions.h"
#include "shell/zevra_query.h"

namespace directorders {

std::optional<std::string> SituacaoGravada(const data::Variant& ano, const data::Variant& numero) {
    const auto situacao = shell::Consulta(orders::editor::statements::SituacaoGravada,
                                          {{"ANO", ano}, {"NUMERO", numero}});
    if (situacao->IsEmpty())
        return std::nullopt;
    return situacao->FieldByName("SITUACAO_COMPRA").AsString();
}

void ConfereSituacaoGravada(const data::Variant& ano, const data::Variant& numero,
                            const std::string& esperada) {
    const std::optional<std::string> gravada = SituacaoGravada(ano, numero);
    // An empty optional never equals a string, so an order that no longer exists is refused too,
    // and is shown as "excluída".
    if (gravada != esperada)
        throw rtl::Exception(MensagemOrdemAlterada(gravada.value_or("excluída")));
}

std::string MensagemOrdemAlterada(const std::string& situacao) {
    return "ATENÇÃO! A Ordem de Compra foi alterada por outro usuário (situação: " + situacao +
           "). Por favor, feche e abra a ordem novamente.";
}

}  // namespace directorders
