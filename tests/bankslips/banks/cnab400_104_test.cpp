// Bank 104's CNAB 400 files: a remittance of three slips written byte for byte as the hand-made
// golden file, whose records a small parser of the test checks position by position; the return
// of a payment, a confirmation and a refusal read back and matched to the slips issued; and the
// layout's messages.
#include <gtest/gtest.h>

#include <array>

#include "arquivos.h"
#include "bankslips/core/arquivo_texto.h"
#include "bankslips/core/registro_bancos.h"
#include "lote_104.h"
#include "mensagem_erro.h"
#include "support/temp_dir.h"

namespace bankslips {
namespace {

// Checks bank 104's CNAB 400 writer and reader. The writer's output is compared with a golden
// remittance, whose records are also checked field by field against a table, so neither rests on
// the other alone. Error cases call the class from Banco104 directly with lines in memory, which
// shows how much was written before a refusal. On the reading side RetornoCom overwrites a few
// characters of the golden return, so one good file serves for the movement codes, the dates and
// the messages.
const ClasseBanco& Banco104() {
    return *ProcuraClasseBanco("TbsBanco104")->classe;
}

// A test remittance is no different: the layout has no mark for it.
TEST(Cnab400_104, TheRemittanceIsTheGoldenFile) {
    support::TempDir pasta;
    for (const TTipoMovimento movimento : {tmRemessa, tmRemessaTeste}) {
        TbsCobranca cobranca = Lote104(laCNAB400, pasta.file("CB050126.REM"));
        cobranca.TipoMovimento = movimento;
        ASSERT_TRUE(cobranca.GerarRemessa());
        // Both kinds of movement are held to the same golden file. The second pass writes to the
        // path of the first, so it also shows that an existing file is replaced and not added to.
        EXPECT_EQ(Bytes(cobranca.NomeArquivo), Bytes(Golden("remessa400_104.txt"))) << movimento;
    }
}

// A field of the detail record, from 1 and with both ends included; each value must fill its span
// exactly, blanks and zeros included. The unnamed namespace keeps this type apart from the one of
// the same name in the CNAB 240 tests.
struct Campo {
    int de, ate;
    std::array<const char*, 3> valores;  // of the three details
};

// clang-format off
const Campo kDetalhe[] = {
    {1, 37,    {"102123456780001951234000009876543  00", "102123456780001951234000009876543  00",
                "102123456780001951234000009876543  00"}},
    {38, 62,   {"PED-1001                 ", "PED-1002                 ", "                         "}},
    {63, 76,   {"00000010014   ", "00000010022   ", "00000000051   "}},
    {77, 106,  {"NAO RECEBER APOS O VENCIMENTO ", "                              ",
                "                              "}},
    {107, 120, {"0101PED-1001  ", "0101PED-1002  ", "0201          "}},
    {121, 126, {"100226", "010326", "150426"}},
    {127, 139, {"0000000123456", "0000000009990", "0000000050000"}},
    {140, 156, {"10400000" "09N" "050126", "10400000" "09N" "050126", "10400000" "09N" "000000"}},
    {219, 234, {"0100012345678901", "0298765432000110", "0300000000000123"}},
    {235, 274, {"JOSE DA SILVA                           ", "DISTRIBUIDORA DE ALIMENTOS BOM PRECO LTD",
                "COOPERATIVA SUL                         "}},
    {275, 314, {"RUA DAS FLORES 100 APTO 12              ", "AVENIDA PRESIDENTE JUSCELINO KUBITSCHEK ",
                "                                        "}},
    {315, 351, {"CENTRO      12340000SAO PAULO      SP", "VILA OLIMPIA04543000SAO JOSE DO RIO M",
                "            00000000                 "}},
    {390, 400, {"00001000002", "00001000003", "00001000004"}},
};
// clang-format on

TEST(Cnab400_104, TheGoldenRemittanceHoldsEachFieldAtItsPositions) {
    const std::vector<std::string> r = Registros(Bytes(Golden("remessa400_104.txt")));
    // A header, one detail for each slip and a trailer; the indexes up to r[4] below depend on it.
    ASSERT_EQ(r.size(), 5u);
    for (const std::string& registro : r) {
        EXPECT_EQ(registro.size(), 400u);
    }
    const std::string& h = r[0];
    EXPECT_EQ(Posicoes(h, 1, 42), "01REMESSA01COBRANCA       1234000009876543");
    EXPECT_EQ(Posicoes(h, 47, 100), "COMERCIO DE PECAS LTDA        104C ECON FEDERAL 050126");
    // Positions 390 to 394 hold the file's number, 7, in the header, but 00001 in the details. The
    // last six are the record's sequence, which runs on through all records: 1 here, 2 to 4 for
    // the details and 5 in the trailer.
    EXPECT_EQ(Posicoes(h, 390, 400), "00007000001");
    EXPECT_TRUE(SoBrancos(h, 43, 46) && SoBrancos(h, 101, 389));
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string& d = r[i + 1];
        for (const Campo& campo : kDetalhe) {
            // The nosso número takes ten digits with its check digit right after them: 1001
            // becomes 0000001001 and 4. The district has only 12 positions in this layout, so VILA
            // OLIMPIA fills it and the postal code follows without a blank.
            EXPECT_EQ(Posicoes(d, campo.de, campo.ate), campo.valores[i])
                << "detail " << i + 1 << ", positions " << campo.de << "-" << campo.ate;
        }
        EXPECT_EQ(Posicoes(d, 157, 218), std::string(4, ' ') + std::string(58, '0'));
        EXPECT_EQ(Posicoes(d, 352, 389), std::string(16, '0') + std::string(22, ' '));
    }
    EXPECT_EQ(Posicoes(r[4], 1, 1), "9");
    EXPECT_TRUE(SoBrancos(r[4], 2, 394));
    EXPECT_EQ(Posicoes(r[4], 395, 400), "000005");
}

// Mend: the layout registers slips only, so any other instruction is refused rather than sent
// as a registration.
TEST(Cnab400_104, OnlySlipsToRegisterAreWritten) {
    for (const TTipoOcorrencia ocorrencia :
         {toRemessaBaixar, toRemessaDebitarEmConta, toRemessaProtestar, toRetornoLiquidado}) {
        TbsCobranca cobranca = Lote104(laCNAB400, "");
        // The middle slip is altered, so the message must name 1002 and not simply the first slip
        // of the batch.
        cobranca.Titulos.GetItem(1).TipoOcorrencia = ocorrencia;
        rtl::TStringList linhas;
        EXPECT_EQ(MensagemDoErro([&] { Banco104().GerarRemessa(cobranca, linhas); }),
                  "Ocorrência inválida em remessa - Nosso número: 1002 / Seu número: PED-1002")
            << ocorrencia;
    }
}

TEST(Cnab400_104, EveryMessageOfTheWriter) {
    TbsCobranca cobranca = Lote104(laCNAB400, "");
    cobranca.Titulos.GetItem(2).Cedente.ContaBancaria.Banco.SetCodigo("341");
    rtl::TStringList linhas;
    EXPECT_EQ(MensagemDoErro([&] { Banco104().GerarRemessa(cobranca, linhas); }),
              "Titulo não pertence ao banco 104 - Caixa Econ. Federal");
    // The header and the first two details were already in the list when the third slip was
    // refused. The bank is checked slip by slip, so a caller that catches the error still holds a
    // partial list.
    EXPECT_EQ(linhas.Count(), 3);
    cobranca.Titulos = TbsTituloList();
    EXPECT_EQ(MensagemDoErro([&] { Banco104().GerarRemessa(cobranca, linhas); }),
              "Não há títulos para gerar remessa");
}

TEST(Cnab400_104, ReadsTheReturnAndMatchesItToTheSlipsIssued) {
    TbsCobranca cobranca;
    cobranca.NomeArquivo = Golden("retorno400_104.txt");
    ASSERT_TRUE(cobranca.LerRetorno());
    EXPECT_EQ(cobranca.LayoutArquivo, laCNAB400);
    EXPECT_EQ(cobranca.DataArquivo, rtl::EncodeDate(2026, 2, 12));
    EXPECT_EQ(cobranca.NumeroArquivo, 42);
    ASSERT_EQ(cobranca.Titulos.Count(), 3);

    const TbsCobranca emitidos = Lote104(laCNAB400, "");
    for (int i = 0; i < 3; ++i) {
        const TbsTitulo& t = cobranca.Titulos.GetItem(i);
        // This return keeps the order of the batch, so each slip must be found at its own index.
        // Its numbers are padded to ten digits, 0000001001 for 1001, and still have to match.
        EXPECT_EQ(IndiceDoNossoNumero(emitidos.Titulos, t.NossoNumero), i) << i;
        EXPECT_EQ(t.Cedente.Nome, "COMERCIO DE PECAS LTDA");
        EXPECT_EQ(t.Cedente.TipoInscricao, tiPessoaJuridica);
        EXPECT_EQ(t.Cedente.NumeroCPFCGC, "12345678000195");
        EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo(), "104");
        EXPECT_EQ(t.Cedente.ContaBancaria.CodigoAgencia, "1234");
        // Account and agency are narrower in this layout, eleven and four digits where CNAB 240
        // has twelve and five, so the same account reads differently in the two.
        EXPECT_EQ(t.Cedente.ContaBancaria.NumeroConta, "00000987654");
        EXPECT_EQ(t.Cedente.ContaBancaria.DigitoConta, "3");
    }

