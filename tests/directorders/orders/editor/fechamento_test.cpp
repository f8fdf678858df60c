// Closing and reopening a direct order on the demo's orders: who may approve alone (every item
// counted, whichever the grid shows), what each road writes, the checks that stop a closing,
// and the reopening of each situation that allows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/fields.h"
#include "directorders/orders/editor/fechamento_ordem.h"
#include "ordem_compra_direta_fixture.h"
#include "support/real_input.h"
#include "ui/input.h"

namespace {

using direct_orders_test::OrdemCompraDiretaTest;
using ui::DialogKind;

constexpr const char* kFechar = "Confirma o Fechamento da Ordem de Compra Direta?";
constexpr const char* kReabrir = "Confirma a Reabertura da Ordem de Compra Direta?";
// 16 hours of forklift service (family 30, group 4: the maintenance coordinator's special
// rule, up to 2,000.00) less 100.00, "À vista", its instalment generated: 2,300.00.
constexpr const char* kServico = "Revisão preventiva das empilhadeiras";

class FechamentoTest : public OrdemCompraDiretaTest {
  protected:
    // The approval columns of the order and of its items, as another session reads them.
    std::string Aprovacao(double ordem) {
        const std::string numero = Numero(ordem);
        return Le("SELECT NVL(APROVADO, '-') || ' ' || WORKFLOW || ' ' || ENVIADA || ' ' || "
                  "NVL2(DATA_APROVADO, 'D', '-') || NVL2(DATA_ENVIO, 'E', '-') FROM "
                  "ZEVRA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = " +
                  numero)
                   .text() +
               " / " +
               Le("SELECT NVL(LISTAGG(NVL(TO_CHAR(APROVADO), '-') || NVL(USUARIO, '-'), ' ') "
                  "WITHIN GROUP (ORDER BY ID_ITEM_COMPRA), 'nenhum') FROM ZEVRA_MAT.ITEM_COMPRA "
                  "WHERE "
                  "NUMERO_ORDEM_COMPRA = " +
                  numero)
                   .text();
    }
    // A second item of sugar (family 10, group 2, no special rule) of quantity q at 1.00.
    void MaisUmItem(double ordem, int quantidade) {
        ComoDono(
            "INSERT INTO ZEVRA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, "
            "NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, TIPO_APLICACAO, "
            "QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL) SELECT "
            "ZEVRA_MAT.SQ_ITEM_COMPRA.NEXTVAL, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, 111, "
            "'KG', 'E', " +
            std::to_string(quantidade) + ", 1, " + std::to_string(quantidade) +
            " FROM ZEVRA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = " + Numero(ordem));
    }
    // The service's special rule given to the buyer, so that it alone decides nothing.
    void TiraRegraEspecial() { ComoDono("DELETE FROM ZEVRA_MAT.ALCADA_ESPECIAL"); }
    // Yes to the closing question, and the refusal that follows it, if any.
    void Fecha(const char* recusa = nullptr) {
        dialogs.Expect(DialogKind::Confirmation, kFechar, ui::mrYes);
        if (recusa != nullptr)
            dialogs.Expect(DialogKind::Error, recusa);
        ui::ClickControl(*editor->B_FecharReabrir);
    }
    void Reabre() {
        dialogs.Expect(DialogKind::Confirmation, kReabrir, ui::mrYes);
        ui::ClickControl(*editor->B_FecharReabrir);
    }
    void EsperaSituacao(const char* situacao, bool altera) {
        EXPECT_EQ(editor->txtSituacao->Caption(), situacao);
        EXPECT_EQ(editor->permiteAlteracao, altera);
        EXPECT_EQ(editor->B_FecharReabrir->Caption(), altera ? "&Fechar" : "&Reabrir");
        EXPECT_EQ(editor->edtFornecedor->ReadOnly(), !altera);
        EXPECT_EQ(editor->B_Adiciona->Enabled(), altera);
    }
};

struct FechamentoCase {
    const char* name;
    // The statements that set the case up, besides the service's special rule taken away.
    std::vector<const char*> preparo;
    const char* situacao;
    const char* fechada;
};

class CaminhoTest : public FechamentoTest, public testing::WithParamInterface<FechamentoCase> {};

// Within her tier the buyer approves the order alone: it and its items approved by her (the
// item of quantity 0 with APROVADO 0) and sent at once; above it the order goes to the
// workflow and nothing is approved. Reopening takes it all back.
TEST_P(CaminhoTest, ClosesAndReopens) {
    const FechamentoCase& c = GetParam();
    const double ordem = Ordem(kServico);
    TiraRegraEspecial();
    MaisUmItem(ordem, 0);
    for (const char* sql : c.preparo)
        ComoDono(sql);
    Abre(ordem, {[&] {
             Fecha();
             EsperaSituacao(c.situacao, false);
             EXPECT_EQ(Aprovacao(ordem), c.fechada);
             Reabre();
             EsperaSituacao("Pendente", true);
             EXPECT_EQ(Aprovacao(ordem), "- 0 0 -- / -- --");
             Sai();
         }});
    EXPECT_TRUE(errors.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Buyer, CaminhoTest, testing::Values(
    FechamentoCase{"WithinHerTier", {},                                                                         "Aguardando Recebimento", "S 0 1 DE / 1ANA 0ANA"},
    FechamentoCase{"AboveHerTier",  {"UPDATE ZEVRA_MAT.ALCADA SET VALOR_LIMITE = 2299.99 WHERE VALOR_LIMITE = 5000"}, "Liberado Aprovação",     "- 1 0 -- / -- --"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The service's special rule is the maintenance coordinator's: the buyer's ordinary tier,
// which would cover the total, is not asked for it, whichever item the grid shows.
TEST_F(FechamentoTest, AnItemsSpecialRuleCountsWhicheverItemIsSelected) {
    const double ordem = Ordem(kServico);
    MaisUmItem(ordem, 10);
    ComoDono(
        "UPDATE ZEVRA_MAT.PAGAMENTO_ORDEM SET VALOR_PARCELA = 2310 WHERE "
        "NUMERO_ORDEM_COMPRA = " +
        Numero(ordem));
    for (int selecionado : {0, 1}) {
        SCOPED_TRACE(selecionado);
        Abre(ordem, {[&] {
                 editor->Q_ItemCompra->First();
                 editor->Q_ItemCompra->MoveBy(selecionado);
                 EXPECT_FALSE(editor->PossuiAlcada());
                 Fecha();
                 EsperaSituacao("Liberado Aprovação", false);
                 Reabre();
                 Sai();
             }});
    }
    EXPECT_TRUE(errors.empty());
}

struct AlcadaCase {
    const char* name;
    const char* usuario;
    // The statements that set the case up.
    std::vector<const char*> preparo;
    bool alcada;
};

class AlcadaTest : public FechamentoTest, public testing::WithParamInterface<AlcadaCase> {};

// Who may approve the 2,300.00 service order alone.
TEST_P(AlcadaTest, PossuiAlcada) {
    const AlcadaCase& c = GetParam();
    const double ordem = Ordem(kServico);
    for (const char* sql : c.preparo)
        ComoDono(sql);
    MostraOrdem(ordem);
    const data::TDataSet& cabecalho = lista->MainTable;
    EXPECT_EQ(directorders::PossuiAlcada(
                  {.usuario = c.usuario,
                   .empresa = cabecalho.FieldByName("CODIGO_EMPRESA").Value(),
                   .valorTotal = cabecalho.FieldByName("VALOR_TOTAL").Value(),
                   .anoOrdemCompra = cabecalho.FieldByName("ANO_ORDEM_COMPRA").Value(),
                   .numeroOrdemCompra = cabecalho.FieldByName("NUMERO_ORDEM_COMPRA").Value()}),
              c.alcada);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Users, AlcadaTest, testing::Values(
    AlcadaCase{"TheRulesUserWithALimitEqualToTheTotal", "DANIEL",  {"UPDATE ZEVRA_MAT.ALCADA_ESPECIAL SET VALOR_LIMITE = 2300"}, true},
    AlcadaCase{"TheRulesUserAboveItsLimit",             "DANIEL",  {}, false},
    AlcadaCase{"TheBuyersTierIsNotAskedUnderARule",     "ANA",     {}, false},
    AlcadaCase{"WithoutTheRuleTheBuyersTier",           "ANA",     {"DELETE FROM ZEVRA_MAT.ALCADA_ESPECIAL"}, true},
    AlcadaCase{"ATierEqualToTheTotal",                  "ANA",     {"DELETE FROM ZEVRA_MAT.ALCADA_ESPECIAL",
                                                                    "UPDATE ZEVRA_MAT.ALCADA SET VALOR_LIMITE = 2300 WHERE VALOR_LIMITE = 5000"}, true},
    AlcadaCase{"ATierJustBelowTheTotal",                "ANA",     {"DELETE FROM ZEVRA_MAT.ALCADA_ESPECIAL",
                                                                    "UPDATE ZEVRA_MAT.ALCADA SET VALOR_LIMITE = 2299.99 WHERE VALOR_LIMITE = 5000"}, false},
    AlcadaCase{"TheWorkflowsActiveApprover",            "EDUARDA", {}, true},
    AlcadaCase{"AnActiveApproverWithoutATier",          "DANIEL",  {"UPDATE ZEVRA_GER.WORKFLOW_ITEM SET ATIVO = 1 WHERE USERNAME = 'DANIEL'"}, true},
    AlcadaCase{"AnInactiveApproverOutOfTheRule",        "DANIEL",  {"UPDATE ZEVRA_MAT.USUARIO_ALCADA_ESPECIAL SET CODIGO_USUARIO = 'CARLA'"}, false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// No to the closing question closes nothing and saves the header as the buyer typed it.
TEST_F(FechamentoTest, NoToTheClosingSavesWhatWasTyped) {
    const double ordem = Ordem(kServico);
    Abre(ordem, {[&] {
             editor->PageControl1->SetActivePage(editor->tsObservacao);
             ui::FocusByUser(*editor->edtJustificativa);
             ui::TypeText(*editor->edtJustificativa, "Conferir os garfos. ");
             dialogs.Expect(DialogKind::Confirmation, kFechar, ui::mrNo);
             ui::ClickControl(*editor->B_FecharReabrir);
             EsperaSituacao("Pendente", true);
             EXPECT_TRUE(editor->edtJustificativa->Text().starts_with("Conferir os garfos. "));
             Sai();
         }});
    EXPECT_EQ(Aprovacao(ordem), "- 0 0 -- / --");
    EXPECT_TRUE(Le("SELECT OBSERVACAO FROM ZEVRA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = " +
                   Numero(ordem))
                    .text()
                    .starts_with("Conferir os garfos. "));
    EXPECT_TRUE(errors.empty());
}

// The checks before the closing stop it before anything is approved: instalments that do not
// add up (the header saved first, as every refusal of theirs does), no forecast, no items.
TEST_F(FechamentoTest, TheChecksStopAClosing) {
    const double ordem = Ordem(kServico);
    ComoDono(
        "UPDATE ZEVRA_MAT.PAGAMENTO_ORDEM SET VALOR_PARCELA = 2299.99 WHERE "
        "NUMERO_ORDEM_COMPRA = " +
        Numero(ordem));
    Abre(ordem, {[&] {
             Fecha(
                 "ATENÇÃO! O Valor Total das Parcelas das Condições Comerciais(R$ 2.299,99) está "
                 "divergente do Valor Total da Compra(R$ 2.300,00). Por favor verifique.");
             EsperaSituacao("Pendente", true);
             SaiComParcelasDivergentes("2.299,99", "2.300,00");
         }});
    EXPECT_EQ(Aprovacao(ordem), "- 0 0 -- / --");

    const double semItens = Ordem("Rolamentos e correias para a parada");
    ComoDono(
        "UPDATE ZEVRA_MAT.ORDEM_COMPRA SET PREVISAO_ENTREGA = DATA_EMISSAO + 5 WHERE "
        "NUMERO_ORDEM_COMPRA = " +
        Numero(semItens));
    Abre(semItens, {[&] {
             Fecha(
                 "OPERAÇÃO NÃO PERMITIDA! É obrigatório informar o(s) Iten(s) da Ordem de Compra. "
                 "Por favor verifique.");
             EsperaSituacao("Pendente", true);
             Sai();
         }});
    EXPECT_EQ(Aprovacao(semItens), "- 0 0 -- / nenhum");
    EXPECT_TRUE(errors.empty());
}

// A program ended between the rows of the service's distribution left 1,000.00 of its
// 2,400.00: the closing is refused, naming the item and both amounts, and the order stays
// pending; the rows made whole, it closes.
TEST_F(FechamentoTest, AHalfDistributionStopsAClosing) {
    const double ordem = Ordem(kServico);
    const std::string item =
        "(SELECT ID_ITEM_COMPRA FROM ZEVRA_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = " +
        Numero(ordem) + ")";
    ComoDono("DELETE FROM ZEVRA_MAT.ITEM_COMPRA_CUSTO WHERE ID_ITEM_COMPRA = " + item);
    ComoDono(
        "INSERT INTO ZEVRA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, "
        "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) SELECT "
        "ZEVRA_MAT.SQ_ITEM_COMPRA_CUSTO.NEXTVAL, ID_ITEM_COMPRA, 4, 13, 1000 FROM "
        "ZEVRA_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = " +
        Numero(ordem));
    const std::string material =
        Le("SELECT NOME FROM ZEVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = 331").text();
    Abre(
        ordem, {[&] {
            dialogs.Expect(DialogKind::Confirmation, kFechar, ui::mrYes)
                .Expect(DialogKind::Error,
                        "OPERAÇÃO NÃO PERMITIDA! Item 331 - " + material +
                            ": Valor da distribuição divergente!\rValor do Item: 2.400,00 , "
                            "Valor distribuido: 1.000,00");
            support::Click(*editor->B_FecharReabrir);
            EsperaSituacao("Pendente", true);
            ComoDono("UPDATE ZEVRA_MAT.ITEM_COMPRA_CUSTO SET VALOR = 2400 WHERE ID_ITEM_COMPRA = " +
                     item);
            dialogs.Expect(DialogKind::Confirmation, kFechar, ui::mrYes);
            support::Click(*editor->B_FecharReabrir);
            EsperaSituacao("Liberado Aprovação", false);
            support::Click(*editor->B_Sair);
        }});
    EXPECT_TRUE(errors.empty());
}

struct ReaberturaCase {
    const char* name;
    const char* observacao;
    const char* situacao;
};

class ReaberturaTest : public FechamentoTest, public testing::WithParamInterface<ReaberturaCase> {};

// Each closed situation whose button is enabled reopens to "Pendente", every approval gone.
TEST_P(ReaberturaTest, ReopensToPending) {
    const ReaberturaCase& c = GetParam();
    const double ordem = Ordem(c.observacao);
    Abre(ordem, {[&] {
             EsperaSituacao(c.situacao, false);
             dialogs.Expect(DialogKind::Confirmation, kReabrir, ui::mrNo);
             ui::ClickControl(*editor->B_FecharReabrir);
             EsperaSituacao(c.situacao, false);
             Reabre();
             EsperaSituacao("Pendente", true);
             Sai();
         }});
    EXPECT_EQ(Le("SELECT COUNT(*) FROM ZEVRA_MAT.ITEM_COMPRA WHERE APROVADO IS NOT NULL AND "
                 "NUMERO_ORDEM_COMPRA = " +
                 Numero(ordem))
                  .asInteger(),
              0);
    EXPECT_EQ(Aprovacao(ordem).substr(0, 12), "- 0 0 -- / -");
    EXPECT_TRUE(errors.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(DemoOrders, ReaberturaTest, testing::Values(
    ReaberturaCase{"HandedToTheWorkflow", "Caixas e fitas para a nova linha",            "Liberado Aprovação"},
    ReaberturaCase{"AwaitingDelivery",    "Rolamentos de reposição para as embaladoras", "Aguardando Recebimento"},
    ReaberturaCase{"Late",                "Filme metalizado importado",                  "Recebimento em Atraso"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
