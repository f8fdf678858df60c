// A participant's terms in the quotation editor offscreen: the payment-condition rule, the
// save's refusals with their messages, the currency flag the saved currencies give, the
// lookups of the panel and of the process header, the orders that follow new delivery days
// (and a failure there that undoes the terms too), and a user without update rights.
#include <gtest/gtest.h>

#include <QTimer>
#include <string>
#include <tuple>

#include "editor_fixture.h"
#include "framework/pesquisa_global2.h"
#include "processos_fixture.h"
#include "rtl/exceptions.h"
#include "ui/db_edit.h"
#include "ui/db_grid.h"
#include "ui/input.h"
#include "ui/speed_button.h"

namespace {

using purchasing_test::IdCotacao;
using purchasing_test::IdParticipante;
using purchasing_test::kAno;
using ui::DialogKind;

// The quotation and participant ids come from this number through IdCotacao and IdParticipante, so
// the inserts, updates and reads below all address the same rows.
constexpr int kProcesso = 806;
// Stored as the process's description and given to NoEditor to open it; the two uses must agree.
constexpr const char* kDescricao = "Processo de teste 806";
constexpr const char* kFechado = "Farinha integral e amido para a linha de integrais";
constexpr const char* kEncerrada = "Não é possível alterar os dados, a cotação está encerrada!";

// Processo is called by each test and not from a SetUp, since a test chooses the second
// participant's currency, and the derived fixture works on a demo process instead. Edita changes
// the dataset; Gravado shows what reached the table.
class TermosFornecedorTest : public purchasing_test::EditorCotacaoTest {
  protected:
    // Material 102 requested 100 times, quoted at 200 by suppliers 1001 (in reais) and 1002
    // (in the given currency); conditions 9801 of no supplier with 5 % discount, 9802 without
    // discount and 9803 of supplier 1002 only.
    void Processo(int moedaSegundo = 1) {
        // The process comes first, as the request and the participants inserted next refer to it
        // and its quotation.
        purchasing_test::Processos(Session()).Processo(kProcesso, "D", 1, 1, kDescricao);
        // MAX + 1 gives the request a free number, and the unit comes from the material's own row,
        // so neither has to be known here. The year is bound once and used for both the request
        // and the process.
        Session().execute(
            "INSERT INTO ZEVRA_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, "
            "CODIGO_EMPRESA, DATA, CODIGO_MATERIAL, QUANTIDADE, CODIGO_UNIDADE_MEDIDA, APROVADO, "
            "ANO_PROCESSO, NUMERO_PROCESSO) SELECT :1, (SELECT MAX(NUMERO_SOLICITACAO) + 1 FROM "
            "ZEVRA_MAT.SOLICITACAO_COMPRA), 1, TRUNC(SYSDATE) - 2, 102, 100, "
            "CODIGO_UNIDADE_MEDIDA, 'S', :1, :2 FROM ZEVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = "
            "102",
            {kAno, kProcesso});
        // The order also gives the supplier: 1000 + 1 is 1001 and 1000 + 2 is 1002. The first
        // participant stays in currency 1, and only the second takes the parameter.
        for (int ordem : {1, 2}) {
            Session().execute(
                "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR (ID_COTACAO_COMPRA_FORNECEDOR, "
                "ID_COTACAO_COMPRA, CODIGO_FORNECEDOR, ORDEM, CODIGO_MOEDA, ENCERRADA, "
                "TIPO_FRETE, DESCONTO, TIPO_DESCONTO, VALOR_TOTAL) "
                "VALUES (:1, :2, :3, :4, :5, 0, 'C', 0, 'V', 200)",
                {IdParticipante(kProcesso, ordem), IdCotacao(kProcesso), 1000 + ordem, ordem,
                 ordem == 1 ? 1 : moedaSegundo});
            // 100 units at 2 make 200, the same as the participant's VALOR_TOTAL above. The
            // discounted totals in the tests start from this figure, so the two inserts must
            // agree.
            Session().execute(
                "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_MATERIAL (ID_COTACAO_COMPRA_FORNECEDOR, "
                "CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_COMPRA, "
                "VALOR_UNITARIO, VALOR_TOTAL) SELECT :1, 102, CODIGO_UNIDADE_MEDIDA, 100, 100, 2, "
                "200 FROM ZEVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = 102",
                {IdParticipante(kProcesso, ordem)});
        }
        // An empty db::Value stores a NULL supplier, which makes a condition open to any
        // participant: participant 1 takes 9801 and 9802 but is refused 9803.
        for (const auto& [id, descricao, desconto, fornecedor] :
             {std::tuple{9801, "28 DIAS COM DESCONTO", 5, db::Value()},
              std::tuple{9802, "35 DIAS", 0, db::Value()},
              std::tuple{9803, "ANTECIPADO 1002", 0, db::Value(1002)}})
            Session().execute(
                "INSERT INTO ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA (ID_CONDICAO_PAGAMENTO_COMPRA, "
                "DESCRICAO, DESCONTO, CODIGO_FORNECEDOR) VALUES (:1, :2, :3, :4)",
                {id, descricao, desconto, fornecedor});
    }
    data::TQuery& Fornecedor(int n) { return *editor->DadosFornecedor(n); }
    data::TField& Campo(int n, const std::string& campo) {
        return Fornecedor(n).FieldByName(campo);
    }
    // Several calls before a save share one edit, because Edit is called only when the row is in
    // browse.
    void Edita(int n, const std::string& campo, const data::Variant& valor) {
        if (Fornecedor(n).State() == data::TDataSetState::dsBrowse)
            Fornecedor(n).Edit();
        Campo(n, campo).SetValue(valor);
    }
    // The column name is joined into the SQL, as it cannot be bound. The result comes from the
    // table, so a value still pending in the dataset does not show.
    db::Value Gravado(int ordem, const std::string& coluna, int processo = kProcesso) {
        return Session().queryValue("SELECT " + coluna +
                                        " FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR WHERE "
                                        "ID_COTACAO_COMPRA_FORNECEDOR = :1",
                                    {IdParticipante(processo, ordem)});
    }
    // Leaving the payment condition as the user leaves its combo.
    void DeixaCondicao(int n, const data::Variant& condicao) {
        // The handlers are called directly instead of moving the focus, so an EAbort raised on
        // leaving comes straight back to the test, where EXPECT_THROW can catch it.
        auto& combo = De<ui::TWinControl>(n, "cmbPrazoPagamento");
        // Must run before the value changes: the rule tells a new condition from an untouched one
        // by what happens between entering and leaving.
        combo.OnEnter(&combo);
        Edita(n, "ID_CONDICAO_PAGAMENTO_COMPRA", condicao);
        combo.OnExit(&combo);
    }
    // Answers the shared lookup with the row whose column holds the text.
    void EscolheNaPesquisa(const std::string& coluna, const std::string& texto) {
        framework::Module().F_PesquisaGlobal2 =
            ui::CreateForm<framework::TF_PesquisaGlobal2>(nullptr);
        // Must be queued before the button is clicked, since the lambda runs only when the event
        // loop turns, which is while the lookup is open. By then this method has returned, so
        // column and text are captured by value.
        QTimer::singleShot(0, [this, coluna, texto] {
            framework::TF_PesquisaGlobal2& lookup = *framework::Module().F_PesquisaGlobal2;
            // A failed ASSERT leaves only the lambda, so RETURN is not pressed when the text is
            // not found.
            ASSERT_TRUE(lookup.Query->Locate(coluna, texto)) << texto;
            // RETURN on the grid takes the row that Locate has just made current.
            ui::PressKey(*lookup.DBGrid1, ui::VK_RETURN);
        });
    }
};

// The condition of another supplier is refused; a new one with a discount brings it as a
// percentage, leaving the field unchanged keeps a typed discount, and clearing it touches
// neither discount nor total. The grand total waits in the row for the save.
TEST_F(TermosFornecedorTest, ThePaymentConditionRule) {
    Processo();
    NoEditor(
        kDescricao,
        {[&] {
             dialogs.Expect(DialogKind::Error, "Prazo Pagamento não localizado para o Fornecedor!");
             // Participant 1 is supplier 1001, while 9803 belongs to 1002.
             EXPECT_THROW(DeixaCondicao(1, 9803), rtl::EAbort);
             EXPECT_TRUE(Campo(1, "DESCONTO").AsFloat() == 0);

             DeixaCondicao(1, 9801);
             EXPECT_EQ(Campo(1, "DESCRICAO_CONDICAO_PAGAMENTO").AsString(), "28 DIAS COM DESCONTO");
             EXPECT_EQ(Campo(1, "DESCONTO").AsFloat(), 5);
             EXPECT_EQ(Campo(1, "DESCRICAO_TIPO_DESCONTO").AsString(), "%");
             // 5 % of 200 is 10, leaving 190. The row shows it at once, while the table keeps 200
             // until the save.
             EXPECT_EQ(Campo(1, "VALOR_TOTAL").AsFloat(), 190);
             EXPECT_EQ(Gravado(1, "VALOR_TOTAL").asReal(), 200) << "saved with the terms";

             Edita(1, "DESCONTO", 3);
             // The same condition again: entering and leaving with 9801 must not bring back its 5
             // % over the typed 3.
             DeixaCondicao(1, 9801);
             EXPECT_EQ(Campo(1, "DESCONTO").AsFloat(), 3) << "the condition did not change";

             DeixaCondicao(1, data::Variant::Null());
             EXPECT_TRUE(Campo(1, "DESCRICAO_CONDICAO_PAGAMENTO").IsNull());
             EXPECT_EQ(Campo(1, "DESCONTO").AsFloat(), 3);
             // 200 less the typed 3 % is 194. It is worked from the undiscounted 200; taking 3 %
             // off the earlier 190 would give 184.30.
             EXPECT_EQ(Campo(1, "VALOR_TOTAL").AsFloat(), 194);

             // This condition has a discount of 0, which does not replace the typed 3: the table
             // ends with 9802, 3 and 194.
             DeixaCondicao(1, 9802);
             // Called with 0 instead of a participant's number, the save still takes in
             // participant 1's pending edit, as its return to browse shows.
             editor->AtualizaDadosFornecedor(0);
             EXPECT_EQ(Fornecedor(1).State(), data::TDataSetState::dsBrowse);
         },
         [&] { Sai(); }});
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Gravado(1, "ID_CONDICAO_PAGAMENTO_COMPRA").asInteger(), 9802);
    EXPECT_EQ(Gravado(1, "DESCONTO").asReal(), 3);
    // The participant was inserted with type V; the 5 % condition turned it into a percentage, and
    // the type stayed when that condition was cleared.
    EXPECT_EQ(Gravado(1, "TIPO_DESCONTO").text(), "P");
    EXPECT_EQ(Gravado(1, "VALOR_TOTAL").asReal(), 194);
}

