/*
 * Takes a material out of a quotation's process once the user confirms, and reports how it ended.
 * A material with at most one group goes whole; with more, the user picks one request in a search
 * window and that request, or its whole lot, is released.
 */
#include "purchasing/quotation/exclui_solicitacao_cotacao.h"

#include "data/variant.h"
#include "framework/module_context.h"
#include "framework/pesquisa_global2.h"
#include "purchasing/quotation/solicitacao_cotacao_remocao.h"
#include "ui/dialogs.h"

namespace purchasing {

RemocaoSolicitacao ExcluiSolicitacaoCotacao(double idCotacaoCompra, double codigoMaterial) {
    const ProcessoCotacao processo = ProcessoDaCotacao(idCotacaoCompra);
    if (ui::MessageDlg(PerguntaRemocao(processo, codigoMaterial), ui::TMsgDlgType::mtConfirmation,
                       ui::mbYes | ui::mbNo) != ui::mrYes)
        return RemocaoSolicitacao::Recusada;
    if (GruposDoMaterial(processo, codigoMaterial) <= 1) {
        RemoveMaterial(processo, codigoMaterial);
        return RemocaoSolicitacao::MaterialRemovido;
    }
    const data::Variant escolhida = framework::Module().F_PesquisaGlobal2->Open(
        SqlSolicitacoesDoMaterial(processo, codigoMaterial), kColunaIdSolicitacao, 3, 1,
        framework::pgWordSearch);
    if (data::VarIsClear(escolhida))
        return RemocaoSolicitacao::NadaEscolhido;
    LiberaSolicitacaoEscolhida(processo, escolhida.ToDouble());
    return RemocaoSolicitacao::SolicitacaoLiberada;
}

}  // namespace purchasing
