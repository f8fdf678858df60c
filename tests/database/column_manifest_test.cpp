// The column manifest of the materials parameters against the table the schema made of it:
// the same columns, the same new-row values, write statements that store an empty field as
// its written value, and the service password in no statement; and the manifest reader's
// refusals, each naming the line.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "database/parametro_materiais_columns.h"
#include "db/error.h"
#include "demo_fixture.h"
#include "dictionary_objects.h"
#include "manifest.h"

namespace {

namespace pm = database::parametro_materiais;

// Prepares company 2 for a parameters row of the test's own, written either by plain SQL or by the
// manifest's generated statements, and reads single columns of it back.
class ParametroManifestTest : public DemoDatabaseTest {
  protected:
    void SetUp() override {
        session_ = db::Session::openAsOwner(path_);
        // The three movement type fields of required_ use these codes.
        for (int code : {9001, 9002, 9003}) {
            session_->execute(
                "INSERT INTO ZEVRA_MAT.TIPO_MOVIMENTACAO (CODIGO_TIPO_MOVIMENTACAO, "
                "DESCRICAO, OPERACAO, CLASSIFICACAO) VALUES (:1, 'Devolução', 'S', 'D')",
                {code});
        }
        // Clears the company's existing row, so that the one a test inserts with id 9001 is the
        // company's single row.
        session_->execute("DELETE ZEVRA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = 2");
    }

    // Runs one of the generated statements with the values given by column name.
    void run(std::string_view sql, const std::vector<std::pair<std::string, db::Value>>& values) {
        // Binds by name and leaves the statement's other parameters without a value. The tests
        // rely on that to stand for fields the user left empty.
        auto st = session_->prepare(std::string(sql));
        for (const auto& [name, value] : values)
            st->bind(name, value);
        st->execute();
    }

    // The column is joined into the text because an identifier cannot be bound. A row that does
    // not exist reads as null, which the delete check below depends on.
    db::Value stored(const std::string& column, int id = 9001) {
        return session_->queryValue("SELECT " + column +
                                        " FROM ZEVRA_MAT.PARAMETRO_MATERIAIS WHERE "
                                        "ID_PARAMETRO_MATERIAIS = :1",
                                    {id});
    }

    // The smallest set of values the tests insert a row with; a test that updates copies it and
    // adds its own changes.
    const std::vector<std::pair<std::string, db::Value>> required_ = {
        {"ID_PARAMETRO_MATERIAIS", 9001},
        {"CODIGO_EMPRESA", 2},
        {"PORTA_IMPRESSAO_ETIQUETAS", "LPT1"},
        {"TIPO_MOV_DEVOLUCAO_ENTRADA", 9001},
        {"TIPO_MOV_CANCEL_DEVOL_ENTRADA", 9002},
        {"TIPO_MOV_CANCEL_DEVOL_SAIDA", 9003},
        {"DIAS_FUTUROS_ESTOQUE", 30}};

