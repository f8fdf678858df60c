// Bank 104's CNAB 400 files. N fields are right-aligned with zeros, A fields left-aligned with
// blanks; dates ddmmyy (a date not given is 000000); amounts 13 digits of cents. Only slips to
// register are written: the layout carries no other instruction.
//
// Header (first slip)                          Detail, one per slip
//   1-11     "01REMESSA01"                       1        "1"
//   12-26    "COBRANCA"              A(15)       2-3      beneficiary's kind  01/02/03
//   27-30    agency                  N(4)        4-17     beneficiary's CPF/CNPJ  N(14)
//   31-41    account                 N(11)       18-21    agency              N(4)
//   42       account digit           A(1)        22-32    account             N(11)
//   43-46    blanks                              33       account digit       A(1)
//   47-76    beneficiary's name      A(30)       34-35    blanks
//   77-79    the first slip's bank code          36-37    "00"
//   80-94    "C ECON FEDERAL"        A(15)       38-62    seu número          A(25)
//   95-100   the batch's date                    63-72    nosso número        N(10)
//   101-389  blanks                              73       its check digit
//   390-394  file number             N(5)        74-76    blanks
//   395-400  "000001"                            77-106   instructions, one text  A(30)
//                                                107-108  portfolio           N(2)
// Trailer                                        109-110  "01", register
//   1        "9"                                 111-120  seu número          A(10)
//   2-394    blanks                              121-126  due date
//   395-400  slips + 2                           127-139  amount
//                                                140-142  the slip's bank code
//                                                143-147  zeros
//                                                148-149  "09"
//                                                150      "N"
//                                                151-156  document date
//                                                157-160  blanks
//                                                161-218  zeros (interest, discount date,
//                                                         discount, IOF, rebate)
//                                                219-220  payer's kind        01/02/03
//                                                221-234  payer's CPF/CNPJ    N(14)
//                                                235-274  payer's name        A(40)
//                                                275-351  payer's address (cnab.h)
//                                                352-367  zeros
//                                                368-389  blanks
//                                                390-394  "00" "00" "1"
//                                                395-400  sequence, 2 for the first slip
//
// Return: line 1 the header (cnab.h; the file's number at 390-394), the last line the trailer
// (not read), each line between them that starts with "1" one slip: the fields both CNAB 400
// returns have (cnab.h) and
//   22-32    account
//   33       account digit
//   63-72    nosso número
//   80-82    occurrence (kOcorrenciasRetorno), and the same three characters as the bank's
//            reason for a refusal
//   107-108  portfolio
//   294-299  credit date
#include "bankslips/core/despacho_bancos.h"
#include "cnab_104.h"

