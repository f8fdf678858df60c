/*
 * Carries the configuration over to a location client and a bank provider, and puts location data
 * into the result the routines return. ConfigurarPixCDItau sets the receiver first, then links and
 * fills the provider if the bank is served, and last sets environment and time-out. Values are
 * checked as they are set, so a raise part of the way leaves the earlier ones in place and both
 * objects should then be dropped.
 */
#include "bankslips/pix/pix_exception.h"
#include "bankslips/pix/rotinas_cobranca_pix.h"
#include "rtl/strings.h"
#include "sessao_pix.h"

namespace pix {

namespace {

constexpr std::int32_t kBancoServido = 341;

// A switch rather than a cast, so that a number outside 0 to 2 raises instead of becoming an
// enumeration value without a name.
TPixAmbiente AmbienteDe(std::int32_t ambiente) {
    switch (ambiente) {
        case 0:
            return TPixAmbiente::ambTeste;
        case 1:
            return TPixAmbiente::ambProducao;
        case 2:
            return TPixAmbiente::ambPreProducao;
    }
    throw EPixError("Ambiente PIX inválido: " + std::to_string(ambiente) +
                    " (0 teste, 1 produção, 2 pré-produção)");
}

}  // namespace

namespace detail {

void DefinirRecebedor(const TConfiguracaoPix& configuracao, TPixRecebedor& recebedor) {
    recebedor.SetNome(configuracao.RecebedorNome);
    recebedor.SetCEP(configuracao.RecebedorCEP);
    recebedor.SetCidade(configuracao.RecebedorCidade);
    recebedor.SetUF(configuracao.RecebedorUF);
}

// IdTX is left for the caller to fill. The bank's own payload is preferred; text of blanks only
// counts as none, and then the client builds one from the URL. With neither, QrCode stays empty.
TDadosQrCode DadosDaLocation(const std::string& copiaECola, std::int64_t id, const std::string& url,
                             const TPixCDLoc& cliente) {
    TDadosQrCode dados;
    dados.idLocation = std::to_string(id);
    dados.Location = url;
    dados.QrCode = rtl::Trim(copiaECola);
    if (dados.QrCode.empty() && !url.empty())
        dados.QrCode = cliente.GerarQRCodeDinamico(url);
    return dados;
}

}  // namespace detail

bool ConfigurarPixCDItau(const TConfiguracaoPix& configuracao, TPixCDLoc& cliente,
                         TPixCDPSPItau& psp) {
    // Done for every bank, since the client needs the receiver for BR Codes it builds itself.
    detail::DefinirRecebedor(configuracao, cliente.Recebedor);
    const bool servida = configuracao.CodigoBanco == kBancoServido;
    // The client gets the address of the caller's provider, so that object must outlive its use by
    // the client. For other banks the null pointer removes any earlier link.
    cliente.SetPSP(servida ? &psp : nullptr);
    if (servida) {
        psp.SetChavePIX(configuracao.ChavePIX);
        psp.SetClientID(configuracao.ClientID);
        psp.SetClientSecret(configuracao.ClientSecret);
        psp.SetArquivoChavePrivada(configuracao.ArqChavePrivada);
        psp.SetArquivoCertificado(configuracao.ArqCertificado);
    }
    // Checked for banks not served as well: a wrong environment raises there instead of answering
    // false.
    cliente.Ambiente = AmbienteDe(configuracao.Ambiente);
    // 0 means not configured and keeps the time-out the client already has.
    if (configuracao.TimeOut != 0)
        cliente.TimeOut = configuracao.TimeOut;
    return servida;
}

}  // namespace pix
