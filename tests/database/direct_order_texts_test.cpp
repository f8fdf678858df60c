// The texts the direct order list and the status query show of one order, on orders of their
// own: what it still waits for (BUSCA_PENDENCIAS_OC) in each situation, who approved it
// (USUARIOS_APROVA_ORDEM_COMPRA) from each of the places an approval is kept, its payment term
// from its own instalments (F_CONDICAO_PAGAMENTO), and the company code as the lists write it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo_fixture.h"
#include "direct_order_rows.h"

namespace {

// The tests build order 9101 in steps and read the texts back through call(). The fixture carries
// no parameter, so plain tests use it directly and PendingIssuesTest adds the cases on top.
class DirectOrderTextsTest : public DemoDatabaseTest {
  protected:
    void SetUp() override {
        session_ = db::Session::openAsOwner(path_);
        test_rows::insertQuotation(*session_);
    }

    // Takes finished SQL without bind values, so whatever varies must already be in the text; a
    // statement that needs binds goes to session_ directly.
    void execute(const std::string& sql) { session_->execute(sql); }

    // A workflow step of order 9101: the user, the answer (NULL while due) and a comment.
    void step(const char* user, const char* answer, const char* comment = "NULL") {
        // `user` is quoted here, while `answer` and `comment` go in as SQL expressions and must
        // bring their own quotes: "'V'" is an answer, "NULL" a step still due. NVL2 dates the
        // response just when there is an answer. Steps made within one second share DATA_CRIACAO,
        // so the sequence number is what tells their order.
        execute(
            std::string("INSERT INTO ZEVRA_GER.HISTORICO_WORKFLOW (ID_HISTORICO_WORKFLOW, "
                        "ID_TABELA_BASE, CHAVE, USERNAME, DATA_CRIACAO, DATA_RESPOSTA, "
                        "RESPOSTA, COMENTARIOS) SELECT ZEVRA_GER.SQ_HISTORICO_WORKFLOW.NEXTVAL, "
                        "2, 9101, '") +
            user + "', SYSDATE - 1, NVL2(" + answer + ", SYSDATE, NULL), " + answer + ", " +
            comment + " FROM DUAL");
    }

    // A function's name cannot be a bind value, so it is joined into the text and the order number
    // is bound. The year is fixed at 2026. Selecting from DUAL gives one row in every case, so a
    // null here is the function's own answer and not a query without rows.
    db::Value call(const std::string& function, int number = 9101) {
        return session_->queryValue("SELECT " + function + "(2026, :1) FROM DUAL", {number});
    }

