// The status window for the picture gallery (support/gallery.h): as shown, with every
// situation of the fixture's orders and the situation totals, and in each of its two modes;
// the report-type dialog and the first page of each report in the preview; each detail tab on
// an order of detalhes_fixture.h.
#include <gtest/gtest.h>

#include <string>

#include "detalhes_fixture.h"
#include "framework/preview.h"
#include "orderstatus/tipo_rel_consulta_ordem_compra_situacao.h"
#include "status_fixture.h"
#include "support/gallery.h"
#include "support/quando_modal.h"
#include "ui/input.h"

namespace {

class ConsultaOrdemCompraGallery : public status_test::StatusWindowTest {
  protected:
    // The picture once the grid has drawn its footer, which follows the rows a turn later.
    void Foto(const std::string& estado) {
        ui::Application().ProcessMessages();
        support::Gallery(*janela, "consulta_ordem_compra_situacao-" + estado);
    }
};

TEST_F(ConsultaOrdemCompraGallery, TheWindowInItsStates) {
    InsereOrdens();
    AbreJanela();
    // As a desktop of 1024 pixels shows it; the offscreen screen is narrower.
    janela->SetWindowState(ui::TWindowState::wsNormal);
    janela->SetBounds(0, 0, 1000, 640);
    Foto("vazia");

    janela->rbTodas->SetChecked(true);
    LocalizaMarco();
    Foto("todas");

    janela->CkB_OrdemCompra->SetChecked(true);
    janela->Edit_Ano_Ordem->SetText("2020");
    janela->Filtros->Edit();
    janela->Filtros->FieldByName("NUMERO_ORDEM").SetValue(9105);
    janela->Filtros->Post();
    janela->b_executa->Click();
    Foto("ordem_compra");

    janela->CkB_SolicitacoesCompra->SetChecked(true);
    janela->Edt_Ano_Solicitacao->SetText("2020");
    janela->M_Solicitacao->Lines().SetText("9301\n9302\n9303\n");
    janela->b_executa->Click();
    Foto("solicitacoes");
    EXPECT_TRUE(errors.empty());
}

TEST_F(ConsultaOrdemCompraGallery, TheReportsFirstPages) {
    using Dialogo = orderstatus::TF_Tipo_Rel_Consulta_Ordem_Compra_Situacao;
    InsereOrdens();
    AbreJanela();
    janela->rbTodas->SetChecked(true);
    LocalizaMarco();
    const char* const relatorios[] = {"analitico", "sintetico", "sintetico_fornecedor"};
    for (int relatorio = 0; relatorio < 3; ++relatorio) {
        support::QuandoModal<Dialogo>(ui::Application(), [&](Dialogo& dialogo) {
            if (relatorio == 0)
                support::Gallery(dialogo, "tipo_rel_consulta_ordem_compra_situacao");
            dialogo.rgTipoRelatorio->SetItemIndex(relatorio);
            dialogo.B_OK->Click();
        });
        support::QuandoModal<framework::TF_Preview>(*janela, [&](framework::TF_Preview& previa) {
            previa.SetWindowState(ui::TWindowState::wsNormal);
            previa.SetBounds(0, 0, 1100, 820);
            previa.Realign();
            ui::Application().ProcessMessages();
            support::Gallery(previa, std::string("consulta_ordem_compra_situacao-relatorio_") +
                                         relatorios[relatorio]);
            previa.B_Sair->Click();
        });
        janela->b_Visualiza->Click();
    }
    EXPECT_TRUE(errors.empty());
}

class DetalhesGallery : public status_test::DetalhesTest {};

TEST_F(DetalhesGallery, EachDetailTab) {
    janela->SetWindowState(ui::TWindowState::wsNormal);
    janela->SetBounds(0, 0, 1000, 700);
    const struct {
        int aba;
        int ordem;
        const char* nome;
    } abas[] = {{0, 9101, "itens"},        {1, 9106, "solicitacoes"}, {2, 9106, "cotacao"},
                {3, 9101, "nota_entrada"}, {4, 9101, "aprovacao"},    {5, 9101, "ocorrencias"}};
    for (const auto& aba : abas) {
        Seleciona(aba.ordem);
        ui::ClickTab(*janela->pgcDetalhes->Pages(aba.aba));
        ui::Application().ProcessMessages();
        support::Gallery(*janela, std::string("consulta_ordem_compra_situacao-aba_") + aba.nome);
    }
    EXPECT_TRUE(errors.empty());
}

}  // namespace
