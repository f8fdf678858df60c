// The item pivot over a real database file: its columns in their order, the ideal value and
// the percentages, a material requested twice, items a participant does not quote, totals in
// two currencies converted at the opening date, a process without participants; typed prices
// recomputed, refused and written back with the grand totals; and the BRC rules beside it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/client_dataset.h"
#include "data/fields.h"
#include "database/column_manifest.h"
#include "processos_fixture.h"
#include "purchasing/quotation/brc_rastreabilidade.h"
#include "purchasing/quotation/cotacao_compra_pivot.h"
#include "purchasing/quotation/cotacao_compra_pivot_precos.h"
#include "purchasing/quotation/item_participante.h"
#include "support/module_test.h"

namespace {

using purchasing::CalculaPivotMaterial;
using purchasing::ParametrosPivot;
using purchasing_test::IdCotacao;
using purchasing_test::IdParticipante;
using purchasing_test::kAno;

// The helpers below write to this one process, and the ids from IdCotacao and IdParticipante are
// derived from it, so the rows of one helper match those of another.
constexpr int kProcesso = 601;

// A test first fills the tables with Solicita, Participa and Cota, then calls Abre to compute the
// pivot, and moves with Vai before it reads or types through Campo. The pivot is a snapshot: what
// is written to the tables after Abre shows up when Abre is called again.
class CotacaoCompraPivotTest : public support::ModuleTest {
  protected:
    void SetUp() override {
        ModuleTest::SetUp();
        purchasing_test::Processos(Session()).Processo(kProcesso);
    }

    void Solicita(int material, double quantidade) {
        // The request number is one above the highest in the table, so a second call for the same
        // material adds a second request instead of clashing. The GROUP BY is needed because the
        // unit stands beside MAX, and the filter on the material keeps the result to a single
        // group. The date lies one day before the base date Abre passes.
        Session().execute(
            "INSERT INTO ZEVRA_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, "
            "CODIGO_EMPRESA, DATA, CODIGO_MATERIAL, QUANTIDADE, CODIGO_UNIDADE_MEDIDA, APROVADO, "
            "ANO_PROCESSO, NUMERO_PROCESSO) SELECT :1, NVL(MAX(NUMERO_SOLICITACAO), 0) + 1, 1, "
            "TRUNC(SYSDATE) - 2, :2, :3, M.CODIGO_UNIDADE_MEDIDA, 'S', :1, :4 "
            "FROM ZEVRA_MAT.SOLICITACAO_COMPRA, ZEVRA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = :2 "
            "GROUP BY M.CODIGO_UNIDADE_MEDIDA",
            {kAno, material, quantidade, kProcesso});
    }
    void Participa(int ordem, int moeda, int encerrada = 0) {
        // The supplier code is the lowest one plus the order less one: if the lowest were 1001,
        // order 3 would take 1003. The order also gives the row its id, so Cota must be called
        // with an order already inserted here.
        Session().execute(
            "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR (ID_COTACAO_COMPRA_FORNECEDOR, "
            "ID_COTACAO_COMPRA, CODIGO_FORNECEDOR, ORDEM, CODIGO_MOEDA, ENCERRADA) "
            "VALUES (:1, :2, (SELECT MIN(CODIGO_FORNECEDOR) FROM ZEVRA_MAT.FORNECEDOR) + :3 - 1, "
            ":3, :4, :5)",
            {IdParticipante(kProcesso, ordem), IdCotacao(kProcesso), ordem, moeda, encerrada});
    }
    void Cota(int ordem, int material, double total, int vencedor = 0) {
        // The total is stored as given, with a fixed quantity of 10 and no unit price, so it need
        // not agree with price times quantity. A total of 0 stands for an item the participant
        // lists without a price yet. The unit and the tax kind are left to the table.
        Session().execute(
            "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_MATERIAL (ID_COTACAO_COMPRA_FORNECEDOR, "
            "CODIGO_MATERIAL, QUANTIDADE, VALOR_TOTAL, VENCEDOR) VALUES (:1, :2, 10, :3, :4)",
            {IdParticipante(kProcesso, ordem), material, total, vencedor});
    }

