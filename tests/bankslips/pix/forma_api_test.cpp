// The fake bank's checks of the API's definition catch what a bank would refuse or drop: each
// row sends one fault straight through a charge endpoint and finds it named in the problem.
#include <gtest/gtest.h>

#include "bankslips/pix/end_point_cobranca.h"
#include "bankslips/pix/guid.h"
#include "pix_bank_test.h"

namespace pix_test {
namespace {

// One request with one fault. The rest of corpo must be right, since the test accepts a single
// violation.
struct FormaCase {
    const char* name;
    // Picks the endpoint and so the shape corpo needs: a cobv also requires devedor and
    // dataDeVencimento.
    bool cobv;
    const char* txid;  // null: a new one
    const char* corpo;
    const char* propriedade;  // the violation found
};

class FormaDaApi : public PixBankTest, public testing::WithParamInterface<FormaCase> {};

TEST_P(FormaDaApi, RefusesTheFaultAndNamesIt) {
    const FormaCase& c = GetParam();
    pix::TACBrPixEndPointCobranca& endPoint = c.cobv ? psp_->epCobV() : psp_->epCob();
    // Rows whose fault is in the body get a fresh txid, so that the path adds no violation of its
    // own.
    EXPECT_FALSE(endPoint.CriarCobranca(c.txid != nullptr ? c.txid : pix::NovoTxId(), c.corpo));
    EXPECT_EQ(endPoint.Problema.status, 400);
    // ASSERT stops the test here, because violacoes[0] below would read past an empty list.
    ASSERT_EQ(endPoint.Problema.violacoes.size(), 1u) << endPoint.Problema.title;
    EXPECT_EQ(endPoint.Problema.violacoes[0].propriedade, c.propriedade)
        << endPoint.Problema.violacoes[0].razao;
}

// Has no fault of its own, which leaves the txid to fail. An empty calendario is enough because
// expiracao is optional.
constexpr const char* kCob =
    R"({"calendario":{},"valor":{"original":"1.00"},"chave":"12345678909"})";

// Each row breaks one rule. The dashed txid has 34 characters, within 26 to 35, so only the dash
// is wrong, while CURTO123 has allowed characters but just 8 of them. The debtor with two
// documents has both well formed, and the discount's dates and value are well formed too, which
// leaves the either-or rule to fail, named at the parent object. A new row needs the same care: a
// second fault would make the size 2.
INSTANTIATE_TEST_SUITE_P(
    Faltas, FormaDaApi,
    testing::Values(
        FormaCase{"TxidTooShort", false, "CURTO123", kCob, "txid"},
        FormaCase{"TxidWithADash", false, "0F8FAD5B-D9CB-469F-A165-7086772895", kCob, "txid"},
        FormaCase{"AmountWithOneDecimal", false, nullptr,
                  R"({"calendario":{},"valor":{"original":"1.0"},"chave":"k"})",
                  "cob.valor.original"},
        FormaCase{"AmountWithComma", false, nullptr,
                  R"({"calendario":{},"valor":{"original":"1,00"},"chave":"k"})",
                  "cob.valor.original"},
        FormaCase{"MissingCalendar", false, nullptr, R"({"valor":{"original":"1.00"},"chave":"k"})",
                  "cob.calendario"},
        FormaCase{"AMemberTheDefinitionLacks", false, nullptr,
                  R"({"calendario":{"expira":60},"valor":{"original":"1.00"},"chave":"k"})",
                  "cob.calendario.expira"},
        FormaCase{"DebtorWithCpfAndCnpj", false, nullptr,
                  R"({"calendario":{},"devedor":{"cpf":"12345678909","cnpj":"11222333000181",)"
                  R"("nome":"A"},"valor":{"original":"1.00"},"chave":"k"})",
                  "cob.devedor"},
        FormaCase{"CpfOfTenDigits", false, nullptr,
                  R"({"calendario":{},"devedor":{"cpf":"1234567890","nome":"A"},)"
                  R"("valor":{"original":"1.00"},"chave":"k"})",
                  "cob.devedor.cpf"},
        FormaCase{"FineModalityOutOfRange", true, nullptr,
                  R"({"calendario":{"dataDeVencimento":"2026-03-31"},)"
                  R"("devedor":{"cpf":"12345678909","nome":"A"},"valor":{"original":"1.00",)"
                  R"("multa":{"modalidade":3,"valorPerc":"2.00"}},"chave":"k"})",
                  "cobv.valor.multa.modalidade"},
        FormaCase{"DueDateNotADate", true, nullptr,
                  R"({"calendario":{"dataDeVencimento":"31/03/2026"},)"
                  R"("devedor":{"cpf":"12345678909","nome":"A"},"valor":{"original":"1.00"},)"
                  R"("chave":"k"})",
                  "cobv.calendario.dataDeVencimento"},
        FormaCase{"DiscountWithDatesAndValue", true, nullptr,
                  R"({"calendario":{"dataDeVencimento":"2026-03-31"},)"
                  R"("devedor":{"cpf":"12345678909","nome":"A"},"valor":{"original":"1.00",)"
                  R"("desconto":{"modalidade":1,"valorPerc":"1.00","descontoDataFixa":)"
                  R"([{"data":"2026-03-30","valorPerc":"1.00"}]}},"chave":"k"})",
                  "cobv.valor.desconto"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pix_test
