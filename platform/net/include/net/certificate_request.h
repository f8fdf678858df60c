// A certificate signing request (PKCS#10) for a private key, signed with SHA-512 and written
// as PEM, for a bank that issues the client certificate of its API.
#pragma once

#include <string>
#include <string_view>

namespace net {

// Entries left empty are left out of the subject.
struct CertificateSubject {
    std::string commonName;          // CN
    std::string organization;        // O
    std::string organizationalUnit;  // OU
    std::string locality;            // L
    std::string state;               // ST
    std::string country;             // C
};

// The key as PEM or DER, the password opening it when it is encrypted.
std::string CertificateSigningRequest(std::string_view privateKey, std::string_view password,
                                      const CertificateSubject& subject);

}  // namespace net