    // Two participants in reais: the whole-wheat flour (102) without a price yet, the sugar (111)
    // quoted at 40 by the first alone.
    void DoisParticipantesSemPreco() {
        Solicita(102, 500);
        Solicita(111, 100);
        Participa(1, 1);
        Participa(2, 1);
        for (int n : {1, 2})
            Cota(n, 102, 0);
        // The sugar's 40 stays untouched while the tests type prices for the flour, so it is the
        // fixed part of their sums and grand totals.
        Cota(1, 111, 40);
        Cota(2, 111, 0);
    }

    // `participantes` sets how many groups of numbered columns the pivot gets, so it has to match
    // the Participa calls. With `converter` at "S" the totals are converted to one currency before
    // they are compared; "N" compares them as quoted.
    void Abre(int participantes, const std::string& converter = "N") {
        ParametrosPivot parametros;
        parametros.anoProcesso = kAno;
        parametros.numeroProcesso = kProcesso;
        parametros.converter = converter;
        // Yesterday is taken from the database's clock rather than the test machine's, so it is
        // the same day the currency test asks VALOR_INDICE for.
        parametros.dataBase = data::Variant::FromDate(
            Session().queryValue("SELECT TRUNC(SYSDATE) - 1 FROM DUAL").asReal());
        purchasing::CarregaPivot(pivot, CalculaPivotMaterial(parametros, participantes));
    }
    // This returns void because ASSERT_TRUE can only be used in a function that does; the material
    // goes into the message to tell which item was not found.
    void Vai(int material) { ASSERT_TRUE(pivot.Locate("CODIGO_MATERIAL", material)) << material; }
    // The field reads and writes the row the pivot stands on, so its value changes with each Vai.
    data::TField& Campo(const std::string& nome) { return pivot.FieldByName(nome); }

