// The batch report, line by line: the file's header, a slip that fills every line the report can
// show, and one that shows only what is always there.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "bankslips/core/cobranca.h"
#include "centavos.h"
#include "rtl/datetime.h"

namespace bankslips {
namespace {

// Builds batches in memory, asks them for their report and compares it with the expected lines as
// text. Linhas copies the library's string list into a vector so that a whole report, or the part
// from a given line on, can be compared at once and printed when it differs. Lote supplies the
// batch data for the header, and the tests add what they need to it. The header takes nine lines,
// numbers 0 to 8, so a first slip starts at index 9 with a blank line and has its occurrence at
// index 10.
std::vector<std::string> Linhas(const rtl::TStringList& lista) {
    std::vector<std::string> linhas;
    for (int i = 0; i < lista.Count(); ++i) {
        linhas.push_back(lista[i]);
    }
    return linhas;
}

// A batch without slips. The layout is left at its default, and the time of day is part of the
// date, so a test that wants the date alone has to set it again.
TbsCobranca Lote() {
    TbsCobranca cobranca;
    cobranca.NomeArquivo = "/srv/retornos/CB120226.RET";
    cobranca.NumeroArquivo = 42;
    cobranca.DataArquivo = rtl::EncodeDate(2026, 2, 12) + rtl::EncodeTime(14, 30, 0, 0);
    cobranca.TipoMovimento = tmRetorno;
    return cobranca;
}

const std::string kIguais(80, '=');
const std::string kTracos(80, '-');

TEST(RelatorioCobranca, AnEmptyBatchHasItsHeaderOnly) {
    TbsCobranca cobranca = Lote();
    // A date at midnight prints without a time, whereas the 14:30 of Lote prints as 14:30:00.
    cobranca.DataArquivo = rtl::EncodeDate(2026, 2, 12);
    cobranca.LayoutArquivo = laCNAB240;
    cobranca.TipoMovimento = tmRemessaTeste;
    EXPECT_EQ(
        Linhas(cobranca.Relatorio()),
        (std::vector<std::string>{kIguais, "", "Nome do arquivo  : /srv/retornos/CB120226.RET",
                                  "Número do arquivo: 42", "Data do arquivo  : 12/02/2026",
                                  "Layout do arquivo: CNAB240",
                                  "Tipo de movimento: Remessa - Teste", "", kIguais}));
}

TEST(RelatorioCobranca, EveryLineASlipCanShow) {
    TbsCobranca cobranca = Lote();
    // Inserted, not added: Add's copy would leave out ImprimirDigitoBoleto.
    auto titulo = std::make_unique<TbsTitulo>();
    // A name for the slip while the pointer still owns it; ownership passes to the batch at
    // Insert, after the last field is set.
    TbsTitulo& t = *titulo;
    t.TipoOcorrencia = toRetornoLiquidado;
    // A reason made of blanks counts as none, so no line for it is expected in the report.
    t.MotivoRejeicaoComando = "  ";
    t.SeuNumero = "PED-1001";
    t.NossoNumero = "12345678";
    t.Carteira = "175";
    t.DataDocumento = rtl::EncodeDate(2026, 1, 5);
    t.DataVencimento = rtl::EncodeDate(2026, 2, 10);
    t.DataOcorrencia = rtl::EncodeDate(2026, 2, 12);
    t.DataCredito = rtl::EncodeDate(2026, 2, 13);
    // Centavos takes whole cents, so 123456 is 1.234,56. The credit line is worked out from the
    // amounts here: 1234,56 - 2,50 - 10,00 + 0,41 + 1,00 - 0,30 = 1223,17.
    t.ValorDocumento = Centavos(123456);
    t.ValorDespesaCobranca = Centavos(250);
    t.DataDesconto = rtl::EncodeDate(2026, 2, 5);
    t.ValorDesconto = Centavos(1000);
    // No start date for interest is given, so this prints as one amount, Valor mora/juros. With
    // DataMoraJuros set, the other slip test gets a start date and a daily value instead.
    t.ValorMoraJuros = Centavos(41);
    t.ValorOutrosCreditos = Centavos(100);
    // Has no line of its own in the report and shows only through the credit value, which it
    // lowers by 0,30.
    t.ValorOutrasDespesas = Centavos(30);
    t.DataProtesto = rtl::EncodeDate(2026, 3, 10);
    t.Instrucoes.Add("Não receber após o vencimento");
    t.Instrucoes.Add("Multa de 2%");
    TbsCedente& cedente = t.Cedente;
    cedente.TipoInscricao = tiPessoaJuridica;
    cedente.Nome = "Comércio de Peças Ltda";
    cedente.NumeroCPFCGC = "12345678000195";
    cedente.Endereco.Rua = "Rua A";
    cedente.Endereco.Numero = "10";
    cedente.Endereco.Bairro = "Centro";
    cedente.Endereco.Cidade = "Campinas";
    cedente.Endereco.Estado = "SP";
    cedente.Endereco.CEP = "13010100";
    // The bank's class supplies the name and the digit of the number. That digit, 6, agrees with
    // modulo 10 over agency, account, carteira and number: 1565, 13877, 175 and 12345678 give a
    // sum of 84, which lacks 6 to 90.
    cedente.ContaBancaria.Banco.SetCodigo("341");
    cedente.ContaBancaria.CodigoAgencia = "1565";
    // The blanks around this and around CodigoCedente are there to be trimmed: both print as
    // 13877-4.
    cedente.ContaBancaria.NumeroConta = " 13877";
    cedente.ContaBancaria.DigitoConta = "4";
    cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
    cedente.CodigoCedente = " 13877 ";
    cedente.DigitoCodigoCedente = "4";
    t.Sacado.Nome = "José da Silva";
    // The report's mask has 14 places for these 11 digits and fills from the right, so three
    // blanks and a point come before 123.456.789-01. The payer's address is left empty and gets no
    // line.
    t.Sacado.NumeroCPFCGC = "12345678901";
    cobranca.Titulos.Insert(0, std::move(titulo));

    const std::vector<std::string> linhas = Linhas(cobranca.GerarRelatorio());
    EXPECT_EQ(linhas[4], "Data do arquivo  : 12/02/2026 14:30:00");
    // The instructions come back as one entry with a line feed inside, not as one entry each, so a
    // count of entries is not a count of printed lines.
    EXPECT_EQ(std::vector<std::string>(linhas.begin() + 9, linhas.end()),
              (std::vector<std::string>{
                  "",
                  "Tipo ocorrência  : O título foi liquidado",
                  "Seu número       : PED-1001",
                  "Nosso número     : 12345678-6",
                  "Carteira         : 175",
                  "Data documento   : 05/01/2026",
                  "Data vencimento  : 10/02/2026",
                  "Data ocorrência  : 12/02/2026",
                  "Data crédito     : 13/02/2026",
                  "Valor documento  : 1.234,56",
                  "Despesa cobrança : 2,50",
                  "Desconto até     : 05/02/2026",
                  "Vr. desconto/dia : 10,00",
                  "Valor mora/juros : 0,41",
                  "Outros acréscimos: 1,00",
                  "Valor do crédito : 1.223,17",
                  "Protestar em     : 10/03/2026",
                  "CEDENTE",
                  " Nome / CNPJ     : Comércio de Peças Ltda / 12.345.678/0001-95",
                  " Endereço        : Rua A 10  - Centro - Campinas - SP - 13010-100",
                  " Banco/Ag./Conta : 341-7 - Banco Itaú S.A. / 1565 / 13877-4",
                  " Código cedente  : 13877-4",
                  "SACADO",
                  " Nome / CPF      : José da Silva /    .123.456.789-01",
                  "<INSTRUÇÕES>     :",
                  "Não receber após o vencimento\nMulta de 2%",
                  "",
                  kTracos,
              }));
}

TEST(RelatorioCobranca, ASlipWithoutBankOrNumbersShowsWhatIsAlwaysThere) {
    TbsCobranca cobranca = Lote();
    TbsTitulo t;
    // An occurrence without a text of its own gets the general one; the line itself is not left
    // out.
    t.TipoOcorrencia = toRetornoLiquidadoEmCartorio;
    // Together with the date below this makes the two interest lines. The document's value is
    // printed even at 0,00, while no credit line is expected.
    t.ValorMoraJuros = Centavos(150);
    t.DataMoraJuros = rtl::EncodeDate(2026, 2, 11);
    // With this type the label reads Inscrição and the number is printed as it stands, without a
    // CPF or CNPJ mask.
    t.Cedente.TipoInscricao = tiOutro;
    t.Cedente.Nome = "Cooperativa";
    t.Cedente.NumeroCPFCGC = "123";
    // Name and number stay empty, yet the payer's heading and line are printed, with nothing on
    // either side of the slash.
    t.Sacado.TipoInscricao = tiOutro;
    cobranca.Titulos.Add(t);
    const std::vector<std::string> linhas = Linhas(cobranca.GerarRelatorio());
    EXPECT_EQ(std::vector<std::string>(linhas.begin() + 9, linhas.end()),
              (std::vector<std::string>{
                  "",
                  "Tipo ocorrência  : Outra ocorrência não identificada",
                  "Valor documento  : 0,00",
                  "Juros a partir de: 11/02/2026",
                  "Valor juros/dia  : 1,50",
                  "CEDENTE",
                  " Nome / Inscrição: Cooperativa / 123",
                  "SACADO",
                  " Nome / Inscrição:  / ",
                  "",
                  kTracos,
              }));
}

TEST(RelatorioCobranca, EveryOccurrenceHasItsText) {
    struct Case {
        TTipoOcorrencia ocorrencia;
        const char* texto;
    } casos[] = {
        {toRemessaRegistrar, "Registrar o título no banco"},
        {toRemessaAlterarNumeroControle, "Outra ocorrência não identificada"},
        {toRetornoRecebimentoInstrucaoAlterarEnderecoSacado,
         "Recebimento instrução para alterar endereço do sacado"},
        {toRetornoRecebimentoInstrucaoDispensarJuros,
         "Recebimento de instrucão para dispensar juros"},
        {toRetornoOutrasOcorrencias, "Outra ocorrência de retorno"},
        {toRetornoAcertoDepositaria, "Outra ocorrência não identificada"},
    };
    for (const Case& c : casos) {
        TbsCobranca cobranca;
        TbsTitulo t;
        t.TipoOcorrencia = c.ocorrencia;
        cobranca.Titulos.Add(t);
        // Index 10 is the line after the nine of the header and the slip's blank one.
        EXPECT_EQ(cobranca.GerarRelatorio()[10], std::string("Tipo ocorrência  : ") + c.texto);
    }
}

}  // namespace
}  // namespace bankslips
