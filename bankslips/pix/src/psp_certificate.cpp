/*
 * Adds a client certificate to a provider's requests, given either as a PFX or as a certificate
 * with its private key. Each item holds its contents or a file path, and the file is read when the
 * bytes are asked for. TransmitirHttp calls CertificadoDaRequisicao for the URL it is about to
 * use, and subclasses decide through UsarCertificado whether that URL gets one.
 */
#include "bankslips/pix/psp_certificate.h"

#include <fstream>
#include <sstream>

#include "bankslips/pix/pix_exception.h"
#include "rtl/strings.h"

namespace pix {

void TACBrPSPCertificate::Item::SetConteudo(std::string_view valor) {
    conteudo = valor;
    // Contents and path exclude each other, the last one set winning; setting an empty value
    // leaves the other alone.
    if (!conteudo.empty())
        arquivo.clear();
}

void TACBrPSPCertificate::Item::SetArquivo(std::string_view caminho) {
    arquivo = rtl::Trim(caminho);
    if (!arquivo.empty())
        conteudo.clear();
}

std::string TACBrPSPCertificate::Item::Bytes() const {
    if (!conteudo.empty() || arquivo.empty())
        return conteudo;
    // Read on each call, so a replaced file takes effect at the next request.
    std::ifstream in(arquivo, std::ios::binary);
    if (!in)
        throw EPixError("Arquivo não encontrado: " + arquivo);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool TACBrPSPCertificate::UsarCertificado(const std::string&) const {
    return true;
}

std::shared_ptr<const net::ClientCertificate> TACBrPSPCertificate::CertificadoDaRequisicao(
    const std::string& url) const {
    if (!UsarCertificado(url))
        return nullptr;
    // A PFX takes precedence, and the separate certificate and key are then not looked at.
    if (pfx_.Definido())
        return net::ClientCertificate::FromPkcs12(pfx_.Bytes(), senhaPfx_.Valor());
    if (!certificado_.Definido() && !chavePrivada_.Definido())
        return nullptr;
    // One half alone is an error; sending without a certificate would hide the incomplete setup.
    if (!certificado_.Definido() || !chavePrivada_.Definido())
        throw EPixError(
            "Certificado do cliente informado sem a chave privada, ou a chave sem o "
            "certificado");
    // The PFX password serves for the private key as well.
    return net::ClientCertificate::FromCertificateAndKey(certificado_.Bytes(),
                                                         chavePrivada_.Bytes(), senhaPfx_.Valor());
}

std::vector<std::string> TACBrPSPCertificate::Segredos() const {
    std::vector<std::string> segredos = TPixCDPSP::Segredos();
    segredos.push_back(senhaPfx_.Valor());
    segredos.push_back(chavePrivada_.conteudo);
    segredos.push_back(pfx_.conteudo);
    return segredos;
}

}  // namespace pix
