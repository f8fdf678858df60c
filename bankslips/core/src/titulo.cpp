/*
 * Copies a title field by field and hands its other work on. The parties and the instructions are
 * copied through their own Assign, the rest by plain assignment. DigitoNossoNumero passes the
 * whole title to the bank dispatch, not the number alone, and keeps no result in the title.
 */
#include "bankslips/core/titulo.h"

#include "bankslips/core/despacho_bancos.h"

namespace bankslips {

// Only what is listed here reaches the copy: a field left out keeps the value the destination had,
// so a new field that copies must carry needs its own line. TbsTituloList::Add relies on this for
// the titles it stores.
void TbsTitulo::Assign(const TbsTitulo& outro) {
    OcorrenciaOriginal = outro.OcorrenciaOriginal;
    TipoOcorrencia = outro.TipoOcorrencia;
    MotivoRejeicaoComando = outro.MotivoRejeicaoComando;
    Cedente.Assign(outro.Cedente);
    Sacado.Assign(outro.Sacado);
    SacadoAvalista.Assign(outro.SacadoAvalista);
    LocalPagamento = outro.LocalPagamento;
    SeuNumero = outro.SeuNumero;
    NossoNumero = outro.NossoNumero;
    NumeroDocumento = outro.NumeroDocumento;
    Carteira = outro.Carteira;
    AceiteDocumento = outro.AceiteDocumento;
    ImprimeComprovanteEntrega = outro.ImprimeComprovanteEntrega;
    ImprimeFichaRegistro = outro.ImprimeFichaRegistro;
    EspecieDocumento = outro.EspecieDocumento;
    DataProcessamento = outro.DataProcessamento;
    DataDocumento = outro.DataDocumento;
    DataVencimento = outro.DataVencimento;
    DataOcorrencia = outro.DataOcorrencia;
    DataCredito = outro.DataCredito;
    DataAbatimento = outro.DataAbatimento;
    DataDesconto = outro.DataDesconto;
    DataMoraJuros = outro.DataMoraJuros;
    DataProtesto = outro.DataProtesto;
    DataBaixa = outro.DataBaixa;
    ValorDocumento = outro.ValorDocumento;
    ValorDespesaCobranca = outro.ValorDespesaCobranca;
    ValorAbatimento = outro.ValorAbatimento;
    ValorDesconto = outro.ValorDesconto;
    ValorMoraJuros = outro.ValorMoraJuros;
    ValorIOF = outro.ValorIOF;
    ValorOutrasDespesas = outro.ValorOutrasDespesas;
    ValorOutrosCreditos = outro.ValorOutrosCreditos;
    Instrucoes.Assign(outro.Instrucoes);
    EmissaoBoleto = outro.EmissaoBoleto;
    DescontoAbatimento = outro.DescontoAbatimento;
    ValorCobrado = outro.ValorCobrado;
    Parcela = outro.Parcela;
    TipoIdentificadorBoleto = outro.TipoIdentificadorBoleto;
    CobrancaRegistrada = outro.CobrancaRegistrada;
    GeraObsevacaoPadraoVariaveis = outro.GeraObsevacaoPadraoVariaveis;
}

std::string TbsTitulo::DigitoNossoNumero() const {
    return DigitoNossoNumeroDe(*this);
}

// The three texts are added as numbers, not joined, and no remainder is taken: "10", "20" and "5"
// give "35".
std::string TbsTitulo::ModuloHsbc(const std::string& a, const std::string& b,
                                  const std::string& c) {
    return rtl::CurrToStr(rtl::StrToCurr(a) + rtl::StrToCurr(b) + rtl::StrToCurr(c));
}

}  // namespace bankslips