// Closing with a validity date before today is refused and the participant stays open; a
// date of today or none closes it. A participant closed earlier keeps its state when its
// terms change after its validity passed.
TEST_F(TermosFornecedorTest, ClosingChecksTheValidityDate) {
    // The date is kept as days from today, and an empty optional stands for no date.
    struct Caso {
        const char* nome;
        std::optional<int> validadeEmDias;
        bool fecha;
    };
    const Caso casos[] = {{"yesterday", -1, false}, {"today", 0, true}, {"none", {}, true}};
    Processo();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Every round starts with the participants open and with the same delivery days and
        // condition, so only the date differs. TRUNC drops the time, so -1 is yesterday and 0
        // today; a NULL offset makes the whole sum NULL, which gives the case without a date.
        Session().execute(
            "UPDATE ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR SET ENCERRADA = 0, PRAZO_ENTREGA = 10, "
            "ID_CONDICAO_PAGAMENTO_COMPRA = 9802, DATA_VALIDADE = TRUNC(SYSDATE) + :1 "
            "WHERE ID_COTACAO_COMPRA = :2",
            {caso.validadeEmDias ? db::Value(*caso.validadeEmDias) : db::Value(),
             IdCotacao(kProcesso)});
        NoEditor(kDescricao, {[&] {
                                  if (!caso.fecha)
                                      dialogs.Expect(DialogKind::Error,
                                                     "A Data de Validade deve ser maior ou igual "
                                                     "a data atual! ");
                                  // The participant is closed through EncerrarCotacao here, not by
                                  // setting the flag in the row, and the refusal must reach the
                                  // caller from there too.
                                  if (caso.fecha)
                                      editor->EncerrarCotacao(1);
                                  else
                                      EXPECT_THROW(editor->EncerrarCotacao(1), rtl::EAbort);
                                  if (!caso.fecha) {
                                      // The refused row stays in edit with its flag back at 0, so
                                      // the user can correct the date and try again.
                                      EXPECT_EQ(Fornecedor(1).State(), data::TDataSetState::dsEdit);
                                      EXPECT_EQ(Campo(1, "ENCERRADA").AsInteger(), 0);
                                  }
                              },
                              [&] { Sai(); }});
        EXPECT_EQ(dialogs.Pending(), 0u);
        EXPECT_TRUE(errors.empty()) << errors.front();
        EXPECT_EQ(Gravado(1, "ENCERRADA").asInteger(), caso.fecha ? 1 : 0);
        // The next round changes the rows by SQL, so it must open a new list and editor instead of
        // going on with these.
        lista->Free();
        lista = nullptr;
    }

    // Set by SQL because closing through the editor would refuse a date three days past; the state
    // arises when time passes after a closing.
    Session().execute(
        "UPDATE ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR SET ENCERRADA = 1, "
        "DATA_VALIDADE = TRUNC(SYSDATE) - 3 WHERE ID_COTACAO_COMPRA_FORNECEDOR = :1",
        {IdParticipante(kProcesso, 1)});
    NoEditor(kDescricao, {[&] {
                              // Delivery days alone change, and no dialog is expected: the date is
                              // checked when a participant closes, not at every save of a closed
                              // one.
                              Edita(1, "PRAZO_ENTREGA", 30);
                              editor->AtualizaDadosFornecedor(1);
                          },
                          [&] { Sai(); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Gravado(1, "PRAZO_ENTREGA").asInteger(), 30);
    EXPECT_EQ(Gravado(1, "ENCERRADA").asInteger(), 1);
}

// The last participant in another currency switching to the common one makes the totals
// unconverted again; the currency lookup fills the description, an unknown code is refused.
TEST_F(TermosFornecedorTest, TheSavedCurrenciesDecideTheConversion) {
    // Only participant 2 is in currency 2, so its switch to currency 1 leaves every participant in
    // the same one.
    Processo(2);
    NoEditor(kDescricao,
             {[&] {
                  data::TDataSet& pivot = *editor->Q_Material;
                  // Only a value above 200 is asked for, so the test does not depend on the rate
                  // stored for currency 2.
                  EXPECT_GT(pivot.FieldByName("VALOR_TOTAL_CONVERTIDO_2").AsFloat(), 200);

                  dialogs.Expect(DialogKind::Error, "Moeda não localizada!");
                  Edita(2, "CODIGO_MOEDA", 77);
                  auto& edit = De<ui::TDBEdit>(2, "edtMoeda");
                  // Calling the handler directly lets the EAbort reach EXPECT_THROW. The row stays
                  // in edit with the unknown 77, which the lookup below then replaces.
                  EXPECT_THROW(edit.OnExit(&edit), rtl::EAbort);

                  // The answer has to be prepared before the click, which opens the lookup and
                  // waits for it.
                  EscolheNaPesquisa("Descrição", "Real");
                  De<ui::TSpeedButton>(2, "btnMoeda").Click();
                  EXPECT_EQ(Campo(2, "CODIGO_MOEDA").AsInteger(), 1);
                  EXPECT_EQ(Campo(2, "DESCRICAO_MOEDA").AsString(), "Real");
                  EXPECT_EQ(Campo(2, "CIFRA_MOEDA").AsString(), "R$");
                  editor->AtualizaDadosFornecedor(2);
                  // Checked after the save, since the saved currencies decide: with both
                  // participants in currency 1 the converted total is the plain 200 again.
                  EXPECT_EQ(pivot.FieldByName("VALOR_TOTAL_CONVERTIDO_2").AsFloat(), 200);
              },
              [&] { Sai(); }});
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Gravado(2, "CODIGO_MOEDA").asInteger(), 1);
}

