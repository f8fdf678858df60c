/*
 * Turns the active detail tab and the reason for opening it into the lists to read again, in
 * opening order, with none for a value outside the enumeration.
 */
#include "orderstatus/abas_detalhe.h"

namespace orderstatus {

std::vector<ListaDetalhe> ListasAReabrir(AbaDetalhe aba, MotivoAbertura motivo) {
    switch (aba) {
        case AbaDetalhe::Itens:
            return {ListaDetalhe::Itens};
        case AbaDetalhe::Solicitacoes:
            if (motivo == MotivoAbertura::TrocaDeAba)
                return {ListaDetalhe::Solicitacoes};
            // Items come first: the requisitions' query takes its company, order number and
            // material from the item row.
            return {ListaDetalhe::Itens, ListaDetalhe::Solicitacoes};
        case AbaDetalhe::Cotacao:
            return {ListaDetalhe::Itens, ListaDetalhe::Cotacao};
        case AbaDetalhe::NotaEntrada:
            return {ListaDetalhe::NotasEntrada, ListaDetalhe::ItensNotaEntrada};
        case AbaDetalhe::Aprovacao:
            return {ListaDetalhe::Aprovacao};
        case AbaDetalhe::Divergencias:
            return {ListaDetalhe::Divergencias};
    }
    return {};
}

}  // namespace orderstatus
