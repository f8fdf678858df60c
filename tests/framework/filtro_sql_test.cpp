// The filter statements as text in and text out, each one also run on a real database: the
// criterion editor's wrapping statement and the criteria table's WHERE rewrite.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "filtro_fixture.h"
#include "framework/filtro_sql.h"

namespace {

using namespace framework;
using filtro_test::FiltroDatabaseTest;
using filtro_test::kItens;

// ---- The criterion editor ----

struct ComandoCase {
    const char* name;
    std::string criterio;
    std::string extra;
    // Each entry is a field name, with " desc" after it for a descending sort; the first entry
    // sorts first.
    std::vector<std::string> ordem;
    std::string comando;
    std::vector<int> codigos;  // in the statement's order when it sorts
};

class ComandoFiltroTest : public FiltroDatabaseTest,
                          public ::testing::WithParamInterface<ComandoCase> {};

// Each case is checked twice: the exact text, and the rows the text returns from the real table.
// The text alone would not show that the database accepts it.
TEST_P(ComandoFiltroTest, WrapsTheInitialStatement) {
    const ComandoCase& c = GetParam();
    const std::string condicao = Condicao(c.criterio, c.extra);
    const std::string lista = ListaOrdenacao(c.ordem);
    EXPECT_EQ(ComandoFiltro(kItens, condicao, lista, false), c.comando);

    std::vector<int> codigos = Codigos(ComandoFiltro(kItens, condicao, lista, false));
    // Without an order by the database may return the rows in any order, so they are sorted before
    // comparing. With a sort the order itself is under test and must stay untouched.
    if (c.ordem.empty()) {
        std::sort(codigos.begin(), codigos.end());
    }
    EXPECT_EQ(codigos, c.codigos);
    // The last argument asks for the form used for the test run, which must be valid for the
    // database and yet return no row.
    EXPECT_TRUE(Codigos(ComandoFiltro(kItens, condicao, lista, true)).empty())
        << "the test statement is checked without rows";
}

const std::string kBase = std::string("SELECT * FROM ( ") + kItens + ") X";

// A blank extra condition counts as none, as the first case shows. In the sort case the missing
// name comes first, because Oracle puts nulls first in descending order: 4, 2, 3, 5, 1. In the
// period case rows 1 and 2 pass by date and row 3 by name, since D'Ávila lies between D' and E;
// 1/3/2024 is also padded to 01/03/2024.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComandoFiltroTest,
    ::testing::Values(
        ComandoCase{"NothingChosen_JustTheWrap", "", " ", {}, kBase, {1, 2, 3, 4, 5}},
        ComandoCase{"TextWithAQuote",
                    Comparacao("NOME", "=", FormataValor(ClasseCampo::Texto, "D'Ávila")),
                    "",
                    {},
                    kBase + " where ( \"NOME\" = 'D''Ávila')",
                    {3}},
        ComandoCase{"CriterionAndExtraCondition",
                    Comparacao("CODIGO", ">", FormataValor(ClasseCampo::Outro, "1")),
                    "\"CODIGO\" < 4",
                    {},
                    kBase + " where ( \"CODIGO\" > 1) AND (\"CODIGO\" < 4)",
                    {2, 3}},
        ComandoCase{
            "OnlyTheExtraCondition", "", "CODIGO = 5", {}, kBase + " where (CODIGO = 5)", {5}},
        ComandoCase{"SortAscendingThenDescending",
                    "",
                    "",
                    {"NOME desc", "CODIGO"},
                    kBase + "/* Clausula ORDER BY */ order by \"NOME\" desc,CODIGO",
                    {4, 2, 3, 5, 1}},
        ComandoCase{"DateComparison",
                    Comparacao("DATA", ">=", FormataValor(ClasseCampo::Data, "15/03/2024")),
                    "",
                    {},
                    kBase + " where ( \"DATA\" >= TO_DATE('15/03/2024', 'DD-MM-YYYY'))",
                    {2, 3, 4}},
        ComandoCase{"StartsWithTrimmed",
                    ComparacaoLike("NOME", 1, "  Arroz "),
                    "",
                    {},
                    kBase + " where ( \"NOME\" like 'Arroz%')",
                    {1, 5}},
        ComandoCase{"ContainsAQuote",
                    ComparacaoLike("NOME", 2, "'Á"),
                    "",
                    {},
                    kBase + " where ( \"NOME\" like '%''Á%')",
                    {3}},
        ComandoCase{"EndsWith",
                    ComparacaoLike("NOME", 3, "integral"),
                    "",
                    {},
                    kBase + " where ( \"NOME\" like '%integral')",
                    {5}},
        ComandoCase{"PeriodOfDatesOrOfWords",
                    Periodo("DATA", FormataValor(ClasseCampo::Data, "1/3/2024"),
                            FormataValor(ClasseCampo::Data, "15/03/2024")) +
                        " OR " +
                        Periodo("NOME", FormataValor(ClasseCampo::Texto, "D'"),
                                FormataValor(ClasseCampo::Texto, "E")),
                    "",
                    {"CODIGO desc"},
                    kBase + " where ( \"DATA\" BETWEEN TO_DATE('01/03/2024', 'DD-MM-YYYY') AND "
                            "TO_DATE('15/03/2024', 'DD-MM-YYYY') OR  \"NOME\" BETWEEN 'D''' AND "
                            "'E')/* Clausula ORDER BY */ order by \"CODIGO\" desc",
                    {3, 2, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain name stays bare, but with desc it is quoted so that the word stays outside the name. A
// name with a blank needs quotes as well, and a quote inside a name is doubled: A"B becomes
// "A""B".
TEST(FiltroSql, SortListQuotesOnlyWhatNeedsIt) {
    EXPECT_EQ(ListaOrdenacao({"CODIGO", "NOME desc"}), "CODIGO,\"NOME\" desc");
    EXPECT_EQ(ListaOrdenacao({"NOME COMPLETO", "A\"B desc"}), "\"NOME COMPLETO\",\"A\"\"B\" desc");
    EXPECT_EQ(ListaOrdenacao({}), "");
}

// Numbers and other classes pass through as typed, even 12,5. Text gets quotes with inner ones
// doubled, and a date must exist in the calendar, so 31/02/2024 throws.
TEST(FiltroSql, ValuesByFieldClass) {
    EXPECT_EQ(FormataValor(ClasseCampo::Outro, "12,5"), "12,5");
    EXPECT_EQ(FormataValor(ClasseCampo::Texto, "it's"), "'it''s'");
    EXPECT_THROW(FormataValor(ClasseCampo::Data, "31/02/2024"), EDataInvalida);
    EXPECT_THROW(FormataValor(ClasseCampo::Data, "amanhã"), EDataInvalida);
    // An empty value still yields the field and operator, ready to be completed by hand, whereas
    // the LIKE form yields nothing at all.
    EXPECT_EQ(Comparacao("NOME", "=", ""), " \"NOME\" = ");
    EXPECT_EQ(ComparacaoLike("NOME", 2, ""), "") << "an empty value adds nothing";
}

struct LivreCase {
    const char* texto;
    bool seguro;
};

// Semicolons and comment signs count only outside quotes, single or double. A doubled quote stays
// inside its literal: 'it''s; fine' passes, while in 'a'' the last two quotes stand for one
// character, so the literal never closes and the text is refused. A lone slash or minus is
// ordinary arithmetic.
TEST(FiltroSql, FreeTextMayNotEndTheStatementOrCommentItsRest) {
    const LivreCase casos[] = {
        {"\"NOME\" = 'a;b -- /* c'", true},
        {"\"A;B--C/*\" = 1", true},
        {"NOME = 'it''s; fine'", true},
        {"CODIGO / 2 > 1 AND CODIGO - 1 < 3", true},
        {"", true},
        {"1 = 1; DELETE FROM ZEVRA.FILTRO_ITEM", false},
        {"1 = 1 -- the rest", false},
        {"1 = 1 /* the rest", false},
        {"NOME = 'a''", false},
        {"\"NOME = 1", false},
        {"NOME = 'a' ;", false},
    };
    for (const LivreCase& c : casos) {
        EXPECT_EQ(TextoLivreSeguro(c.texto), c.seguro) << c.texto;
    }
}

// ---- The criteria table ----

struct ReescritaCase {
    const char* name;
    std::string sql;
    std::vector<CriterioFiltro> criterios;
    std::string comando;
    // Compared without sorting. The cases with several rows and no order by count on the table
    // returning them as they were inserted.
    std::vector<int> codigos;  // in the statement's order
};

class ReescreveWhereTest : public FiltroDatabaseTest,
                           public ::testing::WithParamInterface<ReescritaCase> {};

// The rewrite works line by line, so the text is split first. Put together again each line ends
// with a line break, which is why the expected statements end with one even when the input did
// not.
rtl::TStringList Linhas(const std::string& texto) {
    rtl::TStringList linhas;
    linhas.SetText(texto);
    return linhas;
}

// Checks the rewritten text, then runs it with the parameters the rewrite produced, and finally
// runs the test form with the same parameters, which must return nothing.
TEST_P(ReescreveWhereTest, RewritesTheWhereSection) {
    const ReescritaCase& c = GetParam();
    const FiltroReescrito r = ReescreveWhere(Linhas(c.sql), c.criterios);
    EXPECT_EQ(r.Comando(), c.comando);

    data::TParams params = r.parametros;
    // PROPRIO is made when the result lacks it, so the assignment below works for each case,
    // including those whose statement does not use it. FILTRO$1 in the case that owns it gets no
    // value here; NVL turns that into 0, which excludes no row.
    if (params.FindParam("PROPRIO") == nullptr) {
        params.CreateParam(data::TFieldType::ftInteger, "PROPRIO", data::TParamType::ptInput);
    }
    params.ParamByName("PROPRIO").SetAsInteger(4);
    EXPECT_EQ(Codigos(r.Comando(), params), c.codigos);
    EXPECT_TRUE(Codigos(r.Teste(), params).empty());
}

const std::string kTabela = "SELECT * FROM ZEVRA.FILTRO_ITEM\n";
const std::string kOrdem = "/* Clausula ORDER BY */\nORDER BY \"CODIGO\"\n";
// The blank after WHERE is part of the written text, so removing it would break the comparisons.
const std::string kWhere = "/* Clausula WHERE */\nWHERE \n";

// Stands in for the browse query, which would supply the field's class. The names are compared
// exactly, so a field in lower case would fall into Outro.
CriterioFiltro Linha(std::string conector, std::string campo, std::string operador,
                     std::string valor1, std::string valor2 = "") {
    // Worked out before the return, because campo is moved from there and could no longer be
    // compared.
    const ClasseCampo classe = campo == "NOME"   ? ClasseCampo::Texto
                               : campo == "DATA" ? ClasseCampo::Data
                                                 : ClasseCampo::Outro;
    return {std::move(conector), std::move(campo),  std::move(operador),
            std::move(valor1),   std::move(valor2), classe};
}

// The first row's connector is dropped, whether empty or E. The list 1, '3' ,5 is cut at the
// commas, with blanks and surrounding quotes removed, while the quote inside D'Ávila stays. In the
// last case AND binds first: rows 3 and 5 differ from Arroz and are at least 3, row 4 fails
// because its name is null, and row 1 enters through the OR on its date.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReescreveWhereTest,
    ::testing::Values(
        ReescritaCase{"NoMarkers_SectionAppended",
                      "SELECT * FROM ZEVRA.FILTRO_ITEM",
                      {Linha("", "NOME", "IGUAL", " D'Ávila ")},
                      kTabela + kWhere + "  \"NOME\" = :FILTRO$1\n",
                      {3}},
        ReescritaCase{
            "OldSectionReplaced_SortKept",
            kTabela + kWhere + "  \"CODIGO\" = :FILTRO$1\n" + kOrdem,
            {Linha("E", "CODIGO", "MAIOR", "1"), Linha("E", "CODIGO", "MENOR", "4")},
            kTabela + kWhere + "  \"CODIGO\" > :FILTRO$1\nAND  \"CODIGO\" < :FILTRO$2\n" + kOrdem,
            {2, 3}},
        ReescritaCase{"NoRows_WhereSectionRemoved",
                      kTabela + kWhere + "  \"CODIGO\" = :FILTRO$1\n" + kOrdem,
                      {},
                      kTabela + kOrdem,
                      {1, 2, 3, 4, 5}},
        ReescritaCase{"OnlyTheSortMarker_SortPartOnce",
                      kTabela + kOrdem,
                      {Linha("", "NOME", "INICIADO", "Arroz")},
                      kTabela + kWhere + "  \"NOME\" LIKE :FILTRO$1\n" + kOrdem,
                      {1, 5}},
        ReescritaCase{"MarkerOnTheFirstLineCountsAsAbsent",
                      "/* Clausula WHERE */ SELECT * FROM ZEVRA.FILTRO_ITEM",
                      {Linha("", "NOME", "FINALIZADO", "integral ")},
                      "/* Clausula WHERE */ SELECT * FROM ZEVRA.FILTRO_ITEM\n" + kWhere +
                          "  \"NOME\" LIKE :FILTRO$1\n",
                      {5}},
        ReescritaCase{"OwnParameterNamesAreSkipped",
                      "SELECT * FROM (SELECT * FROM ZEVRA.FILTRO_ITEM WHERE CODIGO <= :PROPRIO\n"
                      "AND CODIGO <> NVL(:FILTRO$1, 0)) X\n" +
                          kOrdem,
                      {Linha("", "NOME", "CONTENDO", "rr")},
                      "SELECT * FROM (SELECT * FROM ZEVRA.FILTRO_ITEM WHERE CODIGO <= :PROPRIO\n"
                      "AND CODIGO <> NVL(:FILTRO$1, 0)) X\n" +
                          kWhere + "  \"NOME\" LIKE :FILTRO$2\n" + kOrdem,
                      {1}},
        ReescritaCase{"BetweenDatesOrNull",
                      kTabela + kOrdem,
                      {Linha("", "DATA", "ENTRE", "15/03/2024", " 10/04/2024"),
                       Linha("OU", "DATA", "NULO", "ignorado", "ignorado")},
                      kTabela + kWhere +
                          "  \"DATA\" BETWEEN :FILTRO$1 AND :FILTRO$2\nOR  \"DATA\" IS NULL\n" +
                          kOrdem,
                      {2, 3, 4, 5}},
        ReescritaCase{"InListOfNumbersAndTexts",
                      kTabela + kOrdem,
                      {Linha("", "CODIGO", "DENTRO", "1, '3' ,5"),
                       Linha("E", "NOME", "DENTRO", "'Arroz', D'Ávila")},
                      kTabela + kWhere +
                          "  \"CODIGO\" IN (:FILTRO$1, :FILTRO$2, :FILTRO$3)\n"
                          "AND  \"NOME\" IN (:FILTRO$4, :FILTRO$5)\n" +
                          kOrdem,
                      {1, 3}},
        ReescritaCase{
            "DifferentAndAtLeast",
            kTabela + kOrdem,
            {Linha("", "NOME", "DIFERENTE", "Arroz"), Linha("e", "CODIGO", "MAIOR IGUAL", "3"),
             Linha("ou", "DATA", "MENOR IGUAL", "01/03/2024")},
            kTabela + kWhere +
                "  \"NOME\" <> :FILTRO$1\nAND  \"CODIGO\" >= :FILTRO$2\n"
                "OR  \"DATA\" <= :FILTRO$3\n" +
                kOrdem,
            {1, 3, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

// The parentheses are what keeps the statement empty. Without them AND 1 = 0 would bind only to
// the last condition, and a row without a name would still come back. The sort section is left
// out, and with no criteria the false condition stands alone.
TEST(FiltroSql, TestStatementStaysFalseWhenRowsAreJoinedByOr) {
    const FiltroReescrito r = ReescreveWhere(
        Linhas(kTabela + kOrdem), {Linha("", "NOME", "NULO", ""), Linha("OU", "DATA", "NULO", "")});
    EXPECT_EQ(r.Teste(), kTabela +
                             "/* Clausula WHERE */\nWHERE (\n  \"NOME\" IS NULL\n"
                             "OR  \"DATA\" IS NULL\n) AND 1 = 0\n");
    EXPECT_EQ(ReescreveWhere(Linhas(kTabela + kOrdem), {}).Teste(), kTabela + "WHERE 1 = 0\n");
}

// Bound values need no doubled quotes, so a'b keeps its single one and only gets trimmed and
// wrapped in percent signs. The date is read day first, making 2/1/2024 the second of January.
// INICIADO on a number binds the text 1%, because LIKE compares text.
TEST(FiltroSql, CriteriaValuesAreBoundByFieldClass) {
    const FiltroReescrito r =
        ReescreveWhere(Linhas(kTabela), {Linha("", "NOME", "CONTENDO", " a'b "),
                                         Linha("E", "DATA", "IGUAL", "2/1/2024"),
                                         Linha("E", "CODIGO", "INICIADO", "1")});
    // Stops the test when the count is wrong, since the lines below index the first three
    // parameters.
    ASSERT_EQ(r.parametros.Count(), 3);
    EXPECT_EQ(r.parametros[0].Value(), data::Variant("%a'b%"));
    EXPECT_EQ(r.parametros[1].DataType(), data::TFieldType::ftDateTime);
    EXPECT_EQ(r.parametros[1].AsDateTime(), rtl::EncodeDate(2024, 1, 2));
    EXPECT_EQ(r.parametros[2].DataType(), data::TFieldType::ftString);
    EXPECT_EQ(r.parametros[2].AsString(), "1%");
}

// A bad second date, an unknown operator and an unknown connector each throw, so the caller gets
// no half-written statement. The bad connector is on the second row because the first row's is not
// written.
TEST(FiltroSql, RefusesWhatItCannotWrite) {
    EXPECT_THROW(
        ReescreveWhere(Linhas(kTabela), {Linha("", "DATA", "ENTRE", "01/03/2024", "32/03/2024")}),
        EDataInvalida);
    EXPECT_THROW(ReescreveWhere(Linhas(kTabela), {Linha("", "NOME", "PARECIDO", "a")}),
                 rtl::Exception);
    EXPECT_THROW(ReescreveWhere(Linhas(kTabela),
                                {Linha("", "NOME", "NULO", ""), Linha("NEM", "NOME", "NULO", "")}),
                 rtl::Exception);
}

}  // namespace
