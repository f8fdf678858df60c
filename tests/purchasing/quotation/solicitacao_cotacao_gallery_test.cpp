// The request-item picker for the picture gallery (support/gallery.h), over the maintenance
// stop's process: the pending requests of every family with two marked, and the closed batches.
// It has no translation table, so it stays Portuguese.
#include <gtest/gtest.h>

#include "data/fields.h"
#include "purchasing/quotation/cotacao_compra_detalhe_solicitacao.h"
#include "support/gallery.h"
#include "support/module_test.h"

namespace {

class SolicitacaoCotacaoGallery : public support::ModuleTest {};

TEST_F(SolicitacaoCotacaoGallery, PickerOnItsTabs) {
    const double id = Session()
                          .queryValue(
                              "SELECT C.ID_COTACAO_COMPRA FROM ZEVRA_MAT.COTACAO_COMPRA C "
                              "JOIN ZEVRA_MAT.PROCESSO_COMPRA P ON P.ANO_PROCESSO = C.ANO_PROCESSO "
                              "AND P.NUMERO_PROCESSO = C.NUMERO_PROCESSO WHERE P.DESCRICAO = "
                              "'Peças para a parada de manutenção de janeiro'")
                          .asReal();
    auto* janela = ui::CreateForm<purchasing::TF_CotacaoCompraDetalheSolicitacao>(nullptr);
    janela->processo = purchasing::ProcessoDaCotacao(id);
    janela->empresaDaLista = janela->processo.empresa;
    janela->Show();
    data::TQuery& pendentes = *janela->Q_Solicitacao_Pendente;
    pendentes.First();
    janela->DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    pendentes.Next();
    janela->DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    support::Gallery(*janela, "cotacao_compra_detalhe_solicitacao-familias");
    janela->PageControl1->SetActivePageIndex(1);
    janela->PageControl1->OnChange(janela->PageControl1);  // as the user's click fires it
    support::Gallery(*janela, "cotacao_compra_detalhe_solicitacao-lotes");
    janela->Free();
}

}  // namespace
