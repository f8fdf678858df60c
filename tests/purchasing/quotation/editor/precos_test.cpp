// The quotation editor's prices offscreen, on processes of the test's own: a typed price with
// its totals written back, a contract's price kept until its validity passes, a quantity other
// than the requested one and its justification, the requested quantity clearing it, the tax
// kind and unit that abandon a post, no row past the last, the totals and the process row after
// a removal; and the winner roads with their dialogs, one winner changed (or not, or already
// cancelled by another buyer) and several winners with their quantities.
#include <gtest/gtest.h>

#include <QTimer>

#include <string>
#include <tuple>

#include "editor_fixture.h"
#include "framework/module_context.h"
#include "framework/pesquisa_global2.h"
#include "processos_fixture.h"
#include "purchasing/quotation/cotacao_compra_detalhe_justificativa.h"
#include "purchasing/quotation/cotacao_compra_detalhe_solicitacao.h"
#include "purchasing/quotation/cotacao_compra_detalhe_vencedores.h"
#include "purchasing/quotation/cotacao_compra_detalhe_vencedores_justificativa.h"
#include "quando_modal.h"
#include "rtl/exceptions.h"
#include "ui/button.h"
#include "ui/input.h"
#include "ui/memo.h"
#include "ui/speed_button.h"

namespace {

using purchasing::TF_CotacaoCompraDetalheJustificativa;
using purchasing::TF_CotacaoCompraDetalheVencedores;
using purchasing::TF_CotacaoCompraDetalheVencedoresJustificativa;
using purchasing_test::IdCotacao;
using purchasing_test::IdParticipante;
using purchasing_test::kAno;
using purchasing_test::QuandoModal;

// Number shared by the inserts, IdCotacao and IdParticipante. These must agree, since the rows are
// linked through the ids derived from it.
constexpr int kProcesso = 803;
// Description given to the inserted process and used by NoEditor to find it in the list, so both
// sides must use this same text.
constexpr const char* kDescricao = "Processo de teste 803";
// Question expected when the removed request belongs to a batch. A request outside a batch gets
// the shorter question seen in the removal test.
constexpr const char* kRemoveLote =
    "Itens de Solicitações originados de Lote são agrupados e não poderão ser excluídos "
    "individualmente. Ao confirmar, todos os itens relacionadas ao Lote serão excluídos! "
    "Deseja continuar?";

// Whether a transaction was open each time the session received a call of the routine.
class ChamadasDaRotina {
  public:
    // Registers an observer that looks for the routine's name anywhere in the SQL text, so the
    // surrounding PL/SQL block does not matter. The lambda takes a copy of the name but keeps
    // this, so the object must stay where it is while registered.
    ChamadasDaRotina(db::Session& session, std::string rotina)
        : session_(session), id_(session.addTraceObserver([this, rotina](const db::TraceEvent& e) {
              if (e.sql.find(rotina) != std::string::npos)
                  emTransacao.push_back(session_.inTransaction());
          })) {}
    // Unregisters before the members are destroyed. Otherwise the session would later call a
    // lambda that writes to a vector no longer there.
    ~ChamadasDaRotina() { session_.removeTraceObserver(id_); }
    // One entry per matching call, in order, so comparing with {true} checks both that there was
    // one call and that a transaction was open. It is declared before id_ and therefore exists
    // before the observer is registered.
    std::vector<bool> emTransacao;

  private:
    // A reference, so the session must outlive the observer. It is initialised before id_, whose
    // initialiser calls it.
    db::Session& session_;
    int id_;
};

// Builds a small process directly in the tables, drives it through the editor, and reads results
// from two sides: Pivot for what the editor holds, Item and TotalFornecedor for what reached the
// database.
class CotacaoCompraDetalhePrecosTest : public purchasing_test::EditorCotacaoTest {
  protected:
    // One material (102) requested 100 times, quoted by `participantes` suppliers (1001, ...)
    // at 2 each; the first one's price comes from a contract valid for `validadeContrato` days.
    void Processo(int participantes, bool encerrados, int validadeContrato) {
        purchasing_test::Processos(Session()).Processo(kProcesso, "D", 1, 1, kDescricao);
        // The request takes the next free number and the material's own unit. The year is bound
        // once and used twice, as :1, for the request and for its process.
        Session().execute(
            "INSERT INTO ZEVRA_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, "
            "CODIGO_EMPRESA, DATA, CODIGO_MATERIAL, QUANTIDADE, CODIGO_UNIDADE_MEDIDA, APROVADO, "
            "ANO_PROCESSO, NUMERO_PROCESSO) SELECT :1, (SELECT MAX(NUMERO_SOLICITACAO) + 1 FROM "
            "ZEVRA_MAT.SOLICITACAO_COMPRA), 1, TRUNC(SYSDATE) - 2, 102, 100, "
            "CODIGO_UNIDADE_MEDIDA, "
            "'S', :1, :2 FROM ZEVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = 102",
            {kAno, kProcesso});
        // The validity is counted from today: 10 is in force, 0 ends today and -10 ended ten days
        // ago. The start lies 30 days back, so it precedes the end in these cases.
        Session().execute(
            "INSERT INTO ZEVRA_MAT.CONTRATO_FORNECEDOR (ID_CONTRATO_FORNECEDOR, CODIGO_FORNECEDOR, "
            "CODIGO_EMPRESA, NUMERO_CONTRATO, DATA_INICIO, DATA_VALIDADE) VALUES (9901, 1001, 1, "
            "'CT-9901', TRUNC(SYSDATE) - 30, TRUNC(SYSDATE) + :1)",
            {validadeContrato});
        Session().execute(
            "INSERT INTO ZEVRA_MAT.CONTRATO_FORNECEDOR_ITEM (ID_CONTRATO_FORNECEDOR_ITEM, "
            "ID_CONTRATO_FORNECEDOR, CODIGO_MATERIAL, VALOR_UNITARIO) VALUES (9901, 9901, 102, 2)");
        // The order number yields both ids: participant 2 is supplier 1002 and its row id comes
        // from IdParticipante(kProcesso, 2).
        for (int ordem = 1; ordem <= participantes; ++ordem) {
            Session().execute(
                "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR (ID_COTACAO_COMPRA_FORNECEDOR, "
                "ID_COTACAO_COMPRA, CODIGO_FORNECEDOR, ORDEM, CODIGO_MOEDA, ENCERRADA) "
                "VALUES (:1, :2, :3, :4, 1, :5)",
                {IdParticipante(kProcesso, ordem), IdCotacao(kProcesso), 1000 + ordem, ordem,
                 encerrados ? 1 : 0});
            // 100 units at 2 make the total of 200. Only the first participant is linked to the
            // contract item, the others get null. When the bids are closed the first is also the
            // winner.
            Session().execute(
                "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_MATERIAL (ID_COTACAO_COMPRA_FORNECEDOR, "
                "CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_COMPRA, "
                "VALOR_UNITARIO, VALOR_TOTAL, ID_CONTRATO_FORNECEDOR_ITEM, VENCEDOR) "
                "SELECT :1, 102, CODIGO_UNIDADE_MEDIDA, 100, 100, 2, 200, :2, :3 "
                "FROM ZEVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = 102",
                {IdParticipante(kProcesso, ordem), ordem == 1 ? db::Value(9901) : db::Value(),
                 encerrados && ordem == 1 ? 1 : 0});
        }
    }

