// The CNAB 400 files of banks 341 and 653: a remittance of three slips written byte for byte as
// the hand-made golden file, whose fields a small parser of the test checks position by
// position; the return of those slips (a payment, a confirmation and a rejection) read back into
// slips; and every message of the layout.
#include <gtest/gtest.h>

#include <array>

#include "arquivos.h"
#include "bankslips/core/arquivo_texto.h"
#include "bankslips/core/cobranca.h"
#include "bankslips/core/registro_bancos.h"
#include "centavos.h"
#include "mensagem_erro.h"
#include "partes_dos_lotes.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "support/temp_dir.h"

namespace bankslips {
namespace {

// One row feeds both the parameterized tests and the loop over kBancos, so a bank added here also
// needs its own golden remittance and golden return, whose file names are built from the code.
struct Banco {
    const char* codigo;
    // The comparison with positions 80 to 94 is exact, so the text must fill 15 characters: "BANCO
    // INDUSVAL" has 14 and carries one trailing blank.
    const char* nome15;  // the name as the header writes it
    // The accented name that the error messages quote after the code and a dash, as in "341 -
    // Banco Itaú S.A.".
    const char* mensagemNome;
};

const Banco kBancos[] = {
    {"341", "BANCO ITAU S.A.", "Banco Itaú S.A."},
    {"653", "BANCO INDUSVAL ", "Banco Indusval S. A. - Voiter"},
};

// Agency 1565, account 13877 and digit 4 are set after CedenteDosLotes, so these values stand
// whatever it fills in. They come out as 1565, 00, 13877, 4 in the header and in each detail.
TbsTitulo TituloDoCedente(const char* banco) {
    TbsTitulo t;
    TbsCedente& cedente = t.Cedente;
    CedenteDosLotes(cedente);
    cedente.ContaBancaria.Banco.SetCodigo(banco);
    cedente.ContaBancaria.CodigoAgencia = "1565";
    cedente.ContaBancaria.NumeroConta = "13877";
    cedente.ContaBancaria.DigitoConta = "4";
    return t;
}

// The batches' three slips (partes_dos_lotes.h), the second written off, the third protested.
TbsCobranca LoteDeTres(const char* banco, const std::string& caminho) {
    TbsCobranca cobranca;
    // An empty path serves the tests that have the bank's class fill a list of lines instead of
    // writing a file.
    cobranca.NomeArquivo = caminho;
    // Comes out as 050126, day, month and two-digit year, at positions 95 to 100 of the header.
    cobranca.DataArquivo = rtl::EncodeDate(2026, 1, 5);

    TbsTitulo t = TituloDoCedente(banco);
    PrimeiroTituloDosLotes(t);
    // Lower case on purpose of the comparison: the golden file holds PED-1001, so the test passes
    // only if the writer turns the text to upper case.
    t.SeuNumero = "ped-1001";
    t.NossoNumero = "12345678";
    t.Carteira = "175";
    t.NumeroDocumento = "NF1001";
    cobranca.Titulos.Add(t);

    // The whole slip is assigned anew, so nothing set on the previous one, such as its document
    // number, leaks into this one.
    t = TituloDoCedente(banco);
    SegundoTituloDosLotes(t);
    // Written as code 02 at positions 109 and 110; the first slip, which sets no occurrence here,
    // gives 01 and the third 09.
    t.TipoOcorrencia = toRemessaBaixar;
    t.SeuNumero = "PED-1002";
    t.NossoNumero = "87654321";
    t.Carteira = "175";
    t.NumeroDocumento = "NF1002";
    cobranca.Titulos.Add(t);

    // This slip gets neither SeuNumero nor NumeroDocumento here, and the golden file has blanks in
    // both fields. Its nosso número is the short "5", written as 00000005 but quoted unpadded in
    // the error messages.
    t = TituloDoCedente(banco);
    TerceiroTituloDosLotes(t);
    t.TipoOcorrencia = toRemessaProtestar;
    t.Carteira = "109";
    cobranca.Titulos.Add(t);
    return cobranca;
}

// The fixture holds no state; it only ties each TEST_P below to a row of kBancos.
class Cnab400 : public testing::TestWithParam<Banco> {};

// Compares the whole file at once, so a failure tells that something differs but not which field.
// The position test below names the field, but it reads the golden file and not the writer's
// output; the two together pin the writer to the layout.
TEST_P(Cnab400, TheRemittanceIsTheGoldenFile) {
    const Banco& banco = GetParam();
    support::TempDir pasta;
    TbsCobranca cobranca = LoteDeTres(banco.codigo, pasta.file("CB050126.REM"));
    ASSERT_TRUE(cobranca.GerarRemessa());
    EXPECT_EQ(Bytes(cobranca.NomeArquivo),
              Bytes(Golden(std::string("remessa400_") + banco.codigo + ".txt")));
}

// The test's own reading of the layout, field by field.
struct Campo {
    // Positions count from 1 and both ends belong to the field, so its width is ate - de + 1: 4 to
    // 17 holds the 14 digits of the inscription number.
    int de, ate;
    // Index i belongs to record i + 1, since record 0 is the header. Amounts are in cents without
    // a separator: 0000000123456 is 1.234,56.
    std::array<const char*, 3> valores;  // of the three details
};

// clang-format off
const Campo kDetalhe[] = {
    {1, 1,     {"1", "1", "1"}},
    {2, 3,     {"02", "02", "02"}},
    {4, 17,    {"12345678000195", "12345678000195", "12345678000195"}},
    {18, 21,   {"1565", "1565", "1565"}},
    {22, 23,   {"00", "00", "00"}},
    {24, 28,   {"13877", "13877", "13877"}},
    {29, 29,   {"4", "4", "4"}},
    {30, 37,   {"        ", "        ", "        "}},
    {38, 62,   {"PED-1001                 ", "PED-1002                 ", "                         "}},
    {63, 70,   {"12345678", "87654321", "00000005"}},
    {71, 83,   {"0000000000000", "0000000000000", "0000000000000"}},
    {84, 86,   {"175", "175", "109"}},
    {108, 108, {"I", "I", "I"}},
    {109, 110, {"01", "02", "09"}},
    {111, 120, {"NF1001    ", "NF1002    ", "          "}},
    {121, 126, {"100226", "010326", "150426"}},
    {127, 139, {"0000000123456", "0000000009990", "0000000050000"}},
    {143, 147, {"00000", "00000", "00000"}},
    {148, 149, {"01", "05", "13"}},
    {150, 150, {"A", "N", "N"}},
    {151, 156, {"050126", "050126", "000000"}},
    {157, 160, {"    ", "    ", "    "}},
    {161, 173, {"0000000000041", "0000000000000", "0000000000000"}},
    {174, 179, {"050226", "000000", "000000"}},
    {180, 192, {"0000000001000", "0000000000000", "0000000000000"}},
    {193, 205, {"0000000000000", "0000000000000", "0000000000123"}},
    {206, 218, {"0000000000000", "0000000000000", "0000000000500"}},
    {219, 220, {"01", "02", "03"}},
    {221, 234, {"00012345678901", "98765432000110", "00000000000123"}},
    {235, 264, {"JOSE DA SILVA                 ", "DISTRIBUIDORA DE ALIMENTOS BOM", "COOPERATIVA SUL               "}},
    {275, 314, {"RUA DAS FLORES 100 APTO 12              ", "AVENIDA PRESIDENTE JUSCELINO KUBITSCHEK ",
                "                                        "}},
    {315, 326, {"CENTRO      ", "VILA OLIMPIA", "            "}},
    {327, 334, {"12340000", "04543000", "00000000"}},
    {335, 349, {"SAO PAULO      ", "SAO JOSE DO RIO", "               "}},
    {350, 351, {"SP", " M", "  "}},
    {395, 400, {"000002", "000003", "000004"}},
};
// clang-format on

TEST_P(Cnab400, TheGoldenRemittanceHoldsEachFieldAtItsPositions) {
    const Banco& banco = GetParam();
    const std::vector<std::string> r =
        Registros(Bytes(Golden(std::string("remessa400_") + banco.codigo + ".txt")));
    // A header, three details and a trailer. It has to be an ASSERT, because the records are
    // indexed up to r[4] below.
    ASSERT_EQ(r.size(), 5u);
    for (const std::string& registro : r) {
        EXPECT_EQ(registro.size(), 400u);
    }
    const std::string& h = r[0];
    EXPECT_EQ(Posicoes(h, 1, 26), "01REMESSA01COBRANCA       ");
    // The four literals join into one text of 4 + 2 + 5 + 1 = 12 characters, the width of
    // positions 27 to 38.
    EXPECT_EQ(Posicoes(h, 27, 38),
              "1565"
              "00"
              "13877"
              "4");
    EXPECT_TRUE(SoBrancos(h, 39, 46));
    EXPECT_EQ(Posicoes(h, 47, 76), "COMERCIO DE PECAS LTDA        ");
    EXPECT_EQ(Posicoes(h, 77, 79), banco.codigo);
    EXPECT_EQ(Posicoes(h, 80, 94), banco.nome15);
    EXPECT_EQ(Posicoes(h, 95, 100), "050126");
    EXPECT_TRUE(SoBrancos(h, 101, 394));
    // The last six positions number the records through the file, with no restart: 1 for the
    // header, 2 to 4 for the details, 5 for the trailer.
    EXPECT_EQ(Posicoes(h, 395, 400), "000001");
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string& d = r[i + 1];
        for (const Campo& campo : kDetalhe) {
            EXPECT_EQ(Posicoes(d, campo.de, campo.ate), campo.valores[i])
                << "detail " << i + 1 << ", positions " << campo.de << "-" << campo.ate;
        }
        // Kept out of kDetalhe because it is the one detail field that differs between the banks,
        // while the table is shared by both.
        EXPECT_EQ(Posicoes(d, 140, 142), banco.codigo);
        // With these blanks, the bank's code and kDetalhe, the positions 1 to 400 of a detail are
        // covered without a gap. A field added to the table must be taken out of these ranges.
        EXPECT_TRUE(SoBrancos(d, 87, 107) && SoBrancos(d, 265, 274) && SoBrancos(d, 352, 394));
    }
    EXPECT_EQ(Posicoes(r[4], 1, 1), "9");
    EXPECT_TRUE(SoBrancos(r[4], 2, 394));
    EXPECT_EQ(Posicoes(r[4], 395, 400), "000005");
}

// The return of the three slips: the first paid, the second's registration confirmed (its credit
// date zeros), the third refused (its credit date blanks), with a line of another kind between.
TEST_P(Cnab400, ReadsTheReturnIntoTheSlips) {
    const Banco& banco = GetParam();
    TbsCobranca cobranca;
    cobranca.NomeArquivo = Golden(std::string("retorno400_") + banco.codigo + ".txt");
    // A slip already in the batch shows that reading replaces the list: three slips are expected
    // afterwards, not four.
    cobranca.Titulos.Add(TbsTitulo());
    ASSERT_TRUE(cobranca.LerRetorno());
    // Neither the layout nor the kind of movement was set above, so both values come from the
    // reading itself.
    EXPECT_EQ(cobranca.LayoutArquivo, laCNAB400);
    EXPECT_EQ(cobranca.TipoMovimento, tmRetorno);
    EXPECT_EQ(cobranca.DataArquivo, rtl::EncodeDate(2026, 2, 12));
    EXPECT_EQ(cobranca.NumeroArquivo, 42);
    ASSERT_EQ(cobranca.Titulos.Count(), 3);

    const TbsTitulo& pago = cobranca.Titulos.GetItem(0);
    // The cedente's name comes back without its trailing blanks, whereas SeuNumero and the
    // sacado's name below keep the full width of their fields.
    EXPECT_EQ(pago.Cedente.Nome, "COMERCIO DE PECAS LTDA");
    EXPECT_EQ(pago.Cedente.ContaBancaria.Banco.Codigo(), banco.codigo);
    EXPECT_EQ(pago.Cedente.TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(pago.Cedente.NumeroCPFCGC, "12345678000195");
    EXPECT_EQ(pago.Cedente.ContaBancaria.CodigoAgencia, "1565");
    EXPECT_EQ(pago.Cedente.ContaBancaria.NumeroConta, "13877");
    // The one account in the file fills two pairs of fields: number and digit of the account, and
    // code and digit of the cedente.
    EXPECT_EQ(pago.Cedente.CodigoCedente, "13877");
    EXPECT_EQ(pago.Cedente.ContaBancaria.DigitoConta, "4");
    EXPECT_EQ(pago.Cedente.DigitoCodigoCedente, "4");
    EXPECT_EQ(pago.SeuNumero, "PED-1001                 ");
    EXPECT_EQ(pago.NossoNumero, "12345678");
    EXPECT_EQ(pago.Carteira, "175");
    EXPECT_EQ(pago.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(pago.EspecieDocumento, edDuplicataMercantil);
    EXPECT_EQ(pago.ValorDocumento, Centavos(123456));
    EXPECT_EQ(pago.ValorDespesaCobranca, Centavos(250));
    EXPECT_EQ(pago.ValorDesconto, Centavos(1000));
    EXPECT_EQ(pago.ValorMoraJuros, Centavos(41));
    EXPECT_EQ(pago.ValorOutrosCreditos, Centavos(100));  // "          100"
    EXPECT_EQ(pago.ValorIOF, Centavos(0));
    EXPECT_EQ(pago.DataCredito, rtl::EncodeDate(2026, 2, 12));
    EXPECT_EQ(pago.Sacado.Nome, "JOSÉ DA SILVA                 ");  // É is one position
    EXPECT_EQ(pago.Sacado.TipoInscricao, tiOutro);

    const TbsTitulo& confirmado = cobranca.Titulos.GetItem(1);
    EXPECT_EQ(confirmado.NossoNumero, "87654321");
    EXPECT_EQ(confirmado.TipoOcorrencia, toRetornoRegistroConfirmado);
    EXPECT_EQ(confirmado.EspecieDocumento, edOutros);  // blanks
    EXPECT_EQ(confirmado.ValorDocumento, Centavos(9990));
    EXPECT_EQ(confirmado.ValorDespesaCobranca, Centavos(0));
    EXPECT_EQ(confirmado.DataCredito, 0);  // 000000

    const TbsTitulo& recusado = cobranca.Titulos.GetItem(2);
    // The zeros of the field are kept: the slip sent with "5" comes back as "00000005", so
    // matching the two needs more than comparing the texts.
    EXPECT_EQ(recusado.NossoNumero, "00000005");
    EXPECT_EQ(recusado.Carteira, "109");
    EXPECT_EQ(recusado.TipoOcorrencia, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.EspecieDocumento, edNotaDebito);
    EXPECT_EQ(recusado.ValorDespesaCobranca, Centavos(150));
    EXPECT_EQ(recusado.ValorIOF, Centavos(123));
    EXPECT_EQ(recusado.ValorAbatimento, Centavos(500));
    EXPECT_EQ(recusado.DataCredito, 0);  // blanks
    EXPECT_EQ(recusado.Sacado.Nome, "COOPERATIVA SUL               ");
}

// The suffix makes names such as Banco341; it must be unique and hold only letters, digits and
// underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Bancos, Cnab400, testing::ValuesIn(kBancos),
                         [](const auto& info) { return std::string("Banco") + info.param.codigo; });

// Looks the class up in the registry by a name such as TbsBanco341 and dereferences the result at
// once, so the code must be that of a registered bank. Calling the class directly leaves out what
// TbsCobranca does around it.
const ClasseBanco& ClasseDo(const char* codigo) {
    return *ProcuraClasseBanco(std::string("TbsBanco") + codigo)->classe;
}

TEST(Cnab400Remessa, AnOccurrenceTheLayoutHasNotStopsTheWritingNamingTheSlip) {
    // The last value is an occurrence of a return, which cannot be sent either.
    for (const TTipoOcorrencia ocorrencia :
         {toRemessaDebitarEmConta, toRemessaConcederDesconto, toRemessaCancelarDesconto,
          toRemessaAlterarNomeEnderecoSacado, toRemessaOutrasOcorrencias, toRetornoLiquidado}) {
        TbsCobranca cobranca = LoteDeTres("341", "");
        // Changing the second slip, not the first, shows how far the writing got before it
        // stopped.
        cobranca.Titulos.GetItem(1).TipoOcorrencia = ocorrencia;
        rtl::TStringList linhas;
        EXPECT_EQ(MensagemDoErro([&] { ClasseDo("341").GerarRemessa(cobranca, linhas); }),
                  "Ocorrência inválida em remessa - Nosso número: 87654321 / Seu número: PED-1002")
            << ocorrencia;
        // The lines added before the error stay in the list; the class does not take them back.
        EXPECT_EQ(linhas.Count(), 2) << ocorrencia;  // the header and the first slip
    }
}

TEST(Cnab400Remessa, ASlipOfAnotherBankIsRefusedWithTheBanksCodeAndName) {
    support::TempDir pasta;
    for (const Banco& banco : kBancos) {
        TbsCobranca cobranca = LoteDeTres(banco.codigo, pasta.file("remessa.txt"));
        // The odd slip gets the other bank of the table, and the message must name the bank of the
        // slips around it, not the odd one's.
        cobranca.Titulos.GetItem(1).Cedente.ContaBancaria.Banco.SetCodigo(
            banco.codigo == std::string("341") ? "653" : "341");
        EXPECT_EQ(MensagemDoErro([&] { cobranca.GerarRemessa(); }),
                  std::string("Titulo não pertence ao banco ") + banco.codigo + " - " +
                      banco.mensagemNome);
        // The refusal must leave no file behind, not even one with the first slip in it.
        EXPECT_FALSE(std::filesystem::exists(cobranca.NomeArquivo));
    }
}

TEST(Cnab400Remessa, AnAmountTheFieldCannotHoldIsRefused) {
    TbsCobranca cobranca = LoteDeTres("341", "");
    // One cent below the range, whose lower end is zero. The message ends at the nosso número, as
    // this slip has no SeuNumero to quote.
    cobranca.Titulos.GetItem(2).ValorAbatimento = Centavos(-1);
    rtl::TStringList linhas;
    EXPECT_EQ(MensagemDoErro([&] { ClasseDo("341").GerarRemessa(cobranca, linhas); }),
              "O valor -0,01 não cabe nas posições 206 a 218 do arquivo remessa, que vão de 0,00 "
              "a 99.999.999.999,99 - Nosso número: 5");
    cobranca.Titulos.GetItem(2).ValorAbatimento = Centavos(10'000'000'000'000);
    EXPECT_EQ(MensagemDoErro([&] { ClasseDo("341").GerarRemessa(cobranca, linhas); }),
              "O valor 100.000.000.000,00 não cabe nas posições 206 a 218 do arquivo remessa, que "
              "vão de 0,00 a 99.999.999.999,99 - Nosso número: 5");
}

// A return file of the lines given, between a header of bank 341 and a trailer.
rtl::TStringList Retorno341(std::initializer_list<std::string> detalhes,
                            const char* banco = "341") {
    // The replacements below use offsets from 0, one less than the position: offset 76 is position
    // 77, where the bank's code starts.
    std::string cabecalho(400, ' ');
    cabecalho.replace(0, 19, "02RETORNO01COBRANCA");
    cabecalho.replace(76, 3, banco);
    // The two-digit year 69 is read as 2069, as the test of the file without details expects.
    cabecalho.replace(94, 6, "311269");
    // Blanks before the digits are accepted: the field is read as 17.
    cabecalho.replace(108, 5, "   17");
    rtl::TStringList linhas;
    linhas.Add(cabecalho);
    for (const std::string& detalhe : detalhes) {
        // The lines go in as they are, without padding, so that a test can hand over a detail of
        // the wrong length.
        linhas.Add(detalhe);
    }
    linhas.Add("9" + std::string(399, ' '));
    return linhas;
}

// The paid slip's detail of the golden return, with `texto` at `de`.
std::string DetalheCom(int de, std::string_view texto) {
    std::string detalhe = LeArquivoTexto(Golden("retorno400_341.txt"))[1];
    // As many characters are overwritten as the text has, so the record keeps its length and the
    // length check does not hide the error under test.
    detalhe.replace(static_cast<std::size_t>(de - 1), texto.size(), texto);
    return detalhe;
}

TEST(Cnab400Retorno, ReadsTheOccurrenceCodesByTheirTable) {
    struct Case {
        const char* codigo;
        // Two codes may share an occurrence, as 29 and 56 do. Code 57, right after 56, and 99 give
        // toRetornoOutrasOcorrencias.
        TTipoOcorrencia ocorrencia;
    } casos[] = {{"08", toRetornoLiquidado},        {"17", toRetornoComandoRecusado},
                 {"29", toRetornoDebitoTarifas},    {"45", toRetornoDespesasProtesto},
                 {"56", toRetornoDebitoTarifas},    {"57", toRetornoOutrasOcorrencias},
                 {"99", toRetornoOutrasOcorrencias}};
    for (const Case& c : casos) {
        TbsCobranca cobranca;
        ASSERT_TRUE(ClasseDo("341").LerRetorno(cobranca, Retorno341({DetalheCom(109, c.codigo)})));
        EXPECT_EQ(cobranca.Titulos.GetItem(0).TipoOcorrencia, c.ocorrencia) << c.codigo;
    }
}

TEST(Cnab400Retorno, AFileWithoutDetailsStillGivesItsDateAndNumber) {
    TbsCobranca cobranca;
    cobranca.Titulos.Add(TbsTitulo());
    // The line starts with 4 and is far shorter than 400 characters, yet the reading succeeds: it
    // is skipped, not measured. The slip added before is dropped all the same.
    ASSERT_TRUE(ClasseDo("653").LerRetorno(cobranca, Retorno341({"4 outro registro"}, "653")));
    EXPECT_EQ(cobranca.Titulos.Count(), 0);
    EXPECT_EQ(cobranca.DataArquivo, rtl::EncodeDate(2069, 12, 31));
    EXPECT_EQ(cobranca.NumeroArquivo, 17);
}

TEST(Cnab400Retorno, EveryMessageOfTheReader) {
    struct Case {
        const char* name;
        const char* banco;
        rtl::TStringList linhas;
        std::string mensagem;
    } casos[] = {
        {"AnEmptyReturn", "341", {}, "O retorno está vazio. Não há dados para processar"},
        {"ARemittance", "341", LeArquivoTexto(Golden("remessa400_341.txt")),
         "CB050126.RET não é um arquivo de retorno de cobrança"},
        {"Bank341sFileRead653", "653", Retorno341({}),
         "Este não é um retorno de cobrança do banco 653 - Banco Indusval S. A. - Voiter"},
        {"Bank653sFileRead341", "341", Retorno341({}, "653"),
         "Este não é um retorno de cobrança do banco 341 - Banco Itaú S.A."},
        {"ADetailOf399", "341", Retorno341({"1" + std::string(398, ' ')}),
         "A linha 2 do arquivo retorno tem 399 caracteres em vez de 400"},
    };
    for (Case& c : casos) {
        TbsCobranca cobranca;
        // Only the message about a remittance quotes this name; the lines are handed over
        // directly, so no such file has to exist.
        cobranca.NomeArquivo = "CB050126.RET";
        EXPECT_EQ(MensagemDoErro([&] { ClasseDo(c.banco).LerRetorno(cobranca, c.linhas); }),
                  c.mensagem)
            << c.name;
    }
}

// A field that is present but not a date or a number stops the bank's reading at its line, which
// the error names; the batch then drops the slips read before it (retorno_cortado_test.cpp).
TEST(Cnab400Retorno, AFieldThatIsNoNumberNamesItsLine) {
    struct Case {
        const char* name;
        int de;
        const char* texto;
        const char* mensagem;
    } casos[] = {
        {"AnImpossibleCreditDate", 296, "320226",
         "Linha 3 do arquivo retorno, posições 296 a 301: \"320226\" não é uma data"},
        {"ACreditDatePartlyBlank", 296, "12  26",
         "Linha 3 do arquivo retorno, posições 296 a 301: \"12  26\" não é uma data"},
        {"AnAmountWithALetter", 153, "00000001234X5",
         "Linha 3 do arquivo retorno, posições 153 a 165: \"00000001234X5\" não é um número: 'X' "
         "não é um dígito"},
    };
    for (const Case& c : casos) {
        TbsCobranca cobranca;
        try {
            ClasseDo("341").LerRetorno(cobranca,
                                       Retorno341({DetalheCom(1, "1"), DetalheCom(c.de, c.texto)}));
            // Reached only when nothing was thrown; an exception of another type is not caught
            // here and fails the test by itself.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(e.Message(), c.mensagem) << c.name;
        }
        // The class leaves what it read before the bad line: the one good slip and the header's
        // number.
        EXPECT_EQ(cobranca.Titulos.Count(), 1) << c.name;
        EXPECT_EQ(cobranca.NumeroArquivo, 17) << c.name;
    }
}

}  // namespace
}  // namespace bankslips
