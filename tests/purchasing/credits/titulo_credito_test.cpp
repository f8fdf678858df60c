// What paying a title with a credit asks of the database, on the demo's titles: which title a
// search names and why one is refused, the title's figures at the credit's date, and the
// accounts a surcharge or discount may be saved with.
#include "purchasing/credits/titulo_credito.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "credito_fixture.h"
#include "rtl/exceptions.h"

namespace {

using purchasing::CriterioTitulo;
using purchasing::PagamentoRecusado;

// Unknown, malformed and paid titles, and those of another company, all get this one message.
constexpr const char* kInexistente = "Título pagar inexistente nesta empresa!";

// Calls the functions beneath the windows directly, with a credit built in memory, so a refusal
// arrives as an exception and not as a dialog.
class TituloCredito : public credito_test::CreditoTest {
  protected:
    // The packaging supplier's credit in reais, of company 1, dated 17/12/2026.
    purchasing::CreditoPagador Credito() const {
        // A title has to agree with the supplier, currency and company given here before it can be
        // paid with this credit.
        return {.id = credito_test::kCreditoLivre,
                .fornecedor = credito_test::kFornecedorEmbalagens,
                .indice = 1,
                .empresa = 1,
                .tipoBaixa = 4,
                .data = rtl::EncodeDate(2026, 12, 17)};
    }

    // The key found, or the refusal's message.
    std::string Localiza(CriterioTitulo criterio, const std::string& texto) {
        // Turns both outcomes into text so that one table column can hold either.
        // PagamentoRecusado alone is caught; a conversion or database error would fail the test.
        try {
            return std::to_string(
                static_cast<long long>(purchasing::LocalizaTitulo(Credito(), criterio, texto)));
        } catch (const PagamentoRecusado& recusa) {
            return recusa.what();
        }
    }

