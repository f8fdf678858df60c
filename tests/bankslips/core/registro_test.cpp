// The bank registry and its dispatch: the message of every place for a bank without a class and
// for a class without the operation, the code 229 that the messages name as 237, a failure inside
// an operation reaching the caller as it was raised. Two banks of the test's own stand for a
// class that offers one operation and one that offers all six.
#include <gtest/gtest.h>

#include <algorithm>

#include "bankslips/core/cobranca.h"
#include "bankslips/core/despacho_bancos.h"
#include "bankslips/core/registro_bancos.h"
#include "bankslips/core/titulo.h"
#include "mensagem_erro.h"

namespace bankslips {
namespace {

// Registers small bank classes under codes 990 to 993 and drives the dispatch through them, by way
// of the slip, the bank object and the free functions for remittance and return files. A call goes
// from the bank's code to the registered class and on to the operation, and it can stop at either
// step with a message of its own. The registry is shared by the whole process, so what the static
// objects and one of the tests put in it is seen by the other tests. This is why the check on the
// real banks filters by name.
class BancoSoComNome : public ClasseBanco {
  public:
    std::string GetNomeBanco() const override { return "Banco Só Nome"; }
};

// Derives from nothing, neither std::exception nor a library type, so a handler on the way that
// catches by those bases would not match it. The test on failures relies on this type arriving
// intact.
struct FalhaDoBanco {
    std::string motivo;
};

class BancoCompleto : public ClasseBanco {
  public:
    std::string GetNomeBanco() const override { return "Banco Completo"; }
    std::string CalcularDigitoNossoNumero(const TbsTitulo& titulo) const override {
        // The one way this bank fails: a test clears NossoNumero to raise an error from inside an
        // operation that is offered.
        if (titulo.NossoNumero.empty()) {
            throw FalhaDoBanco{"sem nosso número"};
        }
        return "7";
    }
    std::string GetCampoLivreCodigoBarra(const TbsTitulo&) const override {
        // The free field of a Brazilian slip's bar code is 25 digits long, so the answer has the
        // length a caller would expect.
        return std::string(25, '1');
    }
    void FormatarBoleto(const TbsTitulo& titulo, TextosBoleto& textos) const override {
        // Overwrites two of the texts and leaves the others as they came, which lets a test tell a
        // bank's own text from one that was already there.
        textos.NossoNumero = titulo.NossoNumero + "-" + CalcularDigitoNossoNumero(titulo);
        textos.EspecieDocumento = "DM";
    }
    bool GerarRemessa(TbsCobranca& cobranca, rtl::TStringList& linhas) const override {
        // The line carries the number of slips, which proves that the caller's own batch reached
        // the bank.
        linhas.Add("registro de " + std::to_string(cobranca.Titulos.Count()));
        return true;
    }
    bool LerRetorno(TbsCobranca& cobranca, const rtl::TStringList& linhas) const override {
        cobranca.NumeroArquivo = linhas.Count();
        // The opposite of what GerarRemessa returns, so a dispatch that answered with a fixed
        // value would fail one of the two checks.
        return false;
    }
};

// A variant that inherits its operations from a base other than ClasseBanco offers them too.
class VarianteDoCompleto : public BancoCompleto {
  public:
    std::string GetNomeBanco() const override { return "Variante"; }
};

// Built before main runs, so these three codes are already known when the first test starts. They
// lie above the real banks' codes, which keeps the two groups apart when names are compared.
const RegistroBanco<BancoSoComNome> kSoComNome("TbsBanco990");
const RegistroBanco<BancoCompleto> kCompleto("TbsBanco991");
const RegistroBanco<VarianteDoCompleto> kVariante("TbsBanco992");

// Returns a slip ready for dispatch: the bank code picks the class, and the number is filled in so
// that BancoCompleto does not raise its failure.
TbsTitulo TituloDoBanco(const char* codigo) {
    TbsTitulo titulo;
    titulo.Cedente.ContaBancaria.Banco.SetCodigo(codigo);
    titulo.NossoNumero = "123";
    return titulo;
}

TEST(RegistroBancos, EveryPlaceNamesTheBankWithoutAClass) {
    // No class is registered under 999, so each call stops at the lookup. The wording depends on
    // who asks: the bank object, the slip or the file functions.
    TbsTitulo titulo = TituloDoBanco("999");
    TbsCobranca cobranca;
    rtl::TStringList linhas;
    EXPECT_EQ(MensagemDoErro([&] { titulo.Cedente.ContaBancaria.Banco.Nome(); }),
              "O banco 999 não está disponível");
    EXPECT_EQ(MensagemDoErro([&] { titulo.DigitoNossoNumero(); }),
              "Os boletos para o banco 999 não estão disponíveis");
    EXPECT_EQ(MensagemDoErro([&] { titulo.CodigoBarra(); }),
              "Os boletos para o banco 999 não estão disponíveis");
    EXPECT_EQ(MensagemDoErro([&] { GerarRemessaNoBanco("999", cobranca, linhas); }),
              "Processamento de arquivos remessa / retorno para o banco 999 não está disponível");
    EXPECT_EQ(MensagemDoErro([&] { LerRetornoNoBanco("999", cobranca, linhas); }),
              "Processamento de arquivos remessa / retorno para o banco 999 não está disponível");
    // The refusal comes before anything is written to the caller's list.
    EXPECT_EQ(linhas.Count(), 0);
}

TEST(RegistroBancos, EveryPlaceNamesTheOperationAClassLacks) {
    TbsTitulo titulo = TituloDoBanco("990");
    TbsCobranca cobranca;
    rtl::TStringList linhas;
    // The lookup succeeds for 990 and its one operation answers; the calls below find the class
    // but not the operation, and the message names what is lacking.
    EXPECT_EQ(titulo.Cedente.ContaBancaria.Banco.Nome(), "Banco Só Nome");
    EXPECT_EQ(MensagemDoErro([&] { titulo.DigitoNossoNumero(); }),
              "O cálculo do dígito do nosso número para o banco 990 não está disponível");
    EXPECT_EQ(MensagemDoErro([&] { titulo.CodigoBarra(); }),
              "A geração de código de barras para títulos do banco 990 não está disponível");
    EXPECT_EQ(MensagemDoErro([&] { GerarRemessaNoBanco("990", cobranca, linhas); }),
              "A geração de arquivo remessa para o banco 990 não está disponível");
    EXPECT_EQ(MensagemDoErro([&] { LerRetornoNoBanco("990", cobranca, linhas); }),
              "O processamento de arquivo retorno do banco 990 não está disponível");
}

TEST(RegistroBancos, ANameWithoutItsOperationIsNamed) {
    // The reverse of BancoSoComNome: it has an operation but no name, so the name has to be
    // reported as lacking like any other operation.
    class BancoSemNome : public ClasseBanco {
      public:
        std::string CalcularDigitoNossoNumero(const TbsTitulo&) const override { return "1"; }
    };
    // The set of operations is worked out from the concrete type and handed over beside the
    // object, so both must name the same class. The code must be a new one, because a name already
    // taken is refused.
    RegistraClasseBanco("TbsBanco993", std::make_unique<BancoSemNome>(),
                        OperacoesOferecidas<BancoSemNome>());
    TbsBanco banco;
    banco.SetCodigo("993");
    EXPECT_EQ(MensagemDoErro([&] { banco.Nome(); }), "O nome do banco 993 não está disponível");
    EXPECT_EQ(TituloDoBanco("993").DigitoNossoNumero(), "1");
}

TEST(RegistroBancos, TheLayoutsGoOnWithoutTheBanksTexts) {
    // One object goes through all three calls, so anything the first two changed would still show
    // in the checks after the last.
    TextosBoleto textos{"1234/5", "123-4", "175", "", ""};
    for (const char* codigo : {"999", "990"}) {
        // Here a bank without a class and a class without FormatarBoleto raise no error, unlike in
        // the other places: the texts stay as the layout filled them.
        FormatarTextosBoleto(TituloDoBanco(codigo), textos);
        EXPECT_EQ(textos.AgenciaCodigoCedente, "1234/5") << codigo;
        EXPECT_EQ(textos.NossoNumero, "123-4") << codigo;
        EXPECT_EQ(textos.Carteira, "175") << codigo;
        EXPECT_EQ(textos.EspecieDocumento, "") << codigo;
    }
    FormatarTextosBoleto(TituloDoBanco("991"), textos);
    // The slip's number 123 and the bank's digit 7 replace the 123-4 that was there, while
    // Carteira below keeps its value.
    EXPECT_EQ(textos.NossoNumero, "123-7");
    EXPECT_EQ(textos.EspecieDocumento, "DM");
    EXPECT_EQ(textos.Carteira, "175");
}

TEST(RegistroBancos, CallsTheOperationsOfTheSlipsBank) {
    const TbsTitulo titulo = TituloDoBanco("991");
    EXPECT_EQ(titulo.DigitoNossoNumero(), "7");
    EXPECT_EQ(CampoLivreDe(titulo), std::string(25, '1'));
    TbsCobranca cobranca;
    cobranca.Titulos.Add(titulo);
    rtl::TStringList linhas;
    EXPECT_TRUE(GerarRemessaNoBanco("991", cobranca, linhas));
    ASSERT_EQ(linhas.Count(), 1);
    EXPECT_EQ(linhas[0], "registro de 1");
    EXPECT_FALSE(LerRetornoNoBanco("991", cobranca, linhas));
    // The return reads the very list that the remittance filled, so the count of 1 depends on the
    // order of the two calls.
    EXPECT_EQ(cobranca.NumeroArquivo, 1);
    EXPECT_EQ(TituloDoBanco("992").Cedente.ContaBancaria.Banco.Nome(), "Variante");
    EXPECT_EQ(TituloDoBanco("992").DigitoNossoNumero(), "7");
}

TEST(RegistroBancos, TheCodeIsFittedToThreeDigitsBeforeTheLookup) {
    TbsCobranca cobranca;
    rtl::TStringList linhas;
    // A longer code keeps its last three digits, 0991 becoming 991; a shorter one is filled with
    // zeros on the left, 91 becoming 091, and a slip without a code gives 000.
    EXPECT_TRUE(GerarRemessaNoBanco("0991", cobranca, linhas));
    EXPECT_EQ(MensagemDoErro([&] { GerarRemessaNoBanco("91", cobranca, linhas); }),
              "Processamento de arquivos remessa / retorno para o banco 091 não está disponível");
    EXPECT_EQ(MensagemDoErro([&] { TbsTitulo().DigitoNossoNumero(); }),
              "Os boletos para o banco 000 não estão disponíveis");
}

TEST(RegistroBancos, AFailureInsideTheBankReachesTheCallerUnchanged) {
    TbsTitulo titulo = TituloDoBanco("991");
    titulo.NossoNumero.clear();
    try {
        titulo.DigitoNossoNumero();
        // Reached when no exception came out at all. An exception of another type passes the
        // handler below and fails the test as well.
        FAIL() << "the bank's failure was swallowed";
    } catch (const FalhaDoBanco& falha) {
        EXPECT_EQ(falha.motivo, "sem nosso número");
    }
}

// Bank 229 has no class of its own; the slip's messages name it as the bar code writes it.
TEST(RegistroBancos, Bank229IsLookedUpUnderItsOwnCodeAndNamedAs237) {
    const TbsTitulo titulo = TituloDoBanco("229");
    EXPECT_EQ(CodigoBancoMapeado("229"), "237");
    EXPECT_EQ(CodigoBancoMapeado("341"), "341");
    // A class for 237 is registered, so a lookup under the mapped code would have found it and
    // raised no such error. The mapping touches the wording alone, and the bank's own name message
    // below keeps 229.
    EXPECT_EQ(MensagemDoErro([&] { titulo.DigitoNossoNumero(); }),
              "Os boletos para o banco 237 não estão disponíveis");
    EXPECT_EQ(MensagemDoErro([&] { titulo.Cedente.ContaBancaria.Banco.Nome(); }),
              "O banco 229 não está disponível");
}

// Each bank's file registers its class while the library loads, so a bank the linker left out
// is missing here. The test's own banks are 990 and up.
TEST(RegistroBancos, HoldsTheBanksBuiltSoFar) {
    std::vector<std::string> bancos;
    for (const std::string& nome : ClassesBancoRegistradas()) {
        // Comparing as text works because each name has the same prefix and three digits. A new
        // test bank must therefore take a code from 990 up, or it would be counted among the real
        // ones.
        if (nome < "TbsBanco990") {
            bancos.push_back(nome);
        }
    }
    std::vector<std::string> construidos = {
        "TbsBanco001", "TbsBanco004", "TbsBanco021", "TbsBanco033", "TbsBanco094", "TbsBanco133",
        "TbsBanco208", "TbsBanco212", "TbsBanco224", "TbsBanco237", "TbsBanco246", "TbsBanco274",
        "TbsBanco275", "TbsBanco329", "TbsBanco336", "TbsBanco341", "TbsBanco347", "TbsBanco356",
        "TbsBanco399", "TbsBanco409", "TbsBanco422", "TbsBanco453", "TbsBanco457", "TbsBanco479",
        "TbsBanco594", "TbsBanco604", "TbsBanco637", "TbsBanco643", "TbsBanco707", "TbsBanco745",
        "TbsBanco748", "TbsBanco756", "TbsBanco653", "TbsBanco104"};
    // The vectors are compared place by place, and the list above does not end in order, so a new
    // bank may be added anywhere in it.
    std::sort(construidos.begin(), construidos.end());  // the registry lists them in order
    EXPECT_EQ(bancos, construidos);
}

TEST(RegistroBancos, AClassIsRegisteredOnce) {
    EXPECT_EQ(MensagemDoErro([] {
                  RegistraClasseBanco("TbsBanco990", std::make_unique<BancoSoComNome>(),
                                      OperacoesOferecidas<BancoSoComNome>());
              }),
              "A classe TbsBanco990 já está registrada");
    // The refused call must leave the first entry in place and usable.
    EXPECT_EQ(ProcuraClasseBanco("TbsBanco990")->classe->GetNomeBanco(), "Banco Só Nome");
}

}  // namespace
}  // namespace bankslips
