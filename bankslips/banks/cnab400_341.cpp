// Bank 341's CNAB 400 files, shared by bank 653. N fields are right-aligned with zeros, A fields
// left-aligned with blanks; dates ddmmyy (a date not given is 000000); amounts 13 digits of
// cents. The bank code is the slip's account's, the name the bank's through the registry.
//
// Remittance header (first slip, batch date)   Remittance detail, one per slip
//   1-11    "01REMESSA01"                        1        "1"
//   12-26   "COBRANCA"               A(15)       2-3      beneficiary's kind  01/02/03
//   27-30   agency                   N(4)        4-17     beneficiary's CPF/CNPJ  N(14)
//   31-32   "00"                                 18-21    agency              N(4)
//   33-37   account                  N(5)        22-23    "00"
//   38      account digit            A(1)        24-28    account             N(5)
//   39-46   blanks                               29       account digit       A(1)
//   47-76   beneficiary's name       A(30)       30-37    blanks
//   77-79   the first slip's bank code           38-62    seu número          A(25)
//   80-94   the bank's name          A(15)       63-70    nosso número        N(8)
//   95-100  the batch's date                     71-83    zeros
//   101-394 blanks                               84-86    portfolio           N(3)
//   395-400 "000001"                             87-107   blanks
//                                                108      "I"
// Trailer                                        109-110  occurrence (kOcorrenciasRemessa)
//   1       "9"                                  111-120  document number     A(10)
//   2-394   blanks                               121-126  due date
//   395-400 slips + 2                            127-139  amount
//                                                140-142  the slip's bank code
//                                                143-147  zeros
//                                                148-149  kind (kEspeciesRemessa)
//                                                150      "A" accepted, "N" not
//                                                151-156  document date
//                                                157-160  blanks
//                                                161-173  interest
//                                                174-179  discount date
//                                                180-192  discount
//                                                193-205  IOF
//                                                206-218  rebate
//                                                219-220  payer's kind        01/02/03
//                                                221-234  payer's CPF/CNPJ    N(14)
//                                                235-264  payer's name        A(30)
//                                                265-274  blanks
//                                                275-351  payer's address (cnab.h)
//                                                352-394  blanks
//                                                395-400  sequence, 2 for the first slip
//
// Return: line 1 the header (cnab.h; the file's number at 109-113), the last line the trailer
// (not read), each line between them that starts with "1" one slip: the fields both CNAB 400
// returns have (cnab.h) and
//   24-28    account, and the beneficiary code
//   29       account digit, and the code's digit
//   63-70    nosso número
//   83-85    portfolio
//   109-110  occurrence (kOcorrenciasRetorno)
//   174-175  kind (kEspeciesRetorno; blanks are edOutros)
//   296-301  credit date
//   the payer's kind is other
#include "cnab400_341.h"

#include "bankslips/core/despacho_bancos.h"
#include "tabelas.h"

