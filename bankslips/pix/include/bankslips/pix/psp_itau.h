// Bank 341's PIX provider. Its three servers are settings (pix_settings.h); the paths are the
// bank's. In production (Ambiente 1):
//   PIX API              api server   /pix_recebimentos/v2
//   token                auth server  /as/token.oauth2
//   certificate request  auth server  /seguranca/v1/certificado/solicitacao
//   renewal              auth server  /seguranca/v1/certificado/renovacao
// in test (0) and pre-production (2), all on the sandbox server:
//   PIX API              /sandboxapi/pix_recebimentos_ext_v2/v2
//   token                /api/jwt
//   certificate request  /sandboxapi/seguranca/v1/certificado/solicitacao
//   renewal              /sandboxapi/seguranca/v1/certificado/renovacao
// The token comes from the client-credentials grant. Every API exchange carries
// "x-correlationID" (xCorrelationID, or a new GUID), in the test environment with a token also
// "x-sandbox-token", and with SandboxStatusCode the query parameter "status_code". The client
// certificate (or bundle) goes on the connection only in production, and never to a URL with
// "/solicitacao": the certificate request is how a client without one gets it.
#pragma once

#include <functional>
#include <string>

#include "bankslips/pix/psp_certificate.h"

namespace pix {

enum class TPixCredencial { ChavePrivada };

class TPixCDPSPItau : public TACBrPSPCertificate {
  public:
    // Asked for the private key of the certificate request when none is set.
    std::function<void(TPixCredencial tipo, std::string& valor)> QuandoNecessitarCredenciais;
    std::string xCorrelationID;
    std::string SandboxStatusCode;

    // "Erro de Autenticação" for an answer without a token, "Erro HTTP: <status>, Metodo: POST,
    // URL: <url>" for one other than 200; logged, then raised.
    void Autenticar() override;
    std::string ObterURLAmbiente(TPixAmbiente ambiente) const override;
    std::string NomeClasse() const override { return "TPixCDPSPItau"; }

    // The certificate the bank issues for a new request, authorised by the temporary token the
    // bank gave (else the provider's).
    std::string SolicitarCertificado(const std::string& tokenTemporario);
    std::string RenovarCertificado();
    // PEM; CN the client id, O the receiver, OU the application, L and ST the receiver's city
    // and state, C "BR". A missing value raises "Propriedade <name> não atribuida".
    std::string GerarCertificadoCSR();

  protected:
    void ConfigurarQueryParameters(const std::string& metodo, const std::string& endPoint) override;
    void ConfigurarHeaders(const std::string& metodo, const std::string& url) override;
    bool UsarCertificado(const std::string& url) const override;

  private:
    bool Producao() const;
    std::string URLSeguranca(const std::string& acao) const;
    std::string ChavePrivadaDoCSR() const;
    std::string EnviarCSR(const std::string& url, const std::string& csr);
};

}  // namespace pix