    std::unique_ptr<db::Session> session_;
};

// The arguments of one call of step(), in the same order and under the same quoting rules.
struct Step {
    const char* user;
    const char* answer;  // an SQL expression, NULL while due
    const char* comment;
};

struct PendingCase {
    const char* name;
    const char* assignments;
    int items;  // of 10 units each, approved when the order is, `received` of each delivered
    // The same quantity for each item of the case. Above zero it also brings a delivery row; a
    // case that needs unequal quantities corrects them in `statements`.
    double received;
    std::vector<Step> steps;
    // Run last, once the order, items, delivery and steps exist, so they may update those rows as
    // well as add others.
    std::vector<const char*> statements;
    // An expression and not plain text, so that the server can work out dates relative to today.
    const char* expected;  // an SQL expression; nullptr for nothing pending
};

void PrintTo(const PendingCase& c, std::ostream* os) {
    *os << c.name;
}

// Fills in the forecast and a total of 100, which leaves the instalments as the thing at fault:
// 99.99 against 100 is already a divergence.
constexpr const char* kReady = "PREVISAO_ENTREGA = TRUNC(SYSDATE) + 5, VALOR_TOTAL = 100";
// One instalment of exactly the 100 that the two justification cases set as total, so that the
// length of OBSERVACAO alone decides between them: nine characters are too few, ten are enough.
// The id is fixed, so it goes in once per case.
constexpr const char* kInstalment =
    "INSERT INTO ZEVRA_MAT.PAGAMENTO_ORDEM (ID_PAGAMENTO_ORDEM, ANO_ORDEM_COMPRA, "
    "NUMERO_ORDEM_COMPRA, CODIGO_FORMA_PAGAMENTO, DATA_VENCIMENTO, VALOR_PARCELA) "
    "VALUES (9101, 2026, 9101, 3, SYSDATE + 30, 100)";
constexpr const char* kSent = "APROVADO = 'S', WORKFLOW = 1, ENVIADA = 1";

// clang-format off
const PendingCase kPending[] = {
    {"ANewOrderLacksEverything", "CODIGO_FORNECEDOR = NULL", 0, 0, {}, {},
     "'Fornecedor não informado; Sem itens; Previsão de entrega não informada; Parcelas não geradas'"},
    {"InstalmentsThatMissACent", kReady, 1, 0, {},
     {"INSERT INTO ZEVRA_MAT.PAGAMENTO_ORDEM (ID_PAGAMENTO_ORDEM, ANO_ORDEM_COMPRA, "
      "NUMERO_ORDEM_COMPRA, CODIGO_FORMA_PAGAMENTO, DATA_VENCIMENTO, VALOR_PARCELA) "
      "VALUES (9101, 2026, 9101, 3, SYSDATE + 30, 99.99)"},
     "'Parcelas divergentes do total'"},
    {"AJustificationOfNineCharacters",
     "PREVISAO_ENTREGA = TRUNC(SYSDATE) + 5, VALOR_TOTAL = 100, ID_CATEGORIA_COMPRA_DIRETA = 3, "
     "OBSERVACAO = '123456789'", 1, 0, {}, {kInstalment}, "'Justificativa não informada'"},
    {"AJustificationOfTenCharacters",
     "PREVISAO_ENTREGA = TRUNC(SYSDATE) + 5, VALOR_TOTAL = 100, ID_CATEGORIA_COMPRA_DIRETA = 3, "
     "OBSERVACAO = '1234567890'", 1, 0, {}, {kInstalment}, "'Aguardando fechamento'"},
    {"AwaitingTheNamedApprovers", "WORKFLOW = 1", 1, 0,
     {{"CARLA", "'V'", "NULL"}, {"EDUARDA", "NULL", "NULL"}, {"DANIEL", "NULL", "NULL"}}, {},
     "'Aguardando aprovação de Eduarda Lima, Daniel Souza'"},
    {"HandedToAWorkflowWithoutSteps", "WORKFLOW = 1", 1, 0, {}, {}, "'Aguardando aprovação'"},
    {"RejectedWithAComment", "WORKFLOW = 1, APROVADO = 'N'", 1, 0,
     {{"CARLA", "'V'", "NULL"}, {"EDUARDA", "'N'", "'Sem orçamento.'"}}, {},
     "'Reprovada por Eduarda Lima: Sem orçamento.'"},
    {"ApprovedNotSent", "WORKFLOW = 1, APROVADO = 'S'", 1, 0, {}, {},
     "'Aguardando envio ao fornecedor'"},
    {"SentAndDueInThreeDays", "APROVADO = 'S', ENVIADA = 1, PREVISAO_ENTREGA = TRUNC(SYSDATE) + 3",
     1, 0, {}, {}, "'Entrega prevista para ' || TO_CHAR(TRUNC(SYSDATE) + 3, 'DD/MM/YYYY')"},
    {"OneDayLate", "APROVADO = 'S', ENVIADA = 1, PREVISAO_ENTREGA = TRUNC(SYSDATE) - 1", 1, 0, {}, {},
     "'Entrega atrasada há 1 dia'"},
    {"ThreeDaysLate", "APROVADO = 'S', ENVIADA = 1, PREVISAO_ENTREGA = TRUNC(SYSDATE) - 3 + 0.9",
     1, 0, {}, {}, "'Entrega atrasada há 3 dias'"},
    {"TwoItemsShort", kSent, 3, 4, {},
     {"UPDATE ZEVRA_MAT.ITEM_COMPRA SET QUANTIDADE_RECEBIDA = 10 WHERE ID_ITEM_COMPRA = 9101"},
     "'2 itens a receber'"},
    {"ReceivedInFull", kSent, 1, 10, {}, {}, nullptr},
    {"ReceivedWithAnOpenDivergence", kSent, 1, 10, {},
     {"INSERT INTO ZEVRA_MAT.NOTA_ENTRADA_OCORRENCIA (ID_NOTA_ENTRADA_OCORRENCIA, "
      "SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, SITUACAO, DATA, USUARIO) "
      "VALUES (9101, 9101, 2026, 9101, 'A', SYSDATE, 'BRUNO')"},
     "'Divergência de recebimento em aberto'"},
    {"WrittenOff", "APROVADO = 'S', ENVIADA = 1, DATA_BAIXA = SYSDATE", 1, 0, {}, {}, nullptr},
};
// clang-format on

class PendingIssuesTest : public DirectOrderTextsTest,
                          public ::testing::WithParamInterface<PendingCase> {};

// Builds the order in the sequence the rows depend on, then compares one text. Where several
// things are missing, as in ANewOrderLacksEverything, the text must list them all in a fixed
// order, joined by "; ".
TEST_P(PendingIssuesTest, NameWhatTheOrderWaitsFor) {
    const PendingCase& c = GetParam();
    direct_order_rows::order(*session_, 9101, c.assignments);
    // A search for this exact spelling: a case written as APROVADO='S' without the spaces would
    // leave its items at -1, undecided, under an approved order.
    const bool approved = std::string(c.assignments).find("APROVADO = 'S'") != std::string::npos;
    for (int i = 0; i < c.items; ++i)
        direct_order_rows::item(*session_, 9101, 9101 + i, 10, c.received, approved ? 1 : -1);
    if (c.received > 0)
        direct_order_rows::delivery(*session_, 9101);
    // The order of the list matters. In AwaitingTheNamedApprovers CARLA has answered and is not
    // named, while EDUARDA and DANIEL are still due and must appear in the order they were asked.
    for (const Step& s : c.steps)
        step(s.user, s.answer, s.comment);
    // TwoItemsShort shows the need for this last step: three items start with 4 of 10 received,
    // the update completes item 9101, and two remain to be received.
    for (const char* statement : c.statements)
        execute(statement);
    const db::Value text = call("ZEVRA_MAT.PKG_COTACAO_COMPRA.BUSCA_PENDENCIAS_OC");
    // nullptr cannot be joined into SQL, so a case with nothing pending is checked for null on its
    // own; the text is printed if there is one after all.
    if (c.expected == nullptr) {
        EXPECT_TRUE(text.isNull()) << text.text();
    } else {
        // The server evaluates the expected text too. ThreeDaysLate puts the forecast at 21:36
        // three days ago (0.9 of a day), so less than three full days may have passed, yet the
        // text must count calendar days and say 3.
        EXPECT_EQ(text.text(),
                  session_->queryValue(std::string("SELECT ") + c.expected + " FROM DUAL").text());
    }
}

INSTANTIATE_TEST_SUITE_P(Situations, PendingIssuesTest, ::testing::ValuesIn(kPending),
                         [](const auto& info) { return std::string(info.param.name); });

// SetUp has run but no order 9999 is inserted; each function must answer null and not raise an
// error. The function's name is printed because the loop shares one check.
TEST_F(DirectOrderTextsTest, AnOrderThatDoesNotExistHasNoText) {
    for (const char* function :
         {"ZEVRA_MAT.PKG_COTACAO_COMPRA.BUSCA_PENDENCIAS_OC",
          "ZEVRA_MAT.USUARIOS_APROVA_ORDEM_COMPRA", "ZEVRA_MAT.F_CONDICAO_PAGAMENTO"})
        EXPECT_TRUE(call(function, 9999).isNull()) << function;
}

// The workflow's approvals decide, each approver once, in the order they were asked; without
// them the approvals kept outside the workflow; without those the approver of the items.
TEST_F(DirectOrderTextsTest, TheApproversComeFromTheFirstPlaceThatHasThem) {
    // The places are filled from the last resort to the first, so each new source has to override
    // one that already gives an answer. Filling them the other way round would leave the later
    // ones untested.
    const std::string approvers = "ZEVRA_MAT.USUARIOS_APROVA_ORDEM_COMPRA";
    direct_order_rows::order(*session_, 9101, "APROVADO = 'S'");
    direct_order_rows::item(*session_, 9101, 9101, 10, 0, 1);
    // The order and its item are approved, but no user is recorded anywhere yet, so there is no
    // name to give.
    EXPECT_TRUE(call(approvers).isNull());

    execute("UPDATE ZEVRA_MAT.ITEM_COMPRA SET USUARIO = 'ANA' WHERE ID_ITEM_COMPRA = 9101");
    EXPECT_EQ(call(approvers).text(), "Ana Ribeiro");

    // DANIEL goes in before ANA, so the expected text follows the sequence of the approvals and
    // not the alphabet.
    for (const char* user : {"DANIEL", "ANA"}) {
        execute(
            std::string("INSERT INTO ZEVRA_MAT.APROVACAO_ORDEM_COMPRA "
                        "(SEQUENCIAL_APROVACAO_ORDEM, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
                        "NOME_USUARIO, DATA) SELECT ZEVRA_MAT.SQ_APROVACAO_ORDEM_COMPRA.NEXTVAL, "
                        "2026, 9101, '") +
            user + "', SYSDATE FROM DUAL");
    }
    EXPECT_EQ(call(approvers).text(), "Daniel Souza, Ana Ribeiro");

    // The answer 'V' does not count as an approval: CARLA is missing from the expected text,
    // although her step comes first.
    step("CARLA", "'V'");
    step("EDUARDA", "'A'");
    step("VISITANTE", "'A'");
    // The second approval by EDUARDA must not repeat her name. VISITANTE has no employee to take a
    // name from and appears under the user name itself.
    step("EDUARDA", "'A'");
    EXPECT_EQ(call(approvers).text(), "Eduarda Lima, VISITANTE") << "a user without employee";
}

TEST_F(DirectOrderTextsTest, ThePaymentTermOfADirectOrderIsItsOwnInstalments) {
    direct_order_rows::order(*session_, 9101);
    // Without instalments the term is null and not an empty description.
    EXPECT_TRUE(call("ZEVRA_MAT.F_CONDICAO_PAGAMENTO").isNull());
    // The instalment with the higher id and form code goes in first, and the expected text has the
    // two the other way round, so a result in insertion order would fail.
    for (auto [id, form] : {std::pair{9102, 3}, std::pair{9101, 1}}) {
        session_->execute(
            "INSERT INTO ZEVRA_MAT.PAGAMENTO_ORDEM (ID_PAGAMENTO_ORDEM, ANO_ORDEM_COMPRA, "
            "NUMERO_ORDEM_COMPRA, CODIGO_FORMA_PAGAMENTO, DATA_VENCIMENTO, VALOR_PARCELA) "
            "VALUES (:1, 2026, 9101, :2, SYSDATE, 50)",
            {id, form});
    }
    EXPECT_EQ(call("ZEVRA_MAT.F_CONDICAO_PAGAMENTO").text(), "À vista/30 dias");
}

// The lists show a company as "( 05) NAME": the code in the format "09" keeps the place of
// its sign, as the server writes it.
TEST_F(DirectOrderTextsTest, ACompanyCodeKeepsThePlaceOfItsSign) {
    // The result has three characters, the blank being the place of the sign. Trimming it would
    // give "05" and break the company text checked next.
    EXPECT_EQ(session_->queryValue("SELECT TO_CHAR(5, '09') FROM DUAL").text(), " 05");
    EXPECT_EQ(
        session_
            ->queryValue("SELECT '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL "
                         "FROM ZEVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1")
            .text(),
        "( 01) Zevra Alimentos Ltda");
}

}  // namespace
