// The direct order editor for the picture gallery (support/gallery.h): a demo order in each
// situation, the tabs of the order ready to close, the divergences of the order received in
// part, and the item editor on a new item, on a direct application item with its distribution
// and on a closed order's stock item.
#include <gtest/gtest.h>

#include <string>

#include "ordem_compra_direta_fixture.h"
#include "support/gallery.h"
#include "support/while_open.h"
#include "ui/application.h"
#include "ui/input.h"
#include "ui/page_control.h"

namespace {

// One picture of the first test: how its file name ends, which demo order it shows and the company
// that order belongs to.
struct Foto {
    const char* nome;
    // Handed to Ordem to get the order's number, so it has to match the text of a demo order.
    const char* observacao;
    int empresa;
};

// clang-format off
const Foto kSituacoes[] = {
    {"pendente",               "Revisão preventiva das empilhadeiras",        1},
    {"pendente-sem_itens",     "Rolamentos e correias para a parada",         1},
    {"pendente-ordem_venda",   "Açúcar refinado para a filial",               2},
    {"liberado_aprovacao",     "Caixas e fitas para a nova linha",            1},
    {"reprovado",              "Açúcar cristal para cobrir a falta",          1},
    {"aprovado",               "Óleo de soja e gordura de palma",             1},
    {"aguardando_recebimento", "Rolamentos de reposição para as embaladoras", 1},
    {"recebimento_em_atraso",  "Filme metalizado importado",                  1},
    {"recebimento_parcial",    "Farinha de trigo para a produção",            1},
    {"recebimento_integral",   "Sacos e caixas para o estoque",               1},
    {"baixado",                "Calibração das balanças",                     1},
};
// clang-format on

class OrdemCompraDiretaDetalheGallery : public direct_orders_test::OrdemCompraDiretaTest {
  protected:
    // Takes the picture of the order editor as it stands. The state becomes the end of the name,
    // so "pendente" gives "ordem_compra_direta_detalhe-pendente"; two equal states would share one
    // name.
    void Tira(const std::string& estado) {
        // Pending messages run first, so that a tab or value changed just before is on the screen
        // when the picture is taken.
        ui::Application().ProcessMessages();
        support::Gallery(*editor, "ordem_compra_direta_detalhe-" + estado);
    }
};

// The same editor serves each row in turn, so every step closes it before the next order is
// opened.
TEST_F(OrdemCompraDiretaDetalheGallery, TheEditorOnADemoOrderInEachSituation) {
    for (const Foto& foto : kSituacoes) {
        Abre(Ordem(foto.observacao), {[&] {
                 Tira(foto.nome);
                 editor->Close();
             }},
             foto.empresa);
    }
    EXPECT_TRUE(errors.empty());
}

// The first order needs only its pages turned; the second, received in part, has divergences to
// show and also needs the change handlers run.
TEST_F(OrdemCompraDiretaDetalheGallery, TheTabsOfAnOrder) {
    Abre(Ordem("Revisão preventiva das empilhadeiras"), {[&] {
             for (auto [aba, nome] : {std::pair{editor->tsCondicoes, "condicoes_comerciais"},
                                      std::pair{editor->tsEntrega, "entrega"},
                                      std::pair{editor->tsObservacao, "observacao"}}) {
                 editor->PageControl1->SetActivePage(aba);
                 Tira(nome);
             }
             editor->Close();
         }});
    Abre(Ordem("Farinha de trigo para a produção"), {[&] {
             editor->PageControl1->SetActivePage(editor->tsOcorrencias);
             // The handler is called by hand once the page is set, so what it prepares for the tab
             // does not depend on SetActivePage raising the event.
             editor->PageControl1->OnChange(editor->PageControl1);
             Tira("ocorrencias_divergencias");
             // The inner page control gets the same two steps in the same order, page first and
             // handler second, before its own picture.
             editor->frameOcorrencias->pgcOcorrencias->SetActivePage(
                 editor->frameOcorrencias->tsHistorico);
             editor->frameOcorrencias->pgcOcorrencias->OnChange(
                 editor->frameOcorrencias->pgcOcorrencias);
             Tira("ocorrencias_divergencias-historico");
             editor->Close();
         }});
    EXPECT_TRUE(errors.empty());
}

TEST_F(OrdemCompraDiretaDetalheGallery, TheItemEditor) {
    using D = directorders::TF_OrdemCompraDiretaDetalhe;
    directorders::TF_OrdemCompraDiretaDetalheItem& item = *editor->F_OrdemCompraDiretaDetalheItem;
    // The pointer to member says which of the editor's buttons opens the item window: B_Adiciona
    // for a new item, B_Altera for one already in the order.
    const auto foto = [&](const char* observacao, ui::TSpeedButton* D::*botao, const char* nome) {
        Abre(Ordem(observacao), {[&] {
                 support::WhileOpen(
                     item, [&] { ui::ClickControl(*(editor->*botao)); }, {[&] {
                         ui::Application().ProcessMessages();
                         support::Gallery(item,
                                          std::string("ordem_compra_direta_detalhe_item-") + nome);
                         // No answer to the question about saving is registered here, so each
                         // window's edit is cancelled before it is closed, the item's first
                         // because it was opened from the order's.
                         item.Cancela();
                         item.Close();
                     }});
                 editor->Cancela();
                 editor->Close();
             }});
    };
    foto("Rolamentos e correias para a parada", &D::B_Adiciona, "novo");
    foto("Revisão preventiva das empilhadeiras", &D::B_Altera, "aplicacao_direta");
    // B_Altera opens the item of a closed order too, with its boxes read-only.
    foto("Caixas e fitas para a nova linha", &D::B_Altera, "estoque-ordem_fechada");
    EXPECT_TRUE(errors.empty());
}

}  // namespace
