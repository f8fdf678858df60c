// The windows' statements that the column manifests make, against the ones the windows wrote
// by hand before: on the demo database each query gives the same columns (name, type, size)
// and rows for every key the demo holds, and each write names the same columns with the same
// binds under the same condition.
#include <gtest/gtest.h>

#include "database/condicao_pagamento_compra_columns.h"
#include "database/condicao_pagamento_compra_item_columns.h"
#include "database/cotacao_compra_fornecedor_columns.h"
#include "database/solicitacao_compra_anexos_columns.h"
#include "demo_fixture.h"
#include "query_rows.h"
#include "statement_parts.h"

namespace {

using namespace statement_parts;

// The four statements of one window. The members share one type and are filled by position, so a
// swapped pair in kCases still compiles; keep the order select, insert, update, delete.
struct Statements {
    std::string select, insert, update, remove;
};

// A window's statements from its manifest beside the hand-written ones, with the query that
// supplies the key values. The writes are compared as text and not run; both selects run on the
// demo data.
struct WindowCase {
    const char* name;
    // Taken from the manifest headers, so a changed manifest reaches the test without an edit
    // here.
    Statements made;
    // The reference side. A deliberate change to a manifest's columns, binds or conditions needs
    // the same change here.
    Statements before;
    // Its columns carry the names of the select's binds, as in CODIGO_GRUPO for :CODIGO_GRUPO. In
    // PaymentTerms and RequestAttachments several rows can share a key, and DISTINCT keeps the
    // queries from running again for it.
    const char* keys;  // the rows of bind values to run both queries with
};

// Without this overload GoogleTest would print the struct's raw bytes, string objects included, as
// the parameter of a failed case.
void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

namespace cp = database::condicao_pagamento_compra;
namespace ci = database::condicao_pagamento_compra_item;
namespace cf = database::cotacao_compra_fornecedor;
namespace sa = database::solicitacao_compra_anexos;

// The terms list adds its order after the manifest's query.
constexpr const char* kOrdemCondicoes =
    "\n/* Clausula ORDER BY */\n ORDER BY C.ID_CONDICAO_PAGAMENTO_COMPRA";

// Line breaks and runs of spaces are free in the writes, since squeezed evens them out, and so is
// the order of columns in an insert or update. An update's condition and a whole delete are
// compared as text, so in the delete even the PRG# 7131 comment has to agree.
// QuotationParticipants updates ENCERRADA, OBSERVACAO and FORMATO_ENVIO, which its insert lacks,
// so each list stands on its own. PaymentTerms turns a missing supplier into 0 in both the filter
// and the keys, because a comparison with NULL would match no row.
const WindowCase kCases[] = {
    {"PaymentTerms",
     {std::string(cp::kSelect) + kOrdemCondicoes, std::string(cp::kInsert),
      std::string(cp::kUpdate), std::string(cp::kDelete)},
     {"SELECT /* PRG #7408 */ C.ID_CONDICAO_PAGAMENTO_COMPRA, C.DESCRICAO, C.DESCONTO,\n"
      "       C.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR\n"
      "  FROM ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA C, ZEVRA_MAT.FORNECEDOR F\n"
      " WHERE F.CODIGO_FORNECEDOR(+) = C.CODIGO_FORNECEDOR\n"
      "   AND NVL(C.CODIGO_FORNECEDOR, 0) = :CODIGO_GRUPO\n"
      "/* Clausula ORDER BY */\n"
      " ORDER BY C.ID_CONDICAO_PAGAMENTO_COMPRA",
      "INSERT INTO ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA (ID_CONDICAO_PAGAMENTO_COMPRA, DESCRICAO,\n"
      "    DESCONTO, CODIGO_FORNECEDOR)\n"
      "VALUES (:ID_CONDICAO_PAGAMENTO_COMPRA, :DESCRICAO, :DESCONTO, :CODIGO_FORNECEDOR)",
      "UPDATE ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA\n"
      "   SET DESCRICAO = :DESCRICAO, DESCONTO = :DESCONTO, CODIGO_FORNECEDOR = "
      ":CODIGO_FORNECEDOR\n"
      " WHERE ID_CONDICAO_PAGAMENTO_COMPRA = :OLD_ID_CONDICAO_PAGAMENTO_COMPRA",
      "DELETE FROM ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA\n"
      " WHERE ID_CONDICAO_PAGAMENTO_COMPRA = :OLD_ID_CONDICAO_PAGAMENTO_COMPRA"},
     "SELECT DISTINCT NVL(CODIGO_FORNECEDOR, 0) CODIGO_GRUPO FROM "
     "ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA"},
    {"Instalments",
     {std::string(ci::kSelect), std::string(ci::kInsert), std::string(ci::kUpdate),
      std::string(ci::kDelete)},
     {"SELECT I.ID_CONDICAO_PAGAMENTO_COMPRA_I, I.ID_CONDICAO_PAGAMENTO_COMPRA,\n"
      "       I.CODIGO_FORMA_PAGAMENTO, I.DATA, I.PERCENTUAL_PAGAMENTO,\n"
      "       NVL(I.GERAR_ADIANTAMENTO, 0) GERAR_ADIANTAMENTO,\n"
      "       F.DESCRICAO DESCRICAO_FORMA_PAGAMENTO, F.TIPO, F.DATA DATA_FORMA_PAGAMENTO\n"
      "  FROM ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM I, ZEVRA_MAT.FORMA_PAGAMENTO F\n"
      " WHERE I.ID_CONDICAO_PAGAMENTO_COMPRA = :ID_CONDICAO_PAGAMENTO_COMPRA\n"
      "   AND F.CODIGO_FORMA_PAGAMENTO = I.CODIGO_FORMA_PAGAMENTO\n"
      " ORDER BY I.ID_CONDICAO_PAGAMENTO_COMPRA_I",
      "INSERT INTO ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM (ID_CONDICAO_PAGAMENTO_COMPRA_I,\n"
      "    ID_CONDICAO_PAGAMENTO_COMPRA, CODIGO_FORMA_PAGAMENTO, DATA, PERCENTUAL_PAGAMENTO,\n"
      "    GERAR_ADIANTAMENTO)\n"
      "VALUES (:ID_CONDICAO_PAGAMENTO_COMPRA_I, :ID_CONDICAO_PAGAMENTO_COMPRA,\n"
      "    :CODIGO_FORMA_PAGAMENTO, :DATA, :PERCENTUAL_PAGAMENTO, :GERAR_ADIANTAMENTO)",
      "UPDATE ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM\n"
      "   SET CODIGO_FORMA_PAGAMENTO = :CODIGO_FORMA_PAGAMENTO, DATA = :DATA,\n"
      "       PERCENTUAL_PAGAMENTO = :PERCENTUAL_PAGAMENTO, GERAR_ADIANTAMENTO = "
      ":GERAR_ADIANTAMENTO\n"
      " WHERE ID_CONDICAO_PAGAMENTO_COMPRA_I = :OLD_ID_CONDICAO_PAGAMENTO_COMPRA_I",
      "DELETE FROM ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM\n"
      " WHERE ID_CONDICAO_PAGAMENTO_COMPRA_I = :OLD_ID_CONDICAO_PAGAMENTO_COMPRA_I"},
     "SELECT ID_CONDICAO_PAGAMENTO_COMPRA FROM ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA"},
    {"QuotationParticipants",
     {std::string(cf::kSelect), std::string(cf::kInsert), std::string(cf::kUpdate),
      std::string(cf::kDelete)},
     {"SELECT CF.*, I.DESCRICAO DESCRICAO_MOEDA, CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,\n"
      "       NVL(F.NOME_FANTASIA, F.RAZAO_SOCIAL) RAZAO_SOCIAL_FORNECEDOR, F.E_MAIL "
      "E_MAIL_FORNECEDOR,\n"
      "       I.CIFRA CIFRA_MOEDA,\n"
      "       DECODE(CF.TIPO_DESCONTO, 'P', '%', '$') DESCRICAO_TIPO_DESCONTO,\n"
      "       DECODE(CF.TIPO_ACRESCIMO, 'P', '%', '$') DESCRICAO_TIPO_ACRESCIMO,\n"
      "       (SELECT COUNT(*) FROM ZEVRA_FIN.CREDITO_PAGAR CR\n"
      "         WHERE CR.CODIGO_FORNECEDOR = CF.CODIGO_FORNECEDOR\n"
      "           AND CR.DATA_IDENTIFICACAO IS NULL) TEM_CREDITO,\n"
      "       DECODE(CF.NOME_VENDEDOR, NULL, F.FONE, CF.NOME_VENDEDOR || ' - ' || F.FONE) "
      "VENDEDOR,\n"
      "       NVL(CF.FORMATO_ENVIO, 'W') TIPO_ENVIO_PROPOSTA, LE.DESCRICAO_LOCAL, 0 "
      "ORDEM_COMPRA,\n"
      "       F.ID_ENTIDADE\n"
      "  FROM ZEVRA_MAT.COTACAO_COMPRA C\n"
      "  JOIN ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF ON CF.ID_COTACAO_COMPRA = "
      "C.ID_COTACAO_COMPRA\n"
      "  JOIN ZEVRA_FIN.INDICE I ON I.CODIGO_INDICE = CF.CODIGO_MOEDA\n"
      "  JOIN ZEVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = CF.CODIGO_FORNECEDOR\n"
      "  LEFT JOIN ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA CP\n"
      "    ON CP.ID_CONDICAO_PAGAMENTO_COMPRA = CF.ID_CONDICAO_PAGAMENTO_COMPRA\n"
      "  LEFT JOIN ZEVRA_MAT.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = "
      "CF.SEQUENCIAL_LOCAL_ENTREGA\n"
      " WHERE C.ANO_PROCESSO = :ANO_PROCESSO AND C.NUMERO_PROCESSO = :NUMERO_PROCESSO\n"
      "   AND CF.ORDEM = :ORDEM",
      "INSERT /*PRG# 7131*/ INTO ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR\n"
      "       (ID_COTACAO_COMPRA_FORNECEDOR, ID_COTACAO_COMPRA, CODIGO_MOEDA, TIPO_FRETE, "
      "VALOR_FRETE,\n"
      "        DESCONTO, ACRESCIMO, TIPO_ACRESCIMO, PRAZO_ENTREGA, VALOR_TOTAL, TIPO_DESCONTO,\n"
      "        DATA_VALIDADE, ENVIOU_PROPOSTA, SEQUENCIAL_LOCAL_ENTREGA, "
      "ID_CONDICAO_PAGAMENTO_COMPRA,\n"
      "        NOME_ANEXO, OBSERVACAO_FORNECEDOR)\n"
      "VALUES (:ID_COTACAO_COMPRA_FORNECEDOR, :ID_COTACAO_COMPRA, :CODIGO_MOEDA, :TIPO_FRETE,\n"
      "        :VALOR_FRETE, :DESCONTO, :ACRESCIMO, :TIPO_ACRESCIMO, :PRAZO_ENTREGA, "
      ":VALOR_TOTAL,\n"
      "        :TIPO_DESCONTO, :DATA_VALIDADE, :ENVIOU_PROPOSTA, :SEQUENCIAL_LOCAL_ENTREGA,\n"
      "        :ID_CONDICAO_PAGAMENTO_COMPRA, :NOME_ANEXO, :OBSERVACAO_FORNECEDOR)",
      "UPDATE /*PRG# 7131*/ ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR\n"
      "   SET CODIGO_MOEDA = :CODIGO_MOEDA, TIPO_FRETE = :TIPO_FRETE, VALOR_FRETE = "
      ":VALOR_FRETE,\n"
      "       DESCONTO = :DESCONTO, ACRESCIMO = :ACRESCIMO, TIPO_ACRESCIMO = :TIPO_ACRESCIMO,\n"
      "       PRAZO_ENTREGA = :PRAZO_ENTREGA, VALOR_TOTAL = :VALOR_TOTAL, ENCERRADA = "
      ":ENCERRADA,\n"
      "       TIPO_DESCONTO = :TIPO_DESCONTO, DATA_VALIDADE = :DATA_VALIDADE, OBSERVACAO = "
      ":OBSERVACAO,\n"
      "       ENVIOU_PROPOSTA = :ENVIOU_PROPOSTA, SEQUENCIAL_LOCAL_ENTREGA = "
      ":SEQUENCIAL_LOCAL_ENTREGA,\n"
      "       ID_CONDICAO_PAGAMENTO_COMPRA = :ID_CONDICAO_PAGAMENTO_COMPRA, NOME_ANEXO = "
      ":NOME_ANEXO,\n"
      "       FORMATO_ENVIO = :FORMATO_ENVIO, OBSERVACAO_FORNECEDOR = :OBSERVACAO_FORNECEDOR\n"
      " WHERE ID_COTACAO_COMPRA_FORNECEDOR = :OLD_ID_COTACAO_COMPRA_FORNECEDOR",
      "DELETE /*PRG# 7131*/ FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR\n"
      " WHERE ID_COTACAO_COMPRA_FORNECEDOR = :OLD_ID_COTACAO_COMPRA_FORNECEDOR"},
     "SELECT C.ANO_PROCESSO, C.NUMERO_PROCESSO, CF.ORDEM FROM ZEVRA_MAT.COTACAO_COMPRA C "
     "JOIN ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF ON CF.ID_COTACAO_COMPRA = C.ID_COTACAO_COMPRA"},
    {"RequestAttachments",
     {std::string(sa::kSelect), std::string(sa::kInsert), std::string(sa::kUpdate),
      std::string(sa::kDelete)},
     {"SELECT ID_SOLICITACAO_COMPRA_ANEXOS, ANO_SOLICITACAO, NUMERO_SOLICITACAO, NOME_ARQUIVO,\n"
      "       OBSERVACAO, ENVIAR_FORNECEDOR, USUARIO, DATA\n"
      "  FROM ZEVRA_MAT.SOLICITACAO_COMPRA_ANEXOS\n"
      " WHERE ANO_SOLICITACAO = :ANO_SOLICITACAO\n"
      "   AND NUMERO_SOLICITACAO = :NUMERO_SOLICITACAO\n"
      " ORDER BY ID_SOLICITACAO_COMPRA_ANEXOS",
      "INSERT INTO ZEVRA_MAT.SOLICITACAO_COMPRA_ANEXOS (ID_SOLICITACAO_COMPRA_ANEXOS,\n"
      "       ANO_SOLICITACAO, NUMERO_SOLICITACAO, NOME_ARQUIVO, OBSERVACAO, ENVIAR_FORNECEDOR,\n"
      "       USUARIO, DATA)\n"
      "VALUES (:ID_SOLICITACAO_COMPRA_ANEXOS, :ANO_SOLICITACAO, :NUMERO_SOLICITACAO,\n"
      "       :NOME_ARQUIVO, :OBSERVACAO, :ENVIAR_FORNECEDOR, :USUARIO, :DATA)",
      "UPDATE ZEVRA_MAT.SOLICITACAO_COMPRA_ANEXOS\n"
      "   SET OBSERVACAO = :OBSERVACAO, ENVIAR_FORNECEDOR = :ENVIAR_FORNECEDOR\n"
      " WHERE ID_SOLICITACAO_COMPRA_ANEXOS = :OLD_ID_SOLICITACAO_COMPRA_ANEXOS",
      "DELETE FROM ZEVRA_MAT.SOLICITACAO_COMPRA_ANEXOS\n"
      " WHERE ID_SOLICITACAO_COMPRA_ANEXOS = :OLD_ID_SOLICITACAO_COMPRA_ANEXOS"},
     "SELECT DISTINCT ANO_SOLICITACAO, NUMERO_SOLICITACAO FROM "
     "ZEVRA_MAT.SOLICITACAO_COMPRA_ANEXOS"},
};

// Runs one test body for each entry of kCases, with both selects reading through the same session.
class WindowManifestTest : public DemoDatabaseTest,
                           public ::testing::WithParamInterface<WindowCase> {
  protected:
    void SetUp() override { session_ = db::Session::openAsOwner(path_); }

    // Held by the fixture so that it outlives the keys statement, a local of the test body
    // prepared on it.
    std::unique_ptr<db::Session> session_;
};

// Checks the writes first, from their text alone, then the query by running it. The checks are
// EXPECT, so a wrong write does not hide a wrong query and the loop goes on to the next key after
// a mismatch.
TEST_P(WindowManifestTest, TheQueryGivesTheSameRowsAndTheWritesTheSameBinds) {
    const WindowCase& c = GetParam();
    // inserted pairs the column list with the VALUES list by position, so DESCRICAO maps to
    // :DESCRICAO wherever it stands. listed cuts at each comma, which fits the hand-written
    // inserts because their values are lone binds.
    EXPECT_EQ(inserted(c.made.insert), inserted(c.before.insert));
    // updated gives the assignments as a map plus the text after WHERE. For RequestAttachments
    // that is OBSERVACAO and ENVIAR_FORNECEDOR with their binds, and the condition on
    // :OLD_ID_SOLICITACAO_COMPRA_ANEXOS. The OLD_ prefix keeps the bind of the row's key apart
    // from those of the columns being set.
    EXPECT_EQ(updated(c.made.update), updated(c.before.update));
    // A delete has no lists to take apart, so its whole text has to agree once line breaks and
    // repeated spaces are gone.
    EXPECT_EQ(squeezed(c.made.remove), squeezed(c.before.remove));
    // Stays open and is read row by row while the two queries run on the same session; its current
    // row supplies their binds.
    auto keys = session_->prepare(c.keys);
    keys->execute();
    int tried = 0;
    while (keys->next()) {
        ++tried;
        // Both queries get the same key row, so a difference comes from the statements and not
        // from the key.
        EXPECT_EQ(queryRows(*session_, c.made.select, *keys),
                  queryRows(*session_, c.before.select, *keys));
    }
    // With no key rows the loop compares nothing and the test would pass, so at least two are
    // required. PaymentTerms thus needs demo terms with two different values of
    // NVL(CODIGO_FORNECEDOR, 0), and RequestAttachments needs attachments on two different
    // requests.
    EXPECT_GT(tried, 1);
}

// Ends each test's name with its case, as in /PaymentTerms, so a failure tells which window it
// concerns. The names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Windows, WindowManifestTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
