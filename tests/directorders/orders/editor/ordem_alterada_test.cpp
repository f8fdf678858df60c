// An order that another session closed, approved or reopened while the editor kept it open:
// the editor's next write of the header, the instalments or the items is refused with the
// message that tells the buyer to open the order again, and the stored order stays as the
// other session left it. The buyer works with Qt's own clicks and keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "directorders/orders/editor/situacao_gravada.h"
#include "ordem_compra_direta_fixture.h"
#include "support/real_input.h"
#include "support/while_open.h"

namespace {

using direct_orders_test::DigitaComoUsuario;
using direct_orders_test::OrdemCompraDiretaTest;
using ui::DialogKind;

// 16 hours of forklift service, 2,300.00 "À vista", its one instalment made.
constexpr const char* kServico = "Revisão preventiva das empilhadeiras";
// Company 1's order without items whose category lets each item choose its application.
constexpr const char* kSemItens = "Rolamentos e correias para a parada";
// Awaiting its delivery.
constexpr const char* kAguardando = "Rolamentos de reposição para as embaladoras";
constexpr const char* kGravar = "Dados alterados. Deseja gravar o registro?";

class OrdemAlteradaTest : public OrdemCompraDiretaTest {
  protected:
    // The order's total, freight and approval, and its instalments' count and sum.
    std::string Gravada(double ordem) {
        const std::string numero = Numero(ordem);
        return Le("SELECT VALOR_TOTAL || ' ' || FRETE || ' ' || NVL(APROVADO, '-') || ' ' || "
                  "ENVIADA || ' ' || WORKFLOW || ' / ' || (SELECT COUNT(*) || ' ' || "
                  "NVL(SUM(VALOR_PARCELA), 0) FROM ZEVRA_MAT.PAGAMENTO_ORDEM P WHERE "
                  "P.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA) FROM ZEVRA_MAT.ORDEM_COMPRA O "
                  "WHERE NUMERO_ORDEM_COMPRA = " +
                  numero)
            .text();
    }
    // Another session approves the order and sends it, as its own editor's closing does.
    void OutraSessaoAprova(double ordem) {
        ComoDono(
            "UPDATE ZEVRA_MAT.ORDEM_COMPRA SET APROVADO = 'S', DATA_APROVADO = SYSDATE, "
            "ENVIADA = 1, DATA_ENVIO = SYSDATE WHERE NUMERO_ORDEM_COMPRA = " +
            Numero(ordem));
    }
    void EsperaRecusa(const std::string& situacao) {
        ASSERT_FALSE(errors.empty()) << "the write went through";
        EXPECT_EQ(errors.back(), directorders::MensagemOrdemAlterada(situacao));
    }
};

// Freight typed, the instalments made again and the order saved after another session
// approved and sent it: both writes refused, the approved order keeps its 2,300.00.
TEST_F(OrdemAlteradaTest, TheHeaderAndTheInstalmentsOfAnOrderApprovedMeanwhileStayAsTheyAre) {
    const double ordem = Ordem(kServico);
    const std::string aprovada = "2300 0 S 1 0 / 1 2300";
    Abre(ordem, {[&] {
             OutraSessaoAprova(ordem);
             ASSERT_EQ(Gravada(ordem), aprovada);
             editor->PageControl1->SetActivePage(editor->tsEntrega);
             DigitaComoUsuario(*editor->edtValorFrete, "100");
             editor->PageControl1->SetActivePage(editor->tsCondicoes);
             dialogs.Expect(DialogKind::Confirmation, "Deseja regerar as Parcelas?", ui::mrYes);
             support::Click(*editor->btnGeraParcelas);
             EsperaRecusa("Aguardando Recebimento");
             errors.clear();
             support::Click(*editor->B_Grava);
             EsperaRecusa("Aguardando Recebimento");
             EXPECT_TRUE(editor->Modal()) << "the refusal keeps the window open";
             errors.clear();
             dialogs.Expect(DialogKind::Confirmation, kGravar, ui::mrNo);
             support::Click(*editor->B_Sair);
         }});
    EXPECT_EQ(Gravada(ordem), aprovada);
    EXPECT_TRUE(errors.empty());
}

// An item typed while another session handed the order to the workflow is not stored; the
// same order left pending takes it.
TEST_F(OrdemAlteradaTest, AnItemOfAnOrderClosedMeanwhileIsNotStored) {
    const double ordem = Ordem(kSemItens);
    const auto itens = [&] {
        return Le("SELECT COUNT(*) FROM ZEVRA_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = " +
                  Numero(ordem))
            .asInteger();
    };
    directorders::TF_OrdemCompraDiretaDetalheItem& item = *editor->F_OrdemCompraDiretaDetalheItem;
    const auto novoItem = [&](bool fechada) {
        support::WhileOpen(item, [&] { support::Click(*editor->B_Adiciona); }, {[&] {
                               if (fechada)
                                   ComoDono(
                                       "UPDATE ZEVRA_MAT.ORDEM_COMPRA SET WORKFLOW = 1 WHERE "
                                       "NUMERO_ORDEM_COMPRA = " +
                                       Numero(ordem));
                               support::ClickRadioItem(*item.rgAplicacao, 0);
                               DigitaComoUsuario(*item.edtMaterial, "301");
                               DigitaComoUsuario(*item.edtQuantidade, "1");
                               DigitaComoUsuario(*item.edtValorUnitario, "10");
                               support::Click(*item.B_Grava);
                               if (!fechada)
                                   return;
                               EsperaRecusa("Liberado Aprovação");
                               errors.clear();
                               EXPECT_TRUE(item.Modal());
                               dialogs.Expect(DialogKind::Confirmation, kGravar, ui::mrNo);
                               support::Click(*item.B_Sair);
                           }});
    };
    Abre(ordem, {[&] {
             novoItem(true);
             support::Click(*editor->B_Sair);
         }});
    EXPECT_EQ(itens(), 0);
    EXPECT_TRUE(errors.empty());

    ComoDono("UPDATE ZEVRA_MAT.ORDEM_COMPRA SET WORKFLOW = 0 WHERE NUMERO_ORDEM_COMPRA = " +
             Numero(ordem));
    Abre(ordem, {[&] {
             novoItem(false);
             // The item changed the order's total, left unsaved.
             dialogs.Expect(DialogKind::Confirmation, kGravar, ui::mrNo);
             support::Click(*editor->B_Sair);
         }});
    EXPECT_EQ(itens(), 1);
    EXPECT_TRUE(errors.empty());
}

// An order the editor opened closed and another session reopened meanwhile: the editor's
// reopening writes nothing over it.
TEST_F(OrdemAlteradaTest, AReopeningAfterAnotherSessionsIsRefused) {
    const double ordem = Ordem(kAguardando);
    const std::string total = Le("SELECT '' || (VALOR_TOTAL + 1) FROM ZEVRA_MAT.ORDEM_COMPRA WHERE "
                                 "NUMERO_ORDEM_COMPRA = " +
                                 Numero(ordem))
                                  .text();
    Abre(ordem, {[&] {
             ComoDono(
                 "UPDATE ZEVRA_MAT.ORDEM_COMPRA SET APROVADO = NULL, DATA_APROVADO = NULL, "
                 "ENVIADA = 0, DATA_ENVIO = NULL, VALOR_TOTAL = VALOR_TOTAL + 1 WHERE "
                 "NUMERO_ORDEM_COMPRA = " +
                 Numero(ordem));
             dialogs.Expect(DialogKind::Confirmation,
                            "Confirma a Reabertura da Ordem de Compra Direta?", ui::mrYes);
             support::Click(*editor->B_FecharReabrir);
             EsperaRecusa("Pendente");
             errors.clear();
             EXPECT_EQ(editor->B_FecharReabrir->Caption(), "&Reabrir");
             support::Click(*editor->B_Sair);
         }});
    EXPECT_EQ(Le("SELECT NVL(APROVADO, '-') || ENVIADA || ' ' || VALOR_TOTAL FROM "
                 "ZEVRA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = " +
                 Numero(ordem))
                  .text(),
              "-0 " + total);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