    // Googletest builds a new fixture object for each test, so no rows carry over between tests,
    // while a second Abre within a test reloads this same dataset.
    data::TClientDataSet pivot;
};

TEST_F(CotacaoCompraPivotTest, ColumnsComeInTheOrderOtherWindowsRead) {
    Solicita(102, 500);
    Participa(1, 1);
    Participa(2, 1);
    // Nobody has quoted anything here, yet both groups of columns are expected: they follow the
    // number of participants and not the quoted items.
    Abre(2);
    std::vector<std::string> nomes;
    for (int i = 0; i < pivot.FieldCount(); ++i)
        nomes.push_back(pivot.Fields()[i].FieldName());
    const std::vector<std::string> comuns = {"CODIGO_MATERIAL",
                                             "NOME_MATERIAL",
                                             "QUANTIDADE_SOLICITACAO",
                                             "QTDE_CONVERTIDA_SOLICITACAO",
                                             "MARCA_SOLICITACAO",
                                             "CODIGO_UNIDADE_MEDIDA",
                                             "ID_TIPO_MATERIAL_BRC",
                                             "DESC_TIPO_MATERIAL_BRC",
                                             "FORNECEDOR_ULTIMA_COMPRA",
                                             "VALOR_ULTIMA_COMPRA",
                                             "DATA_ULTIMA_COMPRA",
                                             "VENCEDOR",
                                             "MENOR_VALOR",
                                             "TOTAL_MENOR_VALOR",
                                             "ITENS_BRC_RASTREADO"};
    // VENCEDOR is in both lists: without a suffix it holds the number of the winning participant
    // for the item, and with one it belongs to that participant.
    const std::vector<std::string> participante = {
        "UNIDADE_COMPRA",         "QUANTIDADE",    "QUANTIDADE_COMPRA", "VALOR_UNITARIO",
        "TIPO_IMPOSTO",           "VALOR_IMPOSTO", "PERCENTUAL_ICMS",   "VALOR_ACRESCIMO",
        "VALOR_DESCONTO",         "VALOR_ICMS_ST", "VALOR_TOTAL",       "VALOR_TOTAL_CONVERTIDO",
        "PERCENTUAL_MENOR_VALOR", "ENCERRADA",     "PRAZO_ENTREGA",     "MARCA",
        "CODIGO_MOEDA",           "VENCEDOR"};
    // The outer loop runs over the participants, so the whole "_1" group comes before "_2": 15
    // common columns and twice 18 make 51. Comparing the vectors checks the order as well as the
    // names.
    std::vector<std::string> esperados = comuns;
    for (const char* n : {"_1", "_2"})
        for (const std::string& c : participante)
            esperados.push_back(c + n);
    EXPECT_EQ(nomes, esperados);
}

// The unit an item shows is the quotation routine's: the one a participant quotes it in, else
// what the routine falls back to for a material nobody quotes.
TEST_F(CotacaoCompraPivotTest, AnItemsUnitIsTheQuotationRoutines) {
    Solicita(102, 500);
    Solicita(111, 100);
    Participa(1, 1);
    Participa(2, 1);
    // Material 111 is left without any quotation on purpose, to reach the routine's fallback.
    Cota(1, 102, 0);
    // Cota does not set a unit, so it is put in here, before Abre takes its snapshot.
    Session().execute(
        "UPDATE ZEVRA_MAT.COTACAO_COMPRA_MATERIAL SET CODIGO_UNIDADE_MEDIDA = 'SC' "
        "WHERE ID_COTACAO_COMPRA_FORNECEDOR = :1 AND CODIGO_MATERIAL = 102",
        {IdParticipante(kProcesso, 1)});
    Abre(2);
    for (int material : {102, 111}) {
        SCOPED_TRACE(material);
        Vai(material);
        // The expected unit comes from the database routine itself, called with the material's own
        // unit as its last argument, so the test does not repeat the routine's rules.
        EXPECT_EQ(Campo("CODIGO_UNIDADE_MEDIDA").AsString(),
                  Session()
                      .queryValue("SELECT ZEVRA_MAT.PKG_COTACAO_COMPRA_MATERIAL."
                                  "RETORNA_UNIDADE_COTACAO(:1, :2, M.CODIGO_UNIDADE_MEDIDA) "
                                  "FROM ZEVRA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = :2",
                                  {IdCotacao(kProcesso), material})
                      .text());
    }
    // The loop compares two answers that could agree on a wrong unit; the literal proves that the
    // unit quoted by participant 1 reaches the item.
    Vai(102);
    EXPECT_EQ(Campo("CODIGO_UNIDADE_MEDIDA").AsString(), "SC");
}

TEST_F(CotacaoCompraPivotTest, IdealValuePercentagesAndWinnerPerItem) {
    Solicita(101, 1000);
    Solicita(101, 2000);  // the same material twice: one row, the quantities summed
    Solicita(102, 500);
    Solicita(111, 100);
    // Participant 2 is the closed one. It still takes part in the comparison below and gets its
    // percentage.
    for (int n = 1; n <= 3; ++n)
        Participa(n, 1, n == 2 ? 1 : 0);
    Cota(1, 102, 0);
    Cota(2, 102, 50);
    Cota(3, 102, 30, 1);
    // A total of 0 from everyone leaves the item with a lowest value of 0 and no percentages at
    // all.
    for (int n = 1; n <= 3; ++n)
        Cota(n, 111, 0);
    Cota(1, 101, 80);  // participants 2 and 3 do not quote the flour
    Abre(3);
    ASSERT_EQ(pivot.RecordCount(), 3);

    // An empty percentage means the field must be null, which differs from 0.0, the mark of the
    // participant holding the lowest total.
    struct Caso {
        int material;
        double menor;
        std::vector<std::optional<double>> percentuais;
        int vencedor;
    };
    // For 102 the unpriced 0 is passed over, the lowest is 30, and 50 lies (50 - 30) / 30 = 66.67
    // % above it. Participant 1 has the lowest total for 101, but no quotation is flagged there,
    // so the winner stays 0: it comes from the stored flag and not from the price.
    const std::vector<Caso> casos = {
        {102, 30, {std::nullopt, 66.67, 0.0}, 3},
        {111, 0, {std::nullopt, std::nullopt, std::nullopt}, 0},
        {101, 80, {0.0, std::nullopt, std::nullopt}, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.material);
        Vai(caso.material);
        EXPECT_DOUBLE_EQ(Campo("MENOR_VALOR").AsFloat(), caso.menor);
        EXPECT_EQ(Campo("VENCEDOR").AsInteger(), caso.vencedor);
        for (int n = 1; n <= 3; ++n) {
            data::TField& p = Campo("PERCENTUAL_MENOR_VALOR_" + std::to_string(n));
            // A null mismatch has to end the test here, since the next lines rely on the field and
            // the expected value being present together.
            ASSERT_EQ(p.IsNull(), !caso.percentuais[n - 1].has_value()) << n;
            if (caso.percentuais[n - 1]) {
                // The expected figures are written with two decimals, so half a cent of a percent
                // is allowed: 66.6667 passes for 66.67.
                EXPECT_NEAR(p.AsFloat(), *caso.percentuais[n - 1], 0.005) << n;
            }
        }
    }
    // This is the sum of the lowest values of the three items, 30 + 0 + 80, even though it is read
    // from the row of a single item.
    EXPECT_DOUBLE_EQ(Campo("TOTAL_MENOR_VALOR").AsFloat(), 110);

    Vai(101);
    EXPECT_DOUBLE_EQ(Campo("QUANTIDADE_SOLICITACAO").AsFloat(), 3000);
    // The summed quantity is divided by the conversion factor of the unit the pivot shows and
    // rounded to four places; the factor is looked up so that the test does not depend on its
    // value.
    EXPECT_DOUBLE_EQ(Campo("QTDE_CONVERTIDA_SOLICITACAO").AsFloat(),
                     Session()
                         .queryValue("SELECT ROUND(3000 / ZEVRA_MAT.F_FATOR_CONVERSAO_COMPRA(101, "
                                     ":1), 4) FROM DUAL",
                                     {Campo("CODIGO_UNIDADE_MEDIDA").AsString()})
                         .asReal());
    // What a participant that does not quote an item shows there.
    EXPECT_DOUBLE_EQ(Campo("QUANTIDADE_2").AsFloat(), 0);
    // Participant 2 is closed, but the flag stays null on an item it does not quote. On 102, which
    // it does quote, the same column shows 1 further down.
    EXPECT_TRUE(Campo("ENCERRADA_2").IsNull());
    EXPECT_TRUE(Campo("TIPO_IMPOSTO_2").IsNull());
    EXPECT_EQ(Campo("ENCERRADA_1").AsInteger(), 0);
    Vai(102);
    EXPECT_EQ(Campo("ENCERRADA_2").AsInteger(), 1);
    // Cota stored no tax kind, and the pivot still shows "%" for a quoted item.
    EXPECT_EQ(Campo("TIPO_IMPOSTO_2").AsString(), "%");
}

// Ten and twenty cents add up to thirty, not to the nearest binary sum.
TEST_F(CotacaoCompraPivotTest, TheIdealValuesAddUpToTheCent) {
    Solicita(101, 1);
    Solicita(102, 1);
    Participa(1, 1);
    Cota(1, 101, 0.1);
    Cota(1, 102, 0.2);
    Abre(1);
    // EXPECT_EQ is deliberate: in doubles 0.1 + 0.2 gives 0.30000000000000004, which
    // EXPECT_DOUBLE_EQ would accept as 0.3.
    EXPECT_EQ(Campo("TOTAL_MENOR_VALOR").AsFloat(), 0.3);
}

TEST_F(CotacaoCompraPivotTest, TwoCurrenciesAreComparedAtTheOpeningDate) {
    Solicita(102, 500);
    Participa(1, 1);
    Participa(2, 2);
    Cota(1, 102, 300);
    Cota(2, 102, 50);
    Abre(2, "S");
    Vai(102);
    // The expected amount uses the index of currency 2 on the base date that Abre passes, rounded
    // to cents.
    const double dolar =
        Session()
            .queryValue(
                "SELECT ROUND(50 * ZEVRA_FIN.VALOR_INDICE(2, TRUNC(SYSDATE) - 1), 2) FROM DUAL")
            .asReal();
    // With an index of 1 the converted and the quoted totals would be equal and the checks below
    // would prove nothing.
    ASSERT_GT(dolar, 50);
    // The quoted total keeps its own currency; the conversion goes to a column beside it, and the
    // lowest value is taken from there.
    EXPECT_DOUBLE_EQ(Campo("VALOR_TOTAL_2").AsFloat(), 50);
    EXPECT_DOUBLE_EQ(Campo("VALOR_TOTAL_CONVERTIDO_2").AsFloat(), dolar);
    // Which participant is cheaper depends on the index in the database: at 5 the second wins with
    // 250, at 7 the first does with 300.
    EXPECT_DOUBLE_EQ(Campo("MENOR_VALOR").AsFloat(), std::min(300.0, dolar));
}

TEST_F(CotacaoCompraPivotTest, AProcessWithoutParticipantsStillShowsItsItems) {
    Solicita(102, 500);
    Abre(0);
    // Without participants the numbered groups vanish and the common columns remain.
    EXPECT_EQ(pivot.FieldCount(), 15);
    ASSERT_EQ(pivot.RecordCount(), 1);
    EXPECT_EQ(Campo("VENCEDOR").AsInteger(), 0);
    EXPECT_DOUBLE_EQ(Campo("MENOR_VALOR").AsFloat(), 0);
    EXPECT_DOUBLE_EQ(Campo("TOTAL_MENOR_VALOR").AsFloat(), 0);
}

TEST_F(CotacaoCompraPivotTest, TypedPricesMoveTheLowestTotalAndThePercentages) {
    DoisParticipantesSemPreco();
    Abre(2);
    Vai(102);
    // "N" needs no base date, hence the null, and the converted total is then expected to equal
    // the typed one.
    purchasing::IndicesMoeda indices("N", data::Variant::Null());
    // The quantity is 1, so the unit price typed is also the item's total. RecalculaTotalItem
    // works on the current row, which must already be in edit mode.
    auto digita = [&](double total1, double total2) {
        Campo("QUANTIDADE_COMPRA_1").SetAsFloat(1);
        Campo("VALOR_UNITARIO_1").SetAsFloat(total1);
        Campo("QUANTIDADE_COMPRA_2").SetAsFloat(1);
        Campo("VALOR_UNITARIO_2").SetAsFloat(total2);
        purchasing::RecalculaTotalItem(pivot, 2, indices);
    };
    // `soma` is the lowest total of the flour plus the sugar's 40, so 100 gives 140 and 20 gives
    // 60. In the first case 125 is 25 % above 100; in the second 100 is 400 % above 20.
    struct Caso {
        double total1, total2;
        double menor, soma;
        std::optional<double> percentual1, percentual2;
    };
    // Each row starts from the one before: all zero leaves the lowest total and the sum.
    const std::vector<Caso> casos = {
        {100, 125, 100, 140, 0.0, 25.0},
        {100, 20, 20, 60, 400.0, 0.0},
        {0, 0, 20, 60, std::nullopt, std::nullopt},
        {30, 0, 30, 70, 0.0, std::nullopt},
    };
    // The row stays in edit mode through the whole loop and is not posted, so each case sees the
    // lowest total left by the previous one.
    pivot.Edit();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.total1) + " / " + std::to_string(caso.total2));
        digita(caso.total1, caso.total2);
        EXPECT_EQ(Campo("VALOR_TOTAL_1").AsFloat(), caso.total1);
        EXPECT_EQ(Campo("VALOR_TOTAL_CONVERTIDO_2").AsFloat(), caso.total2);
        EXPECT_EQ(Campo("MENOR_VALOR").AsFloat(), caso.menor);
        EXPECT_EQ(Campo("TOTAL_MENOR_VALOR").AsFloat(), caso.soma);
        for (int n : {1, 2}) {
            const std::optional<double>& esperado = n == 1 ? caso.percentual1 : caso.percentual2;
            data::TField& p = Campo("PERCENTUAL_MENOR_VALOR_" + std::to_string(n));
            ASSERT_EQ(p.IsNull(), !esperado.has_value()) << n;
            if (esperado) {
                EXPECT_DOUBLE_EQ(p.AsFloat(), *esperado) << n;
            }
        }
    }
}

