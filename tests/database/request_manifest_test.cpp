// The purchase request's column manifest: the list's statements name the columns and binds
// the list wrote by hand before (the cost object typed once, stored in two columns; the
// approval and the process kept by an edit), the table and the view hold the manifest's
// columns, and one line added to the manifest reaches the table, the view, the list query
// and both writes.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "database/solicitacao_compra_columns.h"
#include "demo_fixture.h"
#include "dictionary_objects.h"
#include "manifest.h"
#include "manifest_with_line.h"
#include "statement_parts.h"

namespace {

namespace sc = database::solicitacao_compra;
using namespace statement_parts;

// The list's write statements as they were written by hand.
constexpr const char* kInsertBefore =
    "INSERT /*PRG# 2073*/ INTO ZEVRA_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, "
    "NUMERO_SOLICITACAO, CODIGO_OBJETO_CUSTO, CODIGO_MATERIAL, ANO_PROCESSO, NUMERO_PROCESSO, "
    "DATA, QUANTIDADE, PREVISAO_ENTREGA, APROVADO, AUTORIZANTE, MARCA, CODIGO_USUARIO, TIPO, "
    "FORMA, CODIGO_OBJETO_CUSTO_ORCAMENTO, CODIGO_EMPENHO, OBSERVACAO, CODIGO_FUNCIONARIO, "
    "USO_INTERNO, CODIGO_UNIDADE_MEDIDA, CODIGO_EMPRESA, DATA_APROVACAO, PRIORIDADE, "
    "CODIGO_ALMOXARIFADO, SEQUENCIAL_ORDEM_SERVICO) VALUES (:ANO_SOLICITACAO, "
    ":NUMERO_SOLICITACAO, :CODIGO_OBJETO_CUSTO_ORCAMENTO, :CODIGO_MATERIAL, :ANO_PROCESSO, "
    ":NUMERO_PROCESSO, :DATA, :QUANTIDADE, :PREVISAO_ENTREGA, :APROVADO, :AUTORIZANTE, :MARCA, "
    ":CODIGO_USUARIO, :TIPO, :FORMA, :CODIGO_OBJETO_CUSTO_ORCAMENTO, :CODIGO_EMPENHO, "
    ":OBSERVACAO, :CODIGO_FUNCIONARIO, :USO_INTERNO, :CODIGO_UNIDADE_MEDIDA, :CODIGO_EMPRESA, "
    ":DATA_APROVACAO, :PRIORIDADE, :CODIGO_ALMOXARIFADO, :SEQUENCIAL_ORDEM_SERVICO)";

// Sets 22 of the 26 columns the insert fills. ANO_PROCESSO, NUMERO_PROCESSO, AUTORIZANTE and
// DATA_APROVACAO are absent, so an edit leaves their stored values alone, while APROVADO is still
// written. The key columns are both assigned and matched: the new values come from their own binds
// and the row is found by the OLD_ binds, so a request can be renumbered.
constexpr const char* kUpdateBefore =
    "UPDATE /*PRG# 2073*/ ZEVRA_MAT.SOLICITACAO_COMPRA SET ANO_SOLICITACAO = :ANO_SOLICITACAO, "
    "NUMERO_SOLICITACAO = :NUMERO_SOLICITACAO, CODIGO_OBJETO_CUSTO = "
    ":CODIGO_OBJETO_CUSTO_ORCAMENTO, CODIGO_MATERIAL = :CODIGO_MATERIAL, DATA = :DATA, "
    "QUANTIDADE = :QUANTIDADE, PREVISAO_ENTREGA = :PREVISAO_ENTREGA, APROVADO = :APROVADO, "
    "MARCA = :MARCA, CODIGO_USUARIO = :CODIGO_USUARIO, TIPO = :TIPO, FORMA = :FORMA, "
    "CODIGO_OBJETO_CUSTO_ORCAMENTO = :CODIGO_OBJETO_CUSTO_ORCAMENTO, CODIGO_EMPENHO = "
    ":CODIGO_EMPENHO, OBSERVACAO = :OBSERVACAO, CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO, "
    "USO_INTERNO = :USO_INTERNO, CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA, "
    "CODIGO_EMPRESA = :CODIGO_EMPRESA, PRIORIDADE = :PRIORIDADE, CODIGO_ALMOXARIFADO = "
    ":CODIGO_ALMOXARIFADO, SEQUENCIAL_ORDEM_SERVICO = :SEQUENCIAL_ORDEM_SERVICO WHERE "
    "ANO_SOLICITACAO = :OLD_ANO_SOLICITACAO AND NUMERO_SOLICITACAO = :OLD_NUMERO_SOLICITACAO";

// Names are separated by blanks because words() splits them; their order carries no meaning. There
// are 46, two fewer than the view's 48, and CODIGO_OBJETO_CUSTO, which both writes fill, is not
// among them.
constexpr const char* kSelectedBefore =
    "ANO_SOLICITACAO NUMERO_SOLICITACAO ID_SOLICITACAO_COMPRA CODIGO_EMPRESA TIPO DATA FORMA "
    "CODIGO_MATERIAL QUANTIDADE CODIGO_UNIDADE_MEDIDA MARCA OBSERVACAO USO_INTERNO "
    "PREVISAO_ENTREGA CODIGO_FUNCIONARIO CODIGO_ALMOXARIFADO CODIGO_EMPENHO "
    "CODIGO_OBJETO_CUSTO_ORCAMENTO PRIORIDADE SEQUENCIAL_ORDEM_SERVICO APROVADO DATA_APROVACAO "
    "AUTORIZANTE ANO_PROCESSO NUMERO_PROCESSO DATA_BAIXA USUARIO_BAIXA CODIGO_USUARIO "
    "CODIGO_ANTIGO BK_USUARIO ID_ITEM_COMPRA ID_SOLICITACAO_LOTE USUARIO_REDIRECIONAMENTO "
    "DATA_REDIRECIONAMENTO MATERIAL CODIGO_FAMILIA FAMILIA CODIGO_GRUPO GRUPO UNIDADE_MEDIDA "
    "UNIDADE_MEDIDA_MATERIAL EMPENHO CODIGO_GRUPO_EMPENHO GRUPO_EMPENHO ORDEM_COMPRA "
    "DESCRICAO_ORDEM_SERVICO";

// Splits on any whitespace, so where the literals above break their lines does not matter. A
// repeated word is kept once, and an empty text gives an empty set.
std::set<std::string> words(const std::string& text) {
    std::set<std::string> out;
    std::istringstream in(text);
    // The extraction itself is the loop condition, so the loop ends at the first failed read and
    // no empty word is inserted.
    for (std::string word; in >> word;)
        out.insert(word);
    return out;
}

// The statements are compared by their parsed parts, not their text, so a different column order
// in the select list passes while a missing, extra or differently bound column fails.
TEST(RequestManifestTest, TheListsStatementsNameTheColumnsAndBindsItWroteBefore) {
    EXPECT_EQ(inserted(sc::kInsert), inserted(kInsertBefore));
    EXPECT_EQ(updated(sc::kUpdate), updated(kUpdateBefore));
    // Kept as a list first, because turning it into a set would hide a column selected twice.
    const std::vector<std::string> columns = selected(sc::kSelect);
    EXPECT_EQ(std::set<std::string>(columns.begin(), columns.end()), words(kSelectedBefore));
    // Closes the gap the set comparison leaves: 46 distinct names with one repeated give an equal
    // set, but 47 entries against 46 words.
    EXPECT_EQ(columns.size(), words(kSelectedBefore).size());
    EXPECT_EQ(squeezed(sc::kDelete),
              "DELETE /*PRG# 2073*/ FROM ZEVRA_MAT.SOLICITACAO_COMPRA WHERE ANO_SOLICITACAO = "
              ":OLD_ANO_SOLICITACAO AND NUMERO_SOLICITACAO = :OLD_NUMERO_SOLICITACAO");
    // Only the tail is fixed here, since the columns were checked above. The condition is true for
    // every row, so a filter appended to the statement can start with AND.
    EXPECT_TRUE(squeezed(sc::kSelect)
                    .ends_with("FROM ZEVRA_MAT.V_SOLICITACAO_COMPRA_ABERTO S WHERE 1 = 1"));
}

class RequestTablesTest : public DemoDatabaseTest {
  protected:
    // Reads the names from the database's own dictionary, not from the manifest, so the two sides
    // of a comparison are independent. Ordering by COLUMN_ID makes the result positional; an
    // unknown table matches no row and gives an empty list.
    std::vector<std::string> columnsOf(const std::string& table) {
        return dictionary::texts(
            path_,
            "SELECT COLUMN_NAME FROM \"SYS.COLUMNS\" WHERE OWNER = 'ZEVRA_MAT' AND TABLE_NAME = '" +
                table + "' ORDER BY COLUMN_ID");
    }
};

// Vector equality checks position as well as name, so a column moved in the manifest but not in
// the database fails too.
TEST_F(RequestTablesTest, TheTableHoldsTheStoredColumnsAndTheViewEveryColumnInManifestOrder) {
    std::vector<std::string> stored, all;
    for (const database::ManifestColumn& c : sc::kColumns) {
        if (c.kind == database::ColumnKind::Stored)
            stored.emplace_back(c.name);
    }
    // The view's expected order is the stored columns first, then the derived ones. Two passes
    // over the manifest give that order even if its lines mix the two kinds.
    all = stored;
    for (const database::ManifestColumn& c : sc::kColumns) {
        if (c.kind == database::ColumnKind::Derived)
            all.emplace_back(c.name);
    }
    EXPECT_EQ(columnsOf("SOLICITACAO_COMPRA"), stored);
    EXPECT_EQ(columnsOf("V_SOLICITACAO_COMPRA_ABERTO"), all);
    // The literal counts catch what the comparisons cannot: a column lost from the manifest and
    // the database alike. With 36 stored and 48 in all, 12 are derived; a line added to the real
    // manifest has to change these numbers.
    EXPECT_EQ(stored.size(), 36u);
    EXPECT_EQ(all.size(), 48u);
}

// One field more: a line in a copy of the manifest.
TEST(RequestManifestFieldTest, ALineAddedReachesTheTableTheViewTheListAndBothWrites) {
    support::TempDir dir;
    // The line has ten fields divided by bars, five of them empty. The type in the third and the
    // label in the last come back in the table's DDL below.
    const manifest::Manifest m =
        manifestWithLine(dir, "ZEVRA_MAT/solicitacao_compra.columns",
                         "CODIGO_CONTRATO | stored | NUMBER(10) | | | | | | yes | Contrato");
    const std::string ddl = manifest::tableDdl(m);
    // Searched in the raw text, so the indent, the comma and the line end are part of what is
    // checked.
    EXPECT_NE(ddl.find("    CODIGO_CONTRATO NUMBER(10),\n"), std::string::npos);
    EXPECT_NE(ddl.find("COMMENT ON COLUMN ZEVRA_MAT.SOLICITACAO_COMPRA.CODIGO_CONTRATO IS "
                       "'Contrato';"),
              std::string::npos);
    const std::string view = manifest::viewDdl(m);
    // The new column must land between the last stored column and MATERIAL, the first derived one.
    // The text is squeezed first so that a line break inside the list does not hide the match.
    EXPECT_NE(squeezed(view).find("DATA_REDIRECIONAMENTO, CODIGO_CONTRATO, MATERIAL"),
              std::string::npos);
    // The check above finds the name in a plain column list; this one finds it read through the
    // alias S.
    EXPECT_NE(view.find("S.CODIGO_CONTRATO,"), std::string::npos);
    EXPECT_NE(squeezed(manifest::selectStatement(m)).find("S.CODIGO_CONTRATO,"), std::string::npos);
    EXPECT_EQ(inserted(manifest::insertStatement(m))["CODIGO_CONTRATO"], ":CODIGO_CONTRATO");
    // The first part of the result holds the assignments. The update needs its own check because
    // it covers fewer columns than the insert, so reaching one write does not imply reaching the
    // other.
    EXPECT_EQ(updated(manifest::updateStatement(m)).first["CODIGO_CONTRATO"], ":CODIGO_CONTRATO");
}

}  // namespace
