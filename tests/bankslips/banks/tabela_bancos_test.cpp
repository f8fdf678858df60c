// The bank table through the registry: each bank's name as its class gives it, and what it
// answers when a batch asks it for a remittance or a return file: nothing (no line, no slip,
// false, so no file is written), a refusal naming its code and name, or the bank's own files.
// Banks 104, 341 and 653 write their own files, tested with their layouts (cnab*_test.cpp).
#include <gtest/gtest.h>

#include "bankslips/core/cobranca.h"
#include "bankslips/core/despacho_bancos.h"
#include "bankslips/core/registro_bancos.h"
#include "bankslips/core/titulo.h"
#include "mensagem_erro.h"

namespace bankslips {
namespace {

// Looks up each bank of a table by its code, compares the name found, and asks for a remittance
// and a return file. The row's Resposta picks the branch: both calls return false, both end in an
// error whose full text is compared, or the bank's class only has to declare the two operations.
// Whichever branch runs, the output list must stay empty and the batch must keep its single slip.
// A separate test compares check digits.
enum class Resposta { Nenhuma, Recusa, RecusaRetornoDizRemessa, ArquivosDoBanco };

struct Banco {
    const char* codigo;
    // Compared character for character and pasted into the expected refusals, so the leading space
    // of 212 counts: its messages end in "212 -  Banco Original S/A", with two spaces after the
    // hyphen.
    const char* nome;
    Resposta arquivos;
};

// clang-format off
const Banco kTabela[] = {
    {"001", "Banco do Brasil SA", Resposta::Recusa},
    {"004", "BANCO DO NORDESTE", Resposta::Recusa},
    {"021", "BANESTES", Resposta::Recusa},
    {"033", "Santander", Resposta::Recusa},
    {"094", "Banco FINAXIS", Resposta::Nenhuma},
    {"104", "Caixa Econ. Federal", Resposta::ArquivosDoBanco},
    {"133", "CRESOL", Resposta::Nenhuma},
    {"208", "BTG Pactual", Resposta::Nenhuma},
    {"212", " Banco Original S/A", Resposta::Recusa},
    {"224", "BANCO FIBRA", Resposta::Nenhuma},
    {"237", "BRADESCO S.A.", Resposta::Nenhuma},
    {"246", "ABC do Brasil", Resposta::Recusa},
    {"274", "Banco BMP", Resposta::Nenhuma},
    {"275", "Banco Real S.A.", Resposta::Recusa},
    {"329", "QI SCD", Resposta::Nenhuma},
    {"336", "C6 BANK", Resposta::Nenhuma},
    {"341", "Banco Itaú S.A.", Resposta::ArquivosDoBanco},
    {"347", "SUDAMERIS", Resposta::RecusaRetornoDizRemessa},
    {"356", "Banco Real ABN AMRO", Resposta::Recusa},
    {"399", "HSBC", Resposta::Recusa},
    {"409", "UNIBANCO", Resposta::Recusa},
    {"422", "Banco Safra", Resposta::Recusa},
    {"453", "BANCO RURAL", Resposta::Recusa},
    {"457", "UY3", Resposta::Nenhuma},
    {"479", "Bank Boston", Resposta::Recusa},
    {"594", "ASA SCD.", Resposta::Recusa},
    {"604", "BANCO INDUSTRIAL DO BRASIL", Resposta::RecusaRetornoDizRemessa},
    {"637", "Banco Sofisa S.A.", Resposta::Recusa},
    {"643", "Banco Pine S/A", Resposta::Recusa},
    {"653", "Banco Indusval S. A. - Voiter", Resposta::ArquivosDoBanco},
    {"707", "DAYCOVAL", Resposta::Nenhuma},
    {"745", "CITIBANK", Resposta::Recusa},
    {"748", "SICREDI", Resposta::Nenhuma},
    {"756", "SICOOB", Resposta::Nenhuma},
};
// clang-format on

class TabelaBancosTest : public testing::TestWithParam<Banco> {};

TEST_P(TabelaBancosTest, NameAndTheAnswerForFiles) {
    const Banco& b = GetParam();
    const std::string codigo = b.codigo;
    const std::string banco = codigo + " - " + b.nome;
    TbsBanco doTitulo;
    doTitulo.SetCodigo(codigo);
    EXPECT_EQ(doTitulo.Nome(), b.nome);

    TbsCobranca cobranca;
    TbsTitulo titulo;
    titulo.Cedente.ContaBancaria.Banco.SetCodigo(codigo);
    cobranca.Titulos.Add(titulo);
    rtl::TStringList linhas;
    rtl::TStringList retorno;
    for (const char* linha : {"02RETORNO01COBRANCA", "1", "9"}) {
        retorno.Add(linha);
    }
    // Wrapped so that each branch chooses how to run them: directly for the bool, or inside
    // MensagemDoErro for the text. They capture by reference, so the counts after the switch are
    // taken from the same objects the calls received.
    const auto remessa = [&] { return GerarRemessaNoBanco(codigo, cobranca, linhas); };
    const auto leitura = [&] { return LerRetornoNoBanco(codigo, cobranca, retorno); };
    switch (b.arquivos) {
        case Resposta::Nenhuma:
            EXPECT_FALSE(remessa());
            EXPECT_FALSE(leitura());
            break;
        case Resposta::Recusa:
        case Resposta::RecusaRetornoDizRemessa:
            EXPECT_EQ(MensagemDoErro(remessa),
                      "Geração de arquivo remessa não está disponível para o banco " + banco);
            // The two kinds of refusal differ only here, by one word: rows 347 and 604 expect
            // "arquivo remessa" for the return file too.
            EXPECT_EQ(MensagemDoErro(leitura),
                      (b.arquivos == Resposta::Recusa
                           ? "Processamento de arquivo retorno não está disponível para o banco "
                           : "Processamento de arquivo remessa não está disponível para o banco ") +
                          banco);
            break;
        case Resposta::ArquivosDoBanco: {
            // Neither call runs in this branch, so the counts below say nothing about these banks'
            // own files.
            const OperacoesBanco& oferecidas = ProcuraClasseBanco("TbsBanco" + codigo)->operacoes;
            EXPECT_TRUE(oferecidas.Contem(OperacaoBanco::GerarRemessa));
            EXPECT_TRUE(oferecidas.Contem(OperacaoBanco::LerRetorno));
            break;
        }
    }
    EXPECT_EQ(linhas.Count(), 0);
    EXPECT_EQ(cobranca.Titulos.Count(), 1);
}

// googletest takes only letters, digits and underscores in these names and rejects duplicates. The
// code gives B001, where the bank's name would bring spaces and dots, and each code can stand in
// the table only once.
INSTANTIATE_TEST_SUITE_P(Banks, TabelaBancosTest, testing::ValuesIn(kTabela),
                         [](const auto& info) { return "B" + std::string(info.param.codigo); });

// The check digits the banks publish beside their codes.
TEST(TabelaBancos, TheBankCodesPublishedDigits) {
    // The pairs fit modulus 11 with weights 4, 3, 2: 341 gives 12+12+2 = 26, remainder 4, digit
    // 11-4 = 7. Remainders 1 (409, sum 34) and 0 (756, sum 55) would give 10 and 11, and both have
    // digit 0.
    const std::pair<const char*, const char*> publicados[] = {
        {"001", "9"}, {"004", "3"}, {"021", "3"}, {"033", "7"}, {"237", "2"}, {"341", "7"},
        {"356", "5"}, {"399", "9"}, {"409", "0"}, {"422", "7"}, {"745", "5"}, {"756", "0"}};
    for (const auto& [codigo, digito] : publicados) {
        TbsBanco banco;
        banco.SetCodigo(codigo);
        EXPECT_EQ(banco.Digito(), digito) << codigo;
    }
}

}  // namespace
}  // namespace bankslips
