/*
 * Loads private keys and certificates by laying a read-only BIO over the caller's bytes and
 * picking OpenSSL's PEM or DER reader by what IsPem finds. Each object read goes straight into an
 * owning pointer. When the key or single-certificate loader gets null it calls Fail, which takes
 * its reason from OpenSSL's error queue, so nothing may clear that queue in between.
 */
#include "openssl_support.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "net/http_client.h"

namespace net::detail {

namespace {

struct FreeBio {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
using Bio = std::unique_ptr<BIO, FreeBio>;

// The BIO reads the bytes in place and keeps no copy, so they must outlive it.
Bio MemoryBio(std::string_view bytes) {
    Bio bio(BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size())));
    if (!bio)
        Fail("Falha ao ler o certificado");
    return bio;
}

// OpenSSL's password callback: the return value tells the length, so no terminator is written, and
// the copy stops at the buffer's size.
int GivePassword(char* buffer, int size, int, void* password) {
    const auto* text = static_cast<const std::string_view*>(password);
    const int length = static_cast<int>(std::min<std::size_t>(text->size(), size));
    std::copy_n(text->data(), length, buffer);
    return length;
}

}  // namespace

void Fail(const std::string& what) {
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    std::string message = what;
    // An empty queue gives code 0, and the message is then `what` alone.
    if (code != 0) {
        char reason[256];
        ERR_error_string_n(code, reason, sizeof reason);
        message += ": ";
        message += reason;
    }
    throw EHttpError(message, 0);
}

bool IsPem(std::string_view bytes) {
    return bytes.find("-----BEGIN") != std::string_view::npos;
}

Key LoadPrivateKey(std::string_view bytes, std::string_view password) {
    Bio bio = MemoryBio(bytes);
    Key key(IsPem(bytes) ? PEM_read_bio_PrivateKey(bio.get(), nullptr, GivePassword, &password)
                         : d2i_PKCS8PrivateKey_bio(bio.get(), nullptr, GivePassword, &password));
    if (!key && !IsPem(bytes)) {  // DER that is no encrypted PKCS#8: a plain key
        // The first attempt has read from the BIO and queued its errors: the retry needs a BIO
        // that starts at the first byte, and Fail should report the retry's reason.
        ERR_clear_error();
        bio = MemoryBio(bytes);
        key.reset(d2i_PrivateKey_bio(bio.get(), nullptr));
    }
    if (!key)
        Fail("Chave privada inválida ou senha incorreta");
    return key;
}

Certificate LoadCertificate(std::string_view bytes) {
    Bio bio = MemoryBio(bytes);
    Certificate certificate(IsPem(bytes) ? PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr)
                                         : d2i_X509_bio(bio.get(), nullptr));
    if (!certificate)
        Fail("Certificado inválido");
    return certificate;
}

std::vector<Certificate> LoadCertificateFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw EHttpError("Não foi possível ler o arquivo de certificados " + path, 0);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    Bio bio = MemoryBio(text);
    std::vector<Certificate> certificates;
    while (X509* read = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr))
        certificates.emplace_back(read);
    // Running out of certificates also queues an error; left there, it could turn up as the reason
    // of a later, unrelated Fail.
    ERR_clear_error();
    if (certificates.empty())
        throw EHttpError("Nenhum certificado no arquivo " + path, 0);
    return certificates;
}

}  // namespace net::detail
