/*
 * Builds a PKCS#10 request in memory: the key is loaded, the subject filled entry by entry, the
 * public key attached, the whole signed, and the result copied out as PEM. Each failing step ends
 * in detail::Fail, and the code after it relies on that call not returning.
 */
#include "net/certificate_request.h"

#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>
#include <utility>

#include "openssl_support.h"

namespace net {

namespace {

// OpenSSL checks the value against the field's limits, so a country of "Brasil" fails because C
// takes exactly two letters.
void AddEntry(X509_NAME* name, const char* field, const std::string& value) {
    if (value.empty())
        return;
    // The first -1 takes the length from the terminating NUL, the second appends at the end, and 0
    // starts a new component, so the subject keeps the order of the calls.
    if (X509_NAME_add_entry_by_txt(name, field, MBSTRING_UTF8,
                                   reinterpret_cast<const unsigned char*>(value.c_str()), -1, -1,
                                   0) != 1)
        detail::Fail(std::string("Valor inválido para ") + field + " da requisição de certificado");
}

}  // namespace

std::string CertificateSigningRequest(std::string_view privateKey, std::string_view password,
                                      const CertificateSubject& subject) {
    const detail::Key key = detail::LoadPrivateKey(privateKey, password);
    std::unique_ptr<X509_REQ, decltype(&X509_REQ_free)> request(X509_REQ_new(), X509_REQ_free);
    // Version 0 is how PKCS#10 encodes v1.
    if (!request || X509_REQ_set_version(request.get(), 0) != 1)
        detail::Fail("Falha ao criar a requisição de certificado");
    // The name belongs to the request and must not be freed here.
    X509_NAME* name = X509_REQ_get_subject_name(request.get());
    for (const auto& [field, value] :
         {std::pair{"CN", &subject.commonName}, std::pair{"O", &subject.organization},
          std::pair{"OU", &subject.organizationalUnit}, std::pair{"L", &subject.locality},
          std::pair{"ST", &subject.state}, std::pair{"C", &subject.country}})
        AddEntry(name, field, *value);
    // Signing comes last because the signature covers the subject and the public key.
    // X509_REQ_sign returns the signature's length, not 1, hence the different test.
    if (X509_REQ_set_pubkey(request.get(), key.get()) != 1 ||
        X509_REQ_sign(request.get(), key.get(), EVP_sha512()) <= 0)
        detail::Fail("Falha ao assinar a requisição de certificado");
    std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), BIO_free);
    if (!out || PEM_write_bio_X509_REQ(out.get(), request.get()) != 1)
        detail::Fail("Falha ao escrever a requisição de certificado");
    // The pointer leads into the BIO's own buffer, without a terminating NUL, so the text is
    // copied by size before the BIO is freed.
    char* data = nullptr;
    const long size = BIO_get_mem_data(out.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

}  // namespace net
