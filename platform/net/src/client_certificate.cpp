/*
 * Turns certificate material into an immutable, shared ClientCertificate. Both factories fill a
 * Material, check that the key belongs to the certificate, and only then hand it to the
 * constructor, so a mismatch shows at loading and not in a later TLS handshake. The constructor
 * itself checks nothing.
 */
#include "net/client_certificate.h"

#include <openssl/bio.h>
#include <openssl/pkcs12.h>

#include <string>

#include "client_certificate_material.h"

namespace net {

namespace {

// Compares the public half of the key with the one in the certificate; both must already be
// loaded.
void CheckPair(const ClientCertificate::Material& material) {
    if (X509_check_private_key(material.certificate.get(), material.key.get()) != 1)
        detail::Fail("A chave privada não corresponde ao certificado do cliente");
}

}  // namespace

ClientCertificate::ClientCertificate(std::unique_ptr<Material> material)
    : material_(std::move(material)) {}

// Defined here because Material is incomplete in the public header, and unique_ptr needs the full
// type to delete it.
ClientCertificate::~ClientCertificate() = default;

std::shared_ptr<const ClientCertificate> ClientCertificate::FromCertificateAndKey(
    std::string_view certificate, std::string_view key, std::string_view password) {
    auto material = std::make_unique<Material>();
    material->certificate = detail::LoadCertificate(certificate);
    material->key = detail::LoadPrivateKey(key, password);
    CheckPair(*material);
    return std::make_shared<const ClientCertificate>(std::move(material));
}

std::shared_ptr<const ClientCertificate> ClientCertificate::FromPkcs12(std::string_view bundle,
                                                                       std::string_view password) {
    // The BIO reads the caller's bytes in place without copying them, so bundle must stay valid
    // until parsing is done.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(
        BIO_new_mem_buf(bundle.data(), static_cast<int>(bundle.size())), BIO_free);
    // A failed BIO gives a null bundle too, so one test covers both cases.
    std::unique_ptr<PKCS12, decltype(&PKCS12_free)> p12(
        bio ? d2i_PKCS12_bio(bio.get(), nullptr) : nullptr, PKCS12_free);
    if (!p12)
        detail::Fail("Certificado PFX inválido");
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    STACK_OF(X509)* chain = nullptr;
    // PKCS12_parse wants a NUL-terminated password, which a string_view does not promise.
    const std::string pass(password);
    if (PKCS12_parse(p12.get(), pass.c_str(), &key, &certificate, &chain) != 1)
        detail::Fail("Senha do certificado PFX incorreta ou certificado inválido");
    auto material = std::make_unique<Material>();
    // After a successful parse the caller owns these raw pointers; Material takes them over before
    // anything below can throw for a missing half.
    material->key.reset(key);
    material->certificate.reset(certificate);
    // Shifting takes each certificate off the front, which keeps the bundle's order and moves
    // ownership into the vector. The chain is null when the bundle has no extra certificates.
    while (chain != nullptr && sk_X509_num(chain) > 0)
        material->chain.emplace_back(sk_X509_shift(chain));
    // Frees just the emptied container; a null stack is accepted.
    sk_X509_free(chain);
    // Parsing can succeed on a bundle that lacks a key or a certificate, leaving that pointer
    // null, so this must precede CheckPair.
    if (!material->certificate || !material->key)
        detail::Fail("O certificado PFX não traz certificado e chave privada");
    CheckPair(*material);
    return std::make_shared<const ClientCertificate>(std::move(material));
}

}  // namespace net
