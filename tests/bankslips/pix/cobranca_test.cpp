// The charge routines at the fake bank, in the sandbox: immediate charges created, reused
// while active and read back with their payment, charges with a due date with their fine,
// interest and discounts and their revision, locations, the debtor rule, refused requests and
// failures, and a bank that is not served. Every request passes the fake bank's checks of the
// API's definition, or it is refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <regex>

#include "bankslips/pix/end_point_cobranca.h"
#include "bankslips/pix/guid.h"
#include "bankslips/pix/pix_exception.h"
#include "bankslips/pix/rotinas_cobranca_pix.h"
#include "pix_bank_test.h"

namespace pix_test {
namespace {

using nlohmann::json;
using pix::TPixStatusCobranca;

// The process's time zone while it lives (a POSIX rule, so no zone files are needed).
class FusoHorario {
  public:
    // Keeps the previous TZ before overwriting it. tzset is needed for the C library to take up
    // the new rule.
    explicit FusoHorario(const char* regra) {
        if (const char* anterior = std::getenv("TZ"))
            anterior_ = anterior;
        setenv("TZ", regra, 1);
        tzset();
    }
    // Puts the earlier zone back even when a test leaves early through a failed ASSERT. An empty
    // saved value is taken as "was not set", so the variable is removed.
    ~FusoHorario() {
        if (anterior_.empty())
            unsetenv("TZ");
        else
            setenv("TZ", anterior_.c_str(), 1);
        tzset();
    }

  private:
    std::string anterior_;
};

// Common ground for the charge tests: ready-made charges, and a configuration that each test may
// change freely, since the framework builds a new fixture for each one.
class Cobrancas : public PixBankTest {
  protected:
    // Comparing parsed JSON makes the order of members and the spacing irrelevant. A body that is
    // not JSON throws and fails the test.
    static json Corpo(const Request& requisicao) { return json::parse(requisicao.body); }

    // The routines report a refusal or an unserved bank by four empty strings, so all four are
    // checked; a leftover txid alone would look like a usable charge.
    static bool Vazio(const pix::TDadosQrCode& dados) {
        return dados.idLocation.empty() && dados.Location.empty() && dados.QrCode.empty() &&
               dados.IdTX.empty();
    }

    // The blanks around the name and the punctuation in the CPF are deliberate input: the request
    // must carry "Ana Souza" and "12345678909".
    static pix::TCobranca Imediata() {
        pix::TCobranca cobranca;
        cobranca.CompradorNome = " Ana Souza ";
        cobranca.CompradorDocumento = "123.456.789-09";
        cobranca.ValorOriginal = rtl::StrToCurr("10,5");
        cobranca.TempoExpiracao = 3600;
        cobranca.AlterarValor = true;
        return cobranca;
    }

    // Has every part a charge with a due date can send here: debtor, fine, interest and discount.
    // Tests that need a gap or another kind of discount start from this one and change a single
    // value.
    static pix::TCobranca ComVencimento() {
        pix::TCobranca cobranca;
        cobranca.CompradorNome = "Comércio Exemplo Ltda";
        cobranca.CompradorDocumento = "11.222.333/0001-81";
        cobranca.Vencimento = rtl::EncodeDate(2026, 3, 31);
        cobranca.DiasPagarAposVenc = 30;
        cobranca.ValorOriginal = 100;
        cobranca.MultaModaliade = 2;
        cobranca.MultaValorPerc = 2;
        cobranca.JurosModaliade = 2;
        cobranca.JurosValorPerc = rtl::StrToCurr("0,03");
        cobranca.DescontoModaliade = 1;
        cobranca.DescontoValorPerc = 5;
        return cobranca;
    }