TEST_F(CotacaoCompraPivotTest, TaxKindsAndUnitsARowIsRefusedFor) {
    Solicita(102, 500);
    Participa(1, 1);
    Cota(1, 102, 0);
    Abre(1);
    Vai(102);
    pivot.Edit();
    struct Caso {
        std::string tipo, unidade;
        std::string mensagem;
    };
    // The text is compared in full, including the carriage return and the number of the material.
    const std::string unidade =
        "A unidade de medida informada não está cadastrada para o material 102!\rPor favor "
        "informe uma unidade válida ou cadastre-a no Cadastro de Materiais, aba Compras , grupo "
        "Conversão de Unidades!";
    const std::string inicial = Campo("CODIGO_UNIDADE_MEDIDA").AsString();
    // The accepted cases cover both tax kinds, a second unit and two empty fields. Each refused
    // case has just one wrong value, so its message shows which check stopped it.
    for (const Caso& caso : std::vector<Caso>{
             {"%", inicial, ""},
             {"$", "SC", ""},
             {"", "", ""},
             {"P", inicial, "Tipo imposto inválido. Os valores permitidos são \"%\" e \"$\" !"},
             {"%", "T", unidade},
         }) {
        SCOPED_TRACE(caso.tipo + " " + caso.unidade);
        Campo("TIPO_IMPOSTO_1").SetAsString(caso.tipo);
        Campo("UNIDADE_COMPRA_1").SetAsString(caso.unidade);
        const auto recusa = purchasing::RecusaTipoImpostoOuUnidade(pivot, 1);
        // No refusal is compared as an empty message, which is why the accepted cases carry "".
        EXPECT_EQ(recusa ? recusa->mensagem : "", caso.mensagem);
        if (recusa) {
            EXPECT_EQ(recusa->participante, 1);
            // The focus goes back to the grid for a refused unit, but not for a refused tax kind.
            EXPECT_EQ(recusa->focaGrade, caso.mensagem == unidade);
        }
    }
}

