// The divergence frame on the demo's orders that have receipt occurrences: the flour order's
// price divergence awaiting the controller, the packaging order's counting divergence she
// resolved. Shown on a window of its own, as either module's window shows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/session.h"
#include "orders/ocorrencias_divergencias.h"
#include "support/module_test.h"
#include "ui/cx_grid.h"
#include "ui/form.h"
#include "ui/input.h"
#include "ui/page_control.h"

namespace {

using orders::TFrameOcorrenciasDivergencias;

class OcorrenciasDivergenciasTest : public support::ModuleTest {
  protected:
    void SetUp() override {
        ModuleTest::SetUp();
        janela = ui::CreateForm<ui::TForm>(nullptr);
        janela->SetBounds(0, 0, 900, 320);
        frame = ui::NewComponent<TFrameOcorrenciasDivergencias>(*janela, "frameOcorrencias");
        frame->SetParent(janela);
        frame->SetAlign(ui::TAlign::alClient);
        janela->Show();
    }
    void TearDown() override {
        janela->Free();
        ModuleTest::TearDown();
    }

    // The demo order whose occurrence has that situation (A awaiting approval, R resolved).
    std::pair<double, double> Ordem(const char* situacao) {
        auto rows = Session().query(
            "SELECT ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA FROM ZEVRA_MAT.NOTA_ENTRADA_OCORRENCIA "
            "WHERE SITUACAO = '" +
            std::string(situacao) + "'");
        return {rows.at(0)[0].asReal(), rows.at(0)[1].asReal()};
    }
    void Mostra(const char* situacao) {
        const auto [ano, numero] = Ordem(situacao);
        frame->MostraOrdem(ano, numero);
    }

    // What a grid draws, a row a line: a group row its caption as drawn (indented by level,
    // with its box), a record's row its cells joined by " | ".
    static std::vector<std::string> Linhas(ui::TcxGridTableView& view) {
        std::vector<std::string> linhas;
        for (int row = 0; row < view.RowCount(); ++row) {
            const ui::TGridPaintedRow painted = view.PaintRow(row);
            std::string linha;
            for (std::size_t i = 0; i < painted.texts.size(); ++i) {
                linha += (i == 0 ? "" : " | ") + painted.texts[i];
                if (painted.group >= 0)
                    break;
            }
            linhas.push_back(linha);
        }
        return linhas;
    }

