// OpenSSL objects that free themselves, and the loading of keys and certificates from PEM or
// DER bytes, shared by the client certificate, the certificate request and the TLS set-up.
// Failures raise EHttpError with OpenSSL's reason; no message holds a password or key bytes.
#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace net::detail {

struct FreeKey {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct FreeX509 {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
using Key = std::unique_ptr<EVP_PKEY, FreeKey>;
using Certificate = std::unique_ptr<X509, FreeX509>;

// PEM when the bytes hold a "-----BEGIN" line, else DER.
bool IsPem(std::string_view bytes);

Key LoadPrivateKey(std::string_view bytes, std::string_view password);
Certificate LoadCertificate(std::string_view bytes);
// Every certificate of a PEM file.
std::vector<Certificate> LoadCertificateFile(const std::string& path);

// `what` followed by OpenSSL's last reason, the queue cleared.
[[noreturn]] void Fail(const std::string& what);

}  // namespace net::detail