// Only the participants whose fields changed are written, so another buyer's prices of the
// same item stay; the grand totals follow the stored items and the participant's terms.
TEST_F(CotacaoCompraPivotTest, AWriteBackStoresTheChangedRowsAndTheGrandTotals) {
    DoisParticipantesSemPreco();
    // The terms are there to be applied to the grand total. The discount covers the goods alone:
    // 168 less 16.8 is 151.2, and the freight of 7 is added after it. Discounting the freight too
    // would give 157.5.
    Session().execute(
        "UPDATE ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR SET DESCONTO = 10, TIPO_DESCONTO = 'P', "
        "VALOR_FRETE = 7, TIPO_FRETE = 'F' WHERE ID_COTACAO_COMPRA_FORNECEDOR = :1",
        {IdParticipante(kProcesso, 1)});
    Abre(2);
    Vai(102);
    // This plays the other buyer: it changes participant 2 behind the open pivot, which still
    // holds 0. Writing that participant back would replace the 9 with the old value.
    Session().execute(
        "UPDATE ZEVRA_MAT.COTACAO_COMPRA_MATERIAL SET VALOR_UNITARIO = 9, VALOR_TOTAL = 90 "
        "WHERE ID_COTACAO_COMPRA_FORNECEDOR = :1 AND CODIGO_MATERIAL = 102",
        {IdParticipante(kProcesso, 2)});

    pivot.Edit();
    Campo("QUANTIDADE_COMPRA_1").SetAsFloat(10);
    Campo("VALOR_UNITARIO_1").SetAsFloat(12.5);
    Campo("TIPO_IMPOSTO_1").SetAsString("$");
    Campo("VALOR_IMPOSTO_1").SetAsFloat(3);
    Campo("MARCA_1").SetAsString("Marca X");
    purchasing::IndicesMoeda indices("N", data::Variant::Null());
    // The total must be recomputed before Post so that it is saved with the row: 10 x 12.5 is 125,
    // and the tax of kind "$" adds its 3 as an amount, giving 128.
    purchasing::RecalculaTotalItem(pivot, 2, indices);
    pivot.Post();
    purchasing::GravaItemParticipantes(pivot,
                                       purchasing::LeParticipantesCotacao(IdCotacao(kProcesso)));

    const auto linha = Session().query(
        "SELECT QUANTIDADE_COMPRA, VALOR_UNITARIO, TIPO_IMPOSTO, VALOR_IMPOSTO, VALOR_TOTAL, MARCA "
        "FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL WHERE ID_COTACAO_COMPRA_FORNECEDOR = :1 "
        "AND CODIGO_MATERIAL = 102",
        {IdParticipante(kProcesso, 1)})[0];
    EXPECT_EQ(linha[0].asReal(), 10);
    EXPECT_EQ(linha[1].asReal(), 12.5);
    // The pivot's "$" is stored as "V", so the tax kind is translated on its way to the table.
    EXPECT_EQ(linha[2].text(), "V");
    EXPECT_EQ(linha[3].asReal(), 3);
    EXPECT_EQ(linha[4].asReal(), 128);
    EXPECT_EQ(linha[5].text(), "Marca X");
    EXPECT_EQ(Session()
                  .queryValue("SELECT VALOR_UNITARIO FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL "
                              "WHERE ID_COTACAO_COMPRA_FORNECEDOR = :1 AND CODIGO_MATERIAL = 102",
                              {IdParticipante(kProcesso, 2)})
                  .asReal(),
              9);
    // (128 + 40) - 10 % + 7 freight.
    EXPECT_EQ(Session()
                  .queryValue("SELECT VALOR_TOTAL FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR "
                              "WHERE ID_COTACAO_COMPRA_FORNECEDOR = :1",
                              {IdParticipante(kProcesso, 1)})
                  .asReal(),
              158.2);
}

