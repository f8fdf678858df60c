// The status window on the demo's own orders, as a first look at the demo shows them: every
// order of a purchase process has its requisitions on their tab, and the analytic report prints
// each taxed item's IPI on the item's line.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "data/fields.h"
#include "orderstatus/tipo_rel_consulta_ordem_compra_situacao.h"
#include "readback.h"
#include "rtl/number_format.h"
#include "status_fixture.h"
#include "support/quando_modal.h"
#include "ui/input.h"

namespace {

using Dialogo = orderstatus::TF_Tipo_Rel_Consulta_Ordem_Compra_Situacao;

class DemonstracaoTest : public status_test::StatusWindowTest {
  protected:
    // Every situation of company 1 (the session's) over the demo's last four months.
    void SetUp() override {
        StatusWindowTest::SetUp();
        AbreJanela();
        janela->rbTodas->SetChecked(true);
        janela->DateEdit1->SetDate(rtl::Date() - 120);
        janela->DateEdit2->SetDate(rtl::Date());
        janela->b_executa->Click();
        ASSERT_TRUE(errors.empty()) << errors.front();
    }
};

TEST_F(DemonstracaoTest, EveryOrderOfAProcessShowsItsRequisitions) {
    ui::ClickTab(*janela->pgcDetalhes->Pages(1));
    data::TQuery& lista = *janela->Q_OrdemCompra;
    data::TQuery& solicitacoes = *janela->Q_Solicitacao_Compra;
    int ordens = 0;
    for (lista.First(); !lista.Eof(); lista.Next()) {
        if (lista.FieldByName("NUMERO_PROCESSO").IsNull())
            continue;
        ++ordens;
        SCOPED_TRACE(lista.FieldByName("ORDEM_COMPRA").AsString());
        ASSERT_TRUE(solicitacoes.Active());
        EXPECT_GT(solicitacoes.RecordCount(), 0);
        EXPECT_NE(solicitacoes.FieldByName("DESCRICAO_CONTA_CONTABIL").AsString(), "");
        EXPECT_NE(solicitacoes.FieldByName("OBJETO_CUSTO").AsString(), "");
        EXPECT_NE(solicitacoes.FieldByName("NOME").AsString(), "");
    }
    EXPECT_GE(ordens, 5) << "the orders of company 1's processes";
    EXPECT_TRUE(errors.empty());
}

TEST_F(DemonstracaoTest, TheAnalyticReportPrintsEachItemsIpi) {
    const std::string pdf = dir_.file("analitico.pdf");
    janela->Impressao = {.printerName = {}, .showDialog = false, .outputFile = pdf, .copies = 1};
    support::QuandoModal<Dialogo>(ui::Application(), [](Dialogo& dialogo) {
        dialogo.rgTipoRelatorio->SetItemIndex(0);
        dialogo.B_OK->Click();
    });
    janela->b_Imprime->Click();
    ASSERT_TRUE(errors.empty()) << errors.front();
    const std::string texto = std::regex_replace(report_test::PdfText(pdf), std::regex(" +"), " ");

    // The taxed items of the processes' orders of company 1, their goods and their IPI.
    int itens = 0;
    for (const auto& item : Session().query(
             "SELECT I.VALOR_TOTAL, V.VALOR_IPI FROM ZEVRA_MAT.ITEM_COMPRA I "
             "JOIN ZEVRA_MAT.V_ITEM_COMPRA_VALOR V ON V.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA "
             "JOIN ZEVRA_MAT.ORDEM_COMPRA O ON O.ANO_ORDEM_COMPRA = I.ANO_ORDEM_COMPRA "
             " AND O.NUMERO_ORDEM_COMPRA = I.NUMERO_ORDEM_COMPRA "
             "WHERE O.DIRETA = 0 AND O.CODIGO_EMPRESA = 1 AND I.PERCENTUAL_IPI > 0")) {
        ++itens;
        const std::string mercadoria = rtl::FormatFloat("#,0.00", item[0].asReal());
        const std::string ipi = rtl::FormatFloat("#,0.00", item[1].asReal());
        SCOPED_TRACE(mercadoria + " " + ipi);
        bool impresso = false;
        std::istringstream linhas(texto);
        for (std::string linha; std::getline(linhas, linha);) {
            // The item's line (not the order's money line, "SubTotal ... Imposto ...").
            if (linha.find("SubTotal") == std::string::npos &&
                linha.find(" " + mercadoria + " ") != std::string::npos)
                impresso |= linha.find(" " + ipi + " ") != std::string::npos;
        }
        EXPECT_TRUE(impresso) << texto;
    }
    EXPECT_GE(itens, 3);
}

}  // namespace