// The process header's place: the lookup's choice and its description go into the list's row.
TEST_F(TermosFornecedorTest, TheHeaderDeliveryPlaceLookup) {
    Processo();
    NoEditor(kDescricao, {[&] {
                              EscolheNaPesquisa("Descrição", "Centro de distribuição Araucária");
                              editor->b_Local->Click();
                              data::TDataSet& linha = *lista->Q_Maintable;
                              EXPECT_EQ(linha.FieldByName("DESCRICAO_LOCAL").AsString(),
                                        "Centro de distribuição Araucária");
                              // The lookup must bring the code as well as the text; a description
                              // without its code would leave the process with no place to save.
                              EXPECT_FALSE(linha.FieldByName("SEQUENCIAL_LOCAL_ENTREGA").IsNull());
                              // The choice was made in the list's row, so it is dropped there
                              // before the editor is left.
                              linha.Cancel();
                          },
                          [&] { Sai(); }});
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Without update rights a participant's change is never saved, not even on closing.
TEST_F(TermosFornecedorTest, WithoutUpdateRightsNothingIsSaved) {
    Processo();
    // The process is inserted before the connection passes to CARLA, so setting it up does not
    // depend on her rights.
    Connect("CARLA", 1);
    NoEditor(kDescricao, {[&] {
                              Edita(1, "PRAZO_ENTREGA", 12);
                              editor->AtualizaDadosFornecedor(0);
                              // The save returns without exception or dialog, so the row still in
                              // edit is the sign that nothing was posted.
                              EXPECT_EQ(Fornecedor(1).State(), data::TDataSetState::dsEdit);
                          },
                          [&] { Sai(); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Processo inserts no delivery days, so NULL means that the 12 was not written, even after the
    // editor has closed.
    EXPECT_TRUE(Gravado(1, "PRAZO_ENTREGA").isNull());
}

// The demo process closed into orders: its winner's new delivery days reach its order for a
// user who may extend them; any other change is refused, and so is every change for a user
// without that right.
class TermosComOrdensTest : public TermosFornecedorTest {
  protected:
    void SetUp() override {
        TermosFornecedorTest::SetUp();
        // An order and a participant are paired by process and supplier, so each row found is a
        // participant that won an order. The lowest order number comes first, and SetUp uses that
        // row.
        const auto linha = Session().query(
            "SELECT CF.ORDEM, O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA "
            "FROM ZEVRA_MAT.PROCESSO_COMPRA P "
            "JOIN ZEVRA_MAT.ORDEM_COMPRA O ON O.ANO_PROCESSO = P.ANO_PROCESSO "
            "AND O.NUMERO_PROCESSO = P.NUMERO_PROCESSO "
            "JOIN ZEVRA_MAT.COTACAO_COMPRA C ON C.ANO_PROCESSO = P.ANO_PROCESSO "
            "AND C.NUMERO_PROCESSO = P.NUMERO_PROCESSO "
            "JOIN ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF ON CF.ID_COTACAO_COMPRA = "
            "C.ID_COTACAO_COMPRA AND CF.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR "
            "WHERE P.DESCRICAO = :1 ORDER BY O.NUMERO_ORDEM_COMPRA",
            {kFechado});
        // Stops before linha[0] is read when the demo process has no order; after a fatal failure
        // in SetUp, GoogleTest does not run the test body.
        ASSERT_FALSE(linha.empty());
        vencedor = static_cast<int>(linha[0][0].asInteger());
        anoOrdem = linha[0][1];
        numeroOrdem = linha[0][2];
    }
    db::Value Ordem(const std::string& coluna) {
        return Session().queryValue("SELECT " + coluna +
                                        " FROM ZEVRA_MAT.ORDEM_COMPRA WHERE "
                                        "ANO_ORDEM_COMPRA = :1 AND NUMERO_ORDEM_COMPRA = :2",
                                    {anoOrdem, numeroOrdem});
    }
    // The demo process is known only by its description, so the participant is reached through its
    // quotation and its ORDEM, not through an id built from kProcesso.
    db::Value GravadoNoFechado(const std::string& coluna) {
        return Session().queryValue(
            "SELECT CF." + coluna +
                " FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF, ZEVRA_MAT.COTACAO_COMPRA C, "
                "ZEVRA_MAT.PROCESSO_COMPRA P WHERE CF.ID_COTACAO_COMPRA = C.ID_COTACAO_COMPRA "
                "AND C.ANO_PROCESSO = P.ANO_PROCESSO AND C.NUMERO_PROCESSO = P.NUMERO_PROCESSO "
                "AND P.DESCRICAO = :1 AND CF.ORDEM = :2",
            {kFechado, vencedor});
    }
    // Gives NULL and the empty text the same form, so an observation that was never filled in can
    // be compared before and after.
    static std::string Texto(const db::Value& valor) {
        return valor.isNull() ? std::string() : valor.text();
    }
    int vencedor = 0;
    db::Value anoOrdem;
    db::Value numeroOrdem;
};

TEST_F(TermosComOrdensTest, NewDeliveryDaysReachTheOrdersOtherChangesAreRefused) {
    const db::Value observacao = GravadoNoFechado("OBSERVACAO_FORNECEDOR");
    // Counted before the change, because the save that moves the orders also rewrites the
    // instalments, and their number must come out the same.
    const double parcelas = Session()
                                .queryValue(
                                    "SELECT COUNT(*) FROM ZEVRA_MAT.PAGAMENTO_COMPRA P, "
                                    "ZEVRA_MAT.PROCESSO_COMPRA C WHERE P.ANO_PROCESSO = "
                                    "C.ANO_PROCESSO AND P.NUMERO_PROCESSO = "
                                    "C.NUMERO_PROCESSO AND C.DESCRICAO = :1",
                                    {kFechado})
                                .asReal();
    NoEditor(kFechado, {[&] {
                            const int n = vencedor;
                            Edita(n, "PRAZO_ENTREGA", 41);
                            TakeTrace();
                            // Delivery days alone pass the winners' guard. No dialog is expected,
                            // and the order has the 41 days as soon as the call returns.
                            editor->AtualizaDadosFornecedor(n);
                            EXPECT_EQ(Ordem("PRAZO_ENTREGA").asInteger(), 41);

                            dialogs.Expect(DialogKind::Information, kEncerrada);
                            Edita(n, "PRAZO_ENTREGA", 42);
                            // One change outside the right is enough to refuse the whole row: the
                            // 42 days pending beside the observation are not saved either.
                            Edita(n, "OBSERVACAO_FORNECEDOR", "ENTREGA PARCIAL");
                            EXPECT_THROW(editor->AtualizaDadosFornecedor(n), rtl::EAbort);
                            EXPECT_EQ(Fornecedor(n).State(), data::TDataSetState::dsEdit);
                            Fornecedor(n).Cancel();

                            // Takes the right away in the open editor, so the same kind of change
                            // that passed with 41 days is now refused.
                            editor->v_permiteAlterar = 0;
                            dialogs.Expect(DialogKind::Information, kEncerrada);
                            Edita(n, "PRAZO_ENTREGA", 43);
                            EXPECT_THROW(editor->AtualizaDadosFornecedor(n), rtl::EAbort);
                            Fornecedor(n).Cancel();
                        },
                        [&] { Sai(); }});
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_TRUE(errors.empty()) << errors.front();
    // 41 is the one accepted save; 42 was refused for the observation beside it and 43 for the
    // missing right.
    EXPECT_EQ(GravadoNoFechado("PRAZO_ENTREGA").asInteger(), 41);
    EXPECT_EQ(Texto(GravadoNoFechado("OBSERVACAO_FORNECEDOR")), Texto(observacao));
    EXPECT_EQ(Ordem("PRAZO_ENTREGA").asInteger(), 41);
    EXPECT_EQ(Session()
                  .queryValue("SELECT COUNT(*) FROM ZEVRA_MAT.PAGAMENTO_COMPRA P, "
                              "ZEVRA_MAT.PROCESSO_COMPRA C WHERE P.ANO_PROCESSO = "
                              "C.ANO_PROCESSO AND P.NUMERO_PROCESSO = C.NUMERO_PROCESSO AND "
                              "C.DESCRICAO = :1",
                              {kFechado})
                  .asReal(),
              parcelas)
        << "the instalments are written anew";
}

// The orders cannot take a participant without payment condition: the routine's refusal
// undoes the participant's own change as well, and the row stays in edit for another try.
// An observation alone (once the winners are gone) leaves the orders alone.
TEST_F(TermosComOrdensTest, AFailureInTheOrdersUndoesTheTermsAndAnObservationLeavesThem) {
    // The three values are read before the failing save, which must leave participant and order
    // exactly as they stand here.
    const db::Value condicao = GravadoNoFechado("ID_CONDICAO_PAGAMENTO_COMPRA");
    const db::Value dias = GravadoNoFechado("PRAZO_ENTREGA");
    const db::Value prazo = Ordem("PRAZO_ENTREGA");
    NoEditor(kFechado,
             {[&] {
                  const int n = vencedor;
                  Edita(n, "PRAZO_ENTREGA", 44);
                  // Both changes are allowed by the winners' guard, so the save goes on to the
                  // orders and the refusal comes from there, after the participant's terms were
                  // sent.
                  Edita(n, "ID_CONDICAO_PAGAMENTO_COMPRA", data::Variant::Null());
                  EXPECT_ANY_THROW(editor->AtualizaDadosFornecedor(n));
                  EXPECT_EQ(Fornecedor(n).State(), data::TDataSetState::dsEdit);
                  // The table shows the old days while the row in edit still holds 44: the terms
                  // and the orders are undone together.
                  EXPECT_EQ(GravadoNoFechado("PRAZO_ENTREGA").asInteger(), dias.asInteger());
                  EXPECT_EQ(GravadoNoFechado("ID_CONDICAO_PAGAMENTO_COMPRA").asInteger(),
                            condicao.asInteger());
                  EXPECT_EQ(Ordem("PRAZO_ENTREGA").asInteger(), prazo.asInteger());
                  Fornecedor(n).Cancel();
                  // Cancel ends the edit, and CancelUpdates clears what the failed save left in
                  // the cache; otherwise the 44 days could go along with the next save.
                  Fornecedor(n).CancelUpdates();

                  // With the participant's winning items cleared, the guard no longer applies, so
                  // the observation refused in the test above can be saved.
                  Session().execute(
                      "UPDATE ZEVRA_MAT.COTACAO_COMPRA_MATERIAL SET VENCEDOR = 0 "
                      "WHERE ID_COTACAO_COMPRA_FORNECEDOR = :1",
                      {Campo(n, "ID_COTACAO_COMPRA_FORNECEDOR").AsFloat()});
                  Edita(n, "OBSERVACAO_FORNECEDOR", "ENTREGA PARCIAL");
                  // Takes away the commands traced so far, so the loop below looks only at those
                  // of the next save.
                  TakeTrace();
                  editor->AtualizaDadosFornecedor(n);
                  // The order routine would show up by name in the trace. Looking for the call
                  // itself catches a run that happens to leave the order's values unchanged.
                  for (const std::string& comando : TakeTrace())
                      EXPECT_EQ(comando.find("ALTERAR_ORDEM_COMPRA"), std::string::npos) << comando;
              },
              [&] { Sai(); }});
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(GravadoNoFechado("OBSERVACAO_FORNECEDOR").text(), "ENTREGA PARCIAL");
    // Still the figure read at the start, after both the undone 44 days and the saved observation.
    EXPECT_EQ(Ordem("PRAZO_ENTREGA").asInteger(), prazo.asInteger());
}

}  // namespace