// Every column of the quoted items' manifest that a write-back stores goes out from the
// participant's field and comes back in it when the pivot is read again: a column added to the
// manifest is shown, typed and saved without a line elsewhere.
TEST_F(CotacaoCompraPivotTest, EveryStoredColumnOfTheManifestRoundTripsThroughThePivot) {
    DoisParticipantesSemPreco();
    Abre(2);
    Vai(102);
    // Values the table's rules accept: a unit it knows and the tax kinds the pivot shows.
    const std::map<std::string, std::string> textos = {{"UNIDADE_COMPRA", "SC"},
                                                       {"TIPO_IMPOSTO", "$"}};
    // The values are read back from the fields after typing, so the later comparison is with what
    // the field really held, type included.
    std::map<std::string, data::Variant> digitados;
    pivot.Edit();
    // Each numeric column gets a different number, so two columns swapped on the way out or back
    // would be noticed.
    double numero = 1;
    // The columns come from the manifest, so a new one is tested without touching this loop.
    // RecalculaTotalItem is not called here, which leaves the typed total as it is.
    for (const database::ManifestColumn* coluna : purchasing::ColunasGravadasDoItem()) {
        const std::string campo = purchasing::CampoDoItem(*coluna) + "_1";
        data::TField& field = Campo(campo);
        // A text column that is not listed in `textos` gets "X"; one whose values the table
        // restricts needs an entry there.
        if (field.DataType() == data::TFieldType::ftString)
            field.SetAsString(textos.contains(purchasing::CampoDoItem(*coluna))
                                  ? textos.at(purchasing::CampoDoItem(*coluna))
                                  : "X");
        else
            field.SetAsFloat(numero++);
        digitados[campo] = field.Value();
    }
    pivot.Post();
    purchasing::GravaItemParticipantes(pivot,
                                       purchasing::LeParticipantesCotacao(IdCotacao(kProcesso)));

    // The pivot is loaded again from the tables, so the values compared below have been through
    // the database and are not leftovers of the edit.
    Abre(2);
    Vai(102);
    // This lower bound keeps the loop below from passing on an empty or shortened list of columns.
    ASSERT_GE(digitados.size(), 13u);
    for (const auto& [campo, valor] : digitados)
        EXPECT_EQ(Campo(campo).Value(), valor) << campo;
    EXPECT_EQ(Campo("VALOR_UNITARIO_2").AsFloat(), 0);  // the other participant's row kept
}

