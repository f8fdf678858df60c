// The routines of the charges, immediate (cob) and with a due date (cobv).
#include <exception>

#include "bankslips/pix/cobranca_solicitada.h"
#include "bankslips/pix/end_point_cobranca.h"
#include "bankslips/pix/guid.h"
#include "bankslips/pix/pix_exception.h"
#include "bankslips/pix/rotinas_cobranca_pix.h"
#include "bankslips/pix/texto_pix.h"
#include "rtl/strings.h"
#include "sessao_pix.h"

namespace pix {

namespace {

using detail::SessaoPix;

TPixDevedor Devedor(const TDadosCobranca& cobranca) {
    TPixDevedor devedor;
    const std::string nome = rtl::Trim(cobranca.CompradorNome);
    if (nome.empty())
        return devedor;
    const std::string digitos = SomenteDigitos(cobranca.CompradorDocumento);
    if (digitos.empty())
        throw EPixError("Caso o Nome do Devedor seja Informado, é necessário informar CPF ou CNPJ");
    (digitos.size() < 12 ? devedor.cpf : devedor.cnpj) = digitos;
    devedor.nome = nome;
    return devedor;
}

// A discount until a date is one fixed-date entry on the due date; the others are a value.
TPixDesconto Desconto(const TDadosCobranca& cobranca) {
    TPixDesconto desconto;
    desconto.modalidade = cobranca.DescontoModaliade;
    if (desconto.modalidade == 1 || desconto.modalidade == 2)
        desconto.descontoDataFixa.push_back({cobranca.Vencimento, cobranca.DescontoValorPerc});
    else
        desconto.valorPerc = cobranca.DescontoValorPerc;
    return desconto;
}

// Creates the charge under a new txid at the endpoint: where it is and its payload.
TDadosQrCode Criar(SessaoPix& sessao, TACBrPixEndPointCobranca& endPoint, std::string corpo) {
    const std::string txid = NovoTxId();
    if (!endPoint.CriarCobranca(txid, std::move(corpo)))
        return {};
    const TCobCompleta& criada = endPoint.CobCompleta;
    TDadosQrCode dados = detail::DadosDaLocation(criada.pixCopiaECola, criada.loc.id,
                                                 criada.URLLocation(), sessao.Cliente());
    dados.IdTX = txid;
    return dados;
}

}  // namespace

TDadosQrCode CriarCobrancaVencimentoPix(const TConfiguracaoPix& configuracao,
                                        const TCobranca& cobranca) {
    SessaoPix sessao(configuracao);
    if (!sessao.Servida())
        return {};
    // The payload may need the receiver: a charge made at the bank and then lost to a failed
    // payload would be one whose txid the caller never learns.
    sessao.Cliente().VerificarRecebedor();
    TCobVSolicitada pedido;
    pedido.dataDeVencimento = cobranca.Vencimento;
    pedido.validadeAposVencimento = cobranca.DiasPagarAposVenc;
    pedido.devedor = Devedor(cobranca);
    pedido.original = cobranca.ValorOriginal;
    pedido.multa = {cobranca.MultaModaliade, cobranca.MultaValorPerc};
    pedido.juros = {cobranca.JurosModaliade, cobranca.JurosValorPerc};
    pedido.desconto = Desconto(cobranca);
    pedido.chave = sessao.Psp().ChavePIX();
    return Criar(sessao, sessao.Psp().epCobV(), pedido.AsJSON());
}

bool CancelarCobrancaVencimentoPix(const TConfiguracaoPix& configuracao,
                                   const TCobranca& cobranca) {
    if (cobranca.QR_TXID.empty())
        return true;
    SessaoPix sessao(configuracao);
    return sessao.Servida() &&
           sessao.Psp().epCobV().RevisarCobranca(cobranca.QR_TXID, TCobVRevisada{}.AsJSON());
}

TDadosQrCode CriarCobrancaImediataPix(const TConfiguracaoPix& configuracao,
                                      const TCobranca& cobranca) {
    SessaoPix sessao(configuracao);
    if (!sessao.Servida())
        return {};
    sessao.Cliente().VerificarRecebedor();  // as for a charge with a due date
    TCobSolicitada pedido;
    pedido.expiracao = cobranca.TempoExpiracao;
    pedido.devedor = Devedor(cobranca);
    pedido.original = cobranca.ValorOriginal;
    pedido.modalidadeAlteracao = cobranca.AlterarValor;
    pedido.chave = sessao.Psp().ChavePIX();
    std::string corpo = pedido.AsJSON();  // its faults raise before anything is sent

    TACBrPixEndPointCobranca& cob = sessao.Psp().epCob();
    if (!cobranca.QR_TXID.empty() && cob.ConsultarCobranca(cobranca.QR_TXID) &&
        cob.CobCompleta.status == TPixStatusCobranca::stcATIVA) {
        TDadosQrCode ativa = GerarQrCodeCobrancaAtivaPix(cobranca, sessao.Cliente());
        if (!ativa.QrCode.empty())
            return ativa;
    }
    return Criar(sessao, cob, std::move(corpo));
}

TDadosQrCode GerarQrCodeCobrancaAtivaPix(const TCobranca& cobranca, const TPixCDLoc& cliente) {
    if (cobranca.QR_TXID.empty() || cobranca.QR_LOCATION.empty())
        return {};
    TDadosQrCode dados{cobranca.QR_IDLOCATION, cobranca.QR_LOCATION, "", cobranca.QR_TXID};
    try {
        dados.QrCode = cliente.GerarQRCodeDinamico(cobranca.QR_LOCATION, cobranca.QR_TXID);
    } catch (const std::exception&) {
        dados.QrCode.clear();  // the charge stands; a new one is made for want of its payload
    }
    return dados;
}

bool ConsultarCobrancaImediataPix(const TConfiguracaoPix& configuracao, const TCobranca& cobranca,
                                  TDadosPagamento& pagamento, TCobCompleta& lida) {
    if (cobranca.QR_TXID.empty())
        return true;
    pagamento = {};
    lida = {};
    SessaoPix sessao(configuracao);
    if (!sessao.Servida())
        return false;
    TACBrPixEndPointCobranca& cob = sessao.Psp().epCob();
    if (!cob.ConsultarCobranca(cobranca.QR_TXID))
        return false;
    lida = cob.CobCompleta;
    pagamento.Status = lida.status;
    pagamento.Retorno = lida.json;
    if (lida.status == TPixStatusCobranca::stcCONCLUIDA && !lida.pix.empty()) {
        const TPixRecebido& primeiro = lida.pix.front();
        pagamento.Valor = primeiro.valor;
        pagamento.endToEndId = primeiro.endToEndId;
        pagamento.DataHora = primeiro.horario;
    }
    return true;
}

}  // namespace pix