    pix::TConfiguracaoPix configuracao_ = ConfiguracaoPix();
};

TEST_F(Cobrancas, AnImmediateChargeIsCreatedReusedWhileActiveAndReadBack) {
    pix::TCobranca cobranca = Imediata();
    // With no stored txid the routine makes one itself, 32 uppercase hexadecimal digits, and so
    // can use PUT on a path of its own.
    const pix::TDadosQrCode criada = pix::CriarCobrancaImediataPix(configuracao_, cobranca);
    EXPECT_TRUE(std::regex_match(criada.IdTX, std::regex("[0-9A-F]{32}"))) << criada.IdTX;
    EXPECT_EQ(criada.idLocation, "21");
    EXPECT_EQ(criada.Location, "pix.example.com/qr/v2/cob/21");
    EXPECT_EQ(criada.QrCode, Payload("pix.example.com/qr/v2/cob/21"));  // the bank sent none
    const Request put = RequisicoesA("/cob/" + criada.IdTX).at(0);
    EXPECT_EQ(put.method, "PUT");
    EXPECT_EQ(put.target, "/sandboxapi/pix_recebimentos_ext_v2/v2/cob/" + criada.IdTX);
    // The allowed change of value arrives as "modalidadeAlteracao":1 inside "valor", and the
    // amount 10,5 is written with a point and two decimals.
    EXPECT_EQ(Corpo(put), json::parse(R"({"calendario":{"expiracao":3600},
        "devedor":{"cpf":"12345678909","nome":"Ana Souza"},
        "valor":{"original":"10.50","modalidadeAlteracao":1},"chave":"12345678909"})"));

    // The same charge asked for again while it is active: read, not made anew.
    cobranca.QR_TXID = criada.IdTX;
    cobranca.QR_IDLOCATION = criada.idLocation;
    cobranca.QR_LOCATION = criada.Location;
    const pix::TDadosQrCode reusada = pix::CriarCobrancaImediataPix(configuracao_, cobranca);
    EXPECT_EQ(reusada.IdTX, criada.IdTX);
    EXPECT_EQ(reusada.idLocation, "21");
    EXPECT_EQ(reusada.Location, criada.Location);
    // The reused charge's payload carries its txid, unlike the one returned at creation, which was
    // built from the location alone.
    EXPECT_EQ(reusada.QrCode, Payload(criada.Location, criada.IdTX));
    const std::vector<Request> pedidos = RequisicoesA("/cob/" + criada.IdTX);
    // Stops the test here if the second request is absent, since the next lines index it.
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[1].method, "GET");
    EXPECT_EQ(pedidos[1].target.find('?'), std::string::npos);  // revision 0 names none

