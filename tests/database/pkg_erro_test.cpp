// The error window reads every raw message through ZEVRA.PKG_ERRO.MENSAGEM_ERRO, with the
// same query it sends; the real errors come from the engine on the demo database.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/error.h"
#include "demo_fixture.h"

namespace {

// Sends raw error texts through the translating query and compares the sentence that comes back.
// Three parameterized suites share translated(): one feeds it written messages, one feeds it
// errors the engine really raises, and one checks that names and sizes from such errors reach the
// sentence. A last test does the same for a refused login. The written messages cover forms that
// are hard to provoke, while the raised ones show that the engine's own wording is understood.
constexpr const char* kTranslate = "select zevra.pkg_erro.mensagem_erro(:1) mensagem from dual";

// The column MENSAGEM as the window reads it, "<NULL>" for NULL.
std::string translated(db::Session& session, const db::Value& raw) {
    // The statement is prepared anew for each message. Its one placeholder is written :1 but bound
    // as index 0.
    auto query = session.prepare(kTranslate);
    query->bind(0, raw);
    query->execute();
    // The alias is written in lower case in the query, and the column is expected under its
    // upper-case name.
    EXPECT_EQ(query->column(0).name, "MENSAGEM");
    EXPECT_TRUE(query->next());
    db::Value shown = query->value(0);
    // A NULL answer gets a visible mark, so it can be compared as a string and is not mistaken for
    // empty text.
    return shown.isNull() ? "<NULL>" : shown.text();
}

// One message as written text, with no statement behind it. A null pointer in either field means
// NULL, so the test has to look at the pointer before making a string from it.
struct MessageCase {
    const char* name;
    const char* raw;       // nullptr: NULL
    const char* expected;  // nullptr: NULL
};

// CTest lists each case by its name.
void PrintTo(const MessageCase& c, std::ostream* os) {
    *os << c.name;
}

// The body is empty because the fixture merely joins the demo database with the parameter; the
// session is opened in the test itself.
class MensagemErroTest : public DemoDatabaseTest,
                         public ::testing::WithParamInterface<MessageCase> {};

// The first line that starts with an ORA number decides, even after other text; a known number
// gives its sentence. For user errors, 20001 to 20999 in these cases, the user's own text is kept
// up to the first ORA-06512 line and trimmed at the ends, with its inner line breaks left as they
// are. An unknown number, a user error without text and plain text come back unchanged.
TEST_P(MensagemErroTest, RawMessageBecomesTheUserText) {
    // Details are reshaped on the way: column names lose their schema, so "ZEVRA"."T"."C" becomes
    // T.C, while constraint names keep it. An empty name, written (.), drops the brackets
    // altogether.
    const MessageCase& c = GetParam();
    // The query runs as an ordinary user and not as the owner, so the case also needs ANA to be
    // allowed to call the package.
    auto session = loginAs("ANA");
    // The null pointer is turned into an empty db::Value here, because building a string from a
    // null pointer is undefined behaviour.
    EXPECT_EQ(translated(*session, c.raw ? db::Value(c.raw) : db::Value()),
              c.expected ? c.expected : "<NULL>");
}

// Five different date errors in the table below share this sentence, and so does the impossible
// day 32/01/2026 that the engine itself refuses further down.
constexpr const char* kInvalidDate = "A data informada é inválida.";
// Shared by the two errors that mean the connection is gone, ORA-03113 and ORA-03114.
constexpr const char* kConnectionLost =
    "A conexão com o banco de dados foi perdida. Feche o sistema e entre novamente.";

// clang-format off
const MessageCase kMessages[] = {
    {"UniqueConstraint",
     "ORA-00001: unique constraint (ZEVRA_FIS.PK_EMPRESA) violated",
     "Já existe um registro com esta chave (ZEVRA_FIS.PK_EMPRESA)."},
    {"UniqueConstraintWithoutName",
     "ORA-00001: unique constraint (.) violated",
     "Já existe um registro com esta chave."},
    {"InsertNull",
     "ORA-01400: cannot insert NULL into (\"ZEVRA\".\"T\".\"C\")",
     "O campo T.C é obrigatório e não foi preenchido."},
    {"UpdateToNull",
     "ORA-01407: cannot update (\"ZEVRA_FIS\".\"EMPRESA\".\"RAZAO_SOCIAL\") to NULL",
     "O campo EMPRESA.RAZAO_SOCIAL é obrigatório e não pode ficar vazio."},
    {"CheckConstraint",
     "ORA-02290: check constraint (ZEVRA.CK_X) violated",
     "O valor informado não é aceito pela regra de validação (ZEVRA.CK_X)."},
    {"ParentKeyNotFound",
     "ORA-02291: integrity constraint (ZEVRA.FK_X) violated - parent key not found",
     "O registro informado não existe no cadastro relacionado (ZEVRA.FK_X)."},
    {"ChildRecordFound",
     "ORA-02292: integrity constraint (ZEVRA.FK_X) violated - child record found",
     "Este registro não pode ser excluído nem alterado porque há outros registros ligados a "
     "ele (ZEVRA.FK_X)."},
    {"ValueTooLarge",
     "ORA-12899: value too large for column \"ZEVRA\".\"T\".\"C\" (actual: 41, maximum: 30)",
     "O valor informado para o campo T.C é grande demais (tamanho 41, máximo 30)."},
    {"PrecisionExceeded",
     "ORA-01438: value larger than specified precision allowed for this column",
     "O número informado tem mais dígitos do que o campo permite."},
    {"InvalidNumber",        "ORA-01722: invalid number",
     "O valor informado não é um número válido."},
    {"DivisorIsZero",        "ORA-01476: divisor is equal to zero",
     "O cálculo tentou fazer uma divisão por zero."},
    {"ResourceBusy",
     "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired",
     "O registro está em uso por outro usuário. Tente novamente em instantes."},
    {"NoDataFound",          "ORA-01403: no data found", "Nenhum registro foi encontrado."},
    {"TooManyRows",
     "ORA-01422: exact fetch returns more than requested number of rows",
     "A consulta encontrou mais de um registro onde se esperava apenas um."},
    {"TableNotFound",        "ORA-00942: table or view does not exist",
     "A tabela ou visão não existe, ou o usuário não tem permissão para acessá-la."},
    {"InvalidIdentifier",    "ORA-00904: \"CODIGO\": invalid identifier",
     "Nome de campo inválido (CODIGO)."},
    {"InvalidQualifiedName", "ORA-00904: \"E\".\"CODIGO\": invalid identifier",
     "Nome de campo inválido (E.CODIGO)."},
    {"LogonDenied",          "ORA-01017: invalid username/password; logon denied",
     "Usuário ou senha inválidos."},
    {"DatePictureEnds",
     "ORA-01830: date format picture ends before converting entire input string", kInvalidDate},
    {"NotAValidMonth",       "ORA-01843: not a valid month", kInvalidDate},
    {"DayOfMonth",
     "ORA-01847: day of month must be between 1 and last day of month", kInvalidDate},
    {"NonNumericInDate",
     "ORA-01858: a non-numeric character was found where a numeric was expected", kInvalidDate},
    {"LiteralMismatch",      "ORA-01861: literal does not match format string", kInvalidDate},
    {"NumericOrValue",
     "ORA-06502: PL/SQL: numeric or value error: character string buffer too small",
     "O valor informado é inválido ou grande demais para o campo."},
    {"EndOfFileOnChannel",   "ORA-03113: end-of-file on communication channel", kConnectionLost},
    {"NotConnected",         "ORA-03114: not connected to ORACLE", kConnectionLost},
    {"NoPrivilege",          "ORA-01031: insufficient privileges",
     "O usuário não tem permissão para esta operação."},
    {"UserError",            "ORA-20001: Pedido já liberado.", "Pedido já liberado."},
    {"UserErrorStopsAtTheCallStack",
     "ORA-20105: O fornecedor está bloqueado.\nORA-06512: at \"ZEVRA_MAT.PKG_COTACAO_COMPRA\", "
     "line 42\nORA-06512: at line 1",
     "O fornecedor está bloqueado."},
    {"UserErrorKeepsItsOwnLines",
     "ORA-20999:  Cotação sem vencedor.\r\nRevise os itens. \r\nORA-06512: at line 3",
     "Cotação sem vencedor.\r\nRevise os itens."},
    {"LastUserErrorNumber",  "ORA-20999: Fim.", "Fim."},
    {"BelowUserErrorsIsUnknown", "ORA-19999: anything", "ORA-19999: anything"},
    {"UserErrorWithoutTextUnchanged", "ORA-20001: \nORA-06512: at line 1",
     "ORA-20001: \nORA-06512: at line 1"},
    {"FirstOraLineDecides",
     "ORA-00001: unique constraint (ZEVRA.PK_A) violated\nORA-06512: at line 2\n"
     "ORA-20001: Outro erro.",
     "Já existe um registro com esta chave (ZEVRA.PK_A)."},
    {"UnknownFirstLineUnchanged",
     "ORA-06550: line 1, column 7:\nORA-01403: no data found",
     "ORA-06550: line 1, column 7:\nORA-01403: no data found"},
    {"OraLineAfterOtherText",
     "General SQL error.\nORA-20002: Centro de custo inativo.\nORA-06512: at line 1",
     "Centro de custo inativo."},
    {"UnknownOraErrorUnchanged",
     "ORA-00600: internal error code, arguments: [x]",
     "ORA-00600: internal error code, arguments: [x]"},
    {"PlainTextUnchanged",   "Access violation at address 0040A1B2",
     "Access violation at address 0040A1B2"},
    {"NullGivesNull",        nullptr, nullptr},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Messages, MensagemErroTest, ::testing::ValuesIn(kMessages),
                         [](const auto& info) { return std::string(info.param.name); });

// A statement that must fail and the whole sentence expected for its error. Unlike in MessageCase,
// no field may be null: the test uses both texts without looking at the pointers.
struct RaisedCase {
    const char* name;
    const char* statement;
    const char* expected;
};

// CTest lists each case by its name.
void PrintTo(const RaisedCase& c, std::ostream* os) {
    *os << c.name;
}

// The helper is static because it needs nothing from the fixture but the session handed to it.
class RaisedErrorTest : public DemoDatabaseTest, public ::testing::WithParamInterface<RaisedCase> {
  protected:
    // The message of the error the statement raises, as the window receives it.
    static std::string raised(db::Session& session, const char* statement) {
        try {
            session.execute(statement);
        } catch (const db::OraError& e) {
            // The full text is returned, with the ORA number at its start, since that number is
            // what the translation goes by.
            return e.what();
        }
        // FAIL() would return without a value, which a function returning a string cannot do.
        // ADD_FAILURE() marks the test as failed and lets it go on to the empty result.
        ADD_FAILURE() << "no error from: " << statement;
        return {};
    }
};

// The whole sentence is compared, so sizes and names must be right as well: 'PRR' in the
// two-character UF gives "tamanho 3, máximo 2".
TEST_P(RaisedErrorTest, EngineErrorReadsAsTheUserText) {
    const RaisedCase& c = GetParam();
    auto session = loginAs("ANA");
    // The failed statement and the translation use the same session, so it must remain usable
    // after an error.
    std::string raw = raised(*session, c.statement);
    // The raw text is printed on a mismatch, which tells a changed engine message from a changed
    // translation.
    EXPECT_EQ(translated(*session, raw), c.expected) << raw;
}

// clang-format off
const RaisedCase kRaised[] = {
    {"DuplicateCompany",
     "INSERT INTO ZEVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Outra')",
     "Já existe um registro com esta chave (ZEVRA_FIS.PK_EMPRESA)."},
    {"CompanyWithoutName",
     "INSERT INTO ZEVRA_FIS.EMPRESA (CODIGO_EMPRESA) VALUES (3)",
     "O campo EMPRESA.RAZAO_SOCIAL é obrigatório e não foi preenchido."},
    {"NameClearedOnUpdate",
     "UPDATE ZEVRA_FIS.EMPRESA SET RAZAO_SOCIAL = NULL WHERE CODIGO_EMPRESA = 1",
     "O campo EMPRESA.RAZAO_SOCIAL é obrigatório e não pode ficar vazio."},
    {"StateTooLong",
     "UPDATE ZEVRA_FIS.EMPRESA SET UF = 'PRR' WHERE CODIGO_EMPRESA = 1",
     "O valor informado para o campo EMPRESA.UF é grande demais (tamanho 3, máximo 2)."},
    {"CompanyCodeTooLarge",
     "INSERT INTO ZEVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (12345, 'X')",
     "O número informado tem mais dígitos do que o campo permite."},
    {"BankOfASuppliersAccount",
     "DELETE ZEVRA_FIN.BANCO WHERE CODIGO_BANCO = 237",
     "Este registro não pode ser excluído nem alterado porque há outros registros ligados a "
     "ele (ZEVRA_FIN.FK_DADOS_PAGAMENTO_BANCO)."},
    {"RightsOfUnknownUser",
     "INSERT INTO ZEVRA.USUARIO_PERMISSAO (USUARIO, CODIGO_EMPRESA) VALUES ('ZE', 1)",
     "O registro informado não existe no cadastro relacionado "
     "(ZEVRA.FK_USUARIO_PERMISSAO_USUARIO)."},
    {"SecondConfiguration",
     "INSERT INTO ZEVRA.CONFIG_ZEVRA (ID_CONFIG_ZEVRA) VALUES (2)",
     "O valor informado não é aceito pela regra de validação (ZEVRA.CK_CONFIG_ZEVRA_UNICA)."},
    {"LettersIntoNumber",
     "UPDATE ZEVRA_FIS.EMPRESA SET CODIGO_EMPRESA = 'abc' WHERE CODIGO_EMPRESA = 2",
     "O valor informado não é um número válido."},
    {"DivisionByZero",    "SELECT 1 / 0 FROM DUAL",
     "O cálculo tentou fazer uma divisão por zero."},
    {"UnknownTable",      "SELECT * FROM ZEVRA.NAO_EXISTE",
     "A tabela ou visão não existe, ou o usuário não tem permissão para acessá-la."},
    {"UnknownColumn",     "SELECT NAO_EXISTE FROM DUAL", "Nome de campo inválido (NAO_EXISTE)."},
    {"DayOutOfMonth",     "SELECT TO_DATE('32/01/2026', 'DD/MM/YYYY') FROM DUAL", kInvalidDate},
    {"SelectIntoNothing",
     "DECLARE v NUMBER; BEGIN SELECT CODIGO_EMPRESA INTO v FROM ZEVRA_FIS.EMPRESA "
     "WHERE CODIGO_EMPRESA = 99; END;",
     "Nenhum registro foi encontrado."},
    {"SelectIntoTwoRows",
     "DECLARE v NUMBER; BEGIN SELECT CODIGO_EMPRESA INTO v FROM ZEVRA_FIS.EMPRESA; END;",
     "A consulta encontrou mais de um registro onde se esperava apenas um."},
    {"UserErrorFromBlock",
     "BEGIN RAISE_APPLICATION_ERROR(-20001, 'Pedido já liberado.'); END;",
     "Pedido já liberado."},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(DemoDatabase, RaisedErrorTest, ::testing::ValuesIn(kRaised),
                         [](const auto& info) { return std::string(info.param.name); });

// Each code the window fills with details, raised by the engine along each road that raises
// it: the sentence carries the details the raw text named, and nothing of the raw text or of
// the sentence's placeholders is left.
struct DetailCase {
    // The name becomes part of the GoogleTest test name, so it must be unique within its table and
    // hold letters, digits or underscores.
    const char* name;
    const char* statement;
    // The number without the ORA prefix, sign or leading zeros: ORA-00001 is 1 and ORA-00904 is
    // 904.
    int code;
    // Pieces that must appear somewhere in the sentence, in any order. Constraint and identifier
    // names are given with their brackets, so a longer name that merely contains the expected one
    // does not pass.
    std::vector<std::string> details;
};

// CTest lists each case by its name.
void PrintTo(const DetailCase& c, std::ostream* os) {
    *os << c.name;
}

// Kept apart from RaisedErrorTest because its cases carry a code and a list of pieces instead of
// one finished sentence.
class ErrorDetailTest : public DemoDatabaseTest,
                        public ::testing::WithParamInterface<DetailCase> {};

// The same error is reached by several roads, such as insert, update, a block or a query as the
// source of the row, because each road might name its details differently while the sentence must
// not.
TEST_P(ErrorDetailTest, TranslationFillsTheDetailsOfTheEngineText) {
    const DetailCase& c = GetParam();
    auto session = loginAs("ANA");
    try {
        session->execute(c.statement);
        // FAIL() leaves the test at once, so a statement that unexpectedly succeeds is not
        // followed by further checks.
        FAIL() << "no error from: " << c.statement;
    } catch (const db::OraError& e) {
        // Stops here on another error number, since the checks on the details would then say
        // nothing about the intended case.
        ASSERT_EQ(e.code(), c.code) << e.what();
        const std::string sentence = translated(*session, e.what());
        // An unknown error comes back unchanged, so finding the engine's text in the sentence
        // would mean that no translation took place.
        EXPECT_EQ(sentence.find(e.text()), std::string::npos) << sentence;
        // Looks for either brace on its own, so a half-filled placeholder is noticed too.
        EXPECT_EQ(sentence.find_first_of("{}"), std::string::npos) << sentence;
        // Every missing piece is reported, not just the first: for a value that is too long these
        // are the column, the actual size 3 and the limit 2.
        for (const std::string& detail : c.details)
            EXPECT_NE(sentence.find(detail), std::string::npos) << detail << " in " << sentence;
    }
}

// clang-format off
const DetailCase kDetails[] = {
    {"KeyOnInsert",
     "INSERT INTO ZEVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'Outra')",
     1, {"(ZEVRA_FIS.PK_EMPRESA)"}},
    {"KeyOnUpdate",
     "UPDATE ZEVRA_FIS.EMPRESA SET CODIGO_EMPRESA = 2 WHERE CODIGO_EMPRESA = 1",
     1, {"(ZEVRA_FIS.PK_EMPRESA)"}},
    {"KeyInsideABlock",
     "BEGIN INSERT INTO ZEVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'X'); END;",
     1, {"(ZEVRA_FIS.PK_EMPRESA)"}},
    {"UniqueIndex",
     "INSERT INTO ZEVRA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (99, 1001, 'X')",
     1, {"(ZEVRA_VEN.UK_ENTIDADE_CODIGO)"}},
    {"NullOnInsert",
     "INSERT INTO ZEVRA_FIS.EMPRESA (CODIGO_EMPRESA) VALUES (3)",
     1400, {"EMPRESA.RAZAO_SOCIAL"}},
    {"NullFromAQuery",
     "INSERT INTO ZEVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) SELECT 3, NULL FROM DUAL",
     1400, {"EMPRESA.RAZAO_SOCIAL"}},
    {"NullOnUpdate",
     "UPDATE ZEVRA_FIS.EMPRESA SET RAZAO_SOCIAL = NULL WHERE CODIGO_EMPRESA = 1",
     1407, {"EMPRESA.RAZAO_SOCIAL"}},
    {"CheckOnInsert",
     "INSERT INTO ZEVRA.CONFIG_ZEVRA (ID_CONFIG_ZEVRA) VALUES (2)",
     2290, {"(ZEVRA.CK_CONFIG_ZEVRA_UNICA)"}},
    {"CheckOnUpdate",
     "UPDATE ZEVRA.CONFIG_ZEVRA SET ID_CONFIG_ZEVRA = 2",
     2290, {"(ZEVRA.CK_CONFIG_ZEVRA_UNICA)"}},
    {"ParentMissingOnInsert",
     "INSERT INTO ZEVRA.USUARIO_PERMISSAO (USUARIO, CODIGO_EMPRESA) VALUES ('ZE', 1)",
     2291, {"(ZEVRA.FK_USUARIO_PERMISSAO_USUARIO)"}},
    {"ParentMissingOnUpdate",
     "UPDATE ZEVRA.USUARIO_PERMISSAO SET CODIGO_EMPRESA = 99 WHERE USUARIO = 'ANA'",
     2291, {"(ZEVRA.FK_USUARIO_PERMISSAO_EMPRESA)"}},
    {"ChildrenOnDelete",
     "DELETE ZEVRA_FIN.BANCO WHERE CODIGO_BANCO = 237",
     2292, {"(ZEVRA_FIN.FK_DADOS_PAGAMENTO_BANCO)"}},
    {"ChildrenOnKeyChange",
     "UPDATE ZEVRA_FIN.BANCO SET CODIGO_BANCO = 238 WHERE CODIGO_BANCO = 237",
     2292, {"(ZEVRA_FIN.FK_DADOS_PAGAMENTO_BANCO)"}},
    {"TooLongOnInsert",
     "INSERT INTO ZEVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, UF) VALUES (3, 'X', 'PRR')",
     12899, {"EMPRESA.UF", "tamanho 3", "máximo 2"}},
    {"TooLongOnUpdate",
     "UPDATE ZEVRA_FIS.EMPRESA SET UF = 'PRR' WHERE CODIGO_EMPRESA = 1",
     12899, {"EMPRESA.UF", "tamanho 3", "máximo 2"}},
    {"UnknownColumn",       "SELECT NAO_EXISTE FROM ZEVRA_FIS.EMPRESA", 904, {"(NAO_EXISTE)"}},
    {"UnknownQualifiedColumn",
     "SELECT E.NAO_EXISTE FROM ZEVRA_FIS.EMPRESA E", 904, {"(E.NAO_EXISTE)"}},
    {"UnknownColumnToWrite",
     "INSERT INTO ZEVRA_FIS.EMPRESA (CODIGO_EMPRESA, NAO_EXISTE) VALUES (3, 'X')",
     904, {"(NAO_EXISTE)"}},
    {"ReservedWordAsName",
     "INSERT INTO ZEVRA_FIS.EMPRESA (FROM) VALUES (3)", 904, {"(FROM)"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(EngineErrors, ErrorDetailTest, ::testing::ValuesIn(kDetails),
                         [](const auto& info) { return std::string(info.param.name); });

using PkgErroTest = DemoDatabaseTest;

// The alias above gives this test a suite name of its own while it uses the plain demo fixture
// without a parameter.
TEST_F(PkgErroTest, RefusedLoginReadsAsTheUserText) {
    // A valid session is opened first, because the refused login yields none and the message still
    // has to be translated through a query.
    auto session = loginAs("ANA");
    try {
        // The returned session is ignored, since the call is expected to throw before there is
        // one.
        db::Session::login(path_, "ANA", "senha-errada");
        FAIL() << "the wrong password was accepted";
    } catch (const db::OraError& e) {
        EXPECT_EQ(translated(*session, e.what()), "Usuário ou senha inválidos.");
    }
}

}  // namespace
