// The standard form's fill, box by box, for the banks' exceptions the form has: a table of
// slips, each changed in what its case is about, and the texts its boxes print (names as the
// form gives them, "3" the compensation slip, "Entrega" the delivery receipt). No bank's logo is
// in the tree, so every bank prints its name in the bank area, as a bank without a logo does.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "bankslips/core/formularios.h"
#include "bankslips/core/relogio.h"
#include "bankslips/core/titulo.h"
#include "mensagem_erro.h"
#include "report/elements.h"
#include "rtl/exceptions.h"
#include "textos_formulario.h"
#include "titulo_impresso.h"

namespace bankslips {
namespace {

using rtl::Currency;

// Sets three amounts besides clearing the registration, so the empty boxes of the unregistered
// case show values held back, not values that were missing. The registered case starts from this
// same slip, which leaves the registration flag as the one difference between the two.
void SemRegistro(TbsTitulo& t) {
    t.CobrancaRegistrada = 0;
    t.DescontoAbatimento = Currency(5);
    t.ValorCobrado = Currency(7);
    t.ValorOutrosCreditos = Currency(2);
}

// Each row gives a test name, the bank's code, the change made to that bank's sample slip, and the
// pairs of box name and expected text. A nullptr change leaves the sample slip as it is. The two
// rows of unregistered bank 399 slips end with a form name, "TBoleto", because such slips are
// about the standard form here. An expected "" is a check too: the box must exist and print
// nothing.
const CasoTextos kCasos[] = {
    {"Bank341UnregisteredLeavesTheRightColumnEmpty",
     "341",
     SemRegistro,
     {{"txtCarteira3", ""},
      {"txtValorDescontoAbatimento3", ""},
      {"txtValorCobrado3", ""},
      {"txtValorMoraMultaB3", ""},
      {"lblOutrasDeducoes3", ""},
      {"lblOutrosAcrescimos3", ""},
      {"txtCarteira", ""},
      {"lblOutrosAcrescimos2", ""}}},
    {"Bank341RegisteredFillsTheRightColumn",
     "341",
     [](TbsTitulo& t) {
         SemRegistro(t);
         // Must follow the call above, which sets the flag to 0; in the other order the slip would
         // stay unregistered and the right column empty. The amounts 5, 7 and 2 then land in the
         // discount, charged and "B" surcharge boxes as 5,00, 7,00 and 2,00.
         t.CobrancaRegistrada = 1;
     },
     {{"txtCarteira3", "175"},
      {"txtValorDescontoAbatimento3", "5,00"},
      {"txtValorCobrado3", "7,00"},
      {"txtValorMoraMultaB3", "2,00"},
      {"txtValorDescontoAbatimentoB3", ""},
      {"txtValorMoraMulta3", ""},
      {"lblOutrasDeducoes3", "(-) Outras Deduções"},
      {"lblOutrosAcrescimos3", "(+) Outros Acréscimos"},
      {"lblLocalPagamento3",
       "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)"}}},
    {"Bank033Portfolio101PrintsRCR",
     "033",
     [](TbsTitulo& t) { t.Carteira = "101"; },
     {{"txtCarteira3", "RCR"}, {"txtCarteira2", "RCR"}}},
    {"Bank033Portfolio102PrintsItself",
     "033",
     [](TbsTitulo& t) { t.Carteira = "102"; },
     {{"txtCarteira3", "102"}}},
    {"Bank399UnregisteredOnTheStandardForm",
     "399",
     [](TbsTitulo& t) {
         t.CobrancaRegistrada = 0;
         // With this flag on, the number prints with its check digit, 12345678-9, and without the
         // portfolio prefix that bank 341 puts before it (175/12345678-6).
         t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
     },
     {{"txtAgenciaCodigoCedente3", "13877"},
      {"txtAgenciaCodigoCedenteEntrega", "13877"},
      {"txtEspecieDocumento3", "PD"},
      {"txtEspecieMoeda3", "REAL"},
      {"txtEspecieMoedaEntrega", "REAL"},
      {"txtNomeBanco3", "HSBC"},
      {"lblLocalPagamento3", "Local de Pagamento (Pagar preferencialmente em agência do HSBC)"},
      {"txtCodigoBaixa3", ""},
      {"txtNossoNumero3", "12345678-9"}},
     "TBoleto"},
    {"Bank594PrintsASA",
     "594",
     nullptr,
     {{"txtNomeBanco3", "ASA"},
      {"txtNomeBancoEntrega", "ASA"},
      {"lblLocalPagamento3",
       "Local de Pagamento (Pagável preferencialmente em qualquer Agência ASA)"}}},
    {"Bank748WithoutItsLogoNamesItself",
     "748",
     nullptr,
     {{"txtNomeBanco3", "SICREDI"},
      {"txtNomeBanco", "SICREDI"},
      {"txtCodigoBanco3", "748-X"},
      {"lblLocalPagamento3",
       "Local de Pagamento (Pagável preferencialmente em qualquer Agência SICREDI)"}}},
    {"Bank001",
     "001",
     [](TbsTitulo& t) { t.NossoNumero = "12345670000004512"; },
     {{"lblLocalPagamento3", "Local de Pagamento"},
      {"txtCodigoBanco3", "001-9"},
      {"lblLocalPagamentoEntrega", "Local de Pagamento"}}},
    {"Bank094CodeDiffersInTheDeliveryReceipt",
     "094",
     nullptr,
     {{"txtCodigoBancoEntrega", "094-9"},
      {"txtCodigoBanco", "094-1"},
      {"txtCodigoBanco2", "094-1"},
      {"txtCodigoBanco3", "094-1"}}},
    {"Bank237ThroughCorrespondent229",
     "237",
     [](TbsTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = "229"; },
     {{"txtCodigoBanco3", "237-2"}, {"lblLocalPagamento3", "Local de Pagamento"}}},
    {"Bank409PrintsThePaymentPlaceAsStored",
     "409",
     [](TbsTitulo& t) { t.LocalPagamento = "Pagável em qualquer banco"; },
     {{"txtLocalPagamento3", "Pagável em qualquer banco"},
      {"lblLocalPagamento3", "Local de Pagamento:   Até o vencimento pagável em qualquer Banco."}}},
    {"OtherBanksPrintThePaymentPlaceInUpperCase",
     "341",
     [](TbsTitulo& t) { t.LocalPagamento = "Pagável em qualquer banco"; },
     {{"txtLocalPagamento3", "PAGÁVEL EM QUALQUER BANCO"},
      {"txtLocalPagamentoEntrega", "PAGÁVEL EM QUALQUER BANCO"}}},
    {"ThePrintedDigitFollowsTheNossoNumero",
     "399",
     [](TbsTitulo& t) {
         t.CobrancaRegistrada = 0;
         // A second number for the same bank, to show the digit is worked out from the number and
         // not fixed: 12345678 gives 9 and 123 gives 6. Both agree with a modulo 11 sum weighted
         // 2, 3, 4 and so on from the right: 3x2 + 2x3 + 1x4 = 16, remainder 5, and 11 - 5 = 6.
         t.NossoNumero = "123";
         t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
     },
     {{"txtNossoNumero3", "123-6"}, {"txtNossoNumeroEntrega", "123-6"}},
     "TBoleto"},
    {"ANegativeOrZeroDiscountPrintsNothing",
     "341",
     [](TbsTitulo& t) {
         // One box gets a negative amount and the other a zero, so both sides of the rule are
         // covered: a form that only tested for non-zero would print the -3.
         t.DescontoAbatimento = Currency(-3);
         t.ValorCobrado = Currency();
     },
     {{"txtValorDescontoAbatimento3", ""}, {"txtValorCobrado3", ""}}},
    {"ThePayerAndAnotherRegistration",
     "341",
     [](TbsTitulo& t) {
         // This type prints the registration exactly as typed, with no CPF or CNPJ caption and no
         // mask. The other boxes of the case show the payer's name and address in capitals.
         t.Sacado.TipoInscricao = tiOutro;
         t.Sacado.NumeroCPFCGC = "RG 12.345";
     },
     {{"txtSacadoCPFCGC3", "RG 12.345"},
      {"txtSacadoNome3", "JOSÉ DA SILVA COMÉRCIO"},
      {"txtSacadoNomeEntrega", "JOSÉ DA SILVA COMÉRCIO"},
      {"txtSacadoRuaNumeroComplemento3", "RUA DAS FLORES, 123   APTO 45"},
      {"txtSacadoCEPBairroCidadeEstado3", "80420-090    BATEL    CURITIBA    PR"}}},
    {"ACompanyPayer",
     "341",
     [](TbsTitulo& t) {
         t.Sacado.TipoInscricao = tiPessoaJuridica;
         // Stored as 14 bare digits; the form adds the caption and the punctuation, giving
         // 11.222.333/0001-81.
         t.Sacado.NumeroCPFCGC = "11222333000181";
     },
     {{"txtSacadoCPFCGC3", "CNPJ: 11.222.333/0001-81"}}},
    {"WithoutAGuarantorItsCaptionIsBlank",
     "341",
     nullptr,
     {{"lblSacadoAvalista3", ""}, {"txtSacadoAvalistaNome3", ""}, {"txtSacadoAvalistaCPFCGC", ""}}},
    {"AGuarantorPrintsWithItsCnpj",
     "341",
     [](TbsTitulo& t) {
         t.SacadoAvalista.Nome = "Fomento Sul";
         // The type says a natural person while the number has the 14 digits of a CNPJ, and the
         // expected text carries the CNPJ caption and mask. The guarantor's box therefore does not
         // take its caption from this type.
         t.SacadoAvalista.TipoInscricao = tiPessoaFisica;
         t.SacadoAvalista.NumeroCPFCGC = "99888777000166";
     },
     {{"lblSacadoAvalista3", "Sacador / Avalista "},
      {"txtSacadoAvalistaNome3", "FOMENTO SUL"},
      {"txtSacadoAvalistaCPFCGC3", "CNPJ: 99.888.777/0001-66"}}},
    {"Correspondent707AddsDaycovalEverywhere",
     "341",
     [](TbsTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = "707"; },
     {{"txtNomeCedenteEntrega", "ZEVRA ALIMENTOS LTDA / BANCO DAYCOVAL S.A"},
      {"txtNomeCedente3", "ZEVRA ALIMENTOS LTDA / BANCO DAYCOVAL S.A"}}},
    {"Correspondent637AddsTheCnpjBelowTheDeliveryReceipt",
     "341",
     [](TbsTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = "637"; },
     {{"txtNomeCedenteEntrega", "ZEVRA ALIMENTOS LTDA"},
      {"txtNomeCedente", "ZEVRA ALIMENTOS LTDA      CNPJ: 11222333000181"},
      {"txtNomeCedente3", "ZEVRA ALIMENTOS LTDA      CNPJ: 11222333000181"}}},
    {"TheGuarantorAnswersForTheInstructions",
     "341",
     [](TbsTitulo& t) { t.Cedente.ContaBancaria.BoletoResponsabilidade = "S"; },
     {{"lblInstrucoes3",
       "Instruções (Todas as informações deste bloqueto são de exclusiva "
       "responsabilidade do Sacador/Avalista.)"}}},
    {"TheBeneficiaryAnswersOtherwise",
     "341",
     nullptr,
     {{"lblInstrucoes2",
       "Instruções (Todas as informações deste bloqueto são de exclusiva "
       "responsabilidade do beneficiário.)"},
      {"txtDataProcessamento3", "12/02/2026"},
      {"txtDataProcessamentoEntrega", "12/02/2026"},
      {"txtDataDocumento3", "10/02/2026"},
      {"txtDataVencimentoEntrega", "10/03/2026"},
      {"txtValorDocumentoEntrega", "1.234,56"},
      {"txtValorDocumento3", "1.234,56"},
      {"txtNumeroDocumento3", "4512"},
      {"txtCIP3", "865"},
      {"txtCip2", "865"},
      {"txtAceite3", "N"},
      {"txtQuantidadeMoeda3", ""},
      {"txtValorMoeda3", ""}}},
    {"ADateNotGivenPrintsNothing",
     "341",
     [](TbsTitulo& t) { t.DataDocumento = 0; },
     {{"txtDataDocumento3", ""}}},
};

// Holds no state of its own; it only carries one row of the table into the test.
class TextosDoBoleto : public testing::TestWithParam<CasoTextos> {};

TEST_P(TextosDoBoleto, PrintsTheBanksTexts) {
    ConfereTextos(GetParam());
}

// The row's name becomes part of the test's name, so GoogleTest requires it to be unique in the
// table and made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Casos, TextosDoBoleto, testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(Boleto, TheBankAreaOfBanks594And004) {
    TbsTitulo asa = TituloImpresso("594");
    const Preenchido boleto = Preenche(asa);
    // The top of the bank's name differs from copy to copy, so each box is paired with its own.
    // The numbers are in the form's design units, and report::Screen converts them to the units
    // Bounds() uses.
    const std::pair<const char*, double> topos[] = {{"txtNomeBancoEntrega", 5},
                                                    {"txtNomeBanco", 4},
                                                    {"txtNomeBanco2", 1},
                                                    {"txtNomeBanco3", 5}};
    for (const auto& [nome, topo] : topos) {
        // The short name ASA prints at size 19, while the much longer BANCO DO NORDESTE below is
        // expected at 8.
        EXPECT_EQ(boleto.Elemento(nome).Font().size, 19) << nome;
        EXPECT_DOUBLE_EQ(boleto.Elemento(nome).Bounds().y, report::Screen(topo)) << nome;
    }
    TbsTitulo nordeste = TituloImpresso("004");
    const Preenchido outro = Preenche(nordeste);
    EXPECT_EQ(outro.Texto("txtNomeBanco3"), "BANCO DO NORDESTE");
    EXPECT_EQ(outro.Elemento("txtNomeBanco3").Font().size, 8);
    EXPECT_EQ(outro.Elemento("txtLocalPagamento3").Font().size, 8);
    // The same payment place box is 8 for bank 004 and 7 for bank 001, so its font size depends on
    // the bank and must not become a single constant.
    TbsTitulo brasil = TituloImpresso("001");
    EXPECT_EQ(Preenche(brasil).Elemento("txtLocalPagamento3").Font().size, 7);
}

// The title starts with a space and has two before the bank's name; both are part of the expected
// text. The payer's name is as stored, in mixed case, unlike the capitals of the box on the slip.
TEST(Boleto, TheTitleNamesTheDocumentTheBankAndThePayer) {
    TbsTitulo titulo = TituloImpresso("341");
    EXPECT_EQ(Preenche(titulo).formulario->Relatorio().Title(),
              " Cobrança - 4512  Banco Itaú S.A. - Sacado: José da Silva Comércio");
}

// A change to the sample slip of bank 341 and the instruction lines it must give, in printed
// order. The test calls ajuste without checking it, so a row with nothing to change needs an empty
// lambda: an empty std::function would throw when called.
struct CasoInstrucoes {
    const char* nome;
    std::function<void(TbsTitulo&)> ajuste;
    std::vector<std::string> linhas;
};

const CasoInstrucoes kInstrucoes[] = {
    {"WithoutTheStandardNotesOnlyTheSlipsLines",
     [](TbsTitulo&) {},
     {"Não receber após 30 dias do vencimento", "Multa de 2% após o vencimento"}},
    {"ADiscountWithoutItsDate",
     [](TbsTitulo& t) {
         // The sample slip comes with two lines of its own, the ones the first row expects.
         // Clearing them leaves only what the form generates.
         t.Instrucoes.Clear();
         t.GeraObsevacaoPadraoVariaveis = 1;
         // No discount date is set, so the sentence stops at the amount, without the "para
         // pagamento até" part that the next row shows.
         t.ValorDesconto = Currency(10);
     },
     {"Conceder desconto de R$ 10,00"}},
    {"EveryStandardNote",
     [](TbsTitulo& t) {
         t.Instrucoes.Clear();
         // Added before the notes are switched on, yet expected last: the generated notes come
         // first and the slip's own lines after them, whatever the order of these assignments.
         t.Instrucoes.Add("Após o vencimento, só no banco");
         t.GeraObsevacaoPadraoVariaveis = 1;
         t.DataProtesto = rtl::EncodeDate(2026, 4, 1);
         // A negative rebate still prints, with its sign before the currency symbol, unlike the
         // negative discount box, which stays empty. The case gives it no date, and the text uses
         // the due date, 10/03/2026.
         t.ValorAbatimento = Currency(-5);
         // FromScaled counts ten-thousandths: 12345 is 1.2345 and prints as 1,23, while the 4100
         // of the daily interest is 0.41. The first amount also shows that the extra decimals are
         // dropped from the text.
         t.ValorDesconto = Currency::FromScaled(12345);
         t.DataDesconto = rtl::EncodeDate(2026, 3, 5);
         t.ValorMoraJuros = Currency::FromScaled(4100);
         t.DataMoraJuros = rtl::EncodeDate(2026, 3, 11);
     },
     {"Protestar em 01/04/2026", "Conceder abatimento de -R$ 5,00 para pagamento até 10/03/2026",
      "Conceder desconto de R$ 1,23 para pagamento até 05/03/2026",
      "Cobrar juros de R$ 0,41 por dia de atraso para pagamento a partir de 11/03/2026",
      "Após o vencimento, só no banco"}},
    {"Bank329PutsItsLinesFirst",
     [](TbsTitulo& t) {
         // Only the bank's code changes, on a slip built for bank 341. The slip's own line then
         // comes before the interest note, the reverse of the order in the previous row.
         t.Cedente.ContaBancaria.Banco.SetCodigo("329");
         t.Instrucoes.Clear();
         t.Instrucoes.Add("Linha do título");
         t.GeraObsevacaoPadraoVariaveis = 1;
         // Without a starting date for the interest, the sentence ends at "por dia de atraso".
         t.ValorMoraJuros = Currency(1);
     },
     {"Linha do título", "Cobrar juros de R$ 1,00 por dia de atraso"}},
    {"Correspondent320AddsTheAssignment",
     [](TbsTitulo& t) {
         t.Instrucoes.Clear();
         // The three lines of the assignment appear although the case does not switch on the
         // standard notes. They show the beneficiary's name as stored and its CNPJ and postal code
         // as bare digits.
         t.Cedente.ContaBancaria.BancoCorrespondente = "320";
     },
     {"Titulo cedido fiduciariamente, não pagar diretamente a Zevra Alimentos Ltda",
      "Zevra Alimentos Ltda CNPJ: 11222333000181",
      "Avenida das Araucárias, 1500 - 80010000 Centro Curitiba PR"}},
};

class InstrucoesDoBoleto : public testing::TestWithParam<CasoInstrucoes> {};

// Checks the same lines twice: as the list the form hands back, and as the text of the memo on
// each of the three copies that have one. A change that updates only one copy, or only the list,
// fails here.
TEST_P(InstrucoesDoBoleto, FillTheMemoLineByLine) {
    TbsTitulo titulo = TituloImpresso("341");
    GetParam().ajuste(titulo);
    const Preenchido boleto = Preenche(titulo);
    EXPECT_EQ(boleto.formulario->Instrucoes(), GetParam().linhas);
    std::string memo;
    for (const std::string& linha : GetParam().linhas) {
        // The line break goes between lines and not after the last one, so "a" and "b" make
        // "a\nb". An empty memo marks the first line, which means that a row's first expected line
        // must not be empty.
        memo += (memo.empty() ? "" : "\n") + linha;
    }
    for (const char* nome : {"txtInstrucoes", "txtInstrucoes2", "txtInstrucoes3"}) {
        EXPECT_EQ(boleto.Texto(nome), memo) << nome;
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, InstrucoesDoBoleto, testing::ValuesIn(kInstrucoes),
                         [](const auto& info) { return std::string(info.param.nome); });

// The header of the payer's receipt: the digitable line only for "1" exactly.
TEST(Boleto, ThePayersReceiptShowsTheLineOnlyWhenAskedFor) {
    // "S" is the value that switches on the guarantor's notice through BoletoResponsabilidade, but
    // here it counts as a no, just like the empty text.
    for (const char* linha : {"1", "S", ""}) {
        TbsTitulo titulo = TituloImpresso("341");
        titulo.Cedente.LinhaDigitavelRecibPagador = linha;
        const Preenchido boleto = Preenche(titulo);
        const bool mostra = std::string(linha) == "1";
        EXPECT_EQ(boleto.Elemento("txtLinhaDigitavel").Visible(), mostra) << linha;
        // A hidden box must be empty as well as invisible.
        EXPECT_EQ(boleto.Texto("txtLinhaDigitavel"),
                  mostra ? titulo.CodigoBarra().LinhaDigitavel() : "")
            << linha;
        EXPECT_EQ(boleto.Elemento("lblReciboPagador").Visible(), mostra) << linha;
        EXPECT_EQ(boleto.Texto("lblReciboPagador"), mostra ? "Recibo Pagador" : "") << linha;
        // The two captions exclude each other: showing the line swaps "Recibo Pagador" in for the
        // older caption. The compensation slip's line, checked next, prints in either case.
        EXPECT_EQ(boleto.Elemento("lblReciboSacado").Visible(), !mostra) << linha;
        EXPECT_EQ(boleto.Texto("txtLinhaDigitavel3"), titulo.CodigoBarra().LinhaDigitavel());
    }
}

// With an address line the name moves right of its caption; without one the address is hidden.
TEST(Boleto, TheBeneficiarysAddressMovesItsName) {
    TbsTitulo sem = TituloImpresso("341");
    const Preenchido semEndereco = Preenche(sem);
    EXPECT_FALSE(semEndereco.Elemento("txtEnderecoCedente3").Visible());
    EXPECT_DOUBLE_EQ(semEndereco.Elemento("txtNomeCedente3").Bounds().x, report::Screen(8));
    EXPECT_DOUBLE_EQ(semEndereco.Elemento("txtNomeCedente3").Bounds().y, report::Screen(72));
    EXPECT_DOUBLE_EQ(semEndereco.Elemento("lblNomeCedente3").Bounds().y, report::Screen(61));
    TbsTitulo com = TituloImpresso("341");
    com.Cedente.EnderecoCedente = "Av. das Araucárias, 1500";
    const Preenchido comEndereco = Preenche(com);
    // Copy suffix, then the tops of the name, the address and the caption. On the slip ("3") the
    // name rises from 72 to 63, level with its caption at 65, and the address takes the row below
    // at 76. In each copy the address is 13 units under the name and the caption 2.
    const std::tuple<const char*, double, double, double> lugares[] = {
        {"", 61, 74, 63}, {"2", 59, 72, 61}, {"3", 63, 76, 65}};
    for (const auto& [via, nome, endereco, legenda] : lugares) {
        const std::string v = via;
        EXPECT_EQ(comEndereco.Texto("txtEnderecoCedente" + v), "Av. das Araucárias, 1500");
        EXPECT_TRUE(comEndereco.Elemento("txtEnderecoCedente" + v).Visible());
        EXPECT_DOUBLE_EQ(comEndereco.Elemento("txtNomeCedente" + v).Bounds().x, report::Screen(48));
        EXPECT_DOUBLE_EQ(comEndereco.Elemento("txtNomeCedente" + v).Bounds().y,
                         report::Screen(nome));
        EXPECT_DOUBLE_EQ(comEndereco.Elemento("txtEnderecoCedente" + v).Bounds().y,
                         report::Screen(endereco));
        EXPECT_DOUBLE_EQ(comEndereco.Elemento("lblNomeCedente" + v).Bounds().y,
                         report::Screen(legenda));
    }
}

// Without the optional receipts only the payer's receipt and the compensation slip print, and
// the other two are left as they were built.
TEST(Boleto, TheOptionalReceiptsAreLeftUnfilled) {
    // Nothing here turns the optional receipts on, and the form is filled directly so that its
    // bands can be examined as the fill leaves them.
    TbsTitulo titulo = TituloImpresso("341");
    const RelogioParado relogio(kHoje);
    const auto formulario = NovoFormulario("TBoleto");
    formulario->Preencher(titulo);
    const report::Report& relatorio = formulario->Relatorio();
    EXPECT_FALSE(relatorio.Detail().Visible());
    EXPECT_FALSE(relatorio.Detail().SubDetails()[1]->Visible());
    // Visibility is each band's own flag: this sub-band is expected to be visible although the
    // detail band that owns it is hidden. The indexes depend on the order in which the form adds
    // its sub-bands.
    EXPECT_TRUE(relatorio.Detail().SubDetails()[0]->Visible());
    // Empty texts prove that the fill skipped these receipts, which hidden bands alone would not
    // show.
    for (const char* nome : {"txtNossoNumeroEntrega", "txtNossoNumero2", "txtNomeBanco2"}) {
        EXPECT_EQ(dynamic_cast<const report::Label&>(*relatorio.FindElement(nome)).Text(), "")
            << nome;
    }
    EXPECT_EQ(dynamic_cast<const report::Label&>(*relatorio.FindElement("txtNossoNumero3")).Text(),
              "175/12345678-6");
}

TEST(Boleto, RefusesANossoNumeroItCannotPrint) {
    // A number of nothing but zeros is refused like an empty one, and the message quotes the value
    // as given between its parentheses.
    const std::pair<const char*, const char*> casos[] = {
        {"", "Nosso Número em branco ou Inválido ()!"},
        {"0000", "Nosso Número em branco ou Inválido (0000)!"},
    };
    for (const auto& [nossoNumero, mensagem] : casos) {
        TbsTitulo titulo = TituloImpresso("341");
        titulo.NossoNumero = nossoNumero;
        const auto formulario = NovoFormulario("TBoleto");
        EXPECT_EQ(MensagemDoErro([&] { formulario->Preencher(titulo); }), mensagem);
        // An untouched title shows that the number is checked before the form is written to, so a
        // refused slip does not leave a half-filled form.
        EXPECT_EQ(formulario->Relatorio().Title(), "") << "nothing is written before";
    }
    TbsTitulo letras = TituloImpresso("341");
    letras.NossoNumero = "12A";
    // Letters fail differently: the conversion to a number throws its own error instead of the
    // message above.
    EXPECT_THROW(NovoFormulario("TBoleto")->Preencher(letras), rtl::EConvertError);
    TbsTitulo semBanco = TituloImpresso("999");
    EXPECT_EQ(MensagemDoErro([&] { NovoFormulario("TBoleto")->Preencher(semBanco); }),
              "O banco 999 não está disponível");
    // An unknown form name is refused when the form is created, before any slip is involved; the
    // unknown bank above needs a slip to be refused.
    EXPECT_EQ(MensagemDoErro([] { NovoFormulario("TBoletoCarne"); }),
              "O layout de boleto TBoletoCarne não está disponível");
}

}  // namespace
}  // namespace bankslips
