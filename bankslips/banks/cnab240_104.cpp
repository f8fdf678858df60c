// Bank 104's CNAB 240 files: one lot with a P and a Q segment per slip. N fields are right-aligned
// with zeros, A fields left-aligned with blanks; dates ddmmyyyy (a date not given is zeros);
// amounts 15 digits of cents; DAC is modulo 11 (base 9) of the agency's 5 and the account's 12
// digits.
//
// File header (first slip)                     Lot header (first slip)
//   1-3      "104"                               1-3      "104"
//   4-7      "0000"                              4-7      lot 0001
//   8        "0"                                 8        "1"
//   9-17     blanks                              9-16     "R" "01" "00" "020"
//   18       kind 1 person 2 company 3 other     17       blank
//   19-32    beneficiary's CPF/CNPJ  N(14)       18       kind, as in the file header
//   33-48    beneficiary code        N(16)       19-33    beneficiary's CPF/CNPJ  N(15)
//   49-52    blanks                              34-49    beneficiary code        N(16)
//   53-57    agency                  N(5)        50-53    blanks
//   58       agency digit            N(1)        54-58    agency                  N(5)
//   59-70    account                 N(12)       59       agency digit            N(1)
//   71       account digit           N(1)        60-71    account                 N(12)
//   72       DAC                                 72       account digit           N(1)
//   73-102   beneficiary's name      A(30)       73       DAC
//   103-132  "CAIXA ECONOMICA FEDERAL" A(30)     74-103   beneficiary's name      A(30)
//   133-142  blanks                              104-183  blanks
//   143      "1"                                 184-191  file number             N(8)
//   144-151  file date                           192-199  file date
//   152-157  file time hhmmss                    200-240  blanks
//   158-163  file number             N(6)
//   164-166  "030"                             Lot trailer
//   167-171  zeros                               1-8      "104" "0001" "5"
//   172-191  blanks                              9-17     blanks
//   192-211  "REMESSA-TESTE" for a test A(20)    18-23    lines before it, 2 + 2 x slips
//   212-240  blanks                              24-46    zeros
//                                                47-69    blanks
// File trailer                                   70-92    zeros
//   1-8      "104" "9999" "9"                    93-240   blanks
//   9-17     blanks
//   18-23    lots, 000001
//   24-29    lines, 4 + 2 x slips
//   30-240   blanks
//
// P segment                                     Q segment
//   1-8      "104" "0001" "3"                     1-8      "104" "0001" "3"
//   9-13     sequence 2 x i + 1      N(5)         9-13     sequence 2 x i + 2      N(5)
//   14-15    "P" blank                            14-15    "Q" blank
//   16-17    movement (kMovimentos)               16-17    movement (kMovimentos)
//   18-22    agency                  N(5)         18       payer's kind 1 person 2 company 9
//   23       agency digit            N(1)         19-33    payer's CPF/CNPJ        N(15)
//   24-35    account                 N(12)        34-73    payer's name            A(40)
//   36       account digit           N(1)         74-113   street, number, complement A(40)
//   37       DAC                                  114-128  district                A(15)
//   38-46    blanks                               129-136  CEP, zeros on the right
//   47-57    nosso número            N(11)        137-151  city                    A(15)
//   58-60    "111"                                152-153  state, blanks on the left
//   61-62    issue (kEmissoes)                    154      "0"
//   63-73    seu número              N(11)        155-169  zeros
//   74-77    blanks                               170-240  blanks
//   78-85    due date
//   86-100   amount
//   101-105  zeros
//   106      blank
//   107-108  kind (kEspecies)
//   109      "A" accepted, "N" not
//   110-117  document date
//   118      interest: "1" charged, "4" not
//   119-126  interest date, or zeros
//   127-141  interest by the day, or zeros
//   142      discount: "1" given, "0" not
//   143-150  discount date, or zeros
//   151-165  discount, or zeros
//   166-180  IOF
//   181-195  rebate
//   196-220  seu número              A(25)
//   221      protest: "1" after the due date, "3" not
//   222-223  days to the protest     N(2), or "00"
//   224      write-off: "1" after the due date, "2" not
//   225-227  days to the write-off   N(3), or "000"
//   228-229  "09"
//   230-240  blanks
//
// Return: line 1 the file header (1-3 "104", 8 "0", 143 "2"; the beneficiary's kind, CPF/CNPJ,
// code, agency, account and name for every slip), line 2 the lot header (9-11 "T01"; the file
// number at 184-191, the date at 192-199), the last two lines the trailers (not read). Between
// them each T segment, with the U segment after it, is one slip:
//   T  16-17    movement (kOcorrenciasRetorno)     U  18-32    interest
//      47-56    nosso número                          33-47    discount
//      59-69    seu número                            48-62    rebate
//      74-81    due date                              63-77    IOF
//      82-96    amount                                108-122  other expenses, trimmed
//      133      payer's kind 1 person 2 company       123-137  other credits, trimmed
//      134-148  payer's CPF/CNPJ                      146-153  credit date
//      149-188  payer's name, trimmed
//      199-213  collection expenses
//      214-223  the bank's reason for a refusal
#include <cmath>
#include <memory>