    std::unique_ptr<db::Session> session_;
};

TEST_F(ParametroManifestTest, TheTableHasEveryStoredColumnOfTheManifest) {
    std::set<std::string> manifest;
    for (const database::ManifestColumn& c : pm::kColumns) {
        // Derived columns are read from elsewhere and have no place in the table, so they would be
        // false differences.
        if (c.kind == database::ColumnKind::Stored)
            manifest.insert(std::string(c.name));
    }
    std::vector<std::string> table =
        dictionary::texts(path_,
                          "SELECT COLUMN_NAME FROM \"SYS.COLUMNS\" WHERE OWNER = 'ZEVRA_MAT' "
                          "AND TABLE_NAME = 'PARAMETRO_MATERIAIS'");
    // Compared as sets, since the order of columns does not matter here.
    EXPECT_EQ(std::set<std::string>(table.begin(), table.end()), manifest);
    // The fixed count catches a column lost from the manifest and the table together, which the
    // comparison above would accept.
    EXPECT_EQ(manifest.size(), 179u);
}

TEST_F(ParametroManifestTest, ARowWrittenWithoutValuesHoldsTheNewRowValuesOfTheManifest) {
    // Names just the columns that must be given, so everything else in the row comes from the
    // table's own defaults.
    session_->execute(
        "INSERT INTO ZEVRA_MAT.PARAMETRO_MATERIAIS (ID_PARAMETRO_MATERIAIS, CODIGO_EMPRESA, "
        "PORTA_IMPRESSAO_ETIQUETAS, TIPO_MOV_DEVOLUCAO_ENTRADA, TIPO_MOV_CANCEL_DEVOL_ENTRADA, "
        "TIPO_MOV_CANCEL_DEVOL_SAIDA, DIAS_FUTUROS_ESTOQUE) VALUES (9001, 2, 'PRN', 9001, 9002, "
        "9003, 30)");
    for (const database::ManifestColumn& c : pm::kColumns) {
        // A column without a new-row value has nothing to compare.
        if (c.kind != database::ColumnKind::Stored || c.newRow.empty())
            continue;
        db::Value value = stored(std::string(c.name));
        // Texts must match exactly, while numbers are compared by value, so a manifest's written
        // form need not be the database's.
        if (c.newRowIsText)
            EXPECT_EQ(value, db::Value(std::string(c.newRow))) << c.name;
        else
            EXPECT_EQ(value.asReal(), std::stod(std::string(c.newRow))) << c.name;
    }
    // Spot values a user sees in a new row.
    EXPECT_EQ(stored("TAMANHO_MAXIMO_ANEXO"), db::Value(5));
    EXPECT_EQ(stored("VENCIMENTO_PROXIMO_MES_DIFAL"), db::Value(1));
    EXPECT_EQ(stored("VENCIMENTO_PROXIMO_MES"), db::Value(0));
    EXPECT_EQ(stored("PREFIXO_DOCUMENTO_DIFAL"), db::Value("DIFAL NF:"));
}

TEST_F(ParametroManifestTest, TheMessageTextsEndEveryLineWithALineBreak) {
    // One message column with the number of line breaks its new-row text must hold.
    struct Message {
        const char* column;
        std::size_t lines;
    };
    for (Message m : {Message{"FORMATO_MENSAGEM_WEB", 17}, Message{"FORMATO_MENSAGEM_MAIL", 5},
                      Message{"MENSAGEM_MAIL_ORDEM_COMPRA", 5}}) {
        for (const database::ManifestColumn& c : pm::kColumns) {
            if (c.name != m.column)
                continue;
            std::string text(c.newRow);
            std::size_t breaks = 0;
            // Steps over both characters of each break found. For "a\r\nb\r\n" it finds breaks at
            // 1 and 4 and counts 2; together with the ending checked below, that means no last
            // line is left open.
            for (std::size_t at = text.find("\r\n"); at != std::string::npos;
                 at = text.find("\r\n", at + 2))
                ++breaks;
            EXPECT_EQ(breaks, m.lines) << m.column;
            EXPECT_TRUE(text.ends_with("\r\n")) << m.column;
        }
    }
}

TEST_F(ParametroManifestTest, TheWriteStatementsStoreAnEmptyFieldAsItsWrittenValue) {
    // The bare insert shows the two sources of values apart: VENCIMENTO_PROXIMO_MES becomes 1
    // here, though the table's default is 0, and TAMANHO_MAXIMO_ANEXO stays null, though its
    // default is 5.
    run(pm::kInsert, required_);
    EXPECT_EQ(stored("VENCIMENTO_PROXIMO_MES"), db::Value(1));
    EXPECT_EQ(stored("RESSARCIMENTO_AUTOMATICO"), db::Value("N"));
    EXPECT_EQ(stored("ATIVAR_ALCADAS_COMPRAS"), db::Value(0));
    EXPECT_TRUE(stored("TAMANHO_MAXIMO_ANEXO").isNull()) << "the window's value, not the default";

    auto changed = required_;
    // Finds the row by the key it had before the change, apart from the ID_PARAMETRO_MATERIAIS
    // bind that required_ already carries.
    changed.push_back({"OLD_ID_PARAMETRO_MATERIAIS", 9001});
    changed.push_back({"TAMANHO_MAXIMO_ANEXO", 12});
    // Zero is a value and not an empty field, so it must be stored as 0 and not replaced by the 1
    // that an empty one gets.
    changed.push_back({"VENCIMENTO_PROXIMO_MES", 0});
    run(pm::kUpdate, changed);
    EXPECT_EQ(stored("TAMANHO_MAXIMO_ANEXO"), db::Value(12));
    EXPECT_EQ(stored("VENCIMENTO_PROXIMO_MES"), db::Value(0));
    EXPECT_EQ(stored("RESSARCIMENTO_AUTOMATICO"), db::Value("N"));

    run(pm::kDelete, {{"OLD_ID_PARAMETRO_MATERIAIS", 9001}});
    // The company was 2 in this row, so a null here means the row is gone.
    EXPECT_TRUE(stored("CODIGO_EMPRESA").isNull());
}

TEST_F(ParametroManifestTest, TheServicePasswordIsInNoStatementAndSurvivesTheirWrites) {
    // Covers the select as well, so the password is not read into the window either.
    for (std::string_view sql : {pm::kSelect, pm::kInsert, pm::kUpdate, pm::kDelete})
        EXPECT_EQ(sql.find("SENHA_INVOICECARE"), std::string_view::npos) << sql.substr(0, 40);
    run(pm::kInsert, required_);
    // Set by direct SQL because the generated statements do not name the column. The update that
    // follows must then leave it as it was.
    session_->execute(
        "UPDATE ZEVRA_MAT.PARAMETRO_MATERIAIS SET SENHA_INVOICECARE = 'x-placeholder' "
        "WHERE ID_PARAMETRO_MATERIAIS = 9001");
    auto changed = required_;
    changed.push_back({"OLD_ID_PARAMETRO_MATERIAIS", 9001});
    run(pm::kUpdate, changed);
    EXPECT_EQ(stored("SENHA_INVOICECARE"), db::Value("x-placeholder"));
}

// The tag is part of the exact statement text for the insert and the delete, and the update must
// stay without one.
TEST(ColumnManifestTagTest, TheInsertAndTheDeleteCarryTheProgramTag) {
    EXPECT_TRUE(pm::kInsert.starts_with("INSERT /*PRG #4772*/ INTO"));
    EXPECT_TRUE(pm::kDelete.starts_with("DELETE /*PRG #4772*/ FROM"));
    EXPECT_EQ(pm::kUpdate.find("/*PRG"), std::string_view::npos);
}

// One faulty line for the manifest reader, with the words its refusal must contain.
struct RefusedManifest {
    // Becomes the end of the test's name, so it must be unique in the list and made of letters,
    // digits or underscores.
    const char* name;
    const char* text;
    const char* message;  // part of the refusal, which also names the line
};

// GoogleTest finds this by its name and argument type and shows the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const RefusedManifest& c, std::ostream* os) {
    *os << c.name;
}

