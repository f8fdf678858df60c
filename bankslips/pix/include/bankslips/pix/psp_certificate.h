// A provider whose bank wants a client certificate on the TLS connection. The certificate and
// its private key, or a PKCS#12 (PFX) bundle with both, each come as content or as a file;
// setting the file clears the content of the same item and the other way round, and paths are
// kept trimmed. Content is PEM or DER (told apart by its bytes); the password opens the bundle
// or an encrypted key. The bundle goes first when both are set.
#pragma once

#include <string>
#include <string_view>

#include "bankslips/pix/pix_cd_psp.h"

namespace pix {

class TACBrPSPCertificate : public TPixCDPSP {
  public:
    const std::string& Certificado() const { return certificado_.conteudo; }
    void SetCertificado(std::string_view conteudo) { certificado_.SetConteudo(conteudo); }
    const std::string& ArquivoCertificado() const { return certificado_.arquivo; }
    void SetArquivoCertificado(std::string_view arquivo) { certificado_.SetArquivo(arquivo); }

    const std::string& ChavePrivada() const { return chavePrivada_.conteudo; }
    void SetChavePrivada(std::string_view conteudo) { chavePrivada_.SetConteudo(conteudo); }
    const std::string& ArquivoChavePrivada() const { return chavePrivada_.arquivo; }
    void SetArquivoChavePrivada(std::string_view arquivo) { chavePrivada_.SetArquivo(arquivo); }

    const std::string& PFX() const { return pfx_.conteudo; }
    void SetPFX(std::string_view conteudo) { pfx_.SetConteudo(conteudo); }
    const std::string& ArquivoPFX() const { return pfx_.arquivo; }
    void SetArquivoPFX(std::string_view arquivo) { pfx_.SetArquivo(arquivo); }

    std::string SenhaPFX() const { return senhaPfx_.Valor(); }
    void SetSenhaPFX(std::string_view senha) { senhaPfx_.Definir(senha); }

    std::vector<std::string> Segredos() const override;

  protected:
    // Whether the bank wants the certificate on a request to that URL; the base always does.
    virtual bool UsarCertificado(const std::string& url) const;
    std::shared_ptr<const net::ClientCertificate> CertificadoDaRequisicao(
        const std::string& url) const override;
    // The private key's bytes: the content, else the file's; empty when neither is set.
    std::string BytesChavePrivada() const { return chavePrivada_.Bytes(); }

  private:
    struct Item {
        std::string conteudo;
        std::string arquivo;
        void SetConteudo(std::string_view valor);
        void SetArquivo(std::string_view caminho);
        bool Definido() const { return !conteudo.empty() || !arquivo.empty(); }
        // The content, else the file's bytes (raises when the file cannot be read).
        std::string Bytes() const;
    };

    Item certificado_;
    Item chavePrivada_;
    Item pfx_;
    TSegredo senhaPfx_;
};

}  // namespace pix
