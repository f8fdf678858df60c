// Throwaway certificates made when a test starts and removed with its folder, never committed:
// a CA, the server's certificate for 127.0.0.1, and a client's certificate, both signed by the
// CA, in every form the provider reads (PEM files and contents, DER, PKCS#12 with a password,
// a PEM key encrypted with that password). EC P-256 keys, so that making them costs little.
#pragma once

#include <filesystem>
#include <string>

namespace pix_test {

struct TestPki {
    static constexpr const char* kSenha = "senha-pfx-teste-41";
    static constexpr const char* kClienteCN = "cliente-pix-teste";

    explicit TestPki(const std::filesystem::path& pasta);

    std::string caFile;
    std::string serverCertificateFile;
    std::string serverKeyFile;

    std::string clientCertificatePem;
    std::string clientKeyPem;
    std::string clientKeyPemEncrypted;  // with kSenha
    std::string clientCertificateDer;
    std::string clientKeyDer;
    std::string clientPkcs12;  // with kSenha
    std::string clientCertificateFile;
    std::string clientKeyFile;
    std::string clientPkcs12File;
};

}  // namespace pix_test
