#include "test_pki.h"

#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509v3.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace pix_test {

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;
using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;

void Require(bool ok, const char* what) {
    if (!ok)
        throw std::runtime_error(std::string("test PKI: ") + what);
}

Key NewKey() {
    Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    Require(key != nullptr, "key");
    return key;
}

// Signed by the issuer, or by itself when there is none; extensions as "nid=value" pairs.
Certificate NewCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey,
                           const std::vector<std::pair<int, const char*>>& extensions) {
    static long serial = 1;
    Certificate certificate(X509_new(), X509_free);
    X509* c = certificate.get();
    Require(X509_set_version(c, 2) == 1, "version");
    ASN1_INTEGER_set(X509_get_serialNumber(c), serial++);
    X509_gmtime_adj(X509_getm_notBefore(c), -3600);
    X509_gmtime_adj(X509_getm_notAfter(c), 86400);
    Require(X509_set_pubkey(c, key) == 1, "public key");
    X509_NAME* name = X509_get_subject_name(c);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    Require(X509_set_issuer_name(c, issuer != nullptr ? X509_get_subject_name(issuer) : name) == 1,
            "issuer");
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuer != nullptr ? issuer : c, c, nullptr, nullptr, 0);
    for (const auto& [nid, value] : extensions) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
        Require(extension != nullptr && X509_add_ext(c, extension, -1) == 1, value);
        X509_EXTENSION_free(extension);
    }
    Require(X509_sign(c, issuerKey != nullptr ? issuerKey : key, EVP_sha256()) > 0, "sign");
    return certificate;
}

std::string BioText(BIO* bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<std::size_t>(size));
}

template <typename Writer>
std::string Written(Writer writer) {
    Bio bio(BIO_new(BIO_s_mem()), BIO_free);
    Require(writer(bio.get()) == 1, "write");
    return BioText(bio.get());
}

std::string Save(const std::filesystem::path& pasta, const char* nome, const std::string& bytes) {
    const std::string path = (pasta / nome).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

}  // namespace

TestPki::TestPki(const std::filesystem::path& pasta) {
    const Key caKey = NewKey();
    const Certificate ca = NewCertificate(caKey.get(), "CA PIX de teste", nullptr, nullptr,
                                          {{NID_basic_constraints, "critical,CA:TRUE"},
                                           {NID_key_usage, "critical,keyCertSign,cRLSign"},
                                           {NID_subject_key_identifier, "hash"}});
    const Key serverKey = NewKey();
    const Certificate server = NewCertificate(serverKey.get(), "127.0.0.1", ca.get(), caKey.get(),
                                              {{NID_basic_constraints, "CA:FALSE"},
                                               {NID_subject_alt_name, "IP:127.0.0.1"},
                                               {NID_ext_key_usage, "serverAuth"}});
    const Key clientKey = NewKey();
    const Certificate client =
        NewCertificate(clientKey.get(), kClienteCN, ca.get(), caKey.get(),
                       {{NID_basic_constraints, "CA:FALSE"}, {NID_ext_key_usage, "clientAuth"}});

    caFile =
        Save(pasta, "ca.pem", Written([&](BIO* b) { return PEM_write_bio_X509(b, ca.get()); }));
    serverCertificateFile = Save(
        pasta, "server.pem", Written([&](BIO* b) { return PEM_write_bio_X509(b, server.get()); }));
    serverKeyFile = Save(pasta, "server.key", Written([&](BIO* b) {
                             return PEM_write_bio_PrivateKey(b, serverKey.get(), nullptr, nullptr,
                                                             0, nullptr, nullptr);
                         }));

    clientCertificatePem = Written([&](BIO* b) { return PEM_write_bio_X509(b, client.get()); });
    clientKeyPem = Written([&](BIO* b) {
        return PEM_write_bio_PrivateKey(b, clientKey.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    clientKeyPemEncrypted = Written([&](BIO* b) {
        return PEM_write_bio_PKCS8PrivateKey(
            b, clientKey.get(), EVP_aes_256_cbc(), kSenha,
            static_cast<int>(std::char_traits<char>::length(kSenha)), nullptr, nullptr);
    });
    clientCertificateDer = Written([&](BIO* b) { return i2d_X509_bio(b, client.get()); });
    clientKeyDer = Written([&](BIO* b) { return i2d_PrivateKey_bio(b, clientKey.get()); });
    std::unique_ptr<PKCS12, decltype(&PKCS12_free)> p12(
        PKCS12_create(kSenha, "cliente", clientKey.get(), client.get(), nullptr, 0, 0, 0, 0, 0),
        PKCS12_free);
    Require(p12 != nullptr, "PKCS#12");
    clientPkcs12 = Written([&](BIO* b) { return i2d_PKCS12_bio(b, p12.get()); });

    clientCertificateFile = Save(pasta, "client.pem", clientCertificatePem);
    clientKeyFile = Save(pasta, "client.key", clientKeyPem);
    clientPkcs12File = Save(pasta, "client.p12", clientPkcs12);
}

}  // namespace pix_test
