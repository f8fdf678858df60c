// The search's readings of text and the order list's situation parameters, headless.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "orderstatus/parametros_consulta.h"

namespace {

using namespace orderstatus;

// The year must lie from 1 to 9999 and fill the text to its end. Blanks are allowed in front only,
// so " 2020" gives 1 January to 31 December while "2020 " gives no period.
TEST(PeriodoDoAno, AWholeYearOrNothing) {
    const std::optional<Periodo> ano = PeriodoDoAno("2020");
    ASSERT_TRUE(ano);
    EXPECT_EQ(ano->inicial, rtl::EncodeDate(2020, 1, 1));
    EXPECT_EQ(ano->final, rtl::EncodeDate(2020, 12, 31));
    EXPECT_TRUE(PeriodoDoAno(" 2020")) << "blanks before the number";
    for (const char* invalido : {"0", "", "abc", "2020 ", "20,5", "-1", "10000"})
        EXPECT_FALSE(PeriodoDoAno(invalido)) << "'" << invalido << "'";
}

// A kept line holds its own blanks, as " 10" and "11 " show, but loses the carriage return before
// its line feed. Lines of spaces or of a tab alone are dropped.
TEST(LinhasPreenchidas, TheLinesThatHoldMoreThanBlanks) {
    EXPECT_EQ(LinhasPreenchidas(" 10\r\n\n   \n11 \n\t\n"),
              (std::vector<std::string>{" 10", "11 "}));
    EXPECT_TRUE(LinhasPreenchidas("").empty());
}

// The approval day is the period only where an order has one: approved or rejected.
TEST(ParametrosOrdemCompra, TheSituationAndThePeriodKind) {
    struct Case {
        Situacao situacao;
        TipoPeriodo periodo;
        int tipo;
        int aprovado;
    };
    // TIPO follows the situation alone, from 0 to 3. Todas with the approval period still gives
    // APROVADO 0.
    for (const Case& c : {Case{Situacao::Aprovada, TipoPeriodo::Emissao, 0, 0},
                          Case{Situacao::Aprovada, TipoPeriodo::Aprovacao, 0, 1},
                          Case{Situacao::AguardandoAprovacao, TipoPeriodo::Aprovacao, 1, 0},
                          Case{Situacao::NaoAprovadas, TipoPeriodo::Aprovacao, 2, 1},
                          Case{Situacao::Todas, TipoPeriodo::Aprovacao, 3, 0}}) {
        // Keyed by name, so the parameters' order is free; at() throws if one is absent.
        std::map<std::string, data::Variant> valores;
        for (const ParametroConsulta& p :
             ParametrosOrdemCompra({.situacao = c.situacao, .periodo = c.periodo}))
            valores[p.nome] = p.valor;
        EXPECT_EQ(valores.at("TIPO").ToDouble(), c.tipo) << c.tipo;
        EXPECT_EQ(valores.at("APROVADO").ToDouble(), c.aprovado) << c.tipo;
    }
}

}  // namespace