TEST(PercentualMenorValor, DistanceFromTheIdealValue) {
    struct Caso {
        double total, menor;
        std::optional<double> percentual;
    };
    // The result is (total - lowest) / lowest x 100, so 60 against 30 gives 100. It is not cut at
    // zero: 15 against 30 gives -50. A total of 0 has no price to compare and yields null, which
    // also covers 0 against 0.
    for (const Caso& caso : std::vector<Caso>{{0, 30, std::nullopt},
                                              {30, 30, 0.0},
                                              {60, 30, 100.0},
                                              {15, 30, -50.0},
                                              {0, 0, std::nullopt}}) {
        const data::Variant p = purchasing::PercentualMenorValor(caso.total, caso.menor);
        ASSERT_EQ(p.IsNull(), !caso.percentual.has_value()) << caso.total;
        if (caso.percentual) {
            EXPECT_DOUBLE_EQ(p.ToDouble(), *caso.percentual) << caso.total;
        }
    }
    // Zeros are skipped as missing prices, and 0 comes back when nothing else is left.
    EXPECT_DOUBLE_EQ(purchasing::MenorValor({0, 50, 30}), 30);
    EXPECT_DOUBLE_EQ(purchasing::MenorValor({0, 0}), 0);
}

class HomologacaoBRCTest : public support::ModuleTest {
  protected:
    // A homologation of supplier 1001 from `inicio` to `fim` days from today.
    int Homologa(int id, int inicio, int fim) {
        // The dates are offsets from the database's current day, so a period such as -30 to 30 is
        // in force whenever the test runs.
        Session().execute(
            "INSERT INTO ZEVRA_MAT.BRC_HOMOLOG_FORNECEDOR (ID_HOMOLOG_FORNECEDOR, "
            "CODIGO_FORNECEDOR, DATA_INICIAL, DATA_FINAL) "
            "VALUES (:1, 1001, TRUNC(SYSDATE) + :2, TRUNC(SYSDATE) + :3)",
            {id, inicio, fim});
        return id;
    }
};