    // Reads one column of the participant's item from the database. The column name is joined into
    // the statement, because a bind variable can carry a value but not a name.
    db::Value Item(int ordem, const std::string& coluna) {
        return Session().queryValue(
            "SELECT " + coluna +
                " FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL WHERE "
                "ID_COTACAO_COMPRA_FORNECEDOR = :1 AND CODIGO_MATERIAL = 102",
            {IdParticipante(kProcesso, ordem)});
    }
    // The stored total of the whole bid, freight included, as opposed to the item total read
    // through Item.
    double TotalFornecedor(int ordem) {
        return Session()
            .queryValue(
                "SELECT VALOR_TOTAL FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR WHERE "
                "ID_COTACAO_COMPRA_FORNECEDOR = :1",
                {IdParticipante(kProcesso, ordem)})
            .asReal();
    }
    // A field of the current row of the editor's item query. Fields of one participant end in its
    // number, such as VALOR_TOTAL_2, while common ones such as MENOR_VALOR do not. It needs the
    // editor open.
    data::TField& Pivot(const std::string& campo) { return editor->Q_Material->FieldByName(campo); }
    std::string NomeMaterial() { return Pivot("NOME_MATERIAL").AsString(); }
    std::string UltimaAuditoria() {
        const auto linhas = Session().query(
            "SELECT OBSERVACAO FROM ZEVRA.LOG_ZEVRA WHERE FORM LIKE 'F_CotacaoCompraDetalhe%'");
        // Empty when nothing was logged, which is how the winner test shows that answering No
        // leaves no audit entry.
        return linhas.empty() ? "" : linhas.back()[0].text();
    }
};

// The first bid stays at 100 x 2 = 200 and the second falls to 100 x 1.5 = 150, so the lowest
// value changes hands and the percentage of the first has to follow.
TEST_F(CotacaoCompraDetalhePrecosTest, APriceTypedIsWrittenBackWithTheTotals) {
    Processo(2, false, 10);
    // Gives the second bid a freight of 15 before the editor reads it, so that the stored total
    // can be told apart from the item total.
    Session().execute(
        "UPDATE ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR SET VALOR_FRETE = 15, TIPO_FRETE = 'F' "
        "WHERE ID_COTACAO_COMPRA_FORNECEDOR = :1",
        {IdParticipante(kProcesso, 2)});
    NoEditor(kDescricao, {[&] {
                              // The text uses a decimal comma, as a user would type it. The first
                              // two arguments are the participant and the row, counted from 0.
                              ASSERT_TRUE(Digita(2, 0, "VALOR_UNITARIO", "1,5"));
                              editor->AtualizaDadosMateriais();
                              EXPECT_EQ(Pivot("VALOR_TOTAL_2").AsFloat(), 150);
                              EXPECT_EQ(Pivot("MENOR_VALOR").AsFloat(), 150);
                              // The first bid is 200 against a lowest of 150: (200 - 150) / 150
                              // gives 33.33 percent. MENOR_VALOR therefore compares line totals
                              // and not unit prices.
                              EXPECT_DOUBLE_EQ(Pivot("PERCENTUAL_MENOR_VALOR_1").AsFloat(),
                                               100.0 / 3);
                              // Moving past the last item makes no row.
                              editor->Q_Material->Append();
                              EXPECT_EQ(editor->Q_Material->RecordCount(), 1);
                              // Back in browse, not in insert: the Append above was undone and
                              // left no blank row pending.
                              EXPECT_EQ(editor->Q_Material->State(), data::TDataSetState::dsBrowse);
                          },
                          [&] { Sai(); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Read after the editor has closed, so these values come from the tables and not from the open
    // query.
    EXPECT_EQ(Item(2, "VALOR_UNITARIO").asReal(), 1.5);
    EXPECT_EQ(Item(2, "VALOR_TOTAL").asReal(), 150);
    // 150 for the item plus 15 of freight.
    EXPECT_EQ(TotalFornecedor(2), 165);
}

// The same price is typed twice, first with the contract in force and then with it expired, so
// that the difference in outcome comes from the date alone.
TEST_F(CotacaoCompraDetalhePrecosTest, AContractPriceStaysUntilItsValidityPasses) {
    // A validity of 0 makes the contract end today, the last day on which its price is still
    // protected.
    Processo(2, false, 0);
    const std::string recusa =
        "Não é possível alterar o valor do item, pois o mesmo é de origem de um contrato!";
    NoEditor(kDescricao,
             {[&] {
                  ASSERT_TRUE(Digita(1, 0, "VALOR_UNITARIO", "3"));
                  // The message must be announced before the post that raises it. The refusal does
                  // not throw: the call returns and the row is back at 2 and 200.
                  dialogs.Expect(ui::DialogKind::Error, recusa);
                  editor->AtualizaDadosMateriais();
                  EXPECT_EQ(Pivot("VALOR_UNITARIO_1").AsFloat(), 2);
                  EXPECT_EQ(Pivot("VALOR_TOTAL_1").AsFloat(), 200);
                  // Moves the end to yesterday while the editor stays open. The next post accepts
                  // the price, so the validity is looked up at posting and not remembered from the
                  // opening.
                  Session().execute(
                      "UPDATE ZEVRA_MAT.CONTRATO_FORNECEDOR SET DATA_INICIO = TRUNC(SYSDATE) - 30, "
                      "DATA_VALIDADE = TRUNC(SYSDATE) - 1 WHERE ID_CONTRATO_FORNECEDOR = 9901");
                  ASSERT_TRUE(Digita(1, 0, "VALOR_UNITARIO", "3"));
                  editor->AtualizaDadosMateriais();
              },
              [&] { Sai(); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Zero pending means the announced refusal was really shown, and the second post needed no
    // announcement.
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(Item(1, "VALOR_UNITARIO").asReal(), 3);
    // 100 units at the accepted price of 3.
    EXPECT_EQ(Item(1, "VALOR_TOTAL").asReal(), 300);
}

// Three quantities are typed in turn: 80 with a justification, 70 with the dialog cancelled, and
// the requested 100. Each starts from what the one before it left behind.
TEST_F(CotacaoCompraDetalhePrecosTest,
       AnotherQuantityNeedsAJustificationAndTheRequestedOneClearsIt) {
    Processo(2, false, 10);
    // The blanks around the text do not count towards the minimum but are stored with it, as the
    // comparison with the column further down shows.
    const std::string justificativa = "  Só 80 unidades.  ";  // 15 characters within the blanks
    NoEditor(
        kDescricao,
        {[&] {
             // Built inside the step because NomeMaterial() reads the open query.
             const std::string pergunta =
                 "Deseja realmente informar uma quantidade diferente da solicitada do material " +
                 NomeMaterial() + " ?";
             // Registered before the quantity is posted, since the post opens the dialog and waits
             // for it.
             QuandoModal<TF_CotacaoCompraDetalheJustificativa>(
                 *editor, [&](TF_CotacaoCompraDetalheJustificativa& janela) {
                     EXPECT_EQ(janela.Label1->Caption(),
                               "Digite a justificativa para informar quantidade diferente da "
                               "solicitada");
                     // Without its outer blanks this text has 14 characters, one too few. With
                     // them it would have 16 and pass, so the minimum is measured on the trimmed
                     // text.
                     janela.Memo1->SetText(" Só 80 unidades ");
                     // The order is that of the dialog: the question comes first and the length is
                     // checked only after Yes. The second attempt therefore needs its own answer
                     // to the question.
                     dialogs.Expect(ui::DialogKind::Confirmation, pergunta, ui::mrYes);
                     dialogs.Expect(ui::DialogKind::Error,
                                    "A justificativa deve ter no mínimo 15 caracteres");
                     janela.B_OK->Click();
                     // A refused text leaves the dialog open, so the user can correct it. The
                     // second OK closes it.
                     EXPECT_TRUE(janela.Modal());
                     janela.Memo1->SetText(justificativa);
                     dialogs.Expect(ui::DialogKind::Confirmation, pergunta, ui::mrYes);
                     janela.B_OK->Click();
                 });
             ASSERT_TRUE(Digita(2, 0, "QUANTIDADE_COMPRA", "80"));
             editor->AtualizaDadosMateriais();
             // 1 reports that the dialog was completed. The cancelled attempt below leaves 0.
             EXPECT_EQ(editor->v_informouJustificativa, 1);
             // 80 units at 2. The total follows the quantity offered and not the 100 requested.
             EXPECT_EQ(Pivot("VALOR_TOTAL_2").AsFloat(), 160);
             EXPECT_EQ(Item(2, "JUSTIFICATIVA_QUANTIDADE").text(), justificativa);
             EXPECT_EQ(Item(2, "USUARIO_JUSTIFICATIVA_QTD").text(), "ANA");
             EXPECT_FALSE(Item(2, "DATA_JUSTIFICATIVA_QTD").isNull());

             // Leaving the dialog without a justification puts the old quantity back.
             QuandoModal<TF_CotacaoCompraDetalheJustificativa>(
                 *editor,
                 [](TF_CotacaoCompraDetalheJustificativa& janela) { janela.B_Cancela->Click(); });
             // The quantity goes back to 80, the last one stored, and not to the requested 100.
             ASSERT_TRUE(Digita(2, 0, "QUANTIDADE_COMPRA", "70"));
             editor->AtualizaDadosMateriais();
             EXPECT_EQ(editor->v_informouJustificativa, 0);
             EXPECT_EQ(Pivot("QUANTIDADE_COMPRA_2").AsFloat(), 80);

             // This equals the requested quantity, so no dialog is prepared: the post goes through
             // without a question and removes the justification given for 80.
             ASSERT_TRUE(Digita(2, 0, "QUANTIDADE_COMPRA", "100"));
             editor->AtualizaDadosMateriais();
         },
         [&] { Sai(); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(dialogs.Pending(), 0u);
    // The text and its user become null in the table, not empty strings typed over the old ones.
    EXPECT_EQ(Item(2, "QUANTIDADE_COMPRA").asReal(), 100);
    EXPECT_TRUE(Item(2, "JUSTIFICATIVA_QUANTIDADE").isNull());
    EXPECT_TRUE(Item(2, "USUARIO_JUSTIFICATIVA_QTD").isNull());
}

// An invalid field stops the post with EAbort and leaves the row in edit with what was typed. This
// differs from the contract price, where the value is put back and the call returns normally.
TEST_F(CotacaoCompraDetalhePrecosTest, ATaxKindOrUnitItDoesNotKnowAbandonsThePost) {
    Processo(1, false, 10);
    NoEditor(kDescricao,
             {[&] {
                  struct Caso {
                      const char* campo;
                      const char* valor;
                      std::string mensagem;
                  };
                  const Caso casos[] = {
                      {"TIPO_IMPOSTO_1", "P",
                       "Tipo imposto inválido. Os valores permitidos são \"%\" e \"$\" !"},
                      {"UNIDADE_COMPRA_1", "T",
                       "A unidade de medida informada não está cadastrada para o material "
                       "102!\rPor favor informe uma unidade válida ou cadastre-a no Cadastro de "
                       "Materiais, aba Compras , grupo Conversão de Unidades!"},
                  };
                  // A valid price of 7 is typed along with the bad value, to show that nothing of
                  // the row is stored when one field is refused.
                  for (const Caso& caso : casos) {
                      ASSERT_TRUE(Digita(1, 0, "VALOR_UNITARIO", "7"));
                      // Kept so that the field can be restored at the end of the pass. Otherwise
                      // the bad tax kind would still be there when the unit is tried, and the
                      // wrong message would appear.
                      const std::string antes = Pivot(caso.campo).AsString();
                      Pivot(caso.campo).SetAsString(caso.valor);
                      dialogs.Expect(ui::DialogKind::Error, caso.mensagem);
                      EXPECT_THROW(editor->AtualizaDadosMateriais(), rtl::EAbort);
                      // The row is still in edit and the price still reads 7, so the user loses no
                      // typing and can correct the one field.
                      EXPECT_EQ(editor->Q_Material->State(), data::TDataSetState::dsEdit);
                      EXPECT_EQ(Pivot("VALOR_UNITARIO_1").AsFloat(), 7);
                      Pivot(caso.campo).SetAsString(antes);
                  }
                  // Drops the pending 7 before leaving. Without it the row would still be in edit
                  // when Sai() runs.
                  editor->Q_Material->Cancel();
              },
              [&] { Sai(); }});
    EXPECT_EQ(dialogs.Pending(), 0u);
    // The table still has the initial price, so neither of the two abandoned posts wrote a part of
    // the row.
    EXPECT_EQ(Item(1, "VALOR_UNITARIO").asReal(), 2);
}

// After a removal the grand totals follow the items left and the list's row is read again,
// located on the process and in edit.
TEST_F(CotacaoCompraDetalhePrecosTest, ARemovalRecomputesTheTotalsAndReadsTheProcessAgain) {
    Processo(2, false, 10);
    NoEditor(kDescricao, {[&] {
                              // The process has a single request outside any batch, so the plain
                              // question is expected and no choice of request is prepared.
                              dialogs.Expect(ui::DialogKind::Confirmation,
                                             "Deseja excluir a solicitação?", ui::mrYes);
                              editor->b_ExcluiSolicitacao->Click();
                              // The only request is gone, and with it the only item row.
                              EXPECT_TRUE(editor->Q_Material->IsEmpty());
                              EXPECT_EQ(lista->Q_Maintable->State(), data::TDataSetState::dsEdit);
                              EXPECT_EQ(lista->Q_Maintable->FieldByName("DESCRICAO").AsString(),
                                        kDescricao);
                          },
                          [&] { Sai(); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Both bids had one item each, so their stored totals drop to 0 and do not keep the old 200.
    for (int ordem : {1, 2})
        EXPECT_EQ(TotalFornecedor(ordem), 0) << ordem;
}

// Requests of 100 and, in a batch, 50: the first bid open at 150 x 10.00, the second closed at
// 150 x 8.50. The batch leaves: the open bid offers 100 again with its totals, the closed one
// keeps its 150, and once both are closed the open bid's 1,000.00 wins.
TEST_F(CotacaoCompraDetalhePrecosTest, RemovingOneOfTwoRequestGroupsRepostsTheOpenBids) {
    // The contract ended ten days ago, and the update below also unlinks the items from it, so the
    // prices used here do not depend on a contract.
    Processo(2, false, -10);
    // The batch must exist before the request that refers to it by its id, 99001.
    Session().execute(
        "INSERT INTO ZEVRA_MAT.SOLICITACAO_LOTE (ID_SOLICITACAO_LOTE, CODIGO_EMPRESA, DESCRICAO, "
        "DATA_SOLICITACAO, DATA_FECHAMENTO, USUARIO_FECHAMENTO) VALUES (99001, 1, 'Lote de "
        "teste', TRUNC(SYSDATE) - 3, TRUNC(SYSDATE) - 2, 'ANA')");
    // Copies the request made by Processo under the next number, with 50 units and the batch id.
    // The process now has two groups for the same material: 100 alone and 50 in the batch.
    Session().execute(
        "INSERT INTO ZEVRA_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, "
        "CODIGO_EMPRESA, DATA, CODIGO_MATERIAL, QUANTIDADE, CODIGO_UNIDADE_MEDIDA, APROVADO, "
        "ANO_PROCESSO, NUMERO_PROCESSO, ID_SOLICITACAO_LOTE) SELECT ANO_SOLICITACAO, "
        "NUMERO_SOLICITACAO + 1, CODIGO_EMPRESA, DATA, CODIGO_MATERIAL, 50, "
        "CODIGO_UNIDADE_MEDIDA, 'S', ANO_PROCESSO, NUMERO_PROCESSO, 99001 "
        "FROM ZEVRA_MAT.SOLICITACAO_COMPRA WHERE ANO_PROCESSO = :1 AND NUMERO_PROCESSO = :2",
        {kAno, kProcesso});
    // Participant, unit price and whether the bid is closed. The totals come to 150 x 10 = 1500
    // and 150 x 8.5 = 1275, so before the removal the closed bid is the cheaper one.
    for (auto [ordem, preco, encerrada] : {std::tuple{1, 10.0, 0}, std::tuple{2, 8.5, 1}}) {
        Session().execute(
            "UPDATE ZEVRA_MAT.COTACAO_COMPRA_MATERIAL SET QUANTIDADE = 150, "
            "QUANTIDADE_COMPRA = 150, VALOR_UNITARIO = :1, VALOR_TOTAL = 150 * :1, "
            "ID_CONTRATO_FORNECEDOR_ITEM = NULL WHERE ID_COTACAO_COMPRA_FORNECEDOR = :2",
            {preco, IdParticipante(kProcesso, ordem)});
        // Keeps the bid's total equal to that of its single item and fills in payment condition
        // and delivery term. The price is :2 here, since :1 is the closed flag.
        Session().execute(
            "UPDATE ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR SET ENCERRADA = :1, VALOR_TOTAL = "
            "150 * :2, ID_CONDICAO_PAGAMENTO_COMPRA = 1, PRAZO_ENTREGA = 5 "
            "WHERE ID_COTACAO_COMPRA_FORNECEDOR = :3",
            {encerrada, preco, IdParticipante(kProcesso, ordem)});
    }
    // The choice between the two groups goes through the lookup form held by the module, so one
    // has to be there before the removal is clicked.
    framework::Module().F_PesquisaGlobal2 = ui::CreateForm<framework::TF_PesquisaGlobal2>(nullptr);
    NoEditor(
        kDescricao,
        {[&] {
             // Queued before the click, because the click blocks in the lookup. The timer fires
             // once that window runs its event loop, picks the batch row and confirms it with
             // Return.
             QTimer::singleShot(0, [] {
                 framework::TF_PesquisaGlobal2& lookup = *framework::Module().F_PesquisaGlobal2;
                 // An ASSERT inside a lambda leaves just that lambda, so a missing batch row means
                 // that Return is not pressed.
                 ASSERT_TRUE(lookup.Query->Locate("Origem", std::vector<data::Variant>{"Lote"}));
                 ui::PressKey(*lookup.DBGrid1, ui::VK_RETURN);
             });
             // The batch wording is expected, since the chosen group came from a batch and goes as
             // a whole.
             dialogs.Expect(ui::DialogKind::Confirmation, kRemoveLote, ui::mrYes);
             editor->b_ExcluiSolicitacao->Click();
             // 150 - 50 = 100 units, and 100 x 10 = 1000. The open editor shows the new figures
             // without being opened again.
             EXPECT_EQ(Pivot("QUANTIDADE_COMPRA_1").AsFloat(), 100);
             EXPECT_EQ(Pivot("VALOR_TOTAL_1").AsFloat(), 1000);
         },
         [&] { Sai(); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Item(1, "QUANTIDADE_COMPRA").asReal(), 100);
    EXPECT_EQ(Item(1, "VALOR_TOTAL").asReal(), 1000);
    EXPECT_EQ(TotalFornecedor(1), 1000);
    EXPECT_EQ(Item(2, "QUANTIDADE_COMPRA").asReal(), 150) << "a closed bid keeps its quantity";
    // The closed bid is left at 150 x 8.5 = 1275, although 50 of those units are no longer
    // requested.
    EXPECT_EQ(TotalFornecedor(2), 1275);
    // Closes the first bid directly in the table, as the winner is to be worked out with both bids
    // closed.
    Session().execute(
        "UPDATE ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR SET ENCERRADA = 1 WHERE "
        "ID_COTACAO_COMPRA_FORNECEDOR = :1",
        {IdParticipante(kProcesso, 1)});
    Session().execute(
        "BEGIN ZEVRA_MAT.PKG_COTACAO_COMPRA.APURAR_VENCEDOR(:1, TRUNC(SYSDATE), 'N'); END;",
        {IdCotacao(kProcesso)});
    // Had the open bid stayed at 1500, the second would win with 1275. The result therefore
    // depends on the repost done by the removal.
    EXPECT_EQ(Item(1, "VENCEDOR").asInteger(), 1) << "1,000.00 beats 1,275.00";
}

// A second request of 40 joins the material requested 100 times: the open bid that offered the
// 100 requested now offers 140 with its totals; one whose buyer typed 90 keeps it, and a closed
// one keeps its 100.
TEST_F(CotacaoCompraDetalhePrecosTest, ASecondRequestRaisesTheOffersThatFollowedTheRequest) {
    // Three bids at 100 units, one for each case: untouched, typed over, and closed. The contract
    // has expired, so the first bid is not held by its price.
    Processo(3, false, -10);
    // Switches two company parameters off for this test before the editor and the request picker
    // are opened.
    Session().execute(
        "UPDATE ZEVRA_MAT.PARAMETRO_MATERIAIS SET UTILIZA_NORMATIVA_BRC = 0, "
        "ATIVAR_ALCADAS_COMPRAS = 0 WHERE CODIGO_EMPRESA = 1");
    // 90 x 2 = 180, with the justification that a quantity other than the requested one carries.
    // Differing from the requested 100 is what sets this bid apart from one that merely followed
    // the request.
    Session().execute(
        "UPDATE ZEVRA_MAT.COTACAO_COMPRA_MATERIAL SET QUANTIDADE_COMPRA = 90, VALOR_TOTAL = 180, "
        "JUSTIFICATIVA_QUANTIDADE = 'Só há 90 em estoque no fornecedor' "
        "WHERE ID_COTACAO_COMPRA_FORNECEDOR = :1",
        {IdParticipante(kProcesso, 2)});
    Session().execute(
        "UPDATE ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR SET ENCERRADA = 1 "
        "WHERE ID_COTACAO_COMPRA_FORNECEDOR = :1",
        {IdParticipante(kProcesso, 3)});
    // Copies an approved request for the same material that is not yet in a process, with 40 units
    // and a number of its own. It is left without a process so that the picker can offer it.
    Session().execute(
        "INSERT INTO ZEVRA_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, "
        "CODIGO_EMPRESA, TIPO, DATA, CODIGO_MATERIAL, QUANTIDADE, CODIGO_UNIDADE_MEDIDA, "
        "CODIGO_FUNCIONARIO, CODIGO_ALMOXARIFADO, APROVADO) SELECT 1999, 99001, CODIGO_EMPRESA, "
        "TIPO, DATA, CODIGO_MATERIAL, 40, CODIGO_UNIDADE_MEDIDA, 2, CODIGO_ALMOXARIFADO, 'S' "
        "FROM ZEVRA_MAT.SOLICITACAO_COMPRA WHERE CODIGO_MATERIAL = 102 AND ANO_PROCESSO IS NULL "
        "AND APROVADO = 'S'");
    NoEditor(kDescricao, {[&] {
                              // The handler is set before the button is clicked, since the click
                              // waits for the picker. The row is found by the number inserted
                              // above and has to be marked as selected before OK. Cancel is
                              // clicked afterwards.
                              QuandoModal<purchasing::TF_CotacaoCompraDetalheSolicitacao>(
                                  *editor,
                                  [&](purchasing::TF_CotacaoCompraDetalheSolicitacao& picker) {
                                      data::TQuery& pendentes = *picker.Q_Solicitacao_Pendente;
                                      ASSERT_TRUE(pendentes.Locate(
                                          "NUMERO_SOLICITACAO", std::vector<data::Variant>{99001}));
                                      picker.DBGrid1->SelectedRows().SetCurrentRowSelected(true);
                                      picker.B_OK->Click();
                                      picker.B_Cancela->Click();
                                  });
                              editor->b_AdicionaSolicitacao->Click();
                              // 100 already requested plus the 40 that joined.
                              EXPECT_EQ(Pivot("QUANTIDADE_SOLICITACAO").AsFloat(), 140);
                          },
                          [&] { Sai(); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The offer equalled the old request, so it rises with it: 140 units at 2 make 280, for the
    // item as well as for the bid.
    EXPECT_EQ(Item(1, "QUANTIDADE_COMPRA").asReal(), 140);
    EXPECT_EQ(Item(1, "VALOR_TOTAL").asReal(), 280);
    EXPECT_EQ(TotalFornecedor(1), 280);
    EXPECT_EQ(Item(2, "QUANTIDADE_COMPRA").asReal(), 90) << "the quantity the buyer typed";
    EXPECT_EQ(Item(3, "QUANTIDADE_COMPRA").asReal(), 100) << "a closed bid keeps its quantity";
}

// AlterarVencedor is called four times: for a bid without values, with No as the answer, with Yes,
// and after the winners were cancelled elsewhere. The third call alone changes the winner.
TEST_F(CotacaoCompraDetalhePrecosTest, OneWinnerChangedWithItsJustification) {
    Processo(3, true, 10);
    // A total of 0 makes the third bid count as one without prices, although its unit price is
    // still 2.
    Session().execute(
        "UPDATE ZEVRA_MAT.COTACAO_COMPRA_MATERIAL SET VALOR_TOTAL = 0 "
        "WHERE ID_COTACAO_COMPRA_FORNECEDOR = :1",
        {IdParticipante(kProcesso, 3)});
    const std::string justificativa = "Entrega mais rápida do segundo";
    // In place before the editor opens, so it sees the calls from all four attempts. One entry is
    // expected at the end: the refused and declined attempts never reach the routine.
    ChamadasDaRotina mudancas(Session(), "MUDAR_VENCEDOR");
    NoEditor(
        kDescricao,
        {[&] {
             // No justification dialog is prepared for this attempt, as the refusal comes before
             // one would open.
             dialogs.Expect(ui::DialogKind::Error,
                            "Este fornecedor não poderá ser o vencedor, pois não foram "
                            "digitados os valores para o mesmo !");
             editor->AlterarVencedor(3);
             // Read while the editor is open, for use in the audit text expected below.
             const std::string processo =
                 editor->MainTable->FieldByName("PROCESSO_COMPRA").AsString();
             // No to the question changes nothing and still counts as handled.
             QuandoModal<TF_CotacaoCompraDetalheJustificativa>(
                 *editor, [&](TF_CotacaoCompraDetalheJustificativa& janela) {
                     dialogs.Expect(ui::DialogKind::Confirmation,
                                    "Deseja mudar o vencedor do material " + NomeMaterial() + " ?",
                                    ui::mrNo);
                     janela.B_OK->Click();
                 });
             // Nothing was typed in the memo, yet the call ends normally because the answer to the
             // question is No.
             editor->AlterarVencedor(2);
             EXPECT_EQ(editor->v_informouJustificativa, 1);
             EXPECT_EQ(Item(2, "VENCEDOR").asInteger(), 0);
             EXPECT_TRUE(UltimaAuditoria().empty());

             QuandoModal<TF_CotacaoCompraDetalheJustificativa>(
                 *editor, [&](TF_CotacaoCompraDetalheJustificativa& janela) {
                     EXPECT_EQ(janela.Label1->Caption(),
                               "Digite a justificativa para mudar o vencedor da proposta de "
                               "compra");
                     // Well over the 15 characters asked of a justification in the quantity test,
                     // so the dialog closes at the first OK.
                     janela.Memo1->SetText(justificativa);
                     dialogs.Expect(ui::DialogKind::Confirmation,
                                    "Deseja mudar o vencedor do material " + NomeMaterial() + " ?",
                                    ui::mrYes);
                     janela.B_OK->Click();
                 });

             editor->AlterarVencedor(2);
             // VENCEDOR holds the participant's number, 2, while the audit text below names the
             // suppliers by their codes, 1001 and 1002.
             EXPECT_EQ(Pivot("VENCEDOR").AsInteger(), 2);
             EXPECT_EQ(UltimaAuditoria(),
                       "(Alteração) Alterado o Vencedor do Processo de Compra: " + processo +
                           " (Material: 102 - Vencedor Anterior: 1001 - Vencedor Atual: "
                           "1002)");

             // Another buyer cancels the winners meanwhile.
             Session().execute(
                 "UPDATE ZEVRA_MAT.COTACAO_COMPRA_MATERIAL SET VENCEDOR = 0 "
                 "WHERE ID_COTACAO_COMPRA_FORNECEDOR = :1",
                 {IdParticipante(kProcesso, 2)});
             // The editor still shows participant 2 as winner while the table has none. The
             // attempt is refused on the stored state, so it compares with the database and not
             // with the screen.
             dialogs.Expect(ui::DialogKind::Error,
                            "O processo de cancelamento da Apuração do Vencedor já foi feito "
                            "por outro usuário! Por favor, saia e entre novamente neste "
                            "Processo de Compra para Atualizar sua tela! ");
             editor->AlterarVencedor(1);
         },
         [&] { Sai(); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(dialogs.Pending(), 0u);
    // The first bid won at the start and lost to the second. The refused last attempt did not give
    // the win back.
    EXPECT_EQ(Item(1, "VENCEDOR").asInteger(), 0);
    // The justification is stored with the new winner, and the later cancellation, which touched
    // VENCEDOR alone, left it there.
    EXPECT_EQ(Item(2, "JUSTIFICATIVA_VENCEDOR").text(), justificativa);
    // Its write lock taken before the routine checks for orders (see the racing sessions of
    // database_tests).
    EXPECT_EQ(mudancas.emTransacao, std::vector<bool>{true});
    // The change closes the transaction it opened, so no lock is left behind.
    EXPECT_FALSE(Session().inTransaction());
}

// Cancelling the justifications leaves the winners as they were; the IN-list keeps the new set.
TEST_F(CotacaoCompraDetalhePrecosTest, CancellingTheWinnersJustificationAppliesNothing) {
    Processo(2, true, 10);
    // With several winners allowed, the choice is made in the window of winners and not by
    // AlterarVencedor.
    Session().execute(
        "UPDATE ZEVRA_MAT.PARAMETRO_MATERIAIS SET PERMITE_VARIOS_VENCEDORES = 1 "
        "WHERE CODIGO_EMPRESA = 1");
    NoEditor(kDescricao,
             {[&] {
                  // The two windows are nested: the handler of the second is registered inside the
                  // first, with that window as its parent and before the OK that opens it.
                  QuandoModal<TF_CotacaoCompraDetalheVencedores>(
                      *editor, [&](TF_CotacaoCompraDetalheVencedores& janela) {
                          ui::TcxGridDBTableView& grade = *janela.cxGrid1DBTableView1;
                          // Row and column count from 0, and column 3 is the winner mark. The win
                          // moves from the first participant to the second, so there is a change
                          // to be justified.
                          ASSERT_TRUE(grade.CellEdited(0, 3, "0"));
                          ASSERT_TRUE(grade.CellEdited(1, 3, "1"));
                          QuandoModal<TF_CotacaoCompraDetalheVencedoresJustificativa>(
                              janela, [&](TF_CotacaoCompraDetalheVencedoresJustificativa& motivo) {
                                  // The quantities were not touched, so the second group is hidden
                                  // and a reason for the winners is enough. Cancel is offered
                                  // here, unlike in the test that raises a quantity.
                                  EXPECT_FALSE(motivo.GroupBox2->Visible());
                                  ASSERT_TRUE(motivo.B_Cancela->Visible());
                                  motivo.B_Cancela->Click();
                              });
                          janela.B_OK->Click();
                      });
                  editor->AdicionarRemoverVencedor(1);
                  // The set of new winners was written to the IN-list before the justification was
                  // asked, and the cancellation does not remove it.
                  EXPECT_EQ(Session()
                                .queryValue("SELECT COUNT(*) FROM ZEVRA.CLAUSULA_IN "
                                            "WHERE CHAVE = 0 AND NUMERO = :1",
                                            {IdParticipante(kProcesso, 2)})
                                .asInteger(),
                            1);
              },
              [&] { Sai(); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The winners in the table are those from before the window was opened.
    EXPECT_EQ(Item(1, "VENCEDOR").asInteger(), 1);
    EXPECT_EQ(Item(2, "VENCEDOR").asInteger(), 0);
}

// The first wins with 100 and the second is added with 60, so 160 are bought for a request of 100.
// That calls for two reasons, one for the winners and one for the quantity.
TEST_F(CotacaoCompraDetalhePrecosTest, SeveralWinnersWithTheirQuantities) {
    Processo(3, true, 10);
    Session().execute(
        "UPDATE ZEVRA_MAT.PARAMETRO_MATERIAIS SET PERMITE_VARIOS_VENCEDORES = 1 "
        "WHERE CODIGO_EMPRESA = 1");
    // Set before the editor opens. One entry is expected, so the new set of winners reaches the
    // database in a single call and not once for each winner.
    ChamadasDaRotina adicoes(Session(), "ADICIONAR_VENCEDOR");
    NoEditor(
        kDescricao,
        {[&] {
             const std::string processo =
                 editor->MainTable->FieldByName("PROCESSO_COMPRA").AsString();
             QuandoModal<TF_CotacaoCompraDetalheVencedores>(
                 *editor, [&](TF_CotacaoCompraDetalheVencedores& janela) {
                     ui::TcxGridDBTableView& grade = *janela.cxGrid1DBTableView1;
                     // The window lists the three participants, including the one that never wins.
                     // An ASSERT, because the rows edited next must exist.
                     ASSERT_EQ(janela.Q_Vencedores->RecordCount(), 3);
                     // The second takes 60 more and wins beside the first; the first stops
                     // winning and wins again, the third stays out.
                     ASSERT_TRUE(grade.CellEdited(1, 2, "60"));
                     // The quantity in column 2 is entered before the winner mark in column 3,
                     // both in the row of the second participant.
                     ASSERT_TRUE(grade.CellEdited(1, 3, "1"));
                     QuandoModal<TF_CotacaoCompraDetalheVencedoresJustificativa>(
                         janela, [&](TF_CotacaoCompraDetalheVencedoresJustificativa& motivo) {
                             // Both groups are visible because winners and quantity changed.
                             // Cancel is hidden, so here the window is left through OK with both
                             // reasons given.
                             EXPECT_TRUE(motivo.GroupBox1->Visible());
                             EXPECT_TRUE(motivo.GroupBox2->Visible());
                             EXPECT_FALSE(motivo.B_Cancela->Visible());
                             // The first OK finds the second memo empty and is refused. The window
                             // stays open, and the text already in the first memo is not typed
                             // again.
                             dialogs.Expect(ui::DialogKind::Error,
                                            "É necessário informar a justificativa por informar "
                                            "quantidade maior que a solicitada!");
                             motivo.Memo1->SetText("Dividir a entrega");
                             motivo.B_OK->Click();
                             EXPECT_TRUE(motivo.Modal());
                             motivo.Memo2->SetText("Estoque de segurança");
                             motivo.B_OK->Click();
                         });
                     janela.B_OK->Click();
                 });
             editor->AdicionarRemoverVencedor(1);
             // The audit text has one place per participant and leaves it empty for one that does
             // not win. Before, that gives 1001 and two empty places; after, 1001, 1002 and one
             // empty place.
             EXPECT_EQ(
                 UltimaAuditoria(),
                 "(Alteração) Adicionado/Removido Vencedor no Processo de Compra: " + processo +
                     " (Material: 102 - Vencedor(es) Anterior(es): 1001, ,  - Vencedores "
                     "Atuais: 1001, 1002, )");
             // With several winners there is a mark per participant, VENCEDOR_2, next to the
             // single VENCEDOR that the test of one winner reads.
             EXPECT_EQ(Pivot("VENCEDOR_2").AsInteger(), 1);
         },
         [&] { Sai(); }});
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(dialogs.Pending(), 0u);
    // The amount typed in the grid goes to QUANTIDADE, not to QUANTIDADE_COMPRA, the field edited
    // in the price grid.
    EXPECT_EQ(Item(2, "QUANTIDADE").asReal(), 60);
    // Both reasons are stored with both winners, also with the first, whose own quantity did not
    // change.
    for (int ordem : {1, 2}) {
        EXPECT_EQ(Item(ordem, "VENCEDOR").asInteger(), 1) << ordem;
        EXPECT_EQ(Item(ordem, "JUSTIFICATIVA_VENCEDOR").text(), "Dividir a entrega") << ordem;
        EXPECT_EQ(Item(ordem, "JUSTIFICATIVA_QUANTIDADE").text(), "Estoque de segurança") << ordem;
    }
    EXPECT_EQ(Item(3, "VENCEDOR").asInteger(), 0);
    EXPECT_EQ(adicoes.emTransacao, std::vector<bool>{true});
    // The transaction seen during the call has ended by the time the editor closes.
    EXPECT_FALSE(Session().inTransaction());
}

// A quantity typed in the winners grid is stored as it is posted: a negative one, or one its
// column cannot hold, stays in the cell with the field's message.
TEST_F(CotacaoCompraDetalhePrecosTest, TheWinnersGridRefusesAQuantityItsColumnCannotHold) {
    Processo(3, true, 10);
    Session().execute(
        "UPDATE ZEVRA_MAT.PARAMETRO_MATERIAIS SET PERMITE_VARIOS_VENCEDORES = 1 "
        "WHERE CODIGO_EMPRESA = 1");
    // Read before the editor opens, for comparison with the value after the two refusals.
    const double antes = Item(2, "QUANTIDADE").asReal();
    NoEditor(kDescricao, {[&] {
                              QuandoModal<TF_CotacaoCompraDetalheVencedores>(
                                  *editor, [&](TF_CotacaoCompraDetalheVencedores& janela) {
                                      ui::TcxGridDBTableView& grade = *janela.cxGrid1DBTableView1;
                                      // The first value is below 0. The second has 14 digits
                                      // before the comma, while the limit in the message has 11.
                                      // CellEdited returns false in both cases.
                                      EXPECT_FALSE(grade.CellEdited(1, 2, "-5"));
                                      EXPECT_FALSE(grade.CellEdited(1, 2, "99999999999999"));
                                      // The refused value is still pending in the row, so the edit
                                      // is dropped before the window is closed.
                                      janela.Q_Vencedores->Cancel();
                                      janela.B_Cancela->Click();
                                  });
                              editor->AdicionarRemoverVencedor(1);
                          },
                          [&] { Sai(); }});
    // One error for each refused value. The messages are collected in errors and do not escape as
    // exceptions, so this test expects two where the others expect none.
    EXPECT_EQ(errors.size(), 2u);
    for (const std::string& erro : errors)
        EXPECT_NE(erro.find("Os valores permitidos vão de 0 a 99999999999,9999"), std::string::npos)
            << erro;
    // Neither value reached the table, not even cut down to the largest one allowed.
    EXPECT_EQ(Item(2, "QUANTIDADE").asReal(), antes);
}

}  // namespace