    std::string Texto(double chave) { return std::to_string(static_cast<long long>(chave)); }
};

TEST_F(TituloCredito, FindsOpenTitlesOfTheCreditsSupplierAndRefusesTheOthersInOrder) {
    // Keys are looked up by title number, so the table does not depend on the values the demo data
    // happens to give them.
    const std::string aberto = Texto(Chave("22871/2"));
    struct Caso {
        CriterioTitulo criterio;
        std::string texto;
        std::string esperado;
    };
    // Spaces around the text are ignored, and a text with quotes in it is compared as a plain
    // value and matches nothing. The barcode case creates its own title while the table is being
    // built, before the first search runs.
    const Caso casos[] = {
        {CriterioTitulo::Chave, aberto, aberto},
        {CriterioTitulo::Chave, " " + aberto + " ", aberto},
        {CriterioTitulo::NumeroTitulo, " 22871/2 ", aberto},
        {CriterioTitulo::CodigoBarras, "BANCO-CR-1", Texto(NovoTitulo("CR-1", 1002, 10, kAgora))},
        // A key that is no number answers as an unknown title, not as a conversion error.
        {CriterioTitulo::Chave, "22871/2", kInexistente},
        {CriterioTitulo::Chave, "", kInexistente},
        {CriterioTitulo::Chave, "1' OR '1' = '1", kInexistente},
        {CriterioTitulo::NumeroTitulo, "22871/2' OR 'X' = 'X", kInexistente},
        {CriterioTitulo::Chave, Texto(Chave("22871/1")), kInexistente},  // paid
        {CriterioTitulo::Chave, Texto(Chave("50023/1")), kInexistente},  // company 2 pays it
        {CriterioTitulo::Chave, Texto(Chave("PL-2026117")),
         "Título pagar de moeda diferente do crédito !"},
        {CriterioTitulo::Chave, Texto(Chave("50022/1")),
         "Este título não pertence ao fornecedor do crédito !"},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(Localiza(caso.criterio, caso.texto), caso.esperado) << caso.texto;
}

TEST_F(TituloCredito, TheTitleLookupListsOnlyTheSuppliersOpenTitlesOfTheCreditsCurrencyAndCompany) {
    std::vector<double> chaves;
    // The function gives back the SQL text and the session runs it; the first column is the
    // title's key.
    for (const auto& row : Session().query(purchasing::SqlPesquisaTitulos(Credito())))
        chaves.push_back(row[0].asReal());
    const auto listado = [&](const char* numero) {
        return std::find(chaves.begin(), chaves.end(), Chave(numero)) != chaves.end();
    };
    EXPECT_TRUE(listado("22871/2"));
    // These are titles that LocalizaTitulo refuses in the test above, so the lookup does not offer
    // what a payment would turn down.
    for (const char* fora : {"22871/1", "50023/1", "PL-2026117", "50022/1"})
        EXPECT_FALSE(listado(fora)) << fora;  // paid, company 2's, in dollars, another supplier's
}

TEST_F(TituloCredito, FiguresAtTheCreditsDateConvertFeesOfAnotherCurrencyByItsQuotation) {
    // 600,00 of 23544/1 was paid with the first credit: the day before it still owed
    // everything.
    const double titulo = Chave("23544/1");
    // The payment's date is read from its row, so the day before and the day itself are exact
    // whatever date the demo uses.
    const rtl::TDateTime pago = owner_
                                    ->queryValue(
                                        "SELECT DATA FROM ZEVRA_FIN.PAGAMENTO_FATURA WHERE "
                                        "SEQUENCIAL_TITULO_PAGAR = :1",
                                        {titulo})
                                    .asReal();
    EXPECT_EQ(purchasing::LeFigurasTitulo(titulo, pago - 1).proposta.valorAberto,
              rtl::Currency(12670));
    // A payment made on the date asked for already counts: 12670 - 600 = 12070.
    const purchasing::FigurasTitulo figuras = purchasing::LeFigurasTitulo(titulo, pago);
    EXPECT_EQ(figuras.proposta.valorAberto, rtl::Currency(12070));
    // The title is in the base currency here, so its amounts are multiplied by 1 and stay as they
    // are.
    EXPECT_EQ(figuras.proposta.fatorIndice, 1);
    EXPECT_EQ(figuras.codigoEspecie, "DP");
    EXPECT_EQ(figuras.dataDia, rtl::EncodeDate(2026, 12, 22));

    Owner(
        "INSERT INTO ZEVRA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (3, 'Euro', "
        "'EUR')");
    // The quotation is of 01/12 and the figures are asked for at 22/12, so a rate from an earlier
    // day serves when the day has none of its own.
    Owner(
        "INSERT INTO ZEVRA_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (3, DATE "
        "'2026-12-01', 6.25)");
    Owner("UPDATE ZEVRA_FIN.TITULO_PAGAR SET CODIGO_INDICE = 3 WHERE NUMERO_TITULO = '23544/1'");
    EXPECT_EQ(purchasing::LeFigurasTitulo(titulo, kAgora).proposta.fatorIndice, 6.25);
}

TEST_F(TituloCredito, AccountsMustBeOfTheLastLevelAndExistWhenTheyCarryAnAmount) {
    using purchasing::ContaParaGravar;
    // ContaParaGravar takes an account number and answers with the account's key, which this looks
    // up for comparison. The same number may exist in more than one company, hence the pair.
    const auto id = [&](double empresa, double conta) {
        return owner_
            ->queryValue(
                "SELECT CODIGO_CONTA_CONTABIL FROM ZEVRA_FIS.CONTA_CONTABIL WHERE "
                "CODIGO_EMPRESA = :1 AND CONTA = :2",
                {empresa, conta})
            .asReal();
    };
    // An amount other than zero, because an account that does not exist is refused only when the
    // slot carries one.
    const rtl::Currency cinco(5);
    EXPECT_EQ(ContaParaGravar(1, purchasing::kAcrescimo1, 3301, cinco), id(1, 3301));
    // A branch uses its own account first, its head office's when it has none.
    EXPECT_EQ(ContaParaGravar(2, purchasing::kDesconto1, 3101, cinco), id(2, 3101));
    // Company 2 has no 3301 of its own, so the key of company 1's account comes back.
    EXPECT_EQ(ContaParaGravar(2, purchasing::kDesconto1, 3301, cinco), id(1, 3301));
    // Number 0 means that no account was given, which is accepted even with an amount.
    EXPECT_EQ(ContaParaGravar(1, purchasing::kAcrescimo2, 0, cinco), std::nullopt);
    // With a zero amount the unknown 99999 is dropped without an error; the same number with 5 in
    // the slot is refused further down.
    EXPECT_EQ(ContaParaGravar(1, purchasing::kDesconto2, 99999, rtl::Currency()), std::nullopt);

    // Gives the refusal's message, or "aceita" when nothing was thrown, so an account wrongly let
    // through shows up as a readable difference.
    const auto recusa = [&](double empresa, purchasing::SlotConta slot, double conta) {
        try {
            ContaParaGravar(empresa, slot, conta, cinco);
        } catch (const PagamentoRecusado& e) {
            return std::string(e.what());
        }
        return std::string("aceita");
    };
    // 33, 3 and 32 are group accounts at different depths, and each message names the slot it was
    // tried in.
    EXPECT_EQ(recusa(1, purchasing::kAcrescimo1, 33),
              "A conta acréscimo 1 não é do último nível !");
    EXPECT_EQ(recusa(1, purchasing::kAcrescimo2, 3), "A conta acréscimo 2 não é do último nível !");
    EXPECT_EQ(recusa(1, purchasing::kDesconto1, 32), "A conta desconto 1 não é do último nível !");
    EXPECT_EQ(recusa(1, purchasing::kDesconto2, 99999),
              "A conta desconto 2 não existe nesta empresa !");
    // Company 1 is no branch of company 2: it does not see company 2's own accounts.
    EXPECT_EQ(recusa(1, purchasing::kDesconto2, 11), "A conta desconto 2 não é do último nível !");
}

TEST_F(TituloCredito, ParametersGiveTheDefaultAccountNumbersAndTheirFlags) {
    const auto parametros = purchasing::LeParametrosFinanceiros(1);
    // ASSERT is needed because the optional is dereferenced in the lines that follow.
    ASSERT_TRUE(parametros);
    // These are account numbers as a user types them, not keys; ContaParaGravar turns them into
    // keys on saving.
    EXPECT_EQ(parametros->contaPadrao[purchasing::kAcrescimo1], 3301);
    EXPECT_EQ(parametros->contaPadrao[purchasing::kDesconto1], 3302);
    // A slot without a default account reads as 0, the same value that ContaParaGravar takes for
    // no account.
    EXPECT_EQ(parametros->contaPadrao[purchasing::kAcrescimo2], 0);
    EXPECT_TRUE(parametros->proposta.acrescimo[0].multa);
    EXPECT_FALSE(parametros->proposta.acrescimo[1].multa);
    // Permission for the amount and for the account are separate: here the discount can be typed
    // but its account is fixed.
    EXPECT_TRUE(parametros->permiteValor[purchasing::kDesconto1]);
    EXPECT_FALSE(parametros->permiteConta[purchasing::kDesconto1]);
    Owner("DELETE FROM ZEVRA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 2");
    // A company without a row gives an empty result and no exception. Unlike the accounts, the
    // parameters do not fall back from company 2 to company 1.
    EXPECT_FALSE(purchasing::LeParametrosFinanceiros(2));
}

}  // namespace
