// The query list's URL text, and the redaction every log line passes through.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "bankslips/pix/query_params.h"
#include "net/exchange_log.h"
#include "support/temp_dir.h"

namespace pix {
namespace {

TEST(TACBrQueryParams, EncodesAmpersandsBlanksAndEqualsSigns) {
    TACBrQueryParams params;
    params.Add("nome do campo", "a&b c");
    params.Add("x", "1=2");
    params.Add("vazio", "");
    EXPECT_EQ(params.AsURL(), "nome%20do%20campo=a%26b%20c&x=1%3D2&vazio=");

    TACBrQueryParams lidos;
    lidos.SetAsURL("?" + params.AsURL());
    EXPECT_EQ(lidos.Pares(), params.Pares());
}

TEST(TACBrQueryParams, ReadsPairsWithoutValueAndMalformedEscapes) {
    TACBrQueryParams lidos;
    lidos.SetAsURL("a&&b=%zz&c=%41");
    const std::vector<TACBrQueryParams::Par> esperados = {{"a", ""}, {"b", "%zz"}, {"c", "A"}};
    EXPECT_EQ(lidos.Pares(), esperados);
}

struct RedacaoCase {
    const char* name;
    const char* texto;
    const char* esperado;
};

class Redacao : public testing::TestWithParam<RedacaoCase> {};

TEST_P(Redacao, TakesTheSecretOut) {
    EXPECT_EQ(net::Redact(GetParam().texto, {"s3gr&do x", "id-123"}), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Redacao,
    testing::Values(
        RedacaoCase{"NamedValue", "cliente id-123 pronto", "cliente *** pronto"},
        RedacaoCase{"NamedValuePercentEncoded", "client_x=s3gr%26do%20x&y=1", "client_x=***&y=1"},
        RedacaoCase{"NamedValueInUpperCase", "recusado: S3GR&DO X", "recusado: ***"},
        RedacaoCase{"NamedValueFormEncodedInLowerHex", "x=s3gr%26do+x&y=ID%2d123", "x=***&y=***"},
        RedacaoCase{"NamedValueJsonEscaped", R"({"eco":"\u0073\u0033gr\u0026do\u0020X"})",
                    R"({"eco":"***"})"},
        RedacaoCase{"NamedValueInBase64", "eco czNnciZkbyB4 fim", "eco *** fim"},
        RedacaoCase{"NamedValuesInBase64OfIdAndSecret",
                    "Basic aWQtMTIzOnMzZ3ImZG8geA==", "Basic ***"},
        RedacaoCase{"NamedValueInsideALongerBase64Text", "dG9rZW49czNnciZkbyB4Jnk9MQ== fim",
                    "*** fim"},
        RedacaoCase{"AuthorizationHeader", "Headers:\nAuthorization: Bearer abc.def\nAccept: */*",
                    "Headers:\nAuthorization: ***\nAccept: */*"},
        RedacaoCase{"SandboxTokenHeader", "x-sandbox-token:abc", "x-sandbox-token: ***"},
        RedacaoCase{"BearerAnywhere", "enviado com bearer abc.def;", "enviado com bearer ***;"},
        RedacaoCase{"JsonMembers",
                    R"({"access_token" : "abc\"d", "expires_in":3600, "refresh_token":"r"})",
                    R"({"access_token" : "***", "expires_in":3600, "refresh_token":"***"})"},
        RedacaoCase{"FormMembers",
                    "grant_type=client_credentials&client_id=abc&client_secret=d%20e",
                    "grant_type=client_credentials&client_id=***&client_secret=***"},
        RedacaoCase{"PemBlock",
                    "-----BEGIN PRIVATE KEY-----\nMIGHAgEA\nAAAA\n-----END PRIVATE KEY-----\nfim",
                    "-----BEGIN PRIVATE KEY-----***-----END PRIVATE KEY-----\nfim"},
        RedacaoCase{"PemBlockWithoutEnd", "x -----BEGIN CERTIFICATE REQUEST-----\nMIIB",
                    "x -----BEGIN CERTIFICATE REQUEST-----***"},
        RedacaoCase{"NothingSecret", "  ResultCode: 201", "  ResultCode: 201"}),
    [](const auto& info) { return std::string(info.param.name); });

// A secret with the characters that two spellings share ("%" as itself or as "%25", "\\" as
// itself or escaped) and those that base64url writes otherwise.
TEST(SecretSpellings, AreTakenOutWithTheCharactersTwoSpellingsShare) {
    const std::vector<std::string> segredos = {"a%25b\\c/d", "chave?>?>x"};
    for (const char* texto : {"a%25b\\c/d", "a%2525b%5Cc%2Fd", R"(a%25b\\c\/d)", "YSUyNWJcYy9k",
                              "Y2hhdmU/Pj8+eA==", "Y2hhdmU_Pj8-eA==", "CHAVE%3F>%3f>X"})
        EXPECT_EQ(net::Redact(texto, segredos), "***") << texto;
    // Shorter than six bytes, a secret is no base64 text: "YWJj" is "abc".
    EXPECT_EQ(net::Redact("abc YWJj", {"abc"}), "*** YWJj");
}

TEST(ExchangeLog, HandlerFirstThenTheFileWithinItsLevel) {
    const support::TempDir pasta;
    const std::string arquivo = pasta.file("pix.log");
    net::ExchangeLog log([] { return std::vector<std::string>{"segredo"}; });
    std::vector<std::string> vistas;
    net::LogLineHandler handler = [&](const std::string& linha, bool& tratada) {
        vistas.push_back(linha);
        tratada = linha.starts_with("tratada");
    };
    const net::LogDestination destino{arquivo, 2, &handler};
    log.Write(destino, 2, "com segredo");
    log.Write(destino, 2, "tratada pelo evento");
    log.Write(destino, 3, "acima do nivel");

    EXPECT_EQ(vistas,
              (std::vector<std::string>{"com ***", "tratada pelo evento", "acima do nivel"}));
    std::ifstream in(arquivo);
    std::stringstream texto;
    texto << in.rdbuf();
    EXPECT_TRUE(std::regex_match(
        texto.str(), std::regex(R"(\d\d/\d\d/\d\d \d\d:\d\d:\d\d:\d\d\d - com \*\*\*\n)")))
        << texto.str();
}

}  // namespace
}  // namespace pix
