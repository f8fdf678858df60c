// Percent-encoding of URL parts, both ways: what stays as it is, what becomes %XX, and the text
// that decoding leaves alone.
#include <gtest/gtest.h>

#include <string>

#include "net/url_encoding.h"

namespace {

struct Caso {
    const char* nome;
    std::string texto;
    std::string codificado;
};

const Caso kCasos[] = {
    {"unreserved", "AZaz09-._~", "AZaz09-._~"},
    {"reserved", "a b&c=d/e?f#g+h%", "a%20b%26c%3Dd%2Fe%3Ff%23g%2Bh%25"},
    {"upper-case hexadecimal", "\x1f\x7f", "%1F%7F"},
    {"every byte of UTF-8", "ação", "a%C3%A7%C3%A3o"},
    {"a NUL byte", std::string("a\0b", 3), "a%00b"},
    {"empty", "", ""},
};

TEST(PercentEncoding, EncodesAndDecodesBack) {
    for (const Caso& caso : kCasos) {
        EXPECT_EQ(net::PercentEncode(caso.texto), caso.codificado) << caso.nome;
        EXPECT_EQ(net::PercentDecode(caso.codificado), caso.texto) << caso.nome;
    }
}

TEST(PercentEncoding, DecodingLeavesWhatIsNoEscape) {
    struct Texto {
        const char* codificado;
        const char* decodificado;
    };
    const Texto textos[] = {
        {"a%2fb", "a/b"},    // lower-case hexadecimal is read too
        {"100%", "100%"},    // cut at the end
        {"%4", "%4"},        // one digit
        {"%zz%41", "%zzA"},  // not hexadecimal, then a good one
        {"a+b", "a+b"},      // a plus is no blank in a URL part
    };
    for (const Texto& texto : textos)
        EXPECT_EQ(net::PercentDecode(texto.codificado), texto.decodificado) << texto.codificado;
}

}  // namespace
