// The status window's printing: the report-type dialog's choices, the empty list, and the three
// reports printed to a PDF file and read back with pdftotext over the fixture's orders
// (status_fixture.h): titles, the filters under them, the group captions, every order's money
// and the sums to the cent, the months first in the synthetic reports' dates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>

#include "framework/preview.h"
#include "orderstatus/tipo_rel_consulta_ordem_compra_situacao.h"
#include "readback.h"
#include "status_fixture.h"
#include "support/quando_modal.h"

namespace {

using orderstatus::F_Tipo_Rel_Consulta_Ordem_Compra_Situacao;
using orderstatus::TF_Tipo_Rel_Consulta_Ordem_Compra_Situacao;
using Dialogo = TF_Tipo_Rel_Consulta_Ordem_Compra_Situacao;

class ImpressaoTest : public status_test::StatusWindowTest {
  protected:
    void SetUp() override {
        StatusWindowTest::SetUp();
        InsereOrdens();
        AbreJanela();
    }

    // Answers the report-type dialog once it shows.
    void NoDialogo(std::function<void(Dialogo&)> escolha) {
        support::QuandoModal<Dialogo>(ui::Application(), std::move(escolha));
    }
    void Escolhe(int relatorio) {
        NoDialogo([relatorio](Dialogo& dialogo) {
            dialogo.rgTipoRelatorio->SetItemIndex(relatorio);
            dialogo.B_OK->Click();
        });
    }
    // "&Imprime" into a PDF file; its text with each run of blanks as one.
    std::string Imprime(int relatorio) {
        const std::string pdf = dir_.file("relatorio" + std::to_string(++impressos_) + ".pdf");
        janela->Impressao = {
            .printerName = {}, .showDialog = false, .outputFile = pdf, .copies = 1};
        Escolhe(relatorio);
        janela->b_Imprime->Click();
        EXPECT_TRUE(errors.empty()) << errors.front();
        return std::regex_replace(report_test::PdfText(pdf), std::regex(" +"), " ");
    }
    static int Vezes(const std::string& texto, const std::string& trecho) {
        int vezes = 0;
        for (auto at = texto.find(trecho); at != std::string::npos; at = texto.find(trecho, at + 1))
            ++vezes;
        return vezes;
    }
    static void Contem(const std::string& texto, std::initializer_list<const char*> trechos) {
        for (const char* trecho : trechos)
            EXPECT_NE(texto.find(trecho), std::string::npos) << "'" << trecho << "' in\n" << texto;
    }
    // The printing is over: the lists' controls on again, the dialog gone.
    void Terminou() {
        EXPECT_FALSE(janela->Q_OrdemCompra->ControlsDisabled());
        EXPECT_FALSE(janela->Q_ItemCompra->ControlsDisabled());
        EXPECT_FALSE(janela->Q_Detalhe->ControlsDisabled());
        EXPECT_EQ(F_Tipo_Rel_Consulta_Ordem_Compra_Situacao, nullptr);
    }

