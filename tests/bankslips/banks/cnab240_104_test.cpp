// Bank 104's CNAB 240 files: a remittance of three slips written byte for byte as the hand-made
// golden file, whose records a small parser of the test checks position by position with the
// lot's and the file's counts; the return of a confirmation, a payment and a refusal read back
// and matched to the slips issued; and every message of the layout.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "arquivos.h"
#include "bankslips/core/arquivo_texto.h"
#include "bankslips/core/registro_bancos.h"
#include "lote_104.h"
#include "mensagem_erro.h"
#include "support/temp_dir.h"

namespace bankslips {
namespace {

// Checks bank 104's CNAB 240 writer and reader against golden files and against batches altered on
// purpose. The golden remittance is used twice: the writer's output must equal it byte for byte,
// and its own records must match the tables of positions, so an error in the golden file shows up
// as well. Some tests go through TbsCobranca and real files; others call the class Banco104 finds,
// which needs TbsBanco104 registered, with a list of lines, so that the lines left after a failure
// can be counted. Lote104 supplies both the slips to write and the issued slips the return is
// matched to.
const ClasseBanco& Banco104() {
    return *ProcuraClasseBanco("TbsBanco104")->classe;
}

TEST(Cnab240_104, TheRemittanceIsTheGoldenFile) {
    support::TempDir pasta;
    TbsCobranca cobranca = Lote104(laCNAB240, pasta.file("CB050126.REM"));
    ASSERT_TRUE(cobranca.GerarRemessa());
    // Comparing whole files also covers the line ends and the order of the records. The header
    // holds a date and a time, so the batch must bring fixed ones for the bytes to repeat from run
    // to run.
    EXPECT_EQ(Bytes(cobranca.NomeArquivo), Bytes(Golden("remessa240_104.txt")));
}

// Positions count from 1 and include both ends, so each value must be exactly ate - de + 1
// characters long, padding included: positions 9 to 13 need five, as in "00001". The values stand
// in the order of the slips in the batch.
struct Campo {
    int de, ate;
    std::array<const char*, 3> valores;  // of the three slips
};

// clang-format off
const Campo kSegmentoP[] = {
    {1, 8,     {"10400013", "10400013", "10400013"}},
    {9, 13,    {"00001", "00003", "00005"}},
    {14, 17,   {"P 01", "P 01", "P 01"}},
    {18, 37,   {"01234" "5" "000000987654" "3" "1", "01234" "5" "000000987654" "3" "1",
                "01234" "5" "000000987654" "3" "1"}},
    {47, 57,   {"00000001001", "00000001002", "00000000005"}},
    {58, 62,   {"11122", "11111", "11141"}},
    {63, 73,   {"000PED-1001", "000PED-1002", "00000000000"}},
    {78, 85,   {"10022026", "01032026", "15042026"}},
    {86, 100,  {"000000000123456", "000000000009990", "000000000050000"}},
    {101, 106, {"00000 ", "00000 ", "00000 "}},
    {107, 109, {"02A", "17N", "19N"}},
    {110, 117, {"05012026", "05012026", "00000000"}},
    {118, 141, {"111022026000000000000041", "400000000000000000000000", "400000000000000000000000"}},
    {142, 165, {"105022026000000000001000", "000000000000000000000000", "000000000000000000000000"}},
    {166, 180, {"000000000000000", "000000000000000", "000000000000123"}},
    {181, 195, {"000000000000000", "000000000000000", "000000000000500"}},
    {196, 220, {"PED-1001                 ", "PED-1002                 ", "                         "}},
    {221, 229, {"105109009", "300200009", "300200009"}},
};

// Each slip's Q segment follows its P segment and shares one numbering with it, so the Q segments
// are 2, 4 and 6 where the P segments are 1, 3 and 5. Texts are cut at the field's width: the
// second payer's name stops at LTD, its fortieth character. Payer numbers are padded to fifteen
// digits after the digit for their kind.
const Campo kSegmentoQ[] = {
    {1, 17,    {"1040001300002Q 01", "1040001300004Q 01", "1040001300006Q 01"}},
    {18, 33,   {"1000012345678901", "2098765432000110", "9000000000000123"}},
    {34, 73,   {"JOSE DA SILVA                           ", "DISTRIBUIDORA DE ALIMENTOS BOM PRECO LTD",
                "COOPERATIVA SUL                         "}},
    {74, 113,  {"RUA DAS FLORES 100 APTO 12              ", "AVENIDA PRESIDENTE JUSCELINO KUBITSCHEK ",
                "                                        "}},
    {114, 128, {"CENTRO         ", "VILA OLIMPIA   ", "               "}},
    {129, 136, {"12340000", "04543000", "00000000"}},
    {137, 151, {"SAO PAULO      ", "SAO JOSE DO RIO", "               "}},
    {152, 169, {"SP0000000000000000", " M0000000000000000", "  0000000000000000"}},
};
// clang-format on

TEST(Cnab240_104, TheGoldenRemittanceHoldsEachFieldAtItsPositions) {
    const std::vector<std::string> r = Registros(Bytes(Golden("remessa240_104.txt")));
    // Two headers, a P and a Q segment for each of three slips, and two trailers. The checks below
    // index up to r[9], so a different count has to stop the test here.
    ASSERT_EQ(r.size(), 10u);
    std::string tipos;
    for (const std::string& registro : r) {
        EXPECT_EQ(registro.size(), 240u);
        EXPECT_EQ(Posicoes(registro, 1, 3), "104");
        tipos += registro[7];
    }
    // Index 7 is position 8, the record type: 0 and 1 for the file and lot headers, six 3s for the
    // segments, 5 and 9 for the trailers. One string checks both the types and their order.
    EXPECT_EQ(tipos, "0133333359");

    const std::string& h = r[0];
    EXPECT_EQ(Posicoes(h, 4, 8), "00000");
    // Adjacent literals join into one string, here 1 + 14 + 16 = 31 characters for positions 18 to
    // 48; they are split where one field ends and the next begins.
    EXPECT_EQ(Posicoes(h, 18, 48),
              "2"
              "12345678000195"
              "0000000000123456");
    EXPECT_EQ(Posicoes(h, 53, 72),
              "01234"
              "5"
              "000000987654"
              "3"
              "1");
    EXPECT_EQ(Posicoes(h, 73, 102), "COMERCIO DE PECAS LTDA        ");
    EXPECT_EQ(Posicoes(h, 103, 132), "CAIXA ECONOMICA FEDERAL       ");
    // After the first digit come the date 05/01/2026, the time 14:30:15 and the file number 7 on
    // six digits.
    EXPECT_EQ(Posicoes(h, 143, 171),
              "1"
              "05012026"
              "143015"
              "000007"
              "030"
              "00000");
    EXPECT_TRUE(SoBrancos(h, 9, 17) && SoBrancos(h, 49, 52) && SoBrancos(h, 133, 142) &&
                SoBrancos(h, 172, 240));

    const std::string& lote = r[1];
    EXPECT_EQ(Posicoes(lote, 4, 18),
              "0001"
              "1"
              "R"
              "01"
              "00"
              "020"
              " "
              "2");
    // The lot header gives the beneficiary's number fifteen digits, one more than the file header,
    // so the same number has an extra leading zero.
    EXPECT_EQ(Posicoes(lote, 19, 49),
              "012345678000195"
              "0000000000123456");
    EXPECT_EQ(Posicoes(lote, 54, 73),
              "01234"
              "5"
              "000000987654"
              "3"
              "1");
    EXPECT_EQ(Posicoes(lote, 74, 103), "COMERCIO DE PECAS LTDA        ");
    // This is the file header's number 7 again, on eight digits here instead of six, followed by
    // the same date.
    EXPECT_EQ(Posicoes(lote, 184, 199),
              "00000007"
              "05012026");
    EXPECT_TRUE(SoBrancos(lote, 104, 183) && SoBrancos(lote, 200, 240));

    for (std::size_t i = 0; i < 3; ++i) {
        for (const Campo& campo : kSegmentoP) {
            // The two headers take r[0] and r[1], so slip i has its P segment at 2 + 2i and its Q
            // segment at 3 + 2i.
            EXPECT_EQ(Posicoes(r[2 + 2 * i], campo.de, campo.ate), campo.valores[i])
                << "P segment " << i + 1 << ", positions " << campo.de << "-" << campo.ate;
        }
        for (const Campo& campo : kSegmentoQ) {
            EXPECT_EQ(Posicoes(r[3 + 2 * i], campo.de, campo.ate), campo.valores[i])
                << "Q segment " << i + 1 << ", positions " << campo.de << "-" << campo.ate;
        }
        EXPECT_TRUE(SoBrancos(r[2 + 2 * i], 230, 240) && SoBrancos(r[3 + 2 * i], 170, 240));
    }

    // The lot's count includes its own header and trailer: 1 + 6 + 1 = 8.
    EXPECT_EQ(Posicoes(r[8], 4, 29),
              "0001"
              "5"
              "         "
              "000008"
              "000000");
    EXPECT_EQ(Posicoes(r[8], 30, 92),
              std::string(17, '0') + std::string(23, ' ') + std::string(23, '0'));
    // One lot and ten records, the file's header and this trailer counted in.
    EXPECT_EQ(Posicoes(r[9], 4, 29),
              "9999"
              "9"
              "         "
              "000001"
              "000010");
    EXPECT_TRUE(SoBrancos(r[8], 93, 240) && SoBrancos(r[9], 30, 240));
}

// One slip's P segment.
std::string SegmentoP(TbsTitulo titulo) {
    TbsCobranca cobranca;
    cobranca.Titulos.Add(titulo);
    rtl::TStringList linhas;
    cobranca.LayoutArquivo = laCNAB240;
    Banco104().GerarRemessa(cobranca, linhas);
    return linhas[2];
}

TEST(Cnab240_104, EachInstructionHasItsMovementCode) {
    struct Case {
        TTipoOcorrencia ocorrencia;
        const char* codigo;
    } casos[] = {{toRemessaRegistrar, "01"},
                 {toRemessaBaixar, "02"},
                 {toRemessaConcederAbatimento, "04"},
                 {toRemessaCancelarAbatimento, "05"},
                 {toRemessaAlterarVencimento, "06"},
                 {toRemessaConcederDesconto, "07"},
                 {toRemessaCancelarDesconto, "08"},
                 {toRemessaProtestar, "09"},
                 {toRemessaCancelarInstrucaoProtesto, "10"},
                 {toRemessaDispensarJuros, "31"},
                 {toRemessaAlterarNomeEnderecoSacado, "31"}};
    for (const Case& c : casos) {
        TbsTitulo titulo = Titulo104();
        titulo.NossoNumero = "1";
        titulo.TipoOcorrencia = c.ocorrencia;
        // The code is the last two characters of the "P 01" group at positions 14 to 17. Two
        // instructions share code 31, so the code alone does not tell which one was sent.
        EXPECT_EQ(Posicoes(SegmentoP(std::move(titulo)), 16, 17), c.codigo) << c.ocorrencia;
    }
}

// Mend: a protest or write-off further from the due date than its field holds is refused, where
// its first digits would have been cut (120 days written as 20).
TEST(Cnab240_104, DaysToAProtestOrWriteOffMustFitTheirField) {
    TbsTitulo titulo = Titulo104();
    titulo.NossoNumero = "1001";
    titulo.DataVencimento = rtl::EncodeDate(2026, 2, 10);
    titulo.DataProtesto = titulo.DataVencimento + 99;
    titulo.DataBaixa = titulo.DataVencimento + 999;
    // Both limits at once: 1 and 99 for the protest, 1 and 999 for the write-off. The protest has
    // two digits for its days and the write-off three, which is why their limits differ.
    EXPECT_EQ(Posicoes(SegmentoP(std::move(titulo)), 221, 227), "1991999");

    // The slip was moved into SegmentoP, so it is built anew before its fields are set again. This
    // also drops the write-off date, leaving the protest as the one cause of the error.
    titulo = Titulo104();
    titulo.NossoNumero = "1001";
    titulo.DataVencimento = rtl::EncodeDate(2026, 2, 10);
    titulo.DataProtesto = titulo.DataVencimento + 120;
    EXPECT_EQ(MensagemDoErro([&] { SegmentoP(std::move(titulo)); }),
              "Os 120 dias até o protesto do título (Nosso Número: 1001) não cabem no arquivo "
              "remessa, que leva até 99");

    titulo = Titulo104();
    titulo.NossoNumero = "1001";
    titulo.DataVencimento = rtl::EncodeDate(2026, 2, 10);
    // One day past the largest number three digits can hold.
    titulo.DataBaixa = titulo.DataVencimento + 1000;
    EXPECT_EQ(MensagemDoErro([&] { SegmentoP(std::move(titulo)); }),
              "Os 1000 dias até a baixa do título (Nosso Número: 1001) não cabem no arquivo "
              "remessa, que leva até 999");
}

TEST(Cnab240_104, ATestRemittanceIsMarkedInTheFileHeader) {
    TbsCobranca cobranca = Lote104(laCNAB240, "");
    cobranca.TipoMovimento = tmRemessaTeste;
    rtl::TStringList linhas;
    ASSERT_TRUE(Banco104().GerarRemessa(cobranca, linhas));
    // In an ordinary remittance these positions are blank, as the golden header shows from 172 to
    // 240; the mark is padded to twenty characters.
    EXPECT_EQ(Posicoes(linhas[0], 192, 211), "REMESSA-TESTE       ");
}

TEST(Cnab240_104, ALayoutOtherThanCnabWritesNothing) {
    support::TempDir pasta;
    TbsCobranca cobranca = Lote104(laOutro, pasta.file("remessa.txt"));
    // An unsupported layout is answered with false and not with an exception, and no empty file
    // may be left at the path.
    EXPECT_FALSE(cobranca.GerarRemessa());
    EXPECT_FALSE(std::filesystem::exists(cobranca.NomeArquivo));
}

TEST(Cnab240_104, EveryMessageOfTheWriter) {
    struct Case {
        const char* name;
        void (*muda)(TbsCobranca&);
        std::string mensagem;
        // Records are added slip by slip, so the count tells where the writer stopped: two headers
        // and one finished slip make 4 lines, two finished slips make 6. A first slip of another
        // bank is found before the headers are written, which leaves 0.
        int linhas;  // written before the failure
    } casos[] = {
        {"NoSlips", [](TbsCobranca& c) { c.Titulos = TbsTituloList(); },
         "Não há títulos para gerar remessa", 0},
        {"AFirstSlipOfAnotherBank",
         [](TbsCobranca& c) { c.Titulos.GetItem(0).Cedente.ContaBancaria.Banco.SetCodigo("341"); },
         "O título (Nosso Número: 1001) não pertence ao banco 104 (Caixa Econ. Federal)", 0},
        {"ALaterSlipOfAnotherBank",
         [](TbsCobranca& c) { c.Titulos.GetItem(2).Cedente.ContaBancaria.Banco.SetCodigo("1"); },
         "O título (Nosso Número: 5) não pertence ao banco 104 (Caixa Econ. Federal)", 6},
        {"ADebitToAnAccount",
         [](TbsCobranca& c) { c.Titulos.GetItem(1).TipoOcorrencia = toRemessaDebitarEmConta; },
         "Ocorrência inválida em remessa - Nosso número: 1002 / Seu número: PED-1002", 4},
        {"AReturnOccurrence",
         [](TbsCobranca& c) { c.Titulos.GetItem(1).TipoOcorrencia = toRetornoLiquidado; },
         "Ocorrência inválida em remessa - Nosso número: 1002 / Seu número: PED-1002", 4},
        {"AnUnknownIssuer",
         [](TbsCobranca& c) {
             // The cast puts in a value the writer has no code for. The third slip has no document
             // number of its own, so the expected message ends right after its last label.
             c.Titulos.GetItem(2).EmissaoBoleto = static_cast<TEmissaoBoleto>(9);
         },
         "Identificação inválida de emissão de boleto em remessa - Nosso número: 5 / Seu número: ",
         6},
    };
    for (const Case& c : casos) {
        TbsCobranca cobranca = Lote104(laCNAB240, "");
        // Each case alters its own new batch, so no change carries over into the next.
        c.muda(cobranca);
        rtl::TStringList linhas;
        EXPECT_EQ(MensagemDoErro([&] { Banco104().GerarRemessa(cobranca, linhas); }), c.mensagem)
            << c.name;
        EXPECT_EQ(linhas.Count(), c.linhas) << c.name;
    }
}

// The return: a confirmation, a payment (its payer's name with an accent), a line of no segment
// the reader passes over, and a refusal whose T segment has no U after it.
TEST(Cnab240_104, ReadsTheReturnAndMatchesItToTheSlipsIssued) {
    TbsCobranca cobranca;
    cobranca.NomeArquivo = Golden("retorno240_104.txt");
    // Nothing but the file name is set beforehand; the layout, date and number checked below must
    // all come out of the file.
    ASSERT_TRUE(cobranca.LerRetorno());
    EXPECT_EQ(cobranca.LayoutArquivo, laCNAB240);
    EXPECT_EQ(cobranca.DataArquivo, rtl::EncodeDate(2026, 2, 12));
    EXPECT_EQ(cobranca.NumeroArquivo, 42);
    ASSERT_EQ(cobranca.Titulos.Count(), 3);

    const TbsCobranca emitidos = Lote104(laCNAB240, "");
    const TbsTitulo& confirmado = cobranca.Titulos.GetItem(0);
    const TbsTitulo& pago = cobranca.Titulos.GetItem(1);
    const TbsTitulo& recusado = cobranca.Titulos.GetItem(2);
    // The return lists the second slip first, so the expected indexes are 1, 0 and 2. It also pads
    // the numbers, 0000001002 for 1002, so the match has to disregard leading zeros rather than
    // compare the texts as they are.
    EXPECT_EQ(IndiceDoNossoNumero(emitidos.Titulos, confirmado.NossoNumero), 1);
    EXPECT_EQ(IndiceDoNossoNumero(emitidos.Titulos, pago.NossoNumero), 0);
    EXPECT_EQ(IndiceDoNossoNumero(emitidos.Titulos, recusado.NossoNumero), 2);

    for (const TbsTitulo* t : {&confirmado, &pago, &recusado}) {
        const TbsCedente& cedente = t->Cedente;
        EXPECT_EQ(cedente.TipoInscricao, tiPessoaJuridica);
        EXPECT_EQ(cedente.NumeroCPFCGC, "12345678000195");
        // Numbers keep the zeros they have in the file, sixteen digits here and twelve for the
        // account below, while the name comes without its trailing blanks.
        EXPECT_EQ(cedente.CodigoCedente, "0000000000123456");
        EXPECT_EQ(cedente.Nome, "COMERCIO DE PECAS LTDA");
        EXPECT_EQ(cedente.ContaBancaria.Banco.Codigo(), "104");
        EXPECT_EQ(cedente.ContaBancaria.CodigoAgencia, "01234");
        EXPECT_EQ(cedente.ContaBancaria.DigitoAgencia, "5");
        EXPECT_EQ(cedente.ContaBancaria.NumeroConta, "000000987654");
        EXPECT_EQ(cedente.ContaBancaria.DigitoConta, "3");
    }

    EXPECT_EQ(confirmado.TipoOcorrencia, toRetornoRegistroConfirmado);
    EXPECT_EQ(confirmado.NossoNumero, "0000001002");
    EXPECT_EQ(confirmado.DataVencimento, rtl::EncodeDate(2026, 3, 1));
    EXPECT_EQ(confirmado.ValorDocumento, Centavos(9990));
    EXPECT_EQ(confirmado.Sacado.TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(confirmado.DataCredito, 0);  // zeros

    EXPECT_EQ(pago.TipoOcorrencia, toRetornoLiquidado);
    // The document number keeps the blanks that fill its field, unlike the payer's name below.
    EXPECT_EQ(pago.SeuNumero, "PED-1001   ");
    EXPECT_EQ(pago.ValorDocumento, Centavos(123456));
    EXPECT_EQ(pago.Sacado.NumeroCPFCGC, "000012345678901");
    EXPECT_EQ(pago.Sacado.Nome, "JOSÉ DA SILVA");
    EXPECT_EQ(pago.ValorDespesaCobranca, Centavos(250));
    EXPECT_EQ(pago.ValorMoraJuros, Centavos(41));
    EXPECT_EQ(pago.ValorDesconto, Centavos(1000));
    EXPECT_EQ(pago.ValorOutrasDespesas, Centavos(30));
    EXPECT_EQ(pago.ValorOutrosCreditos, Centavos(100));
    EXPECT_EQ(pago.DataCredito, rtl::EncodeDate(2026, 2, 13));

    EXPECT_EQ(recusado.TipoOcorrencia, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.MotivoRejeicaoComando, "0405      ");
    EXPECT_EQ(recusado.Sacado.TipoInscricao, tiOutro);
    // With no U segment for this slip, its charge can come only from the T segment, where the four
    // amounts and dates below are not found.
    EXPECT_EQ(recusado.ValorDespesaCobranca, Centavos(150));
    // No U segment: nothing of the payment before it.
    EXPECT_EQ(recusado.ValorMoraJuros, Centavos(0));
    EXPECT_EQ(recusado.ValorDesconto, Centavos(0));
    EXPECT_EQ(recusado.ValorOutrosCreditos, Centavos(0));
    EXPECT_EQ(recusado.DataCredito, 0);
}

rtl::TStringList RetornoGolden() {
    return LeArquivoTexto(Golden("retorno240_104.txt"));
}

TEST(Cnab240_104, EveryMessageOfTheReader) {
    struct Case {
        const char* name;
        int linha, posicao;
        const char* texto;
        std::string mensagem;
    } casos[] = {
        {"ARemittance", 0, 143, "1",
         "CB120226.RET não é um arquivo de retorno de cobrança com layout CNAB240"},
        {"AnotherBank", 0, 1, "341",
         "Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal"},
        {"NoFileHeader", 0, 8, "1",
         "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout "
         "CNAB240"},
        {"NoReturnLot", 1, 9, "R01", "Este não é um lote de retorno de cobrança"},
        {"ASegmentOf239", 2, 240, "",
         "A linha 3 do arquivo retorno tem 239 caracteres em vez de 240"},
    };
    for (const Case& c : casos) {
        rtl::TStringList linhas = RetornoGolden();
        std::string linha = linhas[c.linha];
        // At least one character is replaced, so an empty text removes the character at that
        // position instead of changing nothing; this is how the 239-character segment is made. The
        // other texts replace as many characters as they have and keep the length at 240.
        linha.replace(static_cast<std::size_t>(c.posicao - 1),
                      std::max<std::size_t>(std::string_view(c.texto).size(), 1), c.texto);
        linhas.SetStrings(c.linha, linha);
        TbsCobranca cobranca;
        // No file of this name is opened, since the lines are passed in directly; the name is
        // there for the message that quotes it.
        cobranca.NomeArquivo = "CB120226.RET";
        EXPECT_EQ(MensagemDoErro([&] { Banco104().LerRetorno(cobranca, linhas); }), c.mensagem)
            << c.name;
    }
}

TEST(Cnab240_104, AFileThatIsNeitherLayoutOrEmpty) {
    TbsCobranca cobranca;
    // A slip is already in the batch, so the count of 0 below shows that the reader empties the
    // list even when it then fails.
    cobranca.Titulos.Add(TbsTitulo());
    EXPECT_EQ(MensagemDoErro([&] { Banco104().LerRetorno(cobranca, rtl::TStringList()); }),
              "O retorno está vazio. Não há dados para processar");
    EXPECT_EQ(cobranca.Titulos.Count(), 0);
    rtl::TStringList linhas;
    // The record length decides the layout, and 300 is neither 240 nor 400; the batch is then left
    // with laOutro.
    linhas.Add(std::string(300, ' '));
    EXPECT_EQ(MensagemDoErro([&] { Banco104().LerRetorno(cobranca, linhas); }),
              "Tamanho de registro inválido: 300");
    EXPECT_EQ(cobranca.LayoutArquivo, laOutro);
}

}  // namespace
}  // namespace bankslips