#include "bankslips/core/despacho_bancos.h"
#include "bankslips/core/erro_boleto.h"
#include "bankslips/core/modulos.h"
#include "bankslips/core/textos.h"
#include "cnab_104.h"
#include "tabelas.h"

namespace bankslips {

namespace {

constexpr Traducao<TTipoOcorrencia, const char*> kMovimentos[] = {
    {toRemessaRegistrar, "01"},
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaConcederDesconto, "07"},
    {toRemessaCancelarDesconto, "08"},
    {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtesto, "10"},
    {toRemessaDispensarJuros, "31"},
    {toRemessaAlterarNomeEnderecoSacado, "31"},
};

constexpr Traducao<TEmissaoBoleto, const char*> kEmissoes[] = {
    {ebBancoEmite, "11"},
    {ebClienteEmite, "22"},
    {ebBancoReemite, "41"},
    {ebBancoNaoReemite, "52"},
};

constexpr Traducao<TEspecieDocumento, const char*> kEspecies[] = {
    {edApoliceSeguro, "20"},
    {edCheque, "01"},
    {edDuplicataMercantil, "02"},
    {edDuplicataMercantialIndicacao, "03"},
    {edDuplicataRural, "06"},
    {edDuplicataServico, "04"},
    {edDuplicataServicoIndicacao, "05"},
    {edFatura, "18"},
    {edLetraCambio, "07"},
    {edMensalidadeEscolar, "21"},
    {edNotaCreditoComercial, "08"},
    {edNotaCreditoExportacao, "09"},
    {edNotaCreditoIndustrial, "10"},
    {edNotaCreditoRural, "11"},
    {edNotaDebito, "19"},
    {edNotaPromissoria, "12"},
    {edNotaPromissoriaRural, "13"},
    {edNotaSeguro, "16"},
    {edParcelaConsorcio, "22"},
    {edRecibo, "17"},
    {edTriplicataMercantil, "14"},
    {edTriplicataServico, "15"},
};

constexpr Traducao<TTipoInscricao, const char*> kInscricoesCedente[] = {
    {tiPessoaFisica, "1"}, {tiPessoaJuridica, "2"}, {tiOutro, "3"}};
constexpr Traducao<TTipoInscricao, const char*> kInscricoesSacado[] = {
    {tiPessoaFisica, "1"}, {tiPessoaJuridica, "2"}, {tiOutro, "9"}};

constexpr CodigosRetorno kOcorrenciasRetorno[] = {
    {2, 2, toRetornoRegistroConfirmado},
    {3, 3, toRetornoRegistroRecusado},
    {6, 6, toRetornoLiquidado},
    {9, 9, toRetornoBaixado},
    {12, 12, toRetornoRecebimentoInstrucaoConcederAbatimento},
    {13, 13, toRetornoRecebimentoInstrucaoCancelarAbatimento},
    {14, 14, toRetornoRecebimentoInstrucaoAlterarVencimento},
    {17, 17, toRetornoLiquidado},
    {19, 19, toRetornoRecebimentoInstrucaoProtestar},
    {20, 20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, 23, toRetornoEncaminhadoACartorio},
    {24, 24, toRetornoRetiradoDeCartorio},
    {25, 25, toRetornoProtestado},
    {26, 26, toRetornoComandoRecusado},
    {27, 27, toRetornoRecebimentoInstrucaoAlterarDados},
    {28, 28, toRetornoDebitoTarifas},
    {30, 30, toRetornoRegistroRecusado},
    {36, 36, toRetornoRecebimentoInstrucaoConcederDesconto},
    {37, 37, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {43, 43, toRetornoProtestoOuSustacaoEstornado},
    {44, 44, toRetornoBaixaOuLiquidacaoEstornada},
    {45, 45, toRetornoDadosAlterados},
};

constexpr int kLote = 1;

std::string Identificacao(const TbsTitulo& titulo) {
    return "(Nosso Número: " + titulo.NossoNumero + ")";
}

void ConfereBanco(const TbsTitulo& titulo, const BancoDoArquivo& banco) {
    if (CodigoBancoDoTitulo(titulo) != banco.codigo) {
        throw EBoleto("O título " + Identificacao(titulo) + " não pertence ao banco " +
                      banco.codigo + " (" + banco.nome + ")");
    }
}

std::string DigitoAgenciaConta(const TbsContaBancaria& conta) {
    return CalcularModulo11(FormatarCampo(conta.CodigoAgencia, 5, false, '0') +
                                FormatarCampo(conta.NumeroConta, 12, false, '0'),
                            9);
}

// Positions `de` on: agency N(5), agency digit, account N(12), account digit and DAC.
void GravaConta(RegistroGravado& registro, int de, const TbsContaBancaria& conta) {
    registro.Numero(de, de + 4, conta.CodigoAgencia)
        .Numero(de + 5, de + 5, conta.DigitoAgencia)
        .Numero(de + 6, de + 17, conta.NumeroConta)
        .Numero(de + 18, de + 18, conta.DigitoConta)
        .Fixo(de + 19, de + 19, DigitoAgenciaConta(conta));
}

// From position 18 of the file and the lot headers on: the kind, the CPF/CNPJ in `digitos` (14 in
// the file's, 15 in the lot's), the beneficiary code N(16), four blanks, the account with its DAC
// and the name A(30).
void GravaCedente(RegistroGravado& registro, const TbsCedente& cedente, int digitos) {
    const int fimInscricao = 18 + digitos;
    registro.Fixo(18, 18, Traduz(kInscricoesCedente, cedente.TipoInscricao, "3"))
        .Numero(19, fimInscricao, cedente.NumeroCPFCGC)
        .Numero(fimInscricao + 1, fimInscricao + 16, cedente.CodigoCedente)
        .Brancos(fimInscricao + 17, fimInscricao + 20);
    GravaConta(registro, fimInscricao + 21, cedente.ContaBancaria);
    registro.Texto(fimInscricao + 41, fimInscricao + 70, cedente.Nome);
}

std::string Cabecalho(const TbsCobranca& cobranca) {
    const TbsCedente& cedente = cobranca.Titulos.GetItem(0).Cedente;
    RegistroGravado registro(240);
    registro.Fixo(1, 3, "104").Fixo(4, 7, "0000").Fixo(8, 8, "0").Brancos(9, 17);
    GravaCedente(registro, cedente, 14);
    return registro.Texto(103, 132, "CAIXA ECONOMICA FEDERAL")
        .Brancos(133, 142)
        .Fixo(143, 143, "1")
        .Data(144, 151, cobranca.DataArquivo)
        .Hora(152, 157, cobranca.DataArquivo)
        .Numero(158, 163, cobranca.NumeroArquivo)
        .Fixo(164, 166, "030")
        .Zeros(167, 171)
        .Brancos(172, 191)
        .Texto(192, 211, cobranca.TipoMovimento == tmRemessaTeste ? "REMESSA-TESTE" : "")
        .Brancos(212, 240)
        .Linha();
}

std::string CabecalhoDoLote(const TbsCobranca& cobranca) {
    const TbsCedente& cedente = cobranca.Titulos.GetItem(0).Cedente;
    RegistroGravado registro(240);
    registro.Fixo(1, 3, "104")
        .Numero(4, 7, kLote)
        .Fixo(8, 8, "1")
        .Fixo(9, 9, "R")
        .Fixo(10, 11, "01")
        .Fixo(12, 13, "00")
        .Fixo(14, 16, "020")
        .Brancos(17, 17);
    GravaCedente(registro, cedente, 15);
    return registro.Brancos(104, 143)
        .Brancos(144, 183)
        .Numero(184, 191, cobranca.NumeroArquivo)
        .Data(192, 199, cobranca.DataArquivo)
        .Brancos(200, 207)
        .Brancos(208, 240)
        .Linha();
}

std::string Emissao(const TbsTitulo& titulo) {
    const char* codigo = Traduz(kEmissoes, titulo.EmissaoBoleto, nullptr);
    if (codigo == nullptr) {
        throw EBoleto(PreencheMensagem(
            "Identificação inválida de emissão de boleto em remessa - Nosso número: %s / Seu "
            "número: %s",
            {titulo.NossoNumero, titulo.SeuNumero}));
    }
    return codigo;
}

// The code and the days of an instruction (protest, write-off) due `data` after the due date:
// the days only when it falls after it, and only when they fit the field.
struct Prazo {
    const char* comPrazo;
    const char* semPrazo;
    int digitos;
    const char* instrucao;
};
constexpr Prazo kProtesto{"1", "3", 2, "o protesto"};
constexpr Prazo kBaixa{"1", "2", 3, "a baixa"};

void GravaPrazo(RegistroGravado& registro, int de, const Prazo& prazo, const TbsTitulo& titulo,
                rtl::TDateTime data) {
    const auto dias = static_cast<long long>(std::floor(data) - std::floor(titulo.DataVencimento));
    const int ate = de + prazo.digitos;
    if (data == 0 || dias <= 0) {
        registro.Fixo(de, de, prazo.semPrazo).Zeros(de + 1, ate);
        return;
    }
    const long long maximo = prazo.digitos == 2 ? 99 : 999;
    if (dias > maximo) {
        throw EBoleto("Os " + std::to_string(dias) + " dias até " + prazo.instrucao +
                      " do título " + Identificacao(titulo) +
                      " não cabem no arquivo remessa, que leva até " + std::to_string(maximo));
    }
    registro.Fixo(de, de, prazo.comPrazo).Numero(de + 1, ate, dias);
}

std::string SegmentoP(const TbsTitulo& titulo, int indice) {
    const std::string movimento = CodigoDaOcorrencia(kMovimentos, titulo);
    const bool juros = titulo.ValorMoraJuros > 0;
    const bool desconto = titulo.ValorDesconto > 0;
    RegistroGravado registro(240, titulo.NossoNumero);
    registro.Fixo(1, 3, "104")
        .Numero(4, 7, kLote)
        .Fixo(8, 8, "3")
        .Numero(9, 13, 2 * indice + 1)
        .Fixo(14, 14, "P")
        .Brancos(15, 15)
        .Fixo(16, 17, movimento);
    GravaConta(registro, 18, titulo.Cedente.ContaBancaria);
    registro.Brancos(38, 46)
        .Numero(47, 57, titulo.NossoNumero)
        .Fixo(58, 60, "111")
        .Fixo(61, 62, Emissao(titulo))
        .Numero(63, 73, titulo.SeuNumero)
        .Brancos(74, 77)
        .Data(78, 85, titulo.DataVencimento)
        .Valor(86, 100, titulo.ValorDocumento)
        .Zeros(101, 105)
        .Brancos(106, 106)
        .Fixo(107, 108, Traduz(kEspecies, titulo.EspecieDocumento, "99"))
        .Fixo(109, 109, titulo.AceiteDocumento == adSim ? "A" : "N")
        .Data(110, 117, titulo.DataDocumento)
        .Fixo(118, 118, juros ? "1" : "4")
        .Data(119, 126, juros ? titulo.DataMoraJuros : 0)
        .Valor(127, 141, juros ? titulo.ValorMoraJuros : 0)
        .Fixo(142, 142, desconto ? "1" : "0")
        .Data(143, 150, desconto ? titulo.DataDesconto : 0)
        .Valor(151, 165, desconto ? titulo.ValorDesconto : 0)
        .Valor(166, 180, titulo.ValorIOF)
        .Valor(181, 195, titulo.ValorAbatimento)
        .Texto(196, 220, titulo.SeuNumero);
    GravaPrazo(registro, 221, kProtesto, titulo, titulo.DataProtesto);
    GravaPrazo(registro, 224, kBaixa, titulo, titulo.DataBaixa);
    return registro.Fixo(228, 229, "09").Brancos(230, 239).Brancos(240, 240).Linha();
}

std::string SegmentoQ(const TbsTitulo& titulo, int indice) {
    const TbsPessoa& sacado = titulo.Sacado;
    return RegistroGravado(240, titulo.NossoNumero)
        .Fixo(1, 3, "104")
        .Numero(4, 7, kLote)
        .Fixo(8, 8, "3")
        .Numero(9, 13, 2 * indice + 2)
        .Fixo(14, 14, "Q")
        .Brancos(15, 15)
        .Fixo(16, 17, CodigoDaOcorrencia(kMovimentos, titulo))
        .Fixo(18, 18, Traduz(kInscricoesSacado, sacado.TipoInscricao, "9"))
        .Numero(19, 33, sacado.NumeroCPFCGC)
        .Texto(34, 73, sacado.Nome)
        .Texto(74, 113, EnderecoDoSacado(sacado.Endereco))
        .Texto(114, 128, sacado.Endereco.Bairro)
        .TextoComZerosADireita(129, 136, sacado.Endereco.CEP)
        .Texto(137, 151, sacado.Endereco.Cidade)
        .TextoComBrancosAEsquerda(152, 153, sacado.Endereco.Estado)
        .Fixo(154, 154, "0")
        .Zeros(155, 169)
        .Brancos(170, 209)
        .Brancos(210, 212)
        .Brancos(213, 232)
        .Brancos(233, 240)
        .Linha();
}

std::string TrailerDoLote(int titulos) {
    return RegistroGravado(240)
        .Fixo(1, 3, "104")
        .Numero(4, 7, kLote)
        .Fixo(8, 8, "5")
        .Brancos(9, 17)
        .Numero(18, 23, 2 + 2 * titulos)
        .Zeros(24, 29)
        .Zeros(30, 46)
        .Brancos(47, 69)
        .Zeros(70, 75)
        .Zeros(76, 92)
        .Brancos(93, 123)
        .Brancos(124, 240)
        .Linha();
}

std::string TrailerDoArquivo(int titulos) {
    return RegistroGravado(240)
        .Fixo(1, 3, "104")
        .Fixo(4, 7, "9999")
        .Fixo(8, 8, "9")
        .Brancos(9, 17)
        .Numero(18, 23, kLote)
        .Numero(24, 29, 4 + 2 * titulos)
        .Brancos(30, 35)
        .Brancos(36, 240)
        .Linha();
}

// The record type at position 8: 5 the lot's trailer, 9 the file's.
constexpr TrailerDoRetorno kTrailerDoLote = {240, 8, "5", "trailer do lote"};
constexpr TrailerDoRetorno kTrailerDoArquivo = {240, 8, "9", "trailer do arquivo"};

TTipoInscricao InscricaoLida(std::string_view codigo) {
    return codigo == "1" ? tiPessoaFisica : codigo == "2" ? tiPessoaJuridica : tiOutro;
}

// The beneficiary of every slip, from the file header.
TbsTitulo LeCabecalho(const TbsCobranca& cobranca, const RegistroLido& cabecalho,
                      const BancoDoArquivo& banco) {
    if (cabecalho.Texto(143, 143) != "2") {
        throw EBoleto(cobranca.NomeArquivo +
                      " não é um arquivo de retorno de cobrança com layout CNAB240");
    }
    ConfereBancoDoRetorno(cabecalho.Texto(1, 3), banco);
    if (cabecalho.Texto(8, 8) != "0") {
        throw EBoleto(
            "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout "
            "CNAB240");
    }
    TbsTitulo titulo;
    TbsCedente& cedente = titulo.Cedente;
    cedente.TipoInscricao = InscricaoLida(cabecalho.Texto(18, 18));
    cedente.NumeroCPFCGC = cabecalho.Texto(19, 32);
    cedente.CodigoCedente = cabecalho.Texto(33, 48);
    cedente.ContaBancaria.Banco.SetCodigo(cabecalho.Texto(1, 3));
    cedente.ContaBancaria.CodigoAgencia = cabecalho.Texto(53, 57);
    cedente.ContaBancaria.DigitoAgencia = cabecalho.Texto(58, 58);
    cedente.ContaBancaria.NumeroConta = cabecalho.Texto(59, 70);
    cedente.ContaBancaria.DigitoConta = cabecalho.Texto(71, 71);
    cedente.Nome = cabecalho.TextoAparado(73, 102);
    return titulo;
}

void LeCabecalhoDoLote(TbsCobranca& cobranca, const rtl::TStringList& linhas) {
    if (linhas.Count() < 2 || RegistroLido(linhas[1], 2).Texto(9, 11) != "T01") {
        throw EBoleto("Este não é um lote de retorno de cobrança");
    }
    const RegistroLido lote(linhas[1], 2);
    cobranca.DataArquivo = lote.Data(192, 199);
    cobranca.NumeroArquivo = static_cast<int>(lote.InteiroAparado(184, 191));
}

void LeSegmentoT(const RegistroLido& t, TbsTitulo& titulo) {
    titulo.TipoOcorrencia = OcorrenciaRetorno(kOcorrenciasRetorno, t.Inteiro(16, 17));
    titulo.NossoNumero = t.Texto(47, 56);
    titulo.SeuNumero = t.Texto(59, 69);
    titulo.DataVencimento = t.Data(74, 81);
    titulo.ValorDocumento = t.Valor(82, 96);
    titulo.Sacado.TipoInscricao = InscricaoLida(t.Texto(133, 133));
    titulo.Sacado.NumeroCPFCGC = t.Texto(134, 148);
    titulo.Sacado.Nome = t.TextoAparado(149, 188);
    titulo.ValorDespesaCobranca = t.Valor(199, 213);
    titulo.MotivoRejeicaoComando = t.Texto(214, 223);
}

void LeSegmentoU(const RegistroLido& u, TbsTitulo& titulo) {
    titulo.ValorMoraJuros = u.Valor(18, 32);
    titulo.ValorDesconto = u.Valor(33, 47);
    titulo.ValorAbatimento = u.Valor(48, 62);
    titulo.ValorIOF = u.Valor(63, 77);
    titulo.ValorOutrasDespesas = u.ValorAparado(108, 122);
    titulo.ValorOutrosCreditos = u.ValorAparado(123, 137);
    titulo.DataCredito = u.Data(146, 153);
}

// The segment a line of the lot holds, "T" or "U", or nothing for any other line.
bool ESegmento(const RegistroLido& linha, std::string_view segmento) {
    if (linha.Tamanho() < 14 || linha.Texto(14, 14) != segmento) {
        return false;
    }
    linha.ConfereTamanho(240);
    return true;
}

}  // namespace

void GerarRemessa240_104(const TbsCobranca& cobranca, rtl::TStringList& linhas,
                         const BancoDoArquivo& banco) {
    linhas.Clear();
    ConfereTitulosDaRemessa(cobranca);
    ConfereBanco(cobranca.Titulos.GetItem(0), banco);
    linhas.Add(Cabecalho(cobranca));
    linhas.Add(CabecalhoDoLote(cobranca));
    const int titulos = cobranca.Titulos.Count();
    for (int i = 0; i < titulos; ++i) {
        const TbsTitulo& titulo = cobranca.Titulos.GetItem(i);
        ConfereBanco(titulo, banco);
        linhas.Add(SegmentoP(titulo, i));
        linhas.Add(SegmentoQ(titulo, i));
    }
    linhas.Add(TrailerDoLote(titulos));
    linhas.Add(TrailerDoArquivo(titulos));
}

// Each occurrence is a new slip from the header's beneficiary, so a T segment without its U
// never carries the amounts and credit date of the slip before it. A line that is neither
// segment is passed over. The file ends in the lot's trailer and the file's, each whole.
void LerRetorno240_104(TbsCobranca& cobranca, const rtl::TStringList& linhas,
                       const BancoDoArquivo& banco) {
    const TbsTitulo cedente = LeCabecalho(cobranca, RegistroLido(linhas[0], 1), banco);
    LeCabecalhoDoLote(cobranca, linhas);
    const int trailer = IndiceDoTrailer(linhas);
    ConfereTrailer(cobranca, linhas, trailer, kTrailerDoArquivo);
    ConfereTrailer(cobranca, linhas, trailer - 1, kTrailerDoLote);
    const int fim = trailer - 1;
    for (int i = 2; i < fim;) {
        auto titulo = std::make_unique<TbsTitulo>();
        titulo->Assign(cedente);
        bool lido = false;
        if (const RegistroLido t(linhas[i], i + 1); ESegmento(t, "T")) {
            LeSegmentoT(t, *titulo);
            lido = true;
            ++i;
        }
        if (i < fim) {
            if (const RegistroLido u(linhas[i], i + 1); ESegmento(u, "U")) {
                LeSegmentoU(u, *titulo);
                lido = true;
                ++i;
            }
        }
        if (lido) {
            cobranca.Titulos.Insert(cobranca.Titulos.Count(), std::move(titulo));
        } else {
            ++i;
        }
    }
}

}  // namespace bankslips