namespace bankslips {

namespace {

constexpr CodigosRetorno kOcorrenciasRetorno[] = {
    {1, 1, toRetornoRegistroConfirmado},
    {2, 2, toRetornoBaixado},
    {3, 3, toRetornoAbatimentoConcedido},
    {4, 4, toRetornoAbatimentoCancelado},
    {5, 5, toRetornoVencimentoAlterado},
    {6, 12, toRetornoDadosAlterados},
    {20, 20, toRetornoTituloEmSer},
    {21, 22, toRetornoLiquidado},
    {23, 24, toRetornoBaixado},
    {25, 25, toRetornoProtestado},
    {26, 26, toRetornoEncaminhadoACartorio},
    {27, 27, toRetornoProtestoSustado},
    {28, 29, toRetornoProtestoOuSustacaoEstornado},
    {30, 30, toRetornoDadosAlterados},
    {31, 32, toRetornoDebitoTarifas},
    {33, 33, toRetornoBaixaOuLiquidacaoEstornada},
    {99, 99, toRetornoRegistroRecusado},
};

std::string Cabecalho(const TbsCobranca& cobranca) {
    const TbsTitulo& primeiro = cobranca.Titulos.GetItem(0);
    const TbsContaBancaria& conta = primeiro.Cedente.ContaBancaria;
    return InicioCabecalhoRemessa400(conta)
        .Numero(31, 41, conta.NumeroConta)
        .Texto(42, 42, conta.DigitoConta)
        .Brancos(43, 46)
        .Texto(47, 76, primeiro.Cedente.Nome)
        .Numero(77, 79, CodigoBancoDoTitulo(primeiro))
        .Texto(80, 94, "C ECON FEDERAL")
        .Data(95, 100, cobranca.DataArquivo)
        .Brancos(101, 389)
        .Numero(390, 394, cobranca.NumeroArquivo)
        .Fixo(395, 400, "000001")
        .Linha();
}

// The instructions' lines as one text, a blank between them.
std::string Instrucoes(const TbsTitulo& titulo) {
    std::string texto;
    for (int i = 0; i < titulo.Instrucoes.Count(); ++i) {
        texto += (i > 0 ? " " : "") + titulo.Instrucoes[i];
    }
    return texto;
}

std::string Detalhe(const TbsTitulo& titulo, int sequencia) {
    if (titulo.TipoOcorrencia != toRemessaRegistrar) {
        FalhaOcorrenciaInvalida(titulo);
    }
    const TbsContaBancaria& conta = titulo.Cedente.ContaBancaria;
    RegistroGravado detalhe = InicioDetalheRemessa400(titulo);
    detalhe.Numero(22, 32, conta.NumeroConta)
        .Texto(33, 33, conta.DigitoConta)
        .Brancos(34, 35)
        .Fixo(36, 37, "00")
        .Texto(38, 62, titulo.SeuNumero)
        .Numero(63, 72, titulo.NossoNumero)
        .Numero(73, 73, titulo.DigitoNossoNumero())
        .Brancos(74, 76)
        .Texto(77, 106, Instrucoes(titulo))
        .Numero(107, 108, titulo.Carteira)
        .Fixo(109, 110, "01")
        .Texto(111, 120, titulo.SeuNumero)
        .Data(121, 126, titulo.DataVencimento)
        .Valor(127, 139, titulo.ValorDocumento)
        .Numero(140, 142, CodigoBancoDoTitulo(titulo))
        .Zeros(143, 147)
        .Fixo(148, 149, "09")
        .Fixo(150, 150, "N")
        .Data(151, 156, titulo.DataDocumento)
        .Brancos(157, 160)
        .Zeros(161, 173)
        .Zeros(174, 179)
        .Zeros(180, 192)
        .Zeros(193, 205)
        .Zeros(206, 218)
        .Fixo(219, 220, TipoInscricao400(titulo.Sacado.TipoInscricao))
        .Numero(221, 234, titulo.Sacado.NumeroCPFCGC)
        .Texto(235, 274, titulo.Sacado.Nome);
    GravaEnderecoSacado400(detalhe, titulo.Sacado.Endereco);
    return detalhe.Zeros(352, 357)
        .Zeros(358, 367)
        .Brancos(368, 389)
        .Fixo(390, 391, "00")
        .Fixo(392, 393, "00")
        .Fixo(394, 394, "1")
        .Numero(395, 400, sequencia)
        .Linha();
}

void LeDetalhe(const RegistroLido& detalhe, TbsTitulo& titulo) {
    LeDetalheRetorno400(detalhe, titulo);
    titulo.Cedente.ContaBancaria.NumeroConta = detalhe.Texto(22, 32);
    titulo.Cedente.ContaBancaria.DigitoConta = detalhe.Texto(33, 33);
    titulo.NossoNumero = detalhe.Texto(63, 72);
    titulo.TipoOcorrencia = OcorrenciaRetorno(kOcorrenciasRetorno, detalhe.Inteiro(80, 82));
    titulo.MotivoRejeicaoComando = detalhe.Texto(80, 82);
    titulo.Carteira = detalhe.Texto(107, 108);
    titulo.DataCredito = detalhe.Data(294, 299);
}

}  // namespace

void GerarRemessa400_104(const TbsCobranca& cobranca, rtl::TStringList& linhas,
                         const BancoDoArquivo& banco) {
    linhas.Clear();
    ConfereTitulosDaRemessa(cobranca);
    GravaRemessa400(cobranca, linhas, banco, Cabecalho(cobranca), Detalhe);
}

void LerRetorno400_104(TbsCobranca& cobranca, const rtl::TStringList& linhas,
                       const BancoDoArquivo& banco) {
    const CabecalhoRetorno400 cabecalho = LeCabecalhoRetorno400(
        cobranca, linhas, banco, " não é um arquivo de retorno de cobrança com layout CNAB400",
        {390, 394});
    LeDetalhesRetorno400(cobranca, linhas, cabecalho, LeDetalhe);
}

}  // namespace bankslips
