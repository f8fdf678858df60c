// The slip's PIX operations: each hands the slip's settings to one or two charge routines and
// keeps what they answer in QRCodePix.
#include <exception>

#include "bankslips/core/erro_boleto.h"
#include "bankslips/core/titulo.h"
#include "bankslips/pix/rotinas_cobranca_pix.h"
#include "rtl/number_format.h"
#include "rtl/strings.h"

namespace bankslips {

namespace {

// The charge of the settings, with the identifiers they hold.
pix::TCobranca CobrancaDe(const TEmissaoQrCode& emissao) {
    pix::TCobranca cobranca;
    static_cast<pix::TDadosCobranca&>(cobranca) = emissao;
    cobranca.QR_TXID = emissao.TXID;
    cobranca.QR_IDLOCATION = emissao.idLocation;
    cobranca.QR_LOCATION = emissao.Location;
    return cobranca;
}

// The API takes no charge with a due date without its debtor: refused here, before the charge
// the slip had is removed, rather than sent for the bank to refuse and the slip to print
// without its QR code.
void ConfereDevedorDaCobrancaComVencimento(const TbsTitulo& titulo) {
    if (rtl::Trim(titulo.EmissaoQrCode.CompradorNome).empty())
        throw EBoleto("O título (Nosso Número: " + titulo.NossoNumero +
                      ") não tem o nome do pagador, o devedor que a cobrança PIX com vencimento "
                      "exige");
}

// Whether idLocation names a location to read; a text that is no number raises.
bool TemLocation(const TEmissaoQrCode& emissao) {
    return rtl::StrToInt64(emissao.idLocation) > 0;
}

}  // namespace

TQrCodePIX& TbsTitulo::GerarCobrancaPix() {
    if (EmissaoQrCode.Gerar != 1)
        return QRCodePix = {};
    ConfereDevedorDaCobrancaComVencimento(*this);
    const pix::TCobranca cobranca = CobrancaDe(EmissaoQrCode);
    if (!EmissaoQrCode.TXID.empty()) {
        try {
            pix::CancelarCobrancaVencimentoPix(EmissaoQrCode, cobranca);
        } catch (const std::exception&) {
            // the old charge stays at the bank; the new one is made all the same
        }
    }
    EmissaoQrCode.TXID.clear();
    return QRCodePix = pix::CriarCobrancaVencimentoPix(EmissaoQrCode, cobranca);
}

TQrCodePIX& TbsTitulo::GerarCobrancaImediataPix() {
    if (EmissaoQrCode.Gerar != 1)
        return QRCodePix = {};
    const pix::TCobranca cobranca = CobrancaDe(EmissaoQrCode);
    QRCodePix.QrCode.clear();
    EmissaoQrCode.TXID.clear();
    return QRCodePix = pix::CriarCobrancaImediataPix(EmissaoQrCode, cobranca);
}

TQrCodePIX& TbsTitulo::GerarLocationPix() {
    if (EmissaoQrCode.Gerar != 1)
        return QRCodePix = {};
    const pix::TCobranca cobranca = CobrancaDe(EmissaoQrCode);
    QRCodePix.IdTX = EmissaoQrCode.TXID;
    if (rtl::Trim(EmissaoQrCode.idLocation).empty()) {
        EmissaoQrCode.TXID.clear();
        return QRCodePix = pix::CriarLocationPix(EmissaoQrCode, cobranca);
    }
    const TQrCodePIX guardada = pix::GerarQrCodeEstaticoLocationPix(EmissaoQrCode, cobranca);
    QRCodePix.idLocation = guardada.idLocation;
    QRCodePix.Location = guardada.Location;
    QRCodePix.QrCode = guardada.QrCode;
    if (!guardada.IdTX.empty())
        QRCodePix.IdTX = guardada.IdTX;
    return QRCodePix;
}

TQrCodePIX& TbsTitulo::ConsultarLocation() {
    if (EmissaoQrCode.Gerar != 1)
        return QRCodePix;
    try {
        const pix::TCobranca cobranca = CobrancaDe(EmissaoQrCode);
        QRCodePix.QrCode.clear();
        if (TemLocation(EmissaoQrCode)) {
            EmissaoQrCode.TXID.clear();
            QRCodePix = pix::ConsultarLocationPix(EmissaoQrCode, cobranca);
        }
    } catch (const std::exception&) {
        // a reading that fails leaves what was there
    }
    return QRCodePix;
}

TConsultaImediata TbsTitulo::ConsultarCobrancaImediataTXId() {
    TConsultaImediata consulta;
    if (EmissaoQrCode.Gerar != 1)
        return consulta;
    try {
        pix::TCobranca cobranca = CobrancaDe(EmissaoQrCode);
        QRCodePix.QrCode.clear();
        if (TemLocation(EmissaoQrCode)) {
            EmissaoQrCode.TXID.clear();
            QRCodePix = pix::ConsultarLocationPix(EmissaoQrCode, cobranca);
            consulta.ConsultaJson = QRCodePix.IdTX;
        }
        consulta.QrCodePIX = QRCodePix;
        if (!QRCodePix.IdTX.empty()) {
            cobranca.QR_TXID = EmissaoQrCode.TXID = QRCodePix.IdTX;
            pix::ConsultarCobrancaImediataPix(EmissaoQrCode, cobranca, consulta.DadosPagamento,
                                              consulta.CobCompleta);
            consulta.RetornoJson = consulta.CobCompleta.json;
        }
    } catch (const std::exception&) {
        // the result holds what was read before the failure
    }
    return consulta;
}

}  // namespace bankslips