namespace bankslips {

namespace {

constexpr Traducao<TTipoOcorrencia, const char*> kOcorrenciasRemessa[] = {
    {toRemessaRegistrar, "01"},          {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"}, {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},  {toRemessaAlterarNumeroControle, "08"},
    {toRemessaProtestar, "09"},          {toRemessaCancelarInstrucaoProtesto, "18"},
    {toRemessaDispensarJuros, "47"},
};

constexpr Traducao<TEspecieDocumento, const char*> kEspeciesRemessa[] = {
    {edDuplicataMercantil, "01"},
    {edDuplicataMercantialIndicacao, "01"},
    {edNotaPromissoria, "02"},
    {edNotaPromissoriaRural, "02"},
    {edNotaSeguro, "03"},
    {edMensalidadeEscolar, "04"},
    {edRecibo, "05"},
    {edContrato, "06"},
    {edCosseguros, "07"},
    {edDuplicataServico, "08"},
    {edDuplicataServicoIndicacao, "08"},
    {edLetraCambio, "09"},
    {edNotaDebito, "13"},
};

constexpr CodigosRetorno kOcorrenciasRetorno[] = {
    {2, 2, toRetornoRegistroConfirmado},
    {3, 3, toRetornoRegistroRecusado},
    {6, 6, toRetornoLiquidado},
    {8, 8, toRetornoLiquidado},
    {9, 9, toRetornoBaixado},
    {11, 11, toRetornoTituloEmSer},
    {12, 12, toRetornoAbatimentoConcedido},
    {13, 13, toRetornoAbatimentoCancelado},
    {14, 14, toRetornoVencimentoAlterado},
    {16, 17, toRetornoComandoRecusado},
    {19, 19, toRetornoRecebimentoInstrucaoProtestar},
    {20, 20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, 23, toRetornoEncaminhadoACartorio},
    {26, 30, toRetornoDebitoTarifas},
    {32, 32, toRetornoProtestado},
    {33, 33, toRetornoDebitoTarifas},
    {34, 34, toRetornoDespesasProtesto},
    {35, 35, toRetornoDespesasSustacaoProtesto},
    {36, 44, toRetornoDebitoTarifas},
    {45, 45, toRetornoDespesasProtesto},
    {46, 46, toRetornoDespesasSustacaoProtesto},
    {48, 48, toRetornoDebitoTarifas},
    {51, 56, toRetornoDebitoTarifas},
};

constexpr Traducao<std::int64_t, TEspecieDocumento> kEspeciesRetorno[] = {
    {1, edDuplicataMercantil}, {2, edNotaPromissoria},  {3, edNotaSeguro},
    {4, edMensalidadeEscolar}, {5, edRecibo},           {6, edContrato},
    {7, edCosseguros},         {8, edDuplicataServico}, {9, edLetraCambio},
    {13, edNotaDebito},
};

// Blanks are no kind.
TEspecieDocumento EspecieRetorno(const RegistroLido& detalhe) {
    if (detalhe.TextoAparado(174, 175).empty()) {
        return edOutros;
    }
    return Traduz(kEspeciesRetorno, detalhe.Inteiro(174, 175), edOutros);
}

std::string Cabecalho(const TbsCobranca& cobranca) {
    const TbsTitulo& primeiro = cobranca.Titulos.GetItem(0);
    const TbsContaBancaria& conta = primeiro.Cedente.ContaBancaria;
    return InicioCabecalhoRemessa400(conta)
        .Fixo(31, 32, "00")
        .Numero(33, 37, conta.NumeroConta)
        .Texto(38, 38, conta.DigitoConta)
        .Brancos(39, 46)
        .Texto(47, 76, primeiro.Cedente.Nome)
        .Fixo(77, 79, CodigoBancoDoTitulo(primeiro))
        .Texto(80, 94, conta.Banco.Nome())
        .Data(95, 100, cobranca.DataArquivo)
        .Brancos(101, 394)
        .Fixo(395, 400, "000001")
        .Linha();
}

std::string Detalhe(const TbsTitulo& titulo, int sequencia) {
    const std::string ocorrencia = CodigoDaOcorrencia(kOcorrenciasRemessa, titulo);
    const TbsContaBancaria& conta = titulo.Cedente.ContaBancaria;
    RegistroGravado detalhe = InicioDetalheRemessa400(titulo);
    detalhe.Fixo(22, 23, "00")
        .Numero(24, 28, conta.NumeroConta)
        .Texto(29, 29, conta.DigitoConta)
        .Brancos(30, 37)
        .Texto(38, 62, titulo.SeuNumero)
        .Numero(63, 70, titulo.NossoNumero)
        .Zeros(71, 83)
        .Numero(84, 86, titulo.Carteira)
        .Brancos(87, 107)
        .Fixo(108, 108, "I")
        .Fixo(109, 110, ocorrencia)
        .Texto(111, 120, titulo.NumeroDocumento)
        .Data(121, 126, titulo.DataVencimento)
        .Valor(127, 139, titulo.ValorDocumento)
        .Fixo(140, 142, CodigoBancoDoTitulo(titulo))
        .Zeros(143, 147)
        .Fixo(148, 149, Traduz(kEspeciesRemessa, titulo.EspecieDocumento, "99"))
        .Fixo(150, 150, titulo.AceiteDocumento == adSim ? "A" : "N")
        .Data(151, 156, titulo.DataDocumento)
        .Brancos(157, 160)
        .Valor(161, 173, titulo.ValorMoraJuros)
        .Data(174, 179, titulo.DataDesconto)
        .Valor(180, 192, titulo.ValorDesconto)
        .Valor(193, 205, titulo.ValorIOF)
        .Valor(206, 218, titulo.ValorAbatimento)
        .Fixo(219, 220, TipoInscricao400(titulo.Sacado.TipoInscricao))
        .Numero(221, 234, titulo.Sacado.NumeroCPFCGC)
        .Texto(235, 264, titulo.Sacado.Nome)
        .Brancos(265, 274);
    GravaEnderecoSacado400(detalhe, titulo.Sacado.Endereco);
    return detalhe.Brancos(352, 394).Numero(395, 400, sequencia).Linha();
}

// The detail's fields into its new slip, which carries the header's.
void LeDetalhe(const RegistroLido& detalhe, TbsTitulo& titulo) {
    LeDetalheRetorno400(detalhe, titulo);
    TbsCedente& cedente = titulo.Cedente;
    cedente.ContaBancaria.NumeroConta = cedente.CodigoCedente = detalhe.Texto(24, 28);
    cedente.ContaBancaria.DigitoConta = cedente.DigitoCodigoCedente = detalhe.Texto(29, 29);
    titulo.NossoNumero = detalhe.Texto(63, 70);
    titulo.Carteira = detalhe.Texto(83, 85);
    titulo.TipoOcorrencia = OcorrenciaRetorno(kOcorrenciasRetorno, detalhe.Inteiro(109, 110));
    titulo.EspecieDocumento = EspecieRetorno(detalhe);
    titulo.DataCredito = detalhe.Data(296, 301);
    titulo.Sacado.TipoInscricao = tiOutro;
}

}  // namespace

void GerarRemessaCnab400Do341(const TbsCobranca& cobranca, rtl::TStringList& linhas,
                              const BancoDoArquivo& banco) {
    ConfereTitulosDaRemessa(cobranca);
    GravaRemessa400(cobranca, linhas, banco, Cabecalho(cobranca), Detalhe);
}

void LerRetornoCnab400Do341(TbsCobranca& cobranca, const rtl::TStringList& linhas,
                            const BancoDoArquivo& banco) {
    cobranca.Titulos = TbsTituloList();
    ConfereRetornoComLinhas(linhas);
    const CabecalhoRetorno400 cabecalho = LeCabecalhoRetorno400(
        cobranca, linhas, banco, " não é um arquivo de retorno de cobrança", {109, 113});
    LeDetalhesRetorno400(cobranca, linhas, cabecalho, LeDetalhe);
}

}  // namespace bankslips