    ui::TForm* janela = nullptr;
    TFrameOcorrenciasDivergencias* frame = nullptr;
};

TEST_F(OcorrenciasDivergenciasTest, ShowsTheOrdersOccurrencesGroupedAndExpanded) {
    Mostra("A");
    const auto linhas = Linhas(*frame->grdItensOcorrenciasView);
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_TRUE(linhas[0].starts_with("⊟ ID Ocorrências : ")) << linhas[0];
    EXPECT_EQ(linhas[1], "    ⊟ Situação Ocorrência : Aguardando Aprovação");
    EXPECT_TRUE(linhas[2].starts_with("Valor unitário da nota")) << linhas[2];
    EXPECT_NE(linhas[2].find(" | Nota Entrada x Ordem Compra | 1 | Aceitar a nota com o preço "
                             "do fornecedor | O moinho repassou"),
              std::string::npos)
        << linhas[2];
    EXPECT_NE(linhas[2].find(" | Aguardando Aprovação | ANA | "), std::string::npos) << linhas[2];
    const std::string criacao = frame->Q_ItensOcorencias->FieldByName("DATA_CRIACAO").DisplayText();
    EXPECT_EQ(criacao.size(), 10u) << "the day alone: " << criacao;

    // The log, newest first: the resolution chosen after the opening at the receipt.
    const auto historico = Linhas(*frame->grdHistoricoView);
    ASSERT_EQ(historico.size(), 4u);
    EXPECT_EQ(historico[1], "    ⊟ Situacao : Aguardando Aprovação");
    EXPECT_TRUE(historico[2].starts_with("Resolução escolhida: Aceitar a nota")) << historico[2];
    EXPECT_TRUE(historico[3].starts_with("Ocorrência aberta no recebimento")) << historico[3];
    EXPECT_NE(historico[3].find(" | BRUNO | ALMOX-RECEB01"), std::string::npos) << historico[3];

    Mostra("R");
    const auto resolvida = Linhas(*frame->grdItensOcorrenciasView);
    ASSERT_EQ(resolvida.size(), 3u);
    EXPECT_EQ(resolvida[1], "    ⊟ Situação Ocorrência : Resolvida");
    EXPECT_NE(resolvida[2].find(" | Nota Entrada x Físico | 4 | "), std::string::npos);
    EXPECT_NE(resolvida[2].find(" | Aprovada | ANA | "), std::string::npos);
    EXPECT_NE(resolvida[2].find(" | EDUARDA | "), std::string::npos);
    EXPECT_TRUE(errors.empty());
}

// A divergence whose way of resolving has not been chosen yet is an open one: it is listed
// with an empty resolution, not left out.
TEST_F(OcorrenciasDivergenciasTest, ADivergenceWithoutResolutionYetIsListed) {
    Session().execute(
        "INSERT INTO ZEVRA_MAT.NOTA_ENTRADA_OCORR_ITEM (ID_NOTA_ENTRADA_OCORR_ITEM, "
        "ID_NOTA_ENTRADA_OCORRENCIA, ID_NOTA_ENTRADA_DIVERGENCIA, TIPO_DIVERGENCIA, SITUACAO, "
        "USUARIO_CRIACAO, DATA_CRIACAO) SELECT ZEVRA_MAT.SQ_NOTA_ENTRADA_OCORR_ITEM.NEXTVAL, "
        "ID_NOTA_ENTRADA_OCORRENCIA, ID_NOTA_ENTRADA_DIVERGENCIA, 'NF', 'P', 'BRUNO', SYSDATE "
        "FROM ZEVRA_MAT.NOTA_ENTRADA_OCORR_ITEM WHERE SITUACAO = 'N'");
    Mostra("A");
    data::TQuery& itens = *frame->Q_ItensOcorencias;
    ASSERT_EQ(itens.RecordCount(), 2);
    itens.Last();
    EXPECT_EQ(itens.FieldByName("DESCRICAO_SITUACAO").AsString(), "Pendente");
    EXPECT_EQ(itens.FieldByName("DESCRICAO_TIPO_DIVERGENCIA").AsString(), "Nota Entrada x Físico");
    EXPECT_TRUE(itens.FieldByName("DESCRICAO_OCORRENCIA_COMPRAS").IsNull());
    EXPECT_EQ(itens.FieldByName("NECESSITA_APROVACAO").AsInteger(), 0);
}

// Switching to a tab reads what it shows again, for the order last shown.
TEST_F(OcorrenciasDivergenciasTest, SwitchingTabsReadsTheTabShownAgain) {
    Mostra("A");
    Session().execute(
        "INSERT INTO ZEVRA_MAT.NOTA_ENTRADA_OCORR_LOG (ID_NOTA_ENTRADA_OCORR_LOG, "
        "ID_NOTA_ENTRADA_OCORRENCIA, DATA, USUARIO, NOME_TERMINAL, DESCRICAO) "
        "SELECT ZEVRA_MAT.SQ_NOTA_ENTRADA_OCORR_LOG.NEXTVAL, ID_NOTA_ENTRADA_OCORRENCIA, "
        "SYSDATE, 'EDUARDA', 'CONTROLADORIA', 'Aprovação pedida de novo' "
        "FROM ZEVRA_MAT.NOTA_ENTRADA_OCORRENCIA WHERE SITUACAO = 'A'");
    EXPECT_EQ(frame->Q_Historico->RecordCount(), 2);
    ui::ClickTab(*frame->tsHistorico);
    EXPECT_EQ(frame->pgcOcorrencias->ActivePage(), frame->tsHistorico);
    ASSERT_EQ(frame->Q_Historico->RecordCount(), 3);
    frame->Q_Historico->First();
    EXPECT_EQ(frame->Q_Historico->FieldByName("DESCRICAO").AsString(), "Aprovação pedida de novo");
}

}  // namespace
