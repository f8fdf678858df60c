// Creating and reading payload locations at the fake bank, in the sandbox: the requests'
// shape, the payload of a created location, the authentication's states and the problems of
// refused requests.
#include <gtest/gtest.h>

#include <regex>

#include "bankslips/pix/end_point_loc.h"
#include "bankslips/pix/pix_exception.h"
#include "pix_bank_test.h"
#include "rtl/ascii.h"

namespace pix_test {
namespace {

// Adds nothing to PixBankTest but a suite name. GoogleTest builds a new object for each test, so
// routes and numbered tokens start afresh and a test may count on token-secreto-1 being the first.
class Location : public PixBankTest {};

// The position of a header among those of the request, or -1.
int Posicao(const Request& requisicao, const std::string& nome) {
    // Names are compared without regard to case and the first match wins, so a repeated header
    // counts at its earliest place.
    for (std::size_t i = 0; i < requisicao.headers.size(); ++i) {
        if (rtl::ascii::EqualIgnoringCase(requisicao.headers[i].name, nome))
            return static_cast<int>(i);
    }
    // An absent header sorts before a present one: a missing right-hand header fails the order
    // check below, while a missing Authorization would pass it and is caught by the equality check
    // ahead of it.
    return -1;
}

TEST_F(Location, CreatesAndReadsBackALocationInTheSandbox) {
    pix::TACBrPixEndPointLoc& loc = psp_->epLoc();
    // Asserted rather than expected, since what follows reads the location this call fills; on
    // failure the problem's title is printed.
    ASSERT_TRUE(loc.CriarLocation("TXCRIACAO1")) << loc.Problema.title;
    EXPECT_EQ(loc.LocCompleta.id, 7);
    EXPECT_EQ(loc.LocCompleta.location, "pix.example.com/qr/v2/9d36b84f");
    EXPECT_EQ(loc.LocCompleta.tipoCob, pix::TPixTipoCobranca::tcoCob);
    EXPECT_EQ(loc.LocCompleta.criacao, "2026-03-01T10:00:00Z");
    // The payload must be the one the client itself builds for the location the bank answered, so
    // the two ways of getting it cannot drift apart.
    EXPECT_EQ(loc.CopiaECola, cliente_.GerarQRCodeDinamico("pix.example.com/qr/v2/9d36b84f"));

    // Paths are matched by their ending, so "/loc" finds the creation but not a later "/loc/7".
    const std::vector<Request> criadas = RequisicoesA("/loc");
    ASSERT_EQ(criadas.size(), 1u);
    const Request& post = criadas[0];
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.target, "/sandboxapi/pix_recebimentos_ext_v2/v2/loc");
    // The body is compared as text, not as parsed JSON, so the blanks around the colon count. The
    // cobv body in the next test has none.
    EXPECT_EQ(post.body, R"({"tipoCob" : "cob"})");
    EXPECT_EQ(post.Header("Content-Type"), "application/json");
    EXPECT_EQ(post.Header("Authorization"), "Bearer token-secreto-1");
    for (const char* outro : {"x-correlationID", "Content-Type", "Accept-Encoding"})
        EXPECT_LT(Posicao(post, "Authorization"), Posicao(post, outro)) << outro;
    // In the sandbox the access token travels twice, as the bearer and again in this header.
    EXPECT_EQ(post.Header("x-sandbox-token"), "token-secreto-1");
    // With no xCorrelationID set, one is generated: a random (version 4) GUID in upper case and
    // braces, whose third group starts with 4 and whose fourth starts with 8, 9, A or B.
    EXPECT_TRUE(std::regex_match(
        post.Header("x-correlationID"),
        std::regex(R"(\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\})")))
        << post.Header("x-correlationID");
    EXPECT_EQ(post.Header("Accept-Encoding"), "gzip, deflate");
    // The fixture sets up no client certificate, so the server sees no common name.
    EXPECT_EQ(post.clientCertificateCN, "");