TEST_F(HomologacaoBRCTest, OnlyTheLatestHomologationCounts) {
    // Homologations already stored for this supplier could be later than the ones inserted below
    // and change the answer.
    Session().execute(
        "DELETE FROM ZEVRA_MAT.BRC_HOMOLOG_FORNECEDOR WHERE CODIGO_FORNECEDOR = 1001");
    // The two negative answers differ: -1 for supplier code 0, and 0 for a supplier without a
    // homologation that counts.
    EXPECT_EQ(purchasing::VerificaHologBRCFornecedor(0), -1);
    EXPECT_EQ(purchasing::VerificaHologBRCFornecedor(1001), 0);
    const int vigente = Homologa(90001, -30, 30);
    EXPECT_EQ(purchasing::VerificaHologBRCFornecedor(1001), vigente);
    Homologa(90002, -400, 60);  // "Vencida" is not it: a later end makes it the latest
    Session().execute(
        "UPDATE ZEVRA_MAT.BRC_HOMOLOG_FORNECEDOR SET SUSPENSA = 1 WHERE ID_HOMOLOG_FORNECEDOR = "
        "90002");
    // 90001 is still within its dates, but the search does not fall back to it: 90002 ends later,
    // at 60 days against 30, and being suspended it makes the answer 0.
    EXPECT_EQ(purchasing::VerificaHologBRCFornecedor(1001), 0);
}

}  // namespace
