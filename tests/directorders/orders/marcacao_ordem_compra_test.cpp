// Marking one order for sending with a click into its box: the table of what may be marked
// (each situation, an order without forecast, one without items, the last failing rule's
// message), and clearing, which is always accepted.
#include <gtest/gtest.h>

#include <string>

#include "orders/lista_fixture.h"
#include "rtl/number_format.h"
#include "ui/input.h"

namespace directorders_test {
namespace {

// The refusal for a situation that may not be sent, with the situation's name set into the text.
std::string Situacao(const char* situacao) {
    return std::string(
               "OPERAÇÃO NÃO PERMITIDA! Não é permitido selecionar uma Ordem de Compra com "
               "a situação ") +
           situacao + ". Por favor verifique!";
}

const std::string kSemPrevisao =
    "OPERAÇÃO NÃO PERMITIDA! É obrigatório preencher a Previsão de Entrega da Ordem de Compra. "
    "Por favor verifique.";
const std::string kSemItens =
    "OPERAÇÃO NÃO PERMITIDA! É obrigatório informar o(s) Iten(s) da Ordem de Compra. Por favor "
    "verifique.";

// An order picked by its situation, an optional change to it in the database, and what a click
// into its box must then bring.
struct MarcacaoCase {
    const char* name;
    // Either a situation or one of the fixture's two pending constants, as LinhaNaGrade takes
    // them.
    const char* situacao;
    const char* mudanca;  // a statement of the owner on the order :N before the search; or none
    // One message at most, even when several rules fail: "Reprovado" without items breaks both the
    // situation and the items rule, and only the items message is expected.
    std::string recusa;   // empty: marked
};

// Lets a failure print the case by its name; GoogleTest finds this function because it stands in
// the same namespace as the type.
void PrintTo(const MarcacaoCase& c, std::ostream* os) {
    *os << c.name;
}

class MarcacaoTest : public ListaTest, public ::testing::WithParamInterface<MarcacaoCase> {};

// The change is made behind the list's back, so the search is run again to bring it in before the
// click. The outcome is then checked from both sides: the messages shown and the orders marked.
TEST_P(MarcacaoTest, MarksAnOrderThatMayGo) {
    const MarcacaoCase& c = GetParam();
    if (c.mudanca != nullptr) {
        std::string sql = c.mudanca;
        // Puts the order's number in place of the two characters ":N". The statement must contain
        // them, or replace throws.
        sql.replace(sql.find(":N"), 2, Inteiro(NumeroDaLinha(LinhaNaGrade(c.situacao))));
        AsOwner(sql);
        ui::ClickControl(*lista->btnLocaliza);  // the search again
    }
    // Looked up again, since the search may have moved the rows. An order that lost its items is
    // still found, because only the pending constants look at the items.
    const int linha = LinhaNaGrade(c.situacao);
    Marca(linha);
    if (c.recusa.empty()) {
        EXPECT_EQ(errors, std::vector<std::string>{});
        // Exactly this order and no other.
        EXPECT_EQ(Marcadas(), std::vector<double>{NumeroDaLinha(linha)});
    } else {
        EXPECT_EQ(errors, std::vector<std::string>{c.recusa});
        EXPECT_EQ(Marcadas(), std::vector<double>{});
    }
    EXPECT_EQ(Ordens().State(), data::TDataSetState::dsBrowse) << "posted at once";
    EXPECT_FALSE(Ordens().UpdatesPending()) << "a mark is nothing to write";
}

// The number must stay the last thing in the statement's condition, marked ":N" for the test to
// fill in.
constexpr const char* kSemPrevisaoNaOrdem =
    "UPDATE ZEVRA_MAT.ORDEM_COMPRA SET PREVISAO_ENTREGA = NULL WHERE NUMERO_ORDEM_COMPRA = :N";
constexpr const char* kSemItensNaOrdem =
    "DELETE FROM ZEVRA_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = :N";

// clang-format off
const MarcacaoCase kCasos[] = {
    {"Pendente",                  kPendenteComItens, nullptr, Situacao("Pendente")},
    {"LiberadoAprovacao",         "Liberado Aprovação",         nullptr, Situacao("Liberado Aprovação")},
    {"Reprovado",                 "Reprovado",                  nullptr, Situacao("Reprovado")},
    {"Aprovado",                  "Aprovado",                   nullptr, ""},
    {"AguardandoRecebimento",     "Aguardando Recebimento",     nullptr, ""},
    {"RecebimentoEmAtraso",       "Recebimento em Atraso",      nullptr, ""},
    {"Baixado",                   "Baixado",                    nullptr, ""},
    {"AprovadoSemPrevisao",       "Aprovado",                   kSemPrevisaoNaOrdem, kSemPrevisao},
    {"AprovadoSemItens",          "Aprovado",                   kSemItensNaOrdem, kSemItens},
    {"ReprovadoSemItensOnlyItems", "Reprovado",                 kSemItensNaOrdem, kSemItens},
    {"PendenteSemNadaOnlyItems",  kPendenteSemItens, nullptr, kSemItens},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Casos, MarcacaoTest, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.name); });

// Takes away the items of an order already marked, which would now be refused a mark, and clicks
// again: the rules must not stand in the way of clearing.
TEST_F(ListaTest, ClearingAMarkIsAlwaysAccepted) {
    const int linha = LinhaNaGrade("Aprovado");
    Marca(linha);
    // Without this the test could pass with an order that was never marked.
    ASSERT_EQ(Marcadas().size(), 1u);
    // No new search follows, so `linha` still points at the same order.
    AsOwner("DELETE FROM ZEVRA_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = " +
            Inteiro(NumeroDaLinha(linha)));
    // The same click as before, now on a marked row, clears it.
    Marca(linha);
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(Marcadas(), std::vector<double>{});
}

}  // namespace
}  // namespace directorders_test