class ManifestReaderTest : public ::testing::TestWithParam<RefusedManifest> {
  protected:
    support::TempDir dir_;
};

constexpr const char* kHeader =
    "@table ZEVRA_MAT.T T TT\n"
    "ID | stored | NUMBER(10) | key | | | | | yes | Chave\n"
    "CODIGO_EMPRESA | stored | NUMBER(4) | ref:ZEVRA_FIS.EMPRESA(CODIGO_EMPRESA) | | | | | yes | "
    "Empresa\n"
    "NOME_EMPRESA | stored | VARCHAR2(60) | | | | | | yes | Nome\n";

TEST_P(ManifestReaderTest, RefusesTheManifestNamingItsLine) {
    std::string path = dir_.file("t.columns");
    // The stream is a temporary, closed at the end of this statement, so the file is complete on
    // disk before the reader opens it.
    std::ofstream(path) << kHeader << GetParam().text << "\n";
    try {
        manifest::readManifest(path, "ZEVRA_MAT/t.columns");
        FAIL() << "the manifest was accepted";
    } catch (const manifest::ManifestError& e) {
        // Both parts are needed: the words show that the intended rule refused the line and not
        // another one, and the number shows that the header was accepted.
        EXPECT_NE(e.message.find(GetParam().message), std::string::npos) << e.message;
        EXPECT_NE(e.message.find(", line 5:"), std::string::npos) << e.message;
    }
}

// clang-format off
const RefusedManifest kRefusedManifests[] = {
    {"AFieldMissing", "X | stored | NUMBER(1) | flag | 0 | | | yes | X", "fields"},
    {"AnUnknownRule", "X | stored | NUMBER(1) | flagged | | | | | yes | X", "unknown rule"},
    {"ATextNotClosed", "X | stored | VARCHAR2(9) | | 'abc | | | | yes | X", "not closed"},
    {"AColumnTwice", "ID | stored | NUMBER(1) | | | | | | yes | X", "twice"},
    {"ASecondKey", "X | stored | NUMBER(1) | key | | | | | yes | X", "exactly one key"},
    {"AJoinByAColumnWithoutReference",
     "X | derived | | | | | | ZEVRA_FIS.EMPRESA.CIDADE via NOME_EMPRESA | yes | X", "no stored code"},
    {"AJoinToAnotherTableThanTheReference",
     "X | derived | | | | | | ZEVRA_FIN.INDICE.DESCRICAO via CODIGO_EMPRESA | yes | X",
     "points to ZEVRA_FIS.EMPRESA"},
    {"ADerivedColumnWithADefault",
     "X | derived | | | 1 | | | = 0 | yes | X", "no type, rules or values"},
    {"ADerivedColumnWithARuleButTyped",
     "X | derived | NUMBER(1) | required | | | | = 0 | select | X", "no type, rules or values"},
    {"AnEmptyReadSql", "X | stored | NUMBER(1) | | | = | | | yes | X", "read as = SQL needs"},
    {"CarriedNeitherYesNorNo", "X | stored | NUMBER(1) | | | | | | maybe | X", "carried"},
    {"ADerivedColumnWritten",
     "X | derived | | | | | | = 0 | select update | X", "written by no statement"},
    {"AFieldTheListDoesNotRead",
     "X | stored | NUMBER(4) | | | | | :NOME_EMPRESO | yes | X", "no column the list query reads"},
    {"AWrittenSqlBesideAWrittenValue",
     "X | stored | NUMBER(10) | | | | 0 | = UID | yes | X", "no \"written as\""},
    {"AnEmptyWrittenSql", "X | stored | NUMBER(10) | | | | | = | yes | X", "has an expression"},
    {"AConstraintNameOnARuleWithoutOne",
     "X | stored | NUMBER(1) | required=NN_X | | | | | yes | X", "no constraint to name"},
    {"AKeyOfAnUnknownColumn", "@key ID NUMERO", "@key names NUMERO"},
    {"AKeyRuleBesideTheKeySetting", "@key ID CODIGO_EMPRESA", "exactly one key"},
    {"AnIndexOfAnUnknownColumn", "@index IX_T CODIGO_EMPRESA NOME", "names NOME"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Lines, ManifestReaderTest, ::testing::ValuesIn(kRefusedManifests),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
