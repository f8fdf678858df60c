// The direct order editor's plain rules: the amounts of the commercial terms to the cent (in
// exact decimals, where 1.005 and 8.335 go the wrong way in binary), the checks before a save
// with their messages, and what each situation allows.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "directorders/orders/editor/ajustes_comerciais.h"
#include "directorders/orders/editor/situacao_ordem.h"
#include "directorders/orders/editor/verificacao_gravacao.h"

namespace {

using directorders::AjustesComerciais;
using directorders::CalculaAjustes;
using directorders::CondicoesComerciais;

// One row of the table: the items' total and the terms typed go in, the discount and surcharge in
// money come out. Terms a row leaves out keep the defaults of CondicoesComerciais, so a row names
// just what it is about.
struct AjusteCase {
    // Becomes the test's name through the generator below the table, so it must be unique and hold
    // no spaces or punctuation.
    const char* name;
    double itens;
    CondicoesComerciais condicoes;
    // The condition discount is taken on what the first discount leaves: 10 % of 1000 is 100, 5 %
    // of the remaining 900 is 45, together 145. A negative discount counts alone (-5 % gives -50)
    // but drops out beside a condition, which then takes 5 % of the full 1000. Rounding waits for
    // the sum: 8.335 plus 10 % of 991.665 is 107.5015, so 107.50; rounding 8.335 to 8.34 first
    // would end at 107.51.
    double desconto;
    // A percentage is rounded to the cent (2.5 % of 333.33 is 8.33325, so 8.33), while an amount
    // typed with type "V" comes back untouched, 8.335 included.
    double acrescimo;
};

class AjustesComerciaisTest : public testing::TestWithParam<AjusteCase> {};

// EXPECT_EQ compares the doubles exactly, with no tolerance: a result a hair off the nearest
// double to 1.01 fails. That is what holds CalculaAjustes to decimal arithmetic.
TEST_P(AjustesComerciaisTest, ComeToTheCent) {
    const AjusteCase& c = GetParam();
    const AjustesComerciais ajustes = CalculaAjustes(c.itens, c.condicoes);
    EXPECT_EQ(ajustes.desconto, c.desconto);
    EXPECT_EQ(ajustes.acrescimo, c.acrescimo);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, AjustesComerciaisTest, testing::Values(
    AjusteCase{"PercentDiscount",                1000,   {.desconto = 10},                                  100,    0},
    AjusteCase{"ConditionOnWhatTheDiscountLeaves", 1000, {.desconto = 10, .descontoPrazo = 5},              145,    0},
    AjusteCase{"AmountWithConditionDiscount",    1000,   {.desconto = 50, .tipoDesconto = "V", .descontoPrazo = 10}, 145, 0},
    AjusteCase{"ConditionDiscountAlone",         1000,   {.descontoPrazo = 5},                              50,     0},
    AjusteCase{"NegativeDiscountWithoutCondition", 1000, {.desconto = -5},                                  -50,    0},
    AjusteCase{"ConditionOverANegativeDiscount", 1000,   {.desconto = -5, .descontoPrazo = 5},              50,     0},
    AjusteCase{"HalfACentOfAPercentRoundsUp",    100.5,  {.desconto = 1},                                   1.01,   0},
    AjusteCase{"HalfACentOfAnAmountRoundsUp",    1000,   {.desconto = 8.335, .tipoDesconto = "V"},          8.34,   0},
    AjusteCase{"ConditionAfterAnAmountOfTenths", 1000,   {.desconto = 8.335, .tipoDesconto = "V", .descontoPrazo = 10}, 107.5, 0},
    AjusteCase{"PercentSurcharge",               333.33, {.acrescimo = 2.5},                                0,      8.33},
    AjusteCase{"SurchargeAmountStaysAsTyped",    333.33, {.acrescimo = 8.335, .tipoAcrescimo = "V"},        0,      8.335},
    AjusteCase{"HalfACentOfASurchargeRoundsUp",  100.5,  {.acrescimo = 1},                                  0,      1.01}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

using directorders::DadosGravacao;
using directorders::RecusaGravacao;
using directorders::RecusasDaGravacao;
using Motivo = RecusaGravacao::Motivo;

// Carries the amounts of one input, 1000 against 999.99, in Brazilian notation; a test that
// compares with it must use those two values.
constexpr const char* kParcelas =
    "ATENÇÃO! O Valor Total das Parcelas das Condições Comerciais(R$ 999,99) está divergente do "
    "Valor Total da Compra(R$ 1.000,00). Por favor verifique.";
constexpr const char* kJustificativa =
    "ATENÇÃO! A Categoria da Compra solicita que seja informado uma justificativa com mais de 10 "
    "caracteres. Por favor verifique.";
constexpr const char* kPrevisao =
    "ATENÇÃO! É obrigatório informar o Prazo Entrega. Por favor verifique";

// A set of data about to be saved and the reasons for which it must be refused.
struct VerificacaoCase {
    const char* name;
    DadosGravacao dados;
    // In the order the checks report them: instalments, justification, forecast. Empty means the
    // order may be saved.
    std::vector<Motivo> recusas;
};

class VerificacaoGravacaoTest : public testing::TestWithParam<VerificacaoCase> {};

// Both totals are rounded to the cent before they are compared: 1000.004 and 999.995 each become
// 1000.00 and pass, 999.99 does not. The justification is measured in characters, not bytes:
// "Urgência." has 9 and is refused although it takes 10 bytes in UTF-8, and "Peças\r\nurg" reaches
// 10 only with both characters of the line break.
TEST_P(VerificacaoGravacaoTest, RefusesWhatKeepsTheOrderFromBeingSaved) {
    const VerificacaoCase& c = GetParam();
    // Only the reasons are compared here, as a whole list, so a missing, extra or reordered
    // refusal fails; the texts have their own test.
    std::vector<Motivo> motivos;
    for (const RecusaGravacao& recusa : RecusasDaGravacao(c.dados))
        motivos.push_back(recusa.motivo);
    EXPECT_EQ(motivos, c.recusas);
}

// The starting point of the cases, which passes every check. Each case changes only what it is
// about, so a refusal can be traced to that change.
const DadosGravacao kEmDia{.valorTotal = 1000, .totalParcelas = 1000, .previsaoEntrega = 46000};

// Takes the data by value and returns the changed copy, which leaves kEmDia as it was for the next
// case.
DadosGravacao Com(DadosGravacao dados, const std::function<void(DadosGravacao&)>& muda) {
    muda(dados);
    return dados;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, VerificacaoGravacaoTest, testing::Values(
    VerificacaoCase{"AllInOrder", kEmDia, {}},
    VerificacaoCase{"InstalmentsACentShort", Com(kEmDia, [](auto& d) { d.totalParcelas = 999.99; }), {Motivo::Parcelas}},
    VerificacaoCase{"EqualOnceRoundedToTheCent", Com(kEmDia, [](auto& d) { d.valorTotal = 1000.004; }), {}},
    VerificacaoCase{"HalfACentRoundsAway", Com(kEmDia, [](auto& d) { d.valorTotal = 999.995; }), {}},
    VerificacaoCase{"NineCharactersWhenAsked", Com(kEmDia, [](auto& d) { d.solicitaJustificativa = true; d.justificativa = "Urgência."; }), {Motivo::Justificativa}},
    VerificacaoCase{"TenCharactersPass", Com(kEmDia, [](auto& d) { d.solicitaJustificativa = true; d.justificativa = "Manutenção"; }), {}},
    VerificacaoCase{"ALineBreakCounts", Com(kEmDia, [](auto& d) { d.solicitaJustificativa = true; d.justificativa = "Peças\r\nurg"; }), {}},
    VerificacaoCase{"EmptyWhenAsked", Com(kEmDia, [](auto& d) { d.solicitaJustificativa = true; }), {Motivo::Justificativa}},
    VerificacaoCase{"EmptyWhenNotAsked", Com(kEmDia, [](auto& d) { d.justificativa = ""; }), {}},
    VerificacaoCase{"NoForecast", Com(kEmDia, [](auto& d) { d.previsaoEntrega = std::nullopt; }), {Motivo::PrevisaoEntrega}},
    VerificacaoCase{"ForecastBefore1899", Com(kEmDia, [](auto& d) { d.previsaoEntrega = -1; }), {Motivo::PrevisaoEntrega}},
    VerificacaoCase{"EveryFailingCheck", DadosGravacao{.valorTotal = 1000, .totalParcelas = 999.99, .solicitaJustificativa = true},
                    {Motivo::Parcelas, Motivo::Justificativa, Motivo::PrevisaoEntrega}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(VerificacaoGravacao, EachMessageAsTheUserReadsIt) {
    // Fails all three checks at once: a cent is missing, a justification is asked for but empty,
    // and there is no forecast. One call thus yields every message.
    const auto recusas = RecusasDaGravacao(
        {.valorTotal = 1000, .totalParcelas = 999.99, .solicitaJustificativa = true});
    // Stops the test when the count differs, since the lines below index the list up to 2.
    ASSERT_EQ(recusas.size(), 3u);
    EXPECT_EQ(recusas[0].mensagem, kParcelas);
    EXPECT_EQ(recusas[0].tipo, ui::TMsgDlgType::mtError);
    EXPECT_EQ(recusas[1].mensagem, kJustificativa);
    // The justification is the one refusal shown as a warning; the other two are errors.
    EXPECT_EQ(recusas[1].tipo, ui::TMsgDlgType::mtWarning);
    EXPECT_EQ(recusas[2].mensagem, kPrevisao);
    EXPECT_EQ(recusas[2].tipo, ui::TMsgDlgType::mtError);
}

// A situation as its text is stored, and the editor's state that must follow from it.
struct SituacaoCase {
    const char* situacao;
    bool altera;
    // The "&" marks the button's access key and is part of the expected text.
    const char* legenda;
    bool habilitado;
    ui::TColor cor;
};

class EstadoDaSituacaoTest : public testing::TestWithParam<SituacaoCase> {};

// Only "Pendente" can be changed and offers to close. The other situations in the table offer to
// reopen, but the button works for just three of them; from "Reprovado" on it keeps the caption
// and is disabled. Red is shared by "Pendente" and "Reprovado", so the colour alone does not tell
// whether changes are allowed.
TEST_P(EstadoDaSituacaoTest, DecidesTheEditorsState) {
    const SituacaoCase& c = GetParam();
    const directorders::EstadoSituacao estado = directorders::EstadoDaSituacao(c.situacao);
    EXPECT_EQ(estado.permiteAlteracao, c.altera);
    // Made a std::string so that the characters are compared, not the address of a literal.
    EXPECT_EQ(std::string(estado.legendaFecharReabrir), c.legenda);
    EXPECT_EQ(estado.fecharReabrirHabilitado, c.habilitado);
    EXPECT_EQ(estado.cor, c.cor);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Situations, EstadoDaSituacaoTest, testing::Values(
    SituacaoCase{"Pendente",               true,  "&Fechar",  true,  ui::clRed},
    SituacaoCase{"Liberado Aprovação",     false, "&Reabrir", true,  ui::clNavy},
    SituacaoCase{"Aguardando Recebimento", false, "&Reabrir", true,  ui::clNavy},
    SituacaoCase{"Recebimento em Atraso",  false, "&Reabrir", true,  ui::clNavy},
    SituacaoCase{"Reprovado",              false, "&Reabrir", false, ui::clRed},
    SituacaoCase{"Aprovado",               false, "&Reabrir", false, ui::clNavy},
    SituacaoCase{"Recebimento Parcial",    false, "&Reabrir", false, ui::clNavy},
    SituacaoCase{"Recebimento Integral",   false, "&Reabrir", false, ui::clNavy},
    SituacaoCase{"Baixado",                false, "&Reabrir", false, ui::clNavy}),
    [](const auto& info) {
        // Test names take no spaces or accents, so only plain letters and digits are kept: in the
        // "C" locale "Liberado Aprovação" becomes "LiberadoAprovao". A new situation must still
        // differ from the others after this. The cast matters because the bytes of accented
        // letters can be negative as char, which std::isalnum does not accept.
        std::string name;
        for (char c : std::string(info.param.situacao))
            if (std::isalnum(static_cast<unsigned char>(c)))
                name += c;
        return name;
    });
// clang-format on

}  // namespace