    int impressos_ = 0;
};

// Cancelling, closing the dialog and an empty list print nothing and leave the window as it
// was; "&OK" and "&Exportar Excel" set the dialog's two answers.
TEST_F(ImpressaoTest, TheDialogsAnswersAndAListWithoutRows) {
    struct Caso {
        const char* nome;
        std::function<void(Dialogo&)> escolha;
        bool relatorio;
        bool planilha;
    };
    const Caso casos[] = {
        {"ok", [](Dialogo& d) { d.B_OK->Click(); }, true, false},
        {"exportar", [](Dialogo& d) { d.B_ExportarExcel->Click(); }, false, true},
        {"cancela", [](Dialogo& d) { d.B_Cancela->Click(); }, false, false},
        {"fechar", [](Dialogo& d) { d.Close(); }, false, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        bool relatorio = true, planilha = true;
        NoDialogo([&](Dialogo& dialogo) {
            EXPECT_EQ(dialogo.Caption(), "Tipo de Relatório");
            EXPECT_EQ(dialogo.rgTipoRelatorio->ItemIndex(), 0) << "Analítico first";
            caso.escolha(dialogo);
            relatorio = dialogo.GeraRelatorio;
            planilha = dialogo.ExportarXLS;
        });
        if (caso.relatorio)
            dialogs.Expect(ui::DialogKind::Information, "Não há dados para impressão");
        if (caso.planilha)
            dialogs.Expect(ui::DialogKind::Warning, "Atenção: Não existe dados para exportação.!");
        janela->b_Visualiza->Click();
        EXPECT_EQ(relatorio, caso.relatorio);
        EXPECT_EQ(planilha, caso.planilha);
        EXPECT_EQ(dialogs.Pending(), 0u);
        Terminou();
    }
    EXPECT_TRUE(errors.empty());
}

// One company, every situation: no company group, each order's block with its items (their
// shares of the order's freight, discount and surcharge), their requisitions and totals, and
// the situation totals; the logo read once for the window's life.
TEST_F(ImpressaoTest, TheAnalyticReport) {
    janela->rbTodas->SetChecked(true);
    LocalizaMarco();
    TakeTrace();
    const std::string texto = Imprime(0);

    Contem(texto, {"Análise Ordens de Compra - Analítico", "Empresa: ( 01) Zevra Alimentos Ltda",
                   "Período Emissão: 01/03/2020 a 31/03/2020", "Fornecedor: 0 - < Todos >",
                   "Comprador: TODOS", "Material: 0 - < Todos >", "Ordem Compra: 0",
                   "Situação: Todas", "VALTRINO Software", "Usuário: ANA", "Emissão:"});
    EXPECT_EQ(Vezes(texto, "Empresa: ( 1)"), 0) << "no company group for one company";
    EXPECT_EQ(Vezes(texto, "Ordem Compra Nº:"), 4);
    Contem(texto,
           {"Ordem Compra Nº: 2020/ 000009101", "Fornecedor: 9001 - Fornecedor 9001",
            "Emissão: 02/03/2020", "Situação: APROVADA", "Enviada: SIM",
            "SubTotal 136,67 Frete 10,00 Imposto 3,00 Descontos 5,00 Acréscimos 2,50 "
            "Total 148,42",
            // The items: value, freight, IPI, discount, surcharge, total.
            "10,00 100,00 5,00 3,00 3,66 1,83 107,42", "5,00 36,67 5,00 0,00 1,34 0,67 41,00",
            "Total 15,00 136,67 10,00 3,00 5,00 2,50 148,42",
            // 2020/9106 splits its freight over its two items.
            "300,00 10,00 0,00 0,00 0,00 310,00", "Solicitação: 2020/9302",
            "Aprovadas 568,42 Pendentes 50,00 Reprovadas 99,99"});

    Imprime(0);
    int leituras = 0;
    for (const std::string& sql : TakeTrace())
        leituras += sql.find("LOGOTIPO") != std::string::npos;
    EXPECT_EQ(leituras, 1) << "the logo is read at the report's first printing only";
    Terminou();
}

// Every company, approved orders: a heading with the column titles and a total per company,
// the grand total, no situation totals; dates month first.
TEST_F(ImpressaoTest, TheSyntheticReportOfEveryCompany) {
    EscolheEmpresa(0);
    LocalizaMarco();
    const std::string texto = Imprime(1);

    Contem(texto, {"Análise Ordens de Compra - Sintético", "Empresa: <Todas>", "Situação: Aprovada",
                   "Empresa: ( 1) Zevra Alimentos Ltda",
                   "2020/ 000009101 9001 - Fornecedor 9001 ANA 03/02/2020",
                   "136,67 10,00 3,00 5,00 2,50 148,42",
                   "Total por Empresa 536,67 30,00 3,00 5,00 2,50 568,42",
                   "Total por Empresa 50,00 0,00 0,00 0,00 0,00 50,00",
                   "Total 586,67 30,00 3,00 5,00 2,50 618,42"});
    EXPECT_EQ(Vezes(texto, "O. Compra"), 2) << "the column titles under each company";
    EXPECT_EQ(Vezes(texto, "Empresa: ( "), 2);
    EXPECT_EQ(Vezes(texto, "Aprovadas"), 0);
    Terminou();
}

// The supplier group breaks each time another supplier's order comes between (9001, 9002,
// 9001), with its own total; the column titles once at the top for one company.
TEST_F(ImpressaoTest, TheSyntheticReportBySupplier) {
    janela->rbTodas->SetChecked(true);
    LocalizaMarco();
    const std::string texto = Imprime(2);

    Contem(texto, {"Análise Ordens de Compra - Sintético por Fornecedor",
                   "Total por Fonecedor 136,67 10,00 3,00 5,00 2,50 148,42",
                   "Total por Fonecedor 50,00 0,00 0,00 0,00 0,00 50,00",
                   "Total por Fonecedor 499,99 20,00 0,00 0,00 0,00 519,99",
                   "TOTAL 686,66 30,00 3,00 5,00 2,50 718,41",
                   "Aprovadas 568,42 Pendentes 50,00 Reprovadas 99,99", "03/05/2020"});
    EXPECT_EQ(Vezes(texto, "Fornecedor: 9001 - Fornecedor 9001"), 2);
    EXPECT_EQ(Vezes(texto, "Fornecedor: 9002"), 1);
    EXPECT_EQ(Vezes(texto, "O. Compra"), 1);
    EXPECT_EQ(Vezes(texto, "Total por Empresa"), 0);
    Terminou();
}

// A supplier's name longer than its column stops at the buyer's column.
TEST_F(ImpressaoTest, ALongSupplierNameStaysInItsColumn) {
    Session().execute(
        "UPDATE ZEVRA_MAT.FORNECEDOR SET RAZAO_SOCIAL = 'Fornecedor de nome muito comprido "
        "para a sua coluna Ltda' WHERE CODIGO_FORNECEDOR = :1",
        {test_rows::kSupplier});
    janela->rbTodas->SetChecked(true);
    LocalizaMarco();
    Imprime(1);
    const std::string pdf = dir_.file("relatorio1.pdf");
    // The page's margin is 10 mm; the supplier's column from 24 mm, the buyer's from 66 mm.
    constexpr double kPonto = 72 / 25.4;
    const double fornecedor = (10 + 24) * kPonto, comprador = (10 + 66) * kPonto;
    const std::vector<report_test::PdfWord> pagina = report_test::PdfWords(pdf);
    std::vector<double> linhas;  // of the orders
    for (const report_test::PdfWord& palavra : pagina)
        if (palavra.text.starts_with("0000091"))
            linhas.push_back(palavra.top);
    ASSERT_EQ(linhas.size(), 4u);
    int palavras = 0, compradores = 0;
    for (const report_test::PdfWord& palavra : pagina) {
        const bool naLinha = std::any_of(linhas.begin(), linhas.end(), [&](double topo) {
            return std::abs(topo - palavra.top) < 0.5;
        });
        if (naLinha && palavra.left >= fornecedor - 0.5 && palavra.left < comprador - 0.5) {
            ++palavras;
            EXPECT_LE(palavra.right, comprador + 1) << palavra.text;
        }
        compradores += palavra.text == "ANA" && std::abs(palavra.left - comprador) < 1;
    }
    EXPECT_GT(palavras, 4);
    EXPECT_EQ(compradores, 2) << "the buyer of 2020/9101 and 2020/9106, a word of its own";
    Terminou();
}

// "&Visualiza" shows the report in the module's preview, owned by the window and freed after.
TEST_F(ImpressaoTest, PreviewShowsTheChosenReport) {
    LocalizaMarco();
    Escolhe(1);
    int paginas = 0;
    support::QuandoModal<framework::TF_Preview>(*janela, [&](framework::TF_Preview& previa) {
        paginas = previa.ppViewer1->PageCount();
        previa.B_Sair->Click();
    });
    janela->b_Visualiza->Click();
    EXPECT_EQ(paginas, 1);
    EXPECT_EQ(support::JanelaModal<framework::TF_Preview>(*janela), nullptr);
    Terminou();
    EXPECT_TRUE(errors.empty());
}

}  // namespace
