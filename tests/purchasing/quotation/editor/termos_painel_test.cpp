// A participant's terms on its panel: the payment-condition rule, the validity check of a
// closing, the save with the orders that follow its delivery days, and the winners' guard.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "editor_fixture.h"
#include "processos_fixture.h"
#include "purchasing/quotation/editor/cotacao_compra_detalhe.h"
#include "rtl/exceptions.h"
#include "shell/zevra_lookups.h"
#include "ui/db_lookup_combo_box.h"
#include "ui/input.h"

namespace {

using purchasing_test::IdParticipante;

// Matched by equality against PROCESSO_COMPRA.DESCRICAO in the SQL below and also passed to
// NoEditor, so it must stay identical to the description in the demo data.
constexpr const char* kFechado = "Farinha integral e amido para a linha de integrais";
constexpr const char* kEncerrada = "Não é possível alterar os dados, a cotação está encerrada!";
constexpr const char* kPrazoNaoLocalizado = "Prazo Pagamento não localizado para o Fornecedor!";

// The helpers write to the participant's dataset, while Gravado reads the table with its own
// SELECT. Tests use the two together to tell a pending edit from a saved one.
class TermosTest : public purchasing_test::EditorCotacaoTest {
  protected:
    data::TDataSet& Fornecedor(int n) { return De<ui::TQuery>(n, "Q_Fornecedor"); }
    // Edit is called only from dsBrowse, so successive calls gather in one pending edit, as
    // delivery days 21 and the cleared condition do further down. Nothing is saved here; that
    // takes AtualizaDadosFornecedor.
    void Define(int n, const std::string& campo, const data::Variant& valor) {
        if (Fornecedor(n).State() == data::TDataSetState::dsBrowse)
            Fornecedor(n).Edit();
        Fornecedor(n).FieldByName(campo).SetValue(valor);
    }
    double Condicao(const std::string& descricao) {
        return Session()
            .queryValue(
                "SELECT ID_CONDICAO_PAGAMENTO_COMPRA FROM ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA "
                "WHERE DESCRICAO = :1",
                {descricao})
            .asReal();
    }
    // The user picks a condition in participant n's list and takes the focus elsewhere.
    void EscolheCondicao(int n, const data::Variant& condicao) {
        // The focus goes in before the value changes, because the rule turns on whether the
        // condition differs between entering and leaving the list.
        ui::FocusByUser(De<ui::TWinControl>(n, "cmbPrazoPagamento"));
        Define(n, "ID_CONDICAO_PAGAMENTO_COMPRA", condicao);
        // Taking the focus away is what sets off the rule, so the assertions that follow a call
        // already see its result.
        editor->SetActiveControl(nullptr);
    }
    // A column name cannot be a bind variable, so it is joined into the text; only the
    // participant's id is bound.
    db::Value Gravado(int numero, int ordem, const std::string& coluna) {
        return Session().queryValue("SELECT " + coluna +
                                        " FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR WHERE "
                                        "ID_COTACAO_COMPRA_FORNECEDOR = :1",
                                    {IdParticipante(numero, ordem)});
    }
};

// The first step edits and saves, the second reads the table. The condition belongs to supplier
// 1001, which is participant 1, so the same id is refused for participant 2 and accepted for
// participant 1.
TEST_F(TermosTest, APaymentConditionOfTheSupplierBringsItsDiscountAndOneOfAnotherIsRefused) {
    const double doMoinho = Condicao("28 dias com 2% de desconto");  // supplier 1001's, 2 %
    NoEditor(ProcessoComParticipantes(821, 2),
             {[&] {
                  // Participant 2 is another supplier: refused, and the focus stays.
                  dialogs.Expect(ui::DialogKind::Error, kPrazoNaoLocalizado, ui::mrOk);
                  EscolheCondicao(2, doMoinho);
                  // EscolheCondicao cleared the active control, so finding the combo active again
                  // shows that the refusal brought the focus back.
                  EXPECT_EQ(editor->ActiveControl(), &De<ui::TWinControl>(2, "cmbPrazoPagamento"));
                  // Drops the refused condition from the row so that it cannot go along with a
                  // later save.
                  Fornecedor(2).Cancel();

                  EscolheCondicao(1, doMoinho);
                  EXPECT_EQ(Fornecedor(1).FieldByName("DESCONTO").AsFloat(), 2);
                  // The condition's discount is a percentage, so the type changes with the value;
                  // the table holds this same type as P, as the second step checks.
                  EXPECT_EQ(Fornecedor(1).FieldByName("DESCRICAO_TIPO_DESCONTO").AsString(), "%");
                  EXPECT_EQ(Fornecedor(1).FieldByName("DESCRICAO_CONDICAO_PAGAMENTO").AsString(),
                            "28 dias com 2% de desconto");
                  // Left again without a new choice: the discount typed stays.
                  Define(1, "DESCONTO", 7.0);
                  EscolheCondicao(1, doMoinho);
                  // The same id written again counts as no choice: the typed 7 stays and is not
                  // replaced by the condition's 2.
                  EXPECT_EQ(Fornecedor(1).FieldByName("DESCONTO").AsFloat(), 7);
                  // Cleared: no description, the discount as it was.
                  EscolheCondicao(1, data::Variant());
                  EXPECT_TRUE(Fornecedor(1).FieldByName("DESCRICAO_CONDICAO_PAGAMENTO").IsNull());
                  EXPECT_EQ(Fornecedor(1).FieldByName("DESCONTO").AsFloat(), 7);
                  editor->AtualizaDadosFornecedor(1);
                  // Back in browse means the row was posted; a refused save would have left it in
                  // edit.
                  EXPECT_EQ(Fornecedor(1).State(), data::TDataSetState::dsBrowse);
              },
              [&] {
                  EXPECT_EQ(Gravado(821, 1, "DESCONTO").asReal(), 7);
                  EXPECT_EQ(Gravado(821, 1, "TIPO_DESCONTO").text(), "P");
                  // Clearing the condition is a valid change, saved as NULL beside the discount of
                  // 7 that outlives it.
                  EXPECT_TRUE(Gravado(821, 1, "ID_CONDICAO_PAGAMENTO_COMPRA").isNull());
                  Fornecedor(2).Cancel();
                  Sai();
              }});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Closing a participant's quotation with a validity before today is refused and the
// participant stays open; today's date and no date pass, and a participant closed before
// is not checked again.
TEST_F(TermosTest, AClosingNeedsAValidityFromToday) {
    // The participant is closed by setting ENCERRADA in the row and saving it, so the date is
    // checked by AtualizaDadosFornecedor itself.
    NoEditor(ProcessoComParticipantes(822, 1),
             {[&] {
                  // The whole part of the value is the day and the fraction the time, so 45000.6
                  // becomes 45000 and hoje - 1 is the start of yesterday. Without the floor,
                  // today's case would carry a time of day.
                  const double hoje = std::floor(shell::DataServidor());
                  struct Caso {
                      const char* nome;
                      data::Variant validade;
                      bool aceito;
                  } casos[] = {{"ontem", data::Variant(hoje - 1), false},
                               {"sem data", data::Variant(), true},
                               {"hoje", data::Variant(hoje), true}};
                  // The refused case comes first and leaves its row in edit; the next case writes
                  // its own date over yesterday's in that same edit.
                  for (const Caso& c : casos) {
                      SCOPED_TRACE(c.nome);
                      // Date and closing flag go into one edit, since they are checked together
                      // when the row is saved.
                      Define(1, "DATA_VALIDADE", c.validade);
                      Define(1, "ENCERRADA", 1);
                      if (c.aceito) {
                          editor->AtualizaDadosFornecedor(1);
                          EXPECT_EQ(Gravado(822, 1, "ENCERRADA").asInteger(), 1);
                          // The reopening has to be saved too: a participant stored as closed is
                          // not checked again, so the next case would pass whatever its date.
                          Define(1, "ENCERRADA", 0);  // open again for the next case
                          editor->AtualizaDadosFornecedor(1);
                          continue;
                      }
                      dialogs.Expect(ui::DialogKind::Error,
                                     "A Data de Validade deve ser maior ou igual a data atual! ",
                                     ui::mrOk);
                      // The dialog has already told the user the reason; EAbort then stops the
                      // save and reaches the caller.
                      EXPECT_THROW(editor->AtualizaDadosFornecedor(1), rtl::EAbort);
                      // The test wrote 1 just before, so a 0 here shows that the refusal itself
                      // resets the flag in the row, not only that the table was spared.
                      EXPECT_EQ(Fornecedor(1).FieldByName("ENCERRADA").AsInteger(), 0);
                      EXPECT_EQ(Gravado(822, 1, "ENCERRADA").asInteger(), 0);
                  }
                  // Closed already, its validity passed since: a later change keeps it closed.
                  Define(1, "DATA_VALIDADE", data::Variant(hoje));
                  // Closed and saved with today's date first, which the check accepts. Only then
                  // is the validity moved three days back, so the second save meets a participant
                  // already stored as closed.
                  Define(1, "ENCERRADA", 1);
                  editor->AtualizaDadosFornecedor(1);
                  Define(1, "DATA_VALIDADE", data::Variant(hoje - 3));
                  Define(1, "PRAZO_ENTREGA", 12);
                  // No dialog is expected for this save, although hoje - 3 would be refused if the
                  // participant were being closed now.
                  editor->AtualizaDadosFornecedor(1);
                  EXPECT_EQ(Gravado(822, 1, "ENCERRADA").asInteger(), 1);
                  EXPECT_EQ(Gravado(822, 1, "PRAZO_ENTREGA").asInteger(), 12);
              },
              [&] { Sai(); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The demo process closed into orders: the winners' guard refuses every change but delivery
// days and payment condition, which the user with the extension right changes, and the
// orders follow them in the same transaction.
TEST_F(TermosTest, AfterTheOrdersOnlyTheExtensionRightChangesDeliveryDaysAndTheOrdersFollow) {
    // MAX gives one figure however many orders supplier 1001 has in the process. It is a lambda so
    // that each check queries the orders again.
    auto prazoDasOrdens = [&] {
        return Session()
            .queryValue(
                "SELECT MAX(O.PRAZO_ENTREGA) FROM ZEVRA_MAT.ORDEM_COMPRA O "
                "JOIN ZEVRA_MAT.PROCESSO_COMPRA P ON P.ANO_PROCESSO = O.ANO_PROCESSO AND "
                "P.NUMERO_PROCESSO = O.NUMERO_PROCESSO WHERE P.DESCRICAO = :1 AND "
                "O.CODIGO_FORNECEDOR = 1001",
                {kFechado})
            .asInteger();
    };
    // Taken before the first attempt, as the refused change to 19 days must leave this figure as
    // it was.
    const std::int64_t antes = prazoDasOrdens();
    // The right is a flag on the employee's row, written before the editor opens so that the
    // editor starts with it switched off.
    Session().execute(
        "UPDATE ZEVRA_RH.FUNCIONARIO SET PERMITE_PRORROGAR_ENTR_VENC = 0 WHERE USERNAME = 'ANA'");
    NoEditor(kFechado, {[&] {
                            dialogs.Expect(ui::DialogKind::Information, kEncerrada, ui::mrOk);
                            Define(1, "PRAZO_ENTREGA", 19);
                            // Without the right even delivery days are refused, with the same
                            // message that other changes get below.
                            EXPECT_THROW(editor->AtualizaDadosFornecedor(1), rtl::EAbort);
                            Fornecedor(1).Cancel();
                        },
                        [&] { Sai(); }});
    EXPECT_EQ(prazoDasOrdens(), antes);

    Session().execute(
        "UPDATE ZEVRA_RH.FUNCIONARIO SET PERMITE_PRORROGAR_ENTR_VENC = 1 WHERE USERNAME = 'ANA'");
    // The list from the first run is freed and its pointer cleared, so the second run with the
    // right switched on does not go on with the old one.
    lista->Free();
    lista = nullptr;
    NoEditor(kFechado, {[&] {
                            dialogs.Expect(ui::DialogKind::Information, kEncerrada, ui::mrOk);
                            // An observation is neither delivery days nor payment condition, so
                            // the extension right does not cover it.
                            Define(1, "OBSERVACAO_FORNECEDOR", "Outra observação");
                            EXPECT_THROW(editor->AtualizaDadosFornecedor(1), rtl::EAbort);
                            Fornecedor(1).Cancel();

                            Define(1, "PRAZO_ENTREGA", 19);
                            editor->AtualizaDadosFornecedor(1);
                            // Read as soon as the save returns and while the editor is still open:
                            // the orders have changed along with the terms, not on leaving.
                            EXPECT_EQ(prazoDasOrdens(), 19);
                            // Orders that cannot follow (no payment condition) keep the terms
                            // unsaved.
                            Define(1, "PRAZO_ENTREGA", 21);
                            // Joins the pending 21 days in one edit. A changed payment condition
                            // passes the winners' guard, so the save gets as far as the orders and
                            // fails there.
                            Define(1, "ID_CONDICAO_PAGAMENTO_COMPRA", data::Variant());
                            EXPECT_ANY_THROW(editor->AtualizaDadosFornecedor(1));
                            EXPECT_EQ(Fornecedor(1).State(), data::TDataSetState::dsEdit);
                            // The orders keep the 19 of the earlier save; the 21 has reached
                            // neither them nor, as the last query shows, the participant.
                            EXPECT_EQ(prazoDasOrdens(), 19);
                            Fornecedor(1).Cancel();
                            // Cancel drops the open edit and CancelUpdates the changes still held
                            // in the dataset's cache, so the 21 days cannot be saved on the way
                            // out.
                            Fornecedor(1).CancelUpdates();
                        },
                        [&] { Sai(); }});
    // Read after the editor has closed: participant 1 still has 19, so the failed save undid only
    // itself and not the one before it.
    EXPECT_EQ(
        Session()
            .queryValue(
                "SELECT CF.PRAZO_ENTREGA FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF "
                "JOIN ZEVRA_MAT.COTACAO_COMPRA C ON C.ID_COTACAO_COMPRA = CF.ID_COTACAO_COMPRA "
                "JOIN ZEVRA_MAT.PROCESSO_COMPRA P ON P.ANO_PROCESSO = C.ANO_PROCESSO AND "
                "P.NUMERO_PROCESSO = C.NUMERO_PROCESSO WHERE P.DESCRICAO = :1 AND CF.ORDEM = 1",
                {kFechado})
            .asInteger(),
        19);
    EXPECT_EQ(errors.size(), 0u);
}

// Leaving a code field shows the description of the code typed: the participant's currency
// and delivery place, and the process's delivery place in the header.
TEST_F(TermosTest, ACodeTypedShowsItsDescriptionOnLeaving) {
    auto texto = [&](const std::string& sql) { return Session().queryValue(sql).text(); };
    // The expected texts are read from the tables instead of being written here, so the test holds
    // when the demo descriptions change.
    const std::string dolar =
        texto("SELECT DESCRICAO FROM ZEVRA_FIN.INDICE WHERE CODIGO_INDICE = 2");
    const std::string cifra = texto("SELECT CIFRA FROM ZEVRA_FIN.INDICE WHERE CODIGO_INDICE = 2");
    const std::string local = texto(
        "SELECT DESCRICAO_LOCAL FROM ZEVRA_MAT.LOCAL_ENTREGA WHERE SEQUENCIAL_LOCAL_ENTREGA = "
        "(SELECT MAX(SEQUENCIAL_LOCAL_ENTREGA) FROM ZEVRA_MAT.LOCAL_ENTREGA)");
    // The same MAX as in the query for the description, so code and expected text come from one
    // row.
    const double sequencial =
        Session()
            .queryValue("SELECT MAX(SEQUENCIAL_LOCAL_ENTREGA) FROM ZEVRA_MAT.LOCAL_ENTREGA")
            .asReal();
    NoEditor(ProcessoComParticipantes(823, 1),
             {[&] {
                  // Enter, change, leave, in that order, as a user would. The dataset is a
                  // parameter because the participant's fields and the header's field belong to
                  // different rows.
                  auto sai = [&](ui::TWinControl& campo, data::TDataSet& linha,
                                 const std::string& nome, const data::Variant& valor) {
                      ui::FocusByUser(campo);
                      if (linha.State() == data::TDataSetState::dsBrowse)
                          linha.Edit();
                      linha.FieldByName(nome).SetValue(valor);
                      // The description is filled on leaving; setting the code alone is not what
                      // the assertions rely on.
                      editor->SetActiveControl(nullptr);
                  };
                  sai(De<ui::TWinControl>(1, "edtMoeda"), Fornecedor(1), "CODIGO_MOEDA", 2);
                  EXPECT_EQ(Fornecedor(1).FieldByName("DESCRICAO_MOEDA").AsString(), dolar);
                  EXPECT_EQ(Fornecedor(1).FieldByName("CIFRA_MOEDA").AsString(), cifra);
                  sai(De<ui::TWinControl>(1, "edtLocalEntrega"), Fornecedor(1),
                      "SEQUENCIAL_LOCAL_ENTREGA", sequencial);
                  EXPECT_EQ(Fornecedor(1).FieldByName("DESCRICAO_LOCAL").AsString(), local);
                  // Only what the row shows is tested, so the edit is dropped unsaved before the
                  // header is touched.
                  Fornecedor(1).Cancel();
                  // The header's field edits the list's own row, Q_Maintable, so the description
                  // is looked for there and not in a dataset of the participant.
                  sai(*editor->DBEdit3, *lista->Q_Maintable, "SEQUENCIAL_LOCAL_ENTREGA",
                      sequencial);
                  EXPECT_EQ(lista->Q_Maintable->FieldByName("DESCRICAO_LOCAL").AsString(), local);
                  lista->Q_Maintable->Cancel();
              },
              [&] { Sai(); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
