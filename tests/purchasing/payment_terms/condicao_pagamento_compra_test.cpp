// Purchase payment terms on a real database: the 100 % check on the stored instalments
// (rounded to 2 places and compared exactly), the advance rule, the editor that stays open
// until the instalments make 100 %, and the delete that refuses a term in use and takes the
// instalments with an unused one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/fields.h"
#include "participante_fixture.h"
#include "purchasing/payment_terms/condicao_pagamento_compra.h"
#include "purchasing/payment_terms/condicao_pagamento_compra_regras.h"
#include "ui/input.h"

namespace {

using purchasing::TF_CondicaoPagamentoCompra;
using purchasing::TF_CondicaoPagamentoCompraDetalhe;
using ui::DialogKind;

// Terms are written and counted through the owner's connection, while the windows go through the
// application, so a check on the stored rows does not rest on what a window shows. A test makes or
// finds a term, opens the list on it with Lista and clicks from there. A dialog that the code
// should raise is announced before the click that raises it.
class CondicaoPagamentoCompra : public participante_test::ParticipanteTest {
  protected:
    // A global term of the given instalments of the 30-day kind; its key.
    double NovaCondicao(const std::string& descricao, const std::vector<double>& parcelas) {
        // The description is spliced into the statement text, so it must hold no apostrophe.
        Owner(
            "INSERT INTO ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA (ID_CONDICAO_PAGAMENTO_COMPRA, "
            "DESCRICAO, DESCONTO) VALUES (ZEVRA_MAT.SQ_CONDICAO_PAGAMENTO_COMPRA.NEXTVAL, '" +
            descricao + "', 0)");
        // The sequence hands out the key inside the insert, so it is read back by description.
        // Each call therefore needs a description that no other term carries.
        const double id = Condicao(descricao);
        // One row is stored for each percentage, with the kind fixed at 3. An empty list leaves a
        // term with no instalments at all.
        for (double percentual : parcelas)
            owner_->execute(
                "INSERT INTO ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM "
                "(ID_CONDICAO_PAGAMENTO_COMPRA_I, ID_CONDICAO_PAGAMENTO_COMPRA, "
                "CODIGO_FORMA_PAGAMENTO, PERCENTUAL_PAGAMENTO) VALUES "
                "(ZEVRA_MAT.SQ_CONDICAO_PAGAMENTO_COMPRA_I.NEXTVAL, :1, 3, :2)",
                {id, percentual});
        return id;
    }
    double Condicao(const std::string& descricao) {
        return owner_
            ->queryValue(
                "SELECT ID_CONDICAO_PAGAMENTO_COMPRA FROM ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA "
                "WHERE DESCRICAO = :1",
                {descricao})
            .asReal();
    }
    // Serves both the term table and the instalment table, because both carry the term's key: the
    // first gives 0 or 1, the second the number of instalments. The table name is joined into the
    // text since a bind variable cannot stand for a name.
    int Contagem(const std::string& tabela, double id) {
        return static_cast<int>(owner_
                                    ->queryValue("SELECT COUNT(*) FROM " + tabela +
                                                     " WHERE ID_CONDICAO_PAGAMENTO_COMPRA = :1",
                                                 {id})
                                    .asReal());
    }
    // The list on the global terms, its current row the term.
    TF_CondicaoPagamentoCompra& Lista(double id) {
        // The term must be stored before the list opens. One inserted later is found only after a
        // new search, as the delete test does with B_LocalizaClick.
        lista = ui::CreateForm<TF_CondicaoPagamentoCompra>(janelas_.get());
        lista->Show();
        // The list's buttons act on the current row, so this Locate decides which term a test
        // edits or deletes.
        EXPECT_TRUE(lista->MainTable->Locate("ID_CONDICAO_PAGAMENTO_COMPRA", id));
        return *lista;
    }
    TF_CondicaoPagamentoCompra* lista = nullptr;
};

struct SomaCaso {
    std::vector<double> parcelas;
    bool completa;
};

TEST_F(CondicaoPagamentoCompra, TheInstalmentsMustMakeExactlyAHundredRoundedToCents) {
    // The sum is what gets rounded, not each instalment: three times 33.3333 is 99.9999, which
    // rounds to 100.00 and passes, while rounding each one first would give 99.99. The sum 99.994
    // rounds to 99.99 and fails, as does three times 33.33.
    const std::vector<SomaCaso> casos = {
        {{33.33, 33.33, 33.34}, true},
        {{33.33, 33.33, 33.33}, false},
        {{50, 50}, true},
        {{60, 30}, false},
        {{33.3333, 33.3333, 33.3333}, true},
        {{99.994}, false},
    };
    // The counter gives the descriptions "Caso 1" to "Caso 6". They must differ because
    // NovaCondicao reads the key back by description.
    int n = 0;
    for (const SomaCaso& caso : casos) {
        const double id = NovaCondicao("Caso " + std::to_string(++n), caso.parcelas);
        EXPECT_EQ(purchasing::PercentualCompleto(purchasing::SomaPercentuais(id)), caso.completa)
            << "case " << n;
    }
}

TEST_F(CondicaoPagamentoCompra, AnAdvanceOnlyOnACashPayment) {
    // With the flag at 1, "VI" is the one code of the three that passes. With the flag at 0 no
    // advance is asked for, so "PR" passes too.
    EXPECT_TRUE(purchasing::AdiantamentoPermitido("VI", 1));
    EXPECT_TRUE(purchasing::AdiantamentoPermitido("PR", 0));
    EXPECT_FALSE(purchasing::AdiantamentoPermitido("PR", 1));
    EXPECT_FALSE(purchasing::AdiantamentoPermitido("AN", 1));
}

TEST_F(CondicaoPagamentoCompra, TheEditorStaysOpenUntilTheInstalmentsMakeAHundred) {
    // 60 + 30 makes 90, so the first attempt to leave must be refused. The 10 added later
    // completes the 100.
    const double id = NovaCondicao("Teste 60/30", {60, 30});
    TF_CondicaoPagamentoCompra& janela = Lista(id);
    // The editor runs modally inside this click, so the checks are handed over as steps that run
    // while it is open. What was stored is read once the call has returned.
    WhileModal(
        [&] { janela.B_Altera->Click(); },
        {[&] {
             auto* editor = Modal<TF_CondicaoPagamentoCompraDetalhe>();
             ASSERT_NE(editor, nullptr);
             EXPECT_EQ(editor->Q_PagamentoItem->RecordCount(), 2);
             dialogs.Expect(DialogKind::Error, "Soma do percentual das parcelas não atingiu 100%");
             ui::ClickControl(*editor->B_Sair);
         },
         [&] {
             // The editor is looked up again instead of being kept from the first step. Finding it
             // proves that the refused exit did not close it.
             auto* editor = Modal<TF_CondicaoPagamentoCompraDetalhe>();
             ASSERT_NE(editor, nullptr) << "the editor stays open";
             data::TQuery& parcelas = *editor->Q_PagamentoItem;
             // An advance on a 30-day kind is refused and the row stays as it was.
             parcelas.First();
             // Both stored rows are of kind 3, so the refusal does not depend on which of them
             // comes first.
             parcelas.Edit();
             parcelas.FieldByName("GERAR_ADIANTAMENTO").SetAsInteger(1);
             dialogs.Expect(DialogKind::Warning,
                            "Atenção! Não é permitido selecionar Gerar Adiantamento em "
                            "Condição de Pagamento diferente de à vista");
             // The rule is enforced in Post, which warns and then aborts, so the change does not
             // reach the table.
             EXPECT_THROW(parcelas.Post(), rtl::EAbort);
             // The aborted Post leaves the row in edit with the flag still at 1. Cancel drops that
             // change before another row is added.
             parcelas.Cancel();
             ui::ClickControl(*editor->B_Adiciona);
             // Setting the code is enough to fill in the description, with no Post in between.
             // Kind 1 is also the one on which the advance below is accepted.
             parcelas.FieldByName("CODIGO_FORMA_PAGAMENTO").SetAsInteger(1);
             EXPECT_EQ(parcelas.FieldByName("DESCRICAO_FORMA_PAGAMENTO").AsString(), "À vista");
             parcelas.FieldByName("PERCENTUAL_PAGAMENTO").SetAsFloat(10);
             parcelas.FieldByName("GERAR_ADIANTAMENTO").SetAsInteger(1);
             // The new row has not been posted yet. Leaving has to store it and count its 10
             // towards the sum, as the three stored rows below confirm.
             ui::ClickControl(*editor->B_Sair);
         }});
    EXPECT_EQ(Contagem("ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM", id), 3);
    EXPECT_EQ(Gravado("SELECT GERAR_ADIANTAMENTO FROM ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM "
                      "WHERE ID_CONDICAO_PAGAMENTO_COMPRA = :1 AND CODIGO_FORMA_PAGAMENTO = 1",
                      id),
              "1");
    // The conditional is needed because front() must not be called on an empty vector.
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

TEST_F(CondicaoPagamentoCompra, ATermInUseIsRefusedAndAnUnusedOneGoesWithItsInstalments) {
    const double usada = Condicao("30 dias");
    TF_CondicaoPagamentoCompra& janela = Lista(usada);
    // Just the error is announced, with no question before it: a term in use is refused without
    // asking for confirmation. The message names each kind of record that uses the term.
    dialogs.Expect(DialogKind::Error,
                   "Esta condição de pagamento não pode ser excluída: está em uso em "
                   "participantes de cotação, contratos de fornecedor.");
    janela.B_Exclui->Click();
    EXPECT_EQ(Contagem("ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA", usada), 1);
    EXPECT_EQ(Contagem("ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM", usada), 1);

    const double livre = NovaCondicao("Sem uso", {50, 50});
    // The list was opened before this term was inserted, so it has to search again before Locate
    // can find it.
    janela.B_LocalizaClick(nullptr);
    // An ASSERT, because going on with another current row would delete the wrong term.
    ASSERT_TRUE(janela.MainTable->Locate("ID_CONDICAO_PAGAMENTO_COMPRA", livre));
    dialogs.Expect(DialogKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
    janela.B_Exclui->Click();
    EXPECT_EQ(Contagem("ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA", livre), 0);
    // The count goes by the term's key, so instalments left behind without their term would still
    // show up here.
    EXPECT_EQ(Contagem("ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM", livre), 0);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

// An instalment that another session deleted first: its delete fails, the grid shows the
// instalments as they are stored, and the next instalment's write carries no failed delete.
TEST_F(CondicaoPagamentoCompra, AFailedInstalmentDeleteLeavesTheGridUsable) {
    const double id = NovaCondicao("Teste 50/50", {50, 50});
    TF_CondicaoPagamentoCompra& janela = Lista(id);
    WhileModal([&] { janela.B_Altera->Click(); }, {[&] {
                   auto* editor = Modal<TF_CondicaoPagamentoCompraDetalhe>();
                   ASSERT_NE(editor, nullptr);
                   data::TQuery& parcelas = *editor->Q_PagamentoItem;
                   parcelas.Last();
                   // The row is deleted through the owner's connection while the editor's query
                   // still holds it, so the editor's own delete finds nothing to remove.
                   Owner(
                       "DELETE FROM ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM WHERE "
                       "ID_CONDICAO_PAGAMENTO_COMPRA_I = " +
                       parcelas.FieldByName("ID_CONDICAO_PAGAMENTO_COMPRA_I").AsString());
                   dialogs.Expect(DialogKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
                   ui::ClickControl(*editor->B_Exclui);
                   ASSERT_EQ(errors.size(), 1u);
                   // A failed delete left pending would be sent again with the next Post and fail
                   // that one too.
                   EXPECT_FALSE(parcelas.UpdatesPending());
                   // Two rows were loaded and one is gone from the table. A count of 1 shows that
                   // the grid was read again rather than given its old row back.
                   EXPECT_EQ(parcelas.RecordCount(), 1);
                   parcelas.First();
                   parcelas.Edit();
                   // The remaining instalment holds 50, so it is raised to 100 for the exit to be
                   // accepted.
                   parcelas.FieldByName("PERCENTUAL_PAGAMENTO").SetAsFloat(100);
                   parcelas.Post();
                   ui::ClickControl(*editor->B_Sair);
               }});
    // The count is still 1, so the later Post and the exit added no error of their own.
    EXPECT_EQ(errors.size(), 1u) << errors.back();
    EXPECT_EQ(Gravado("SELECT PERCENTUAL_PAGAMENTO FROM ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM "
                      "WHERE ID_CONDICAO_PAGAMENTO_COMPRA = :1",
                      id),
              "100");
}

TEST_F(CondicaoPagamentoCompra, AUserWhoMayNotUpdateOnlyLooksAtTheInstalments) {
    // The user is changed before the list is created, so the windows are opened under this user's
    // rights.
    Connect("CARLA", 1);
    TF_CondicaoPagamentoCompra& janela = Lista(Condicao("30/60 dias"));
    // The change button still opens the editor for this user. Only the means of changing anything
    // inside it are switched off.
    WhileModal([&] { janela.B_Altera->Click(); }, {[&] {
                   auto* editor = Modal<TF_CondicaoPagamentoCompraDetalhe>();
                   ASSERT_NE(editor, nullptr);
                   EXPECT_EQ(editor->Q_PagamentoItem->RecordCount(), 2);
                   EXPECT_FALSE(editor->cxGrid1DBTableView1->Editing);
                   EXPECT_FALSE(editor->B_Adiciona->Enabled());
                   EXPECT_FALSE(editor->B_Exclui->Enabled());
                   EXPECT_FALSE(editor->btnFormaPagamento->Enabled());
                   ui::ClickControl(*editor->B_Sair);
               }});
}

TEST_F(CondicaoPagamentoCompra, TheFirstInstalmentOfANewTermStoresTheTermAndAKindWithoutDate) {
    // The existing term merely gives the list a current row. B_Novo starts a new one.
    TF_CondicaoPagamentoCompra& janela = Lista(Condicao("30 dias"));
    WhileModal(
        [&] { janela.B_Novo->Click(); }, {[&] {
            auto* editor = Modal<TF_CondicaoPagamentoCompraDetalhe>();
            ASSERT_NE(editor, nullptr);
            ui::FocusByUser(*editor->DBEdit1);
            ui::TypeText(*editor->DBEdit1, "Data combinada");
            // An instalment needs the key of its term, so adding the first one stores the new
            // term, which until then exists just in the editor.
            ui::ClickControl(*editor->B_Adiciona);
            EXPECT_EQ(Contagem("ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA", Condicao("Data combinada")),
                      1)
                << "the term is stored before its instalments";
            data::TQuery& parcelas = *editor->Q_PagamentoItem;
            parcelas.FieldByName("CODIGO_FORMA_PAGAMENTO").SetAsInteger(8);
            EXPECT_TRUE(editor->colData->Editing) << "the kind takes a date";
            parcelas.FieldByName("DATA").SetAsDateTime(kAgora + 10);
            // Moving from a kind with a date to one without must also clear the date already
            // entered, or the row would be stored with a date its kind does not take.
            parcelas.FieldByName("CODIGO_FORMA_PAGAMENTO").SetAsInteger(3);
            EXPECT_FALSE(editor->colData->Editing);
            EXPECT_TRUE(parcelas.FieldByName("DATA").IsNull());
            parcelas.FieldByName("PERCENTUAL_PAGAMENTO").SetAsFloat(100);
            dialogs.Expect(DialogKind::Warning, "Atenção! Forma de Pagamento não cadatrada!");
            // An unknown code warns and empties the description, so the text of kind 3 does not
            // stay beside code 99. A known code is set again before saving.
            parcelas.FieldByName("CODIGO_FORMA_PAGAMENTO").SetAsInteger(99);
            EXPECT_TRUE(parcelas.FieldByName("DESCRICAO_FORMA_PAGAMENTO").IsNull());
            parcelas.FieldByName("CODIGO_FORMA_PAGAMENTO").SetAsInteger(3);
            ui::ClickControl(*editor->B_Grava);
        }});
    const double nova = Condicao("Data combinada");
    EXPECT_EQ(Contagem("ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM", nova), 1);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

TEST_F(CondicaoPagamentoCompra, TheTermsSupplierMustBeAnActiveOne) {
    // The mill's entity is switched off while its supplier row stays active.
    Owner("UPDATE ZEVRA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 1");
    TF_CondicaoPagamentoCompra& janela = Lista(Condicao("30 dias"));
    WhileModal([&] { janela.B_Altera->Click(); }, {[&] {
                   auto* editor = Modal<TF_CondicaoPagamentoCompraDetalhe>();
                   ASSERT_NE(editor, nullptr);
                   data::TQuery& condicao = *janela.MainTable;
                   ui::FocusByUser(*editor->DBEdit3);
                   ui::TypeText(*editor->DBEdit3, "1003");
                   // The typed code is checked when the focus leaves the field, so the dialog is
                   // announced before the move to DBEdit2.
                   dialogs.Expect(DialogKind::Error, "Fornecedor inexistente ou inativo!");
                   ui::FocusByUser(*editor->DBEdit2);
                   EXPECT_TRUE(condicao.FieldByName("CODIGO_FORNECEDOR").IsNull());
                   ui::FocusByUser(*editor->DBEdit3);
                   ui::TypeText(*editor->DBEdit3, "1004");
                   ui::FocusByUser(*editor->DBEdit2);
                   EXPECT_EQ(condicao.FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString(),
                             "Usina Vale do Ivaí Açúcar e Álcool S.A.");
                   // Set on the field directly, this code raises no message at first: its supplier
                   // row is active and just the entity is off. The check in Post is the one that
                   // catches it.
                   condicao.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(1001);
                   dialogs.Expect(DialogKind::Error,
                                  "Atenção! Esse Fornecedor encontra-se inativado no Sistema. "
                                  "Verificar o Cadastro de Entidades! ");
                   EXPECT_THROW(condicao.Post(), rtl::EAbort);
                   // The refused Post leaves the term in edit, so the code can be replaced without
                   // another Edit.
                   condicao.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(1004);
                   ui::ClickControl(*editor->B_Grava);
               }});
    EXPECT_EQ(Gravado("SELECT CODIGO_FORNECEDOR FROM ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA "
                      "WHERE ID_CONDICAO_PAGAMENTO_COMPRA = :1",
                      Condicao("30 dias")),
              "1004");
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

}  // namespace
