// The quotation list's windows for the picture gallery (support/gallery.h): the list with
// a buyer's processes in its three languages, with every situation ticked, and a quotation's
// extension history.
#include <gtest/gtest.h>
#include <string>

#include "processos_fixture.h"
#include "purchasing/quotation/cotacao_compra.h"
#include "purchasing/quotation/cotacao_compra_enviar_ordem_compra.h"
#include "purchasing/quotation/cotacao_compra_historico.h"
#include "quando_modal.h"
#include "rtl/datetime.h"
#include "support/gallery.h"
#include "support/module_test.h"
#include "ui/application.h"
#include "ui/check_box.h"

namespace {

using purchasing_test::Ordem;

// Builds a known set of purchase processes in the database and then pictures the windows that show
// them. SetUp inserts the rows before it creates the quotation list, and the tests share that one
// hidden window through the window field. Each test shows it, lets the message queue run where the
// screen depends on it, and hands it to support::Gallery under the picture's name. The list has no
// owner, so TearDown frees it, and does so before the base class takes down what it stands on.
class PurchasingGallery : public support::ModuleTest {
  protected:
    void SetUp() override {
        ModuleTest::SetUp();
        // The year comes from the database's clock, not the machine's, so the rows carry the year
        // that the session itself reports.
        purchasing_test::Processos p(Session(), rtl::DecodeDateTime(Session().sysdate()).year);
        p.Processo(901, "D", 6, 1, "Filme para a linha de biscoitos recheados");
        p.Participante(901, 1, true);
        p.Participante(901, 2, true);
        // Process 901 is the one given a history here, and the extension history test relies on
        // it.
        p.Historico(901);
        p.Processo(902, "D", 3, 1, "Farinhas para o pico de produção de fim de ano");
        p.Participante(902, 1, true);
        p.Participante(902, 2, false);
        p.Participante(902, 3, false);
        // The flag is set straight in the table, so this must come after the call that inserts
        // process 902.
        Session().execute(
            "UPDATE ZEVRA_MAT.PROCESSO_COMPRA SET REDESPACHO = 1 "
            "WHERE NUMERO_PROCESSO = 902");
        p.Processo(903, "D", 0, 1, "Correias da embaladora 3");
        p.Processo(904, "E", 12, 1, "Embalagens de papelão");
        p.Participante(904, 1, true);
        p.OrdemCompra(904, 1, {.aprovado = "S"});
        p.Item(904, 1, 2000, 0);
        p.Processo(905, "E", 20, 1, "Óleo de soja refinado");
        p.Participante(905, 1, true);
        p.OrdemCompra(905, 1, {.aprovado = "S", .enviada = 1, .previsaoEmDias = 5});
        p.Item(905, 1, 60, 0);
        p.Processo(906, "E", 25, 1, "Açúcar cristal");
        p.Participante(906, 1, true);
        p.OrdemCompra(906, 1, {.aprovado = "S", .enviada = 1, .entregue = true});
        p.Item(906, 1, 5000, 3000);
        window = ui::CreateForm<purchasing::TF_CotacaoCompra>(nullptr);
    }
    void TearDown() override {
        window->Free();
        ModuleTest::TearDown();
    }
    purchasing::TF_CotacaoCompra* window = nullptr;
};

TEST_F(PurchasingGallery, QuotationListInItsLanguages) {
    // Languages are numbered from 1, so the empty entry at 0 only fills the gap: language 2 gives
    // the picture cotacao_compra-es.
    const char* const idiomas[] = {"", "pt", "es", "en"};
    for (int idioma = 1; idioma <= 3; ++idioma) {
        SetLanguage(idioma);
        window->Show();
        ui::Application().ProcessMessages();  // the footer follows the rows at the next turn
        support::Gallery(*window, std::string("cotacao_compra-") + idiomas[idioma]);
        window->Hide();
    }
    // The loop leaves language 3 set, so the picture of the situations would otherwise come out in
    // English.
    SetLanguage(1);
    window->Show();
    for (ui::TCheckBox* box :
         {window->ckbLiberadoAprovacao, window->ckbAprovado, window->ckbReprovado,
          window->ckbAguardandoRecebimento, window->ckbRecebidas, window->ckbBaixadas})
        box->SetChecked(true);
    ui::Application().ProcessMessages();
    support::Gallery(*window, "cotacao_compra-situacoes");
}

TEST_F(PurchasingGallery, QuotationExtensionHistory) {
    window->Show();
    ASSERT_TRUE(window->Q_Maintable->Locate("NUMERO_PROCESSO", 901));
    // The flag proves that the handler ran. Without it, a click that opens no window would pass
    // unnoticed.
    bool pictured = false;
    purchasing_test::QuandoModal<purchasing::TF_CotacaoCompraHistorico>(
        *window, [&](auto& history) {
            support::Gallery(history, "cotacao_compra_historico");
            pictured = true;
            history.Close();
        });
    window->b_HistoricoProrrogacao->Click();
    EXPECT_TRUE(pictured);
}

}  // namespace

namespace {

// The sending window over the demo's approved process of the branch: one supplier by e-mail,
// one printed.
TEST_F(PurchasingGallery, SendingOrdersWindow) {
    const auto processo = Session().query(
        "SELECT ANO_PROCESSO, NUMERO_PROCESSO FROM ZEVRA_MAT.PROCESSO_COMPRA "
        "WHERE DESCRICAO = 'Gordura de palma e óleo de soja para a filial'");
    ASSERT_EQ(processo.size(), 1u);
    HostParameters();
    auto* envio = ui::CreateForm<purchasing::TF_CotacaoCompraEnviarOrdemCompra>(nullptr);
    envio->Q_Fornecedor->ParamByName("ano_processo").SetAsFloat(processo[0][0].asReal());
    envio->Q_Fornecedor->ParamByName("numero_processo").SetAsFloat(processo[0][1].asReal());
    envio->Q_Fornecedor->Open();
    // One window serves both pictures; the language changes while it is hidden, before each Show.
    for (const auto& [idioma, nome] : {std::pair{1, "pt"}, std::pair{2, "es"}}) {
        SetLanguage(idioma);
        envio->Show();
        ui::Application().ProcessMessages();
        support::Gallery(*envio, std::string("cotacao_compra_enviar_ordem_compra-") + nome);
        envio->Hide();
    }
    SetLanguage(1);
    // Comparing with an empty list makes a failure print the messages themselves.
    EXPECT_EQ(errors, std::vector<std::string>{});
    envio->Free();
}

}  // namespace
