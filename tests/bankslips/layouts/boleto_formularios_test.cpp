// The three other forms, each the standard one with its own data: bank 021's with the ASBACE key,
// bank 399's unregistered slips in the older wording, and bank 104's; which slip takes which
// form; and what each prints otherwise than the standard form, box by box. No bank's logo is in
// the tree, so the forms that give a logo in place of the bank-name label (021, 104) name the
// bank there.
#include <gtest/gtest.h>

#include "bankslips/core/formularios.h"
#include "bankslips/core/registro_bancos.h"
#include "bankslips/core/titulo.h"
#include "report/elements.h"
#include "textos_formulario.h"

namespace bankslips {
namespace {

// Registration changes the form for bank 399 alone among the banks tried with both values: 104
// keeps its own form either way. A slip without a bank code falls back to the standard form.
TEST(Formularios, EachSlipTakesItsForm) {
    struct Caso {
        const char* banco;
        int cobrancaRegistrada;
        const char* formulario;
    } casos[] = {
        {"399", 0, "TBoletoSemRegistro"},
        {"399", 1, "TBoleto"},
        {"104", 1, "TBoleto104"},
        {"104", 0, "TBoleto104"},
        {"021", 1, "TBoleto021"},
        {"341", 0, "TBoleto"},
        {"", 1, "TBoleto"},
    };
    for (const Caso& caso : casos) {
        TbsTitulo titulo = TituloImpresso(caso.banco);
        titulo.CobrancaRegistrada = caso.cobrancaRegistrada;
        // Only the name of the form is compared here; no form is filled.
        EXPECT_EQ(FormularioDoTitulo(titulo), caso.formulario)
            << caso.banco << " " << caso.cobrancaRegistrada;
    }
}

// The key is the free field of the bar code read at the start of the fill, whatever the slip
// held before.
TEST(Formularios, Bank021PrintsTheSlipsOwnAsbaceKey) {
    // The slip starts with a stale key on purpose: if the fill kept it, or read the key before
    // renewing it, the three boxes would print that text instead of the free field.
    TbsTitulo titulo = TituloImpresso("021");
    titulo.ChaveASBACE = "a key of another slip";
    const Preenchido boleto = Preenche(titulo);
    // The first 19 digits of the bar code are bank (3), currency (1), check digit (1), due date
    // factor (4) and amount (10); the 25 left of the 44 are the free field. The size check below
    // therefore also holds the whole code to 44 digits.
    const std::string chave = titulo.CodigoBarra().Codigo.substr(19);
    ASSERT_EQ(chave.size(), 25u);
    for (const char* nome : {"txtChaveASBACE1", "txtChaveASBACE2", "txtChaveASBACE3"}) {
        EXPECT_EQ(boleto.Texto(nome), "CHAVE ASBACE: " + chave) << nome;
    }
    // Heights in the form designer's units, turned into the report's by Screen; the third memo is
    // one unit shorter than the other two, so the values cannot be merged into one.
    const std::pair<const char*, double> memos[] = {
        {"txtInstrucoes", 96}, {"txtInstrucoes2", 96}, {"txtInstrucoes3", 95}};
    for (const auto& [nome, altura] : memos) {
        EXPECT_DOUBLE_EQ(boleto.Elemento(nome).Bounds().height, report::Screen(altura)) << nome;
    }
}

// Bank 021 and 104 have no QR code; a slip asking for PIX keeps its memos as they are.
TEST(Formularios, OnlyTheStandardFormHasAQrCode) {
    for (const char* banco : {"021", "104"}) {
        TbsTitulo titulo = TituloImpresso(banco);
        titulo.CobrancaRegistrada = 1;
        const Preenchido boleto = Preenche(titulo);
        for (const char* nome : {"ImgQRCode", "ImgQRCode2", "ImgQRCode3", "txtCIP3", "txtCip2"}) {
            // The expected side is true only for bank 021 and names starting with 't': its form
            // has txtCIP3 and txtCip2 but no image box, while bank 104's has none of the five. For
            // example, 021 with ImgQRCode3 expects false, 021 with txtCIP3 expects true.
            EXPECT_EQ(boleto.Tem(nome), std::string(banco) == "021" && nome[0] == 't') << nome;
        }
    }
    TbsTitulo titulo = TituloImpresso("399");
    titulo.CobrancaRegistrada = 0;
    const Preenchido semRegistro = Preenche(titulo);
    // These elements must be absent from the form, not merely blank: a box that exists with empty
    // text would fail here, whereas the text tables below accept one.
    for (const char* nome : {"ImgQRCode3", "txtCIP3", "txtEnderecoCedente3", "txtLinhaDigitavel",
                             "lblReciboPagador"}) {
        EXPECT_FALSE(semRegistro.Tem(nome)) << nome;
    }
}

TEST(Formularios, Bank021KeepsTheAddressOutOfTheCompensationSlip) {
    // An address is given explicitly, so the empty third box comes from the form and not from a
    // beneficiary without an address.
    TbsTitulo titulo = TituloImpresso("021");
    titulo.Cedente.EnderecoCedente = "Av. das Araucárias, 1500";
    const Preenchido boleto = Preenche(titulo);
    EXPECT_TRUE(boleto.Elemento("txtEnderecoCedente").Visible());
    EXPECT_TRUE(boleto.Elemento("txtEnderecoCedente2").Visible());
    // Hidden and also empty: the element still exists on the form, so code that looks it up by
    // name keeps working.
    EXPECT_FALSE(boleto.Elemento("txtEnderecoCedente3").Visible());
    EXPECT_EQ(boleto.Texto("txtEnderecoCedente3"), "");
    // The name's box sits 11 units under its caption, 72 against 61; moving one without the other
    // breaks the pair.
    EXPECT_DOUBLE_EQ(boleto.Elemento("txtNomeCedente3").Bounds().x, report::Screen(8));
    EXPECT_DOUBLE_EQ(boleto.Elemento("txtNomeCedente3").Bounds().y, report::Screen(72));
    EXPECT_DOUBLE_EQ(boleto.Elemento("lblNomeCedente3").Bounds().y, report::Screen(61));
}

// A lower-case payment place of bank 021 prints in upper case under the captions as designed.
void LocalMinusculo(TbsTitulo& t) {
    // The accented letter matters: upper-casing plain ASCII letters alone would leave "PAGáVEL"
    // and fail the row.
    t.LocalPagamento = "pagável em qualquer banco";
}

// Asks for the check digit on an unregistered slip, so that its absence from the boxes is the
// form's decision and not the setting's: "12345678" is expected although the digit was requested.
void SemRegistroComDigito(TbsTitulo& t) {
    t.CobrancaRegistrada = 0;
    t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
}

// Each row gives a test name, a bank, a change to the slip (nullptr for none) and the expected
// text of each named box. The optional last field names a form to use in place of the one the slip
// would take. Boxes not listed are not checked, so a new difference between forms needs its own
// entry.
const CasoTextos kCasos[] = {
    {"Bank021PrintsThePaymentPlaceInUpperCase",
     "021",
     LocalMinusculo,
     {{"txtLocalPagamento", "PAGÁVEL EM QUALQUER BANCO"},
      {"txtLocalPagamento3", "PAGÁVEL EM QUALQUER BANCO"},
      {"txtLocalPagamentoEntrega", "PAGÁVEL EM QUALQUER BANCO"},
      {"lblLocalPagamentoEntrega", "Local de Pagamento"},
      {"lblLocalPagamento3",
       "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)"},
      {"txtNomeBanco3", "BANESTES"},
      {"txtNomeBancoEntrega", "BANESTES"},
      {"txtCodigoBanco3", "021-3"},
      {"txtEspecieMoeda3", "R$"},
      {"txtCodigoBaixa3", "12345678-90"}}},
    {"Bank021ShowsTheCnpjOf637OnlyInTheRegistrationSlip",
     "021",
     [](TbsTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = "637"; },
     {{"txtNomeCedente2", "ZEVRA ALIMENTOS LTDA      CNPJ: 11222333000181"},
      {"txtNomeCedente", "ZEVRA ALIMENTOS LTDA"},
      {"txtNomeCedente3", "ZEVRA ALIMENTOS LTDA"},
      {"txtNomeCedenteEntrega", "ZEVRA ALIMENTOS LTDA"}}},
    {"Bank021HasNoLinesOfCorrespondent320",
     "021",
     [](TbsTitulo& t) {
         // The slip's own instructions are cleared, so any text left in the memo would have been
         // added by the form. Correspondent 320 adds lines on the unregistered form, in a later
         // row, but none here.
         t.Instrucoes.Clear();
         t.Cedente.ContaBancaria.BancoCorrespondente = "320";
     },
     {{"txtInstrucoes3", ""}}},
    {"UnregisteredSlipsPrintNoDigitKindAcceptanceOrProcessingDate",
     "399",
     SemRegistroComDigito,
     {{"txtNossoNumero3", "12345678"},
      {"txtNossoNumeroEntrega", "12345678"},
      {"txtAgenciaCodigoCedente3", "13877"},
      {"txtEspecieDocumento3", ""},
      {"txtAceite", ""},
      {"txtDataProcessamento3", ""},
      {"txtDataProcessamentoEntrega", "12/02/2026"},
      {"txtCodigoBaixa3", ""},
      {"txtEspecieMoeda3", "REAL"},
      {"txtEspecieMoedaEntrega", "REAL"},
      {"txtParcela", ""},
      {"txtParcela3", ""},
      {"lblNomeCedente3", "Cedente"},
      {"lblSacado", "Sacado"},
      {"lblSacadoCPFCGC3", "CPF/CNPJ do Sacado"},
      {"lblDataDocumento2", "Data de Emissão"},
      {"lblReciboSacado", "Recibo do Sacado"},
      {"lblCnr", "CNR - COBRANÇA NÃO REGISTRADA"},
      {"lblCheque3", "banco sacado."},
      {"lblAgenciaCodigoCedenteEntrega", "Agência/Código Cedente"},
      {"lblLocalPagamento3", "Local de Pagamento (Pagar preferencialmente em agência do HSBC)"},
      {"txtCedenteRuaNumeroComplementoBairro", "Avenida das Araucárias"},
      {"txtCedenteCEPEstado", "Sala 3"}}},
    {"ARegisteredSlipOnTheUnregisteredForm",
     "399",
     [](TbsTitulo& t) {
         // The same setting as in the row before, but on a registered slip: the number now prints
         // as "0012345678-5" instead of "12345678". The form is the same in both rows, so
         // registration decides, and the form has to be named at the end of the row because a
         // registered slip of bank 399 takes the standard one.
         t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
         t.Parcela = "2/5";
     },
     {{"txtNossoNumero3", "0012345678-5"},
      {"txtAgenciaCodigoCedente3", "1565/13877-04"},
      {"txtEspecieDocumento3", "PD"},
      {"txtAceite3", "N"},
      {"txtDataProcessamento3", "12/02/2026"},
      {"txtCodigoBaixa3", "0012345678-5"},
      {"txtParcela", "2/5"},
      {"txtParcela2", "2/5"},
      {"txtParcela3", "2/5"}},
     "TBoletoSemRegistro"},
    {"TheUnregisteredFormNamesTheCnpjOfEveryBeneficiary",
     "399",
     [](TbsTitulo& t) { t.CobrancaRegistrada = 0; },
     {{"txtNomeCedente", "ZEVRA ALIMENTOS LTDA      CNPJ: 11222333000181"},
      {"txtNomeCedente2", "ZEVRA ALIMENTOS LTDA      CNPJ: 11222333000181"},
      {"txtNomeCedente3", "ZEVRA ALIMENTOS LTDA      CNPJ: 11222333000181"},
      {"txtNomeCedenteEntrega", "ZEVRA ALIMENTOS LTDA"}}},
    {"TheUnregisteredFormsDiscountAndAssignmentLines",
     "399",
     [](TbsTitulo& t) {
         t.CobrancaRegistrada = 0;
         // With no instructions of its own, the memo must hold exactly the added lines, in this
         // order: the discount, the beneficiary with its CNPJ, then the address. The text is
         // compared whole, line breaks included.
         t.Instrucoes.Clear();
         t.GeraObsevacaoPadraoVariaveis = 1;
         // Whole currency units, printed as "R$ 10,00"; these are not the ten-thousandths that
         // FromScaled takes.
         t.ValorDesconto = rtl::Currency(10);
         t.DataDesconto = rtl::EncodeDate(2026, 3, 1);
         t.Cedente.ContaBancaria.BancoCorrespondente = "320";
     },
     {{"txtInstrucoes3",
       "Conceder desconto de R$ 10,00 para pagamento até 01/03/2026\n"
       "Zevra Alimentos Ltda CNPJ: 11222333000181\n"
       "Avenida das Araucárias, 1500 - 80010000 Centro Curitiba PR"}}},
    {"Bank104NamesItselfInEveryBand",
     "104",
     nullptr,
     {{"txtNomeBancoEntrega", "Caixa Econ. Federal"},
      {"txtNomeBanco", "Caixa Econ. Federal"},
      {"txtNomeBanco2", "Caixa Econ. Federal"},
      {"txtNomeBanco3", "Caixa Econ. Federal"},
      {"txtCodigoBanco3", "104-0"},
      {"lblLocalPagamento", "Local de Pagamento"},
      {"lblLocalPagamentoEntrega", "Local de Pagamento"},
      {"lblEspecieMoeda3", "Espécie Moeda"},
      {"lblQuantidadeMoeda3", "Quantidade Moeda "},
      {"lblValorMoeda3", "xValor"},
      {"lblDescontoAbatimento3", "(-) Desconto"},
      {"lblOutrasDeducoes2", "(-) Outras Deduções/Abatimentos"},
      {"lblMoraMulta", "(+) Mora/Multa/Juros"},
      {"lblInstrucoes2", "Instruções (Texto de Responsabilidade do Beneficiário)"},
      {"txtEspecieMoeda3", "R$"}}},
    {"Bank104GuarantorCaptions",
     "104",
     [](TbsTitulo& t) { t.Cedente.ContaBancaria.BoletoResponsabilidade = "S"; },
     {{"lblInstrucoes", "Instruções (Texto de Responsabilidade do Sacador/Avalista)"},
      {"lblInstrucoes2", "Instruções (Texto de Responsabilidade do Sacador/Avalista.)"},
      {"lblInstrucoes3", "Instruções (Texto de Responsabilidade do Sacador/Avalista)"}}},
};

// Holds no state of its own; it only gives the rows a suite name, which the test and the
// instantiation below must both use.
class TextosDosFormularios : public testing::TestWithParam<CasoTextos> {};

TEST_P(TextosDosFormularios, PrintTheirOwnTexts) {
    ConfereTextos(GetParam());
}

// Each row's name becomes part of a test name, so it must be unique in the table and made of
// letters, digits or underscores, or GoogleTest rejects it.
INSTANTIATE_TEST_SUITE_P(Casos, TextosDosFormularios, testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(Formularios, TheTitleOfTheUnregisteredForm) {
    TbsTitulo titulo = TituloImpresso("399");
    titulo.CobrancaRegistrada = 0;
    // The filled form is a temporary that lives until this comparison ends; keep the result of
    // Preenche in a variable if the report is needed afterwards.
    EXPECT_EQ(Preenche(titulo).formulario->Relatorio().Title(),
              "Cobrança - 4512 - HSBC - Sacado: José da Silva Comércio");
}

// Banks 399 and 356 keep the size the unregistered form gives their label, 9 points in the
// delivery receipt; the others take theirs from the bank.
TEST(Formularios, TheUnregisteredFormsBankNameSizes) {
    // Bank 399 differs from 341 only in the delivery receipt, 9 against 10, while 033 has 15 in
    // all three boxes. The compensacao size is checked in two boxes, txtNomeBanco and
    // txtNomeBanco3.
    const struct {
        const char* banco;
        double entrega;
        double compensacao;
    } casos[] = {{"399", 9, 10}, {"356", 9, 10}, {"033", 15, 15}, {"341", 10, 10}};
    for (const auto& caso : casos) {
        TbsTitulo titulo = TituloImpresso(caso.banco);
        titulo.CobrancaRegistrada = 0;
        // The form is named outright because an unregistered slip does not lead every bank here to
        // it: 341, for one, takes the standard form.
        const Preenchido boleto = Preenche(titulo, "TBoletoSemRegistro");
        EXPECT_EQ(boleto.Elemento("txtNomeBancoEntrega").Font().size, caso.entrega) << caso.banco;
        EXPECT_EQ(boleto.Elemento("txtNomeBanco").Font().size, caso.compensacao) << caso.banco;
        EXPECT_EQ(boleto.Elemento("txtNomeBanco3").Font().size, caso.compensacao) << caso.banco;
    }
}

// Bank 104's payer's receipt always shows the digitable line, whatever the beneficiary asks.
TEST(Formularios, Bank104AlwaysShowsTheLineInThePayersReceipt) {
    TbsTitulo titulo = TituloImpresso("104");
    titulo.Cedente.LinhaDigitavelRecibPagador = "";
    const Preenchido boleto = Preenche(titulo);
    // The expected line is derived from the slip's own bar code, so the check holds when the
    // sample slip's data change.
    EXPECT_EQ(boleto.Texto("txtLinhaDigitavel4"), titulo.CodigoBarra().LinhaDigitavel());
    EXPECT_EQ(boleto.Texto("lblRecibo"), "Recibo do Pagador");
    // On this form the caption belongs to lblRecibo; looking for the usual lblReciboPagador would
    // find no element.
    EXPECT_FALSE(boleto.Tem("lblReciboPagador"));
    EXPECT_EQ(boleto.Elemento("txtInstrucoes3").Font().size, 6);
}

}  // namespace
}  // namespace bankslips