    const TbsTitulo& pago = cobranca.Titulos.GetItem(0);
    EXPECT_EQ(pago.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(pago.MotivoRejeicaoComando, "021");
    // Texts of the detail keep the blanks that fill their fields, 25 characters here and 30 for
    // the payer's name below; code that compares them must allow for that.
    EXPECT_EQ(pago.SeuNumero, "PED-1001                 ");
    EXPECT_EQ(pago.NossoNumero, "0000001001");
    EXPECT_EQ(pago.Carteira, "01");
    EXPECT_EQ(pago.ValorDocumento, Centavos(123456));
    EXPECT_EQ(pago.ValorDespesaCobranca, Centavos(250));
    EXPECT_EQ(pago.ValorDesconto, Centavos(1000));
    EXPECT_EQ(pago.ValorMoraJuros, Centavos(41));
    EXPECT_EQ(pago.ValorOutrosCreditos, Centavos(100));
    EXPECT_EQ(pago.DataCredito, rtl::EncodeDate(2026, 2, 12));
    EXPECT_EQ(pago.Sacado.Nome, "JOSÉ DA SILVA                 ");

    const TbsTitulo& confirmado = cobranca.Titulos.GetItem(1);
    EXPECT_EQ(confirmado.TipoOcorrencia, toRetornoRegistroConfirmado);
    EXPECT_EQ(confirmado.ValorDocumento, Centavos(9990));
    // A credit date of zeros, like one of blanks, is read as 0 and raises no conversion error; the
    // refusal below has the blank one.
    EXPECT_EQ(confirmado.DataCredito, 0);  // zeros

    const TbsTitulo& recusado = cobranca.Titulos.GetItem(2);
    EXPECT_EQ(recusado.TipoOcorrencia, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.MotivoRejeicaoComando, "099");
    EXPECT_EQ(recusado.Carteira, "02");
    EXPECT_EQ(recusado.ValorIOF, Centavos(123));
    EXPECT_EQ(recusado.ValorAbatimento, Centavos(500));
    EXPECT_EQ(recusado.DataCredito, 0);  // blanks
}

// The golden return with `texto` at `posicao` of its line `linha` (from 0).
rtl::TStringList RetornoCom(int linha, int posicao, std::string_view texto) {
    rtl::TStringList linhas = LeArquivoTexto(Golden("retorno400_104.txt"));
    std::string alterada = linhas[linha];
    // As many characters go out as come in, so the record keeps its length and the fields after
    // the change stay where they were. The text must therefore fit between its position and the
    // end of the line.
    alterada.replace(static_cast<std::size_t>(posicao - 1), texto.size(), texto);
    linhas.SetStrings(linha, alterada);
    return linhas;
}

TEST(Cnab400_104, ReadsTheMovementCodesAndTheFilesCentury) {
    struct Case {
        const char* codigo;
        TTipoOcorrencia ocorrencia;
    } casos[] = {{"002", toRetornoBaixado},
                 {"024", toRetornoBaixado},
                 {"009", toRetornoDadosAlterados},
                 {"030", toRetornoDadosAlterados},
                 {"028", toRetornoProtestoOuSustacaoEstornado},
                 {"032", toRetornoDebitoTarifas},
                 {"033", toRetornoBaixaOuLiquidacaoEstornada},
                 {"013", toRetornoOutrasOcorrencias}};
    for (const Case& c : casos) {
        TbsCobranca cobranca;
        Banco104().LerRetorno(cobranca, RetornoCom(1, 80, c.codigo));
        EXPECT_EQ(cobranca.Titulos.GetItem(0).TipoOcorrencia, c.ocorrencia) << c.codigo;
    }
    struct Data {
        const char* texto;
        rtl::TDateTime data;
    } datas[] = {{"010170", rtl::EncodeDate(1970, 1, 1)},
                 {"311269", rtl::EncodeDate(2069, 12, 31)}};
    for (const Data& d : datas) {
        TbsCobranca cobranca;
        // The header's date has a two-digit year, and the two cases sit on either side of the
        // change of century: 70 is read as 1970 and 69 as 2069.
        Banco104().LerRetorno(cobranca, RetornoCom(0, 95, d.texto));
        EXPECT_EQ(cobranca.DataArquivo, d.data) << d.texto;
    }
}

TEST(Cnab400_104, EveryMessageOfTheReader) {
    struct Case {
        const char* name;
        rtl::TStringList linhas;
        std::string mensagem;
    } casos[] = {
        {"ARemittance", RetornoCom(0, 1, "01REMESSA01COBRANCA"),
         "CB120226.RET não é um arquivo de retorno de cobrança com layout CNAB400"},
        {"AnotherBank", RetornoCom(0, 77, "341"),
         "Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal"},
    };
    for (Case& c : casos) {
        TbsCobranca cobranca;
        // The lines are handed over in memory; the name is set because the first message quotes
        // it.
        cobranca.NomeArquivo = "CB120226.RET";
        EXPECT_EQ(MensagemDoErro([&] { Banco104().LerRetorno(cobranca, c.linhas); }), c.mensagem)
            << c.name;
    }
}

}  // namespace
}  // namespace bankslips