    ASSERT_TRUE(loc.ConsultarLocation("7"));
    EXPECT_EQ(loc.LocCompleta.txid, "TXIDDALOCATION0000000000007");
    EXPECT_EQ(RequisicoesA("/loc/7").at(0).method, "GET");
    // Creating and reading took one token between them: the second call reuses what the first
    // obtained.
    EXPECT_EQ(RequisicoesA("/api/jwt").size(), 1u);
}

TEST_F(Location, SendsTheRequestedKindAndTheCallersCorrelationAndStatusCode) {
    // Set before the call, because the body is built from LocSolicitada: tcoCobV becomes "cobv".
    psp_->epLoc().LocSolicitada.tipoCob = pix::TPixTipoCobranca::tcoCobV;
    // The caller's value replaces the generated GUID, and the blanks around it are trimmed before
    // it is sent.
    psp_->xCorrelationID = "  correlacao-42 ";
    psp_->SandboxStatusCode = "201";
    // An empty txid does not stop the creation.
    ASSERT_TRUE(psp_->epLoc().CriarLocation(""));
    const Request post = RequisicoesA("/loc").at(0);
    EXPECT_EQ(post.body, R"({"tipoCob":"cobv"})");
    EXPECT_EQ(post.Header("x-correlationID"), "correlacao-42");
    EXPECT_EQ(post.target, "/sandboxapi/pix_recebimentos_ext_v2/v2/loc?status_code=201");
}

TEST_F(Location, WithoutTheReceiversCityStillCreatesItWithoutPayload) {
    // The city is needed for the payload but not for the bank's request, so the call still answers
    // true and CopiaECola alone stays empty.
    cliente_.Recebedor.SetCidade("");
    ASSERT_TRUE(psp_->epLoc().CriarLocation("TX"));
    EXPECT_EQ(psp_->epLoc().LocCompleta.id, 7);
    EXPECT_EQ(psp_->epLoc().CopiaECola, "");
}

TEST_F(Location, QueryOfAnEmptyIdAsksNothingAndAPathParameterIsEncoded) {
    EXPECT_FALSE(psp_->epLoc().ConsultarLocation(""));
    // Not even a token was asked for: the empty id is turned away before authentication.
    EXPECT_TRUE(servidor_.Requests().empty());
    EXPECT_FALSE(psp_->epLoc().ConsultarLocation("a b/"));
    // The blank arrives as %20 and the trailing slash is gone, so "a b/" ends the path as "a%20b".
    EXPECT_EQ(RequisicoesA("/loc/a%20b").size(), 1u);
    // The bank refuses an id that is no number, as the API's definition has it.
    const pix::TPixProblema& problema = psp_->epLoc().Problema;
    EXPECT_EQ(problema.status, 400);
    ASSERT_EQ(problema.violacoes.size(), 1u);
    EXPECT_EQ(problema.violacoes[0].propriedade, "id");
}

TEST_F(Location, Unauthorized401EndsTheAuthenticationAndTheNextCallTakesANewToken) {
    int chamadas = 0;
    // The route stands in for the bank's own answer to "/loc": the first request gets 401, later
    // ones the usual created location. The token request is not touched by it.
    Responder("/loc", [&](const Request&) {
        return ++chamadas == 1 ? Reply{401, "Unauthorized", {}, ""}
                               : Reply{201, "Created", {}, kLocationJson};
    });
    // The call does not retry by itself. It answers false and drops the token, leaving it to the
    // next call to authenticate.
    EXPECT_FALSE(psp_->epLoc().CriarLocation("TX"));
    EXPECT_FALSE(psp_->Autenticado());
    EXPECT_EQ(psp_->epLoc().Problema.status, 401);
    // With an empty body the problem takes its status and title from the HTTP status line.
    EXPECT_EQ(psp_->epLoc().Problema.title, "Unauthorized");

    EXPECT_TRUE(psp_->epLoc().CriarLocation("TX"));
    // The bank numbers its tokens, so the second authentication shows as token-secreto-2 in the
    // repeated request.
    EXPECT_EQ(RequisicoesA("/api/jwt").size(), 2u);
    EXPECT_EQ(RequisicoesA("/loc").at(1).Header("Authorization"), "Bearer token-secreto-2");
}

// One refused answer and the problem expected from it. The cases fill esperado by position, so a
// change in the member order of TPixProblema must be followed there.
struct ProblemaCase {
    const char* name;
    int status;
    const char* reason;
    const char* body;
    pix::TPixProblema esperado;
};

class Problemas : public PixBankTest, public testing::WithParamInterface<ProblemaCase> {};

TEST_P(Problemas, FillTheProblemAndAnswerFalse) {
    const ProblemaCase& c = GetParam();
    // Replaces the answer to "/loc" alone; the token request still succeeds, so the refusal comes
    // from the endpoint itself.
    Responder("/loc", [&](const Request&) { return Reply{c.status, c.reason, {}, c.body}; });
    EXPECT_FALSE(psp_->epLoc().CriarLocation("TX"));
    const pix::TPixProblema& p = psp_->epLoc().Problema;
    EXPECT_EQ(p.type, c.esperado.type);
    EXPECT_EQ(p.title, c.esperado.title);
    EXPECT_EQ(p.status, c.esperado.status);
    EXPECT_EQ(p.detail, c.esperado.detail);
    // Asserted because the loop indexes both lists with the same i.
    ASSERT_EQ(p.violacoes.size(), c.esperado.violacoes.size());
    for (std::size_t i = 0; i < p.violacoes.size(); ++i) {
        EXPECT_EQ(p.violacoes[i].razao, c.esperado.violacoes[i].razao);
        EXPECT_EQ(p.violacoes[i].propriedade, c.esperado.violacoes[i].propriedade);
    }
    // Unlike a 401, these refusals leave the token in use.
    EXPECT_TRUE(psp_->Autenticado());
}

// A body that is a problem object is taken over field by field. Otherwise title and status come
// from the status line and the raw body becomes the detail: "[1,2]" is valid JSON but no object,
// so it gives title "Unprocessable", status 422 and detail "[1,2]". The last argument names each
// test after its case, so names must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Answers, Problemas,
    testing::Values(
        ProblemaCase{
            "ProblemDetails",
            400,
            "Bad Request",
            R"({"type":"https://pix.bcb.gov.br/api/v2/error/PayloadLocationOperacaoInvalida",)"
            R"("title":"PayloadLocation inválido.","status":400,"detail":"tipoCob",)"
            R"("violacoes":[{"razao":"tipoCob desconhecido","propriedade":"loc.tipoCob"}]})",
            {"https://pix.bcb.gov.br/api/v2/error/PayloadLocationOperacaoInvalida",
             "PayloadLocation inválido.",
             400,
             "tipoCob",
             "",
             {{"tipoCob desconhecido", "loc.tipoCob", ""}}}},
        ProblemaCase{"PlainTextBody",
                     503,
                     "Service Unavailable",
                     "manutencao",
                     {"", "Service Unavailable", 503, "manutencao", "", {}}},
        ProblemaCase{"EmptyBody",
                     500,
                     "Internal Server Error",
                     "",
                     {"", "Internal Server Error", 500, "", "", {}}},
        ProblemaCase{"JsonThatIsNoProblem",
                     422,
                     "Unprocessable",
                     "[1,2]",
                     {"", "Unprocessable", 422, "[1,2]", "", {}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Location, EventsSeeAndMayChangeTheExchange) {
    std::vector<std::string> vistos;
    // The url is passed by reference, and what the handler appends reaches the server, as the
    // target below shows.
    psp_->QuandoAcessarEndPoint = [&](const std::string& endPoint, std::string& url, std::string&) {
        vistos.push_back(endPoint);
        url += "?origem=evento";
    };
    // Records the first header's name, or "-" when there is none, which tells the token request
    // from the endpoint call.
    psp_->QuandoTransmitirHttp = [&](std::string&, std::string& metodo,
                                     const std::vector<net::HttpHeader>& headers, std::string&) {
        vistos.push_back(metodo + " " + (headers.empty() ? "-" : headers.front().name));
    };
    psp_->QuandoReceberRespostaEndPoint = [&](const std::string&, const std::string&,
                                              const std::string&, int& status, std::string&) {
        status = 500;  // the caller's own judgement of the answer
    };
    // The bank answered 201, yet the call fails: the status left by the handler decides the result
    // and is what Problema reports.
    EXPECT_FALSE(psp_->epLoc().CriarLocation("TX"));
    EXPECT_EQ(psp_->epLoc().Problema.status, 500);
    EXPECT_EQ(RequisicoesA("/loc").at(0).target,
              "/sandboxapi/pix_recebimentos_ext_v2/v2/loc?origem=evento");
    // The token request is no endpoint call: only the HTTP event sees it.
    EXPECT_EQ(vistos, (std::vector<std::string>{"POST -", "/loc", "POST Authorization"}));
}

TEST_F(Location, ATokenHandedOverBeforeAuthenticationSkipsTheTokenRequest) {
    std::vector<std::string> linhas;
    cliente_.NivelLog = 2;
    cliente_.QuandoGravarLog = [&](const std::string& linha, bool&) { linhas.push_back(linha); };
    // Runs before a token is requested. A token with a validity later than Agora() is taken as it
    // stands, and the bank is not asked for one.
    psp_->OnAntesAutenticar = [&](std::string& token, rtl::TDateTime& validade) {
        token = "token-manual";
        validade = psp_->Agora() + 1;
    };
    ASSERT_TRUE(psp_->epLoc().CriarLocation("TX"));
    EXPECT_TRUE(RequisicoesA("/api/jwt").empty());
    EXPECT_EQ(RequisicoesA("/loc").at(0).Header("Authorization"), "Bearer token-manual");
    EXPECT_NE(std::find(linhas.begin(), linhas.end(), "Efetuada autenticação manual"),
              linhas.end());
}

TEST_F(Location, TheBanksTokenIsHandedToTheCallerAfterAuthentication) {
    std::string recebido;
    // Receives the token exactly as the bank issued it, without the "Bearer" prefix.
    psp_->OnDepoisAutenticar = [&](const std::string& token, rtl::TDateTime) { recebido = token; };
    ASSERT_TRUE(psp_->epLoc().CriarLocation("TX"));
    EXPECT_EQ(recebido, "token-secreto-1");
}

TEST_F(Location, ANewClientIdEndsTheAuthenticationTheSameOneDoesNot) {
    ASSERT_TRUE(psp_->epLoc().CriarLocation("TX"));
    // Setting the values already held changes nothing, so the token survives; a different secret
    // drops it at once, without waiting for a request.
    psp_->SetClientID(kClientId);
    psp_->SetClientSecret(kClientSecret);
    EXPECT_TRUE(psp_->Autenticado());
    psp_->SetClientSecret("outro-segredo");
    EXPECT_FALSE(psp_->Autenticado());
    EXPECT_EQ(psp_->ClientSecret(), "outro-segredo");
}

TEST_F(Location, TheBaseProviderKnowsNoBankAndNeedsAClient) {
    // Not linked to any client, so both calls must throw; FAIL() ends the test if one returns
    // instead.
    pix::TPixCDPSP base;
    try {
        base.ObterURLAmbiente(pix::TPixAmbiente::ambTeste);
        FAIL() << "no error";
    } catch (const pix::EPixError& erro) {
        EXPECT_EQ(erro.Message(), "Método ObterURLAmbiente não implementado na Classe TPixCDPSP");
    }
    try {
        base.epLoc().CriarLocation("TX");
        FAIL() << "no error";
    } catch (const pix::EPixError& erro) {
        EXPECT_EQ(erro.Message(), "Componente ACBrPSP não atribuido");
    }
}

TEST_F(Location, LinkingIsTwoWayAndEitherSideForgetsTheOther) {
    EXPECT_EQ(psp_->ACBrPixCD(), &cliente_);
    {
        // The inner block makes outro die while psp_ still points to it, which checks that a
        // client's destructor clears the provider's side.
        pix::TPixCDLoc outro;
        // Moving to another client also unlinks the former one, so cliente_ no longer points to
        // psp_.
        psp_->SetACBrPixCD(&outro);
        EXPECT_EQ(outro.PSP(), psp_.get());
        EXPECT_EQ(cliente_.PSP(), nullptr);
    }
    EXPECT_EQ(psp_->ACBrPixCD(), nullptr);
    // Linked again from the client's side, since the link was lost with outro, and then broken by
    // destroying the provider.
    cliente_.SetPSP(psp_.get());
    psp_.reset();
    EXPECT_EQ(cliente_.PSP(), nullptr);
}

}  // namespace
}  // namespace pix_test