    pix::TDadosPagamento pagamento;
    pix::TCobCompleta lida;
    // An active charge has no payment yet: the call still succeeds, with a value of zero and an
    // empty endToEndId. The raw answer is handed over in both results.
    ASSERT_TRUE(pix::ConsultarCobrancaImediataPix(configuracao_, cobranca, pagamento, lida));
    EXPECT_EQ(pagamento.Status, TPixStatusCobranca::stcATIVA);
    EXPECT_EQ(pagamento.Valor, rtl::Currency(0));
    EXPECT_EQ(pagamento.endToEndId, "");
    EXPECT_EQ(pagamento.Retorno, lida.json);
    EXPECT_EQ(json::parse(lida.json)["txid"], criada.IdTX);
    EXPECT_EQ(lida.original, rtl::StrToCurr("10,5"));
    EXPECT_EQ(lida.loc.id, 21);
    // Each call made its own provider and took a token of its own.
    EXPECT_EQ(RequisicoesA("/api/jwt").size(), 3u);
}

// Follows one charge through its payment: created, changed on the bank's side, read back, then
// asked for again with the same stored values. The status the bank reports, and not the presence
// of a stored txid, decides whether it is reused.
TEST_F(Cobrancas, AConcludedChargeGivesItsFirstPaymentAndIsNotReused) {
    pix::TCobranca cobranca = Imediata();
    const pix::TDadosQrCode criada = pix::CriarCobrancaImediataPix(configuracao_, cobranca);
    ASSERT_TRUE(AlterarCobranca(criada.IdTX, [&](json& cob) {
        cob["status"] = "CONCLUIDA";
        // Two payments, so that the test can tell "the first one" from a sum: the result must be
        // 10.50 and not 11.50. The second has no txid and no fraction of a second, and still has
        // to be read.
        cob["pix"] = json::array({{{"endToEndId", "E00000000202603011305PAGAMENTO01"},
                                   {"txid", criada.IdTX},
                                   {"valor", "10.50"},
                                   {"horario", "2026-03-01T13:05:00.250Z"}},
                                  {{"endToEndId", "E00000000202603011410PAGAMENTO02"},
                                   {"valor", "1.00"},
                                   {"horario", "2026-03-01T14:10:00Z"}}});
    }));
    cobranca.QR_TXID = criada.IdTX;
    cobranca.QR_IDLOCATION = criada.idLocation;
    cobranca.QR_LOCATION = criada.Location;

    // POSIX offsets count the hours to add to local time to reach UTC, so 3 means UTC-3. The
    // bank's 13:05:00.250Z must therefore come out as 10:05:00.250 local time, whatever zone the
    // machine runs in.
    const FusoHorario saoPaulo("<-03>3");
    pix::TDadosPagamento pagamento;
    pix::TCobCompleta lida;
    ASSERT_TRUE(pix::ConsultarCobrancaImediataPix(configuracao_, cobranca, pagamento, lida));
    EXPECT_EQ(pagamento.Status, TPixStatusCobranca::stcCONCLUIDA);
    EXPECT_EQ(pagamento.Valor, rtl::StrToCurr("10,5"));
    EXPECT_EQ(pagamento.endToEndId, "E00000000202603011305PAGAMENTO01");
    EXPECT_EQ(pagamento.DataHora,
              rtl::EncodeDate(2026, 3, 1) + rtl::EncodeTime(10, 5, 0, 250));  // UTC-3
    // The payment data holds the first payment only; the complete charge keeps both.
    ASSERT_EQ(lida.pix.size(), 2u);
    EXPECT_EQ(lida.pix[1].valor, rtl::Currency(1));

    // The stored txid now names a concluded charge, so a new one is created: another txid, the
    // bank's next location id (22) and a PUT.
    const pix::TDadosQrCode nova = pix::CriarCobrancaImediataPix(configuracao_, cobranca);
    EXPECT_NE(nova.IdTX, criada.IdTX);
    EXPECT_EQ(nova.idLocation, "22");
    EXPECT_EQ(RequisicoesA("/cob/" + nova.IdTX).at(0).method, "PUT");
}

TEST_F(Cobrancas, TheEndpointCreatesWithPutOrPostAndReadsARevisionByItsParameter) {
    // Works on the endpoint itself, below the routines, where the caller chooses the txid and the
    // revision and can read the problem after a failure.
    pix::TACBrPixEndPointCobranca& cob = psp_->epCob();
    const std::string corpo =
        R"({"calendario":{},"valor":{"original":"1.00"},"chave":"12345678909"})";
    ASSERT_TRUE(cob.CriarCobranca("", corpo)) << cob.Problema.title;  // the bank names the txid
    EXPECT_EQ(RequisicoesA("/v2/cob").at(0).method, "POST");
    // The txid named by the bank is known only from the parsed answer, so it is copied before the
    // next call on the same endpoint.
    const std::string txid = cob.CobCompleta.txid;
    EXPECT_EQ(txid, "BANCO000000000000000000000000001");
    ASSERT_TRUE(cob.ConsultarCobranca(txid, 1));
    EXPECT_EQ(RequisicoesA("/cob/" + txid).at(0).target,
              "/sandboxapi/pix_recebimentos_ext_v2/v2/cob/" + txid + "?revisao=1");
    // Reading or revising needs a txid; an empty one returns false. The charge's path has still
    // seen only the GET above.
    EXPECT_FALSE(cob.ConsultarCobranca(""));
    EXPECT_FALSE(cob.RevisarCobranca("", "{}"));
    EXPECT_EQ(RequisicoesA("/cob/" + txid).size(), 1u);
}

TEST_F(Cobrancas, AChargeWithDueDateCarriesItsDebtorFineInterestAndDiscount) {
    // When the bank sends its own payload it is used in place of a built one, with the blanks and
    // the line end around it removed.
    DefinirCopiaECola("  00020101021226PAYLOADDOBANCO63041234 \n");
    const pix::TDadosQrCode criada =
        pix::CriarCobrancaVencimentoPix(configuracao_, ComVencimento());
    EXPECT_EQ(criada.QrCode, "00020101021226PAYLOADDOBANCO63041234");
    EXPECT_EQ(criada.idLocation, "21");
    EXPECT_EQ(criada.Location, "pix.example.com/qr/v2/cobv/21");
    const Request put = RequisicoesA("/cobv/" + criada.IdTX).at(0);
    EXPECT_EQ(put.method, "PUT");
    // The discount has no date of its own in the charge: the due date is sent as the date until
    // which it holds. Whole numbers also get two decimals, such as 100 as "100.00".
    EXPECT_EQ(Corpo(put), json::parse(R"({
        "calendario":{"dataDeVencimento":"2026-03-31","validadeAposVencimento":30},
        "devedor":{"cnpj":"11222333000181","nome":"Comércio Exemplo Ltda"},
        "valor":{"original":"100.00","multa":{"modalidade":2,"valorPerc":"2.00"},
                 "juros":{"modalidade":2,"valorPerc":"0.03"},
                 "desconto":{"modalidade":1,
                             "descontoDataFixa":[{"data":"2026-03-31","valorPerc":"5.00"}]}},
        "chave":"12345678909"})"));
}

struct DescontoCase {
    const char* name;
    int modalidade;
    const char* desconto;  // the value's "desconto", or null for none
};

class Descontos : public Cobrancas, public testing::WithParamInterface<DescontoCase> {};

// Only the kind of discount varies; its value stays 5 in each case. Kinds 1 and 2 put it in a
// dated list, 5 puts it directly under "desconto", and 0 leaves the member out although a value is
// set.
TEST_P(Descontos, GoUntilTheDueDateOrAsAValue) {
    pix::TCobranca cobranca = ComVencimento();
    cobranca.DescontoModaliade = GetParam().modalidade;
    const pix::TDadosQrCode criada = pix::CriarCobrancaVencimentoPix(configuracao_, cobranca);
    // An empty txid would mean the charge was refused, and there would be no request below to look
    // at.
    ASSERT_FALSE(criada.IdTX.empty());
    const json valor = Corpo(RequisicoesA("/cobv/" + criada.IdTX).at(0))["valor"];
    if (GetParam().desconto == nullptr)
        EXPECT_FALSE(valor.contains("desconto")) << valor;
    else
        EXPECT_EQ(valor["desconto"], json::parse(GetParam().desconto));
}

INSTANTIATE_TEST_SUITE_P(
    Modalidades, Descontos,
    testing::Values(
        DescontoCase{
            "FixedValueUntilTheDueDate", 1,
            R"({"modalidade":1,"descontoDataFixa":[{"data":"2026-03-31","valorPerc":"5.00"}]})"},
        DescontoCase{
            "PercentageUntilTheDueDate", 2,
            R"({"modalidade":2,"descontoDataFixa":[{"data":"2026-03-31","valorPerc":"5.00"}]})"},
        DescontoCase{"PercentagePerDayPaidEarly", 5, R"({"modalidade":5,"valorPerc":"5.00"})"},
        DescontoCase{"None", 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Removal is a revision that changes only the status, so the charge stays readable afterwards. The
// test reads it back through a separate provider to see the bank's state and not the routine's
// answer.
TEST_F(Cobrancas, RevisingAChargeWithDueDateRemovesItAndAnUnknownOneIsRefused) {
    const pix::TDadosQrCode criada =
        pix::CriarCobrancaVencimentoPix(configuracao_, ComVencimento());
    pix::TCobranca cobranca;
    cobranca.QR_TXID = criada.IdTX;
    EXPECT_TRUE(pix::CancelarCobrancaVencimentoPix(configuracao_, cobranca));
    // Index 0 on this path is the PUT that created the charge; index 1 is the revision.
    const Request patch = RequisicoesA("/cobv/" + criada.IdTX).at(1);
    EXPECT_EQ(patch.method, "PATCH");
    EXPECT_EQ(Corpo(patch), json::parse(R"({"status":"REMOVIDA_PELO_USUARIO_RECEBEDOR"})"));
    ASSERT_TRUE(psp_->epCobV().ConsultarCobranca(criada.IdTX));
    EXPECT_EQ(psp_->epCobV().CobCompleta.status,
              TPixStatusCobranca::stcREMOVIDA_PELO_USUARIO_RECEBEDOR);
    // The bank starts at revision 0 and counts one up for the PATCH.
    EXPECT_EQ(psp_->epCobV().CobCompleta.revisao, 1);

    cobranca.QR_TXID = "DESCONHECIDA000000000000000000";
    EXPECT_FALSE(pix::CancelarCobrancaVencimentoPix(configuracao_, cobranca));
    // With an empty txid there is nothing to remove: the routine answers true without a request.
    // The count taken beforehand proves that none was sent.
    const std::size_t pedidos = servidor_.Requests().size();
    cobranca.QR_TXID.clear();
    EXPECT_TRUE(pix::CancelarCobrancaVencimentoPix(configuracao_, cobranca));
    EXPECT_EQ(servidor_.Requests().size(), pedidos);
}

// The same refusal seen at two levels. The routine reduces it to empty values, while the endpoint
// keeps the status, type and violations, which is where a caller must look for the reason.
TEST_F(Cobrancas, ARefusedChargeGivesEmptyValuesAndTheEndpointKeepsTheBanksProblem) {
    pix::TCobranca semDevedor = ComVencimento();
    semDevedor.CompradorNome.clear();  // a charge with a due date needs its debtor
    EXPECT_TRUE(Vazio(pix::CriarCobrancaVencimentoPix(configuracao_, semDevedor)));

    pix::TACBrPixEndPointCobranca& cobv = psp_->epCobV();
    EXPECT_FALSE(cobv.CriarCobranca(
        pix::NovoTxId(),
        R"({"calendario":{"dataDeVencimento":"2026-03-31"},"valor":{"original":"1.00"},"chave":"x"})"));
    EXPECT_EQ(cobv.Problema.status, 400);
    EXPECT_EQ(cobv.Problema.type, "https://pix.bcb.gov.br/api/v2/error/RequisicaoInvalida");
    ASSERT_EQ(cobv.Problema.violacoes.size(), 1u);
    EXPECT_EQ(cobv.Problema.violacoes[0].propriedade, "cobv.devedor");
    EXPECT_EQ(cobv.Problema.violacoes[0].razao, "obrigatório");
    // A failed creation leaves no charge data in the endpoint, so an earlier answer cannot be
    // mistaken for this one.
    EXPECT_EQ(cobv.CobCompleta.txid, "");
}

struct DevedorCase {
    const char* name;
    const char* nome;
    const char* documento;
    const char* devedor;  // the request's debtor, or null for none
};

class Devedores : public Cobrancas, public testing::WithParamInterface<DevedorCase> {};

// The name decides whether a debtor is sent at all: an empty or blank one sends none, even with a
// valid document. With a name, the document is reduced to digits, and eleven of them go as "cpf",
// fourteen as "cnpj".
TEST_P(Devedores, AreSentByTheirDocumentsDigits) {
    pix::TCobranca cobranca = Imediata();
    cobranca.CompradorNome = GetParam().nome;
    cobranca.CompradorDocumento = GetParam().documento;
    const pix::TDadosQrCode criada = pix::CriarCobrancaImediataPix(configuracao_, cobranca);
    ASSERT_FALSE(criada.IdTX.empty());
    const json corpo = Corpo(RequisicoesA("/cob/" + criada.IdTX).at(0));
    if (GetParam().devedor == nullptr)
        EXPECT_FALSE(corpo.contains("devedor")) << corpo;
    else
        EXPECT_EQ(corpo["devedor"], json::parse(GetParam().devedor));
}

INSTANTIATE_TEST_SUITE_P(
    Documentos, Devedores,
    testing::Values(DevedorCase{"NoNameSendsNone", "", "123.456.789-09", nullptr},
                    DevedorCase{"ABlankNameSendsNone", "   ", "", nullptr},
                    DevedorCase{"CpfWithDotsAndDash", "Ana", "123.456.789-09",
                                R"({"cpf":"12345678909","nome":"Ana"})"},
                    DevedorCase{"CnpjOfFourteenDigits", "Loja", "11222333000181",
                                R"({"cnpj":"11222333000181","nome":"Loja"})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Cobrancas, ADebtorWithoutDocumentOrAReceiverWithoutCityFailsBeforeAnythingIsSent) {
    using Rotina = pix::TDadosQrCode (*)(const pix::TConfiguracaoPix&, const pix::TCobranca&);
    // Runs a routine and returns the message it raised, or "no error", so that a missing exception
    // shows up as a plain text difference. A function pointer type lets one loop cover several
    // routines of the same signature.
    const auto falha = [&](Rotina rotina, const pix::TCobranca& cobranca) -> std::string {
        try {
            rotina(configuracao_, cobranca);
        } catch (const pix::EPixError& erro) {
            return erro.Message();
        }
        return "no error";
    };
    pix::TCobranca semDocumento = Imediata();
    // A text without a single digit counts as no document.
    semDocumento.CompradorDocumento = "não informado";
    for (const Rotina criar : {pix::CriarCobrancaImediataPix, pix::CriarCobrancaVencimentoPix})
        EXPECT_EQ(falha(criar, semDocumento),
                  "Caso o Nome do Devedor seja Informado, é necessário informar CPF ou CNPJ");
    // A charge made and then left without its payload would be one the caller cannot name.
    configuracao_.RecebedorCidade = "";
    // The receiver is checked first in all three routines that would otherwise leave something
    // behind at the bank. The charge passed is complete, so the city is the only cause left.
    for (const Rotina criar :
         {pix::CriarCobrancaImediataPix, pix::CriarCobrancaVencimentoPix, pix::CriarLocationPix})
        EXPECT_EQ(falha(criar, ComVencimento()), "Cidade do Recebedor não informada");
    EXPECT_TRUE(servidor_.Requests().empty());  // not even the token
}

TEST_F(Cobrancas, LocationsAreCreatedAndReadAndAStoredOnesPayloadNeedsNoExchange) {
    // An empty charge is enough here: a location is made from the configuration alone.
    const pix::TDadosQrCode criada = pix::CriarLocationPix(configuracao_, {});
    EXPECT_EQ(criada.idLocation, "7");
    EXPECT_EQ(criada.Location, "pix.example.com/qr/v2/9d36b84f");
    EXPECT_EQ(criada.QrCode, Payload("pix.example.com/qr/v2/9d36b84f"));
    EXPECT_EQ(criada.IdTX, "");  // the bank gave the new location no txid
    // Compared as text and not as JSON, so the spaces around the colon count.
    EXPECT_EQ(RequisicoesA("/loc").at(0).body, R"({"tipoCob" : "cob"})");

    pix::TCobranca cobranca;
    cobranca.QR_IDLOCATION = "7";
    const pix::TDadosQrCode lida = pix::ConsultarLocationPix(configuracao_, cobranca);
    EXPECT_EQ(lida.idLocation, "7");
    EXPECT_EQ(lida.IdTX, "TXIDDALOCATION0000000000007");
    // Although the location read has a txid, the payload is built without it; compare the stored
    // one further down, which takes it in.
    EXPECT_EQ(lida.QrCode, Payload(lida.Location));

    // From here on the count of requests must not move: the remaining calls build their payload
    // from the stored location. With a txid it goes into the payload, without one it is left out,
    // and without a location the result is empty.
    const std::size_t pedidos = servidor_.Requests().size();
    cobranca.QR_LOCATION = lida.Location;
    cobranca.QR_TXID = lida.IdTX;
    const pix::TDadosQrCode guardada = pix::GerarQrCodeEstaticoLocationPix(configuracao_, cobranca);
    EXPECT_EQ(guardada.QrCode, Payload(lida.Location, lida.IdTX));
    EXPECT_EQ(guardada.IdTX, lida.IdTX);
    EXPECT_EQ(guardada.idLocation, "7");
    cobranca.QR_TXID.clear();
    EXPECT_EQ(pix::GerarQrCodeEstaticoLocationPix(configuracao_, cobranca).QrCode,
              Payload(lida.Location));
    cobranca.QR_LOCATION.clear();
    EXPECT_TRUE(Vazio(pix::GerarQrCodeEstaticoLocationPix(configuracao_, cobranca)));
    EXPECT_EQ(servidor_.Requests().size(), pedidos);
}

TEST_F(Cobrancas, ABankOtherThan341IsNotServedAndNothingIsSent) {
    // Any code but 341 makes the routines give their empty or false result without contacting the
    // bank.
    configuracao_.CodigoBanco = 237;
    pix::TCobranca cobranca = Imediata();
    // Stored values are set so that reading and cancelling would have something to ask for; the
    // empty results then come from the bank code and not from missing data.
    cobranca.QR_TXID = "TXIDGUARDADO00000000000000000";
    cobranca.QR_IDLOCATION = "7";
    EXPECT_TRUE(Vazio(pix::CriarCobrancaVencimentoPix(configuracao_, cobranca)));
    EXPECT_TRUE(Vazio(pix::CriarCobrancaImediataPix(configuracao_, cobranca)));
    EXPECT_TRUE(Vazio(pix::CriarLocationPix(configuracao_, cobranca)));
    EXPECT_TRUE(Vazio(pix::ConsultarLocationPix(configuracao_, cobranca)));
    EXPECT_FALSE(pix::CancelarCobrancaVencimentoPix(configuracao_, cobranca));
    pix::TDadosPagamento pagamento;
    pix::TCobCompleta lida;
    EXPECT_FALSE(pix::ConsultarCobrancaImediataPix(configuracao_, cobranca, pagamento, lida));
    // An empty txid is answered with true even for this bank, while a filled one gave false above:
    // whether there is anything to cancel counts before the bank does.
    cobranca.QR_TXID.clear();
    EXPECT_TRUE(pix::CancelarCobrancaVencimentoPix(configuracao_, cobranca));
    EXPECT_TRUE(servidor_.Requests().empty());
}

// Separates two kinds of failure. A location request that gets no answer in time ends in empty
// values, but a token that cannot be obtained raises, so callers of these routines must handle
// both.
TEST_F(Cobrancas, TokenFailuresRaiseAndTransportFailuresGiveEmptyValues) {
    // A short limit keeps the stalled answer from holding up the test.
    configuracao_.TimeOut = 300;
    Responder("/loc", [](const Request&) {
        Reply parado;
        parado.stall = true;
        return parado;
    });
    EXPECT_TRUE(Vazio(pix::CriarLocationPix(configuracao_, {})));

    Responder("/api/jwt", [](const Request&) { return Reply{401, "Unauthorized", {}, ""}; });
    try {
        pix::CriarCobrancaImediataPix(configuracao_, Imediata());
        FAIL() << "no error";
    } catch (const pix::EPixError& erro) {
        // Only the beginning is compared, because the rest of the URL depends on where the test
        // server listens.
        EXPECT_TRUE(erro.Message().starts_with("Erro HTTP: 401, Metodo: POST, URL: https://"))
            << erro.Message();
    }
}

TEST_F(Cobrancas, TheConfigurationTakesTheReceiverAndLinksAProviderForBank341Only) {
    pix::TPixCDLoc cliente;
    pix::TPixCDPSPItau psp;
    // Values chosen to show the conversions: 2 selects the pre-production environment, a time-out
    // of 0 becomes 90000, and the certificate path loses its surrounding blanks.
    configuracao_.Ambiente = 2;
    configuracao_.TimeOut = 0;
    configuracao_.ArqCertificado = " certificado.pem ";
    EXPECT_TRUE(pix::ConfigurarPixCDItau(configuracao_, cliente, psp));
    // The client holds the address of the caller's provider, so the provider must exist for as
    // long as the client uses it.
    EXPECT_EQ(cliente.PSP(), &psp);
    EXPECT_EQ(cliente.Recebedor.Nome(), "Loja Exemplo");
    EXPECT_EQ(cliente.Recebedor.Cidade(), "Sao Paulo");
    EXPECT_EQ(cliente.Recebedor.UF(), "SP");
    EXPECT_EQ(cliente.Recebedor.CEP(), "01310100");
    EXPECT_EQ(cliente.Ambiente, pix::TPixAmbiente::ambPreProducao);
    EXPECT_EQ(cliente.TimeOut, 90000);
    EXPECT_EQ(psp.ChavePIX(), "12345678909");
    EXPECT_EQ(psp.ClientSecret(), kClientSecret);
    EXPECT_EQ(psp.ArquivoCertificado(), "certificado.pem");

    // Configuring the same client for another bank also removes the earlier link, so no old
    // provider stays in use.
    configuracao_.CodigoBanco = 237;
    EXPECT_FALSE(pix::ConfigurarPixCDItau(configuracao_, cliente, psp));
    EXPECT_EQ(cliente.PSP(), nullptr);
    // An unknown environment raises, and does so even while the bank code is one that is not
    // served.
    configuracao_.Ambiente = 3;
    EXPECT_THROW(pix::ConfigurarPixCDItau(configuracao_, cliente, psp), pix::EPixError);
}

}  // namespace
}  // namespace pix_test
