// A client certificate with its private key, loaded with OpenSSL, for mutual TLS. The
// certificate and the key each come as PEM (a text with BEGIN and END lines) or as DER bytes,
// told apart by their content; a PKCS#12 bundle carries both. The password opens an encrypted
// key or the bundle. Bad material fails here, with a message that never holds the password.
#pragma once

#include <memory>
#include <string_view>

namespace net {

class ClientCertificate {
  public:
    struct Material;  // the OpenSSL objects, for the TLS set-up

    static std::shared_ptr<const ClientCertificate> FromCertificateAndKey(
        std::string_view certificate, std::string_view key, std::string_view password);
    static std::shared_ptr<const ClientCertificate> FromPkcs12(std::string_view bundle,
                                                               std::string_view password);

    explicit ClientCertificate(std::unique_ptr<Material> material);
    ~ClientCertificate();
    const Material& material() const { return *material_; }

  private:
    std::unique_ptr<Material> material_;
};

}  // namespace net
