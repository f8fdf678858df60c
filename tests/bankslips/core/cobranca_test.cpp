// The remittance and return driver of a batch: its messages, the movement it settles, the file it
// writes only when the bank says so and never in part, and the layout and bank it reads from a
// return file's first line. Banks of the test's own stand for a bank that answers false, one that
// fails while writing and one without the operations.
#include "bankslips/core/cobranca.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "arquivos.h"
#include "bankslips/core/registro_bancos.h"
#include "mensagem_erro.h"
#include "support/temp_dir.h"

namespace bankslips {
namespace {

// Writes one line naming the batch's movement and layout, answers false when the batch's number
// is 0, and reads a return by recording what the driver handed it.
class BancoDoTeste : public ClasseBanco {
  public:
    // The line records TipoMovimento as it stands when the driver calls the bank, so the file's
    // text shows whether the movement had been settled by then.
    bool GerarRemessa(TbsCobranca& cobranca, rtl::TStringList& linhas) const override {
        linhas.Add("movimento " + std::to_string(cobranca.TipoMovimento));
        // The line is added before the answer is known, so a false answer still leaves content in
        // linhas for the driver to discard.
        return cobranca.NumeroArquivo != 0;
    }
    bool LerRetorno(TbsCobranca& cobranca, const rtl::TStringList& linhas) const override {
        // The line count shows that the driver handed over the whole file, its first line
        // included.
        cobranca.NumeroArquivo = linhas.Count();
        // Adds without clearing, so a count of 1 after a read means the driver had emptied the
        // list before calling the bank.
        cobranca.Titulos.Add(TbsTitulo());
        return false;
    }
};

// Throws when one line is already in linhas; a driver that wrote lines as they came would leave a
// partial file behind.
class BancoQueFalha : public ClasseBanco {
  public:
    bool GerarRemessa(TbsCobranca&, rtl::TStringList& linhas) const override {
        linhas.Add("cabeçalho");
        throw EBoleto("falha no segundo registro");
    }
};

// Overrides neither GerarRemessa nor LerRetorno, so a class is found for its code but both file
// operations stay as ClasseBanco has them.
class BancoSemArquivos : public ClasseBanco {
  public:
    std::string GetNomeBanco() const override { return "Sem arquivos"; }
};

// These objects are constructed before the tests run, and each ties a class to "TbsBanco" plus the
// three-digit code that the slips set. No class is registered here for 999, which the tests use as
// the unknown bank.
const RegistroBanco<BancoDoTeste> kDoTeste("TbsBanco997");
const RegistroBanco<BancoQueFalha> kQueFalha("TbsBanco998");
const RegistroBanco<BancoSemArquivos> kSemArquivos("TbsBanco996");

// The bank is set on the slip before Add, because the list stores a copy. A numero of 1 makes
// BancoDoTeste answer true and 0 makes it answer false.
TbsCobranca Remessa(const std::string& caminho, const char* banco, int numero = 1) {
    TbsCobranca cobranca;
    cobranca.NomeArquivo = caminho;
    cobranca.NumeroArquivo = numero;
    TbsTitulo titulo;
    titulo.Cedente.ContaBancaria.Banco.SetCodigo(banco);
    cobranca.Titulos.Add(titulo);
    return cobranca;
}

// The batch has no file name and no bank either, yet the error speaks of the missing slips, so
// that check must come before both are needed.
TEST(Remessa, AnEmptyBatchIsRefused) {
    TbsCobranca cobranca;
    EXPECT_EQ(MensagemDoErro([&] { cobranca.GerarRemessa(); }),
              "Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia");
}

TEST(Remessa, AMovementThatIsNoRemittanceBecomesOne) {
    support::TempDir pasta;
    struct Case {
        TTipoMovimento antes, depois;
    } casos[] = {{tmRemessa, tmRemessa},
                 {tmRemessaTeste, tmRemessaTeste},
                 {tmRetorno, tmRemessa},
                 {tmRetornoTeste, tmRemessa},
                 {tmOutro, tmRemessa}};
    for (const Case& c : casos) {
        // Every case writes to the same file name in one folder, so each remittance must replace
        // the file of the case before; appending would leave several lines.
        TbsCobranca cobranca = Remessa(pasta.file("remessa.txt"), "997");
        cobranca.TipoMovimento = c.antes;
        EXPECT_TRUE(cobranca.GerarRemessa());
        EXPECT_EQ(cobranca.TipoMovimento, c.depois) << c.antes;
        // The number in the file is what the bank saw, so tmOutro must already have become
        // tmRemessa before the bank ran, not just by the end. The bank adds no line ending; the
        // driver ends the line with CR and LF.
        EXPECT_EQ(Bytes(cobranca.NomeArquivo), "movimento " + std::to_string(c.depois) + "\r\n");
    }
}

TEST(Remessa, ABankThatAnswersFalseWritesNoFile) {
    support::TempDir pasta;
    TbsCobranca cobranca = Remessa(pasta.file("remessa.txt"), "997", 0);
    EXPECT_FALSE(cobranca.GerarRemessa());
    EXPECT_FALSE(std::filesystem::exists(cobranca.NomeArquivo));
}

TEST(Remessa, AFailureOfTheBankLeavesTheFileThatWasThere) {
    support::TempDir pasta;
    TbsCobranca cobranca = Remessa(pasta.file("remessa.txt"), "998");
    // An earlier file has to exist first, otherwise the test could not tell an untouched file from
    // one that was never written.
    GravaBytes(cobranca.NomeArquivo, "anterior\r\n");
    EXPECT_EQ(MensagemDoErro([&] { cobranca.GerarRemessa(); }), "falha no segundo registro");
    // The bank had already added its header line when it threw, so the old bytes survive only if
    // writing waits for the bank to finish.
    EXPECT_EQ(Bytes(cobranca.NomeArquivo), "anterior\r\n");
}

// The two refusals differ: 999 has no class at all, while 996 has a class that lacks the
// operation, and each gets its own message.
TEST(Remessa, TheFirstSlipsBankMustHaveTheOperation) {
    support::TempDir pasta;
    TbsCobranca semClasse = Remessa(pasta.file("a.txt"), "999");
    EXPECT_EQ(MensagemDoErro([&] { semClasse.GerarRemessa(); }),
              "Processamento de arquivos remessa / retorno para o banco 999 não está disponível");
    TbsCobranca semOperacao = Remessa(pasta.file("b.txt"), "996");
    EXPECT_EQ(MensagemDoErro([&] { semOperacao.GerarRemessa(); }),
              "A geração de arquivo remessa para o banco 996 não está disponível");
    // Neither refusal may leave so much as an empty file in the folder.
    EXPECT_TRUE(std::filesystem::is_empty(pasta.path()));
}

// A return file whose first line is `primeira`, followed by two more lines.
TbsCobranca Retorno(const support::TempDir& pasta, const std::string& primeira) {
    TbsCobranca cobranca;
    cobranca.NomeArquivo = pasta.file("retorno.txt");
    GravaBytes(cobranca.NomeArquivo, primeira + "\r\nsegunda\r\nterceira\r\n");
    // A slip is there before the read, so the tests can see whether the driver clears the list.
    cobranca.Titulos.Add(TbsTitulo());
    // A new batch starts as tmRetorno, so it is moved to tmRemessa here; finding tmRetorno
    // afterwards then proves that the driver set it.
    cobranca.TipoMovimento = tmRemessa;
    return cobranca;
}

// Position 143 counted from 1 is index 142. The tests use '2' there for a return and '1' for a
// remittance. The bank code must have three characters or the line is no longer 240 long.
std::string Linha240(char posicao143, const char* banco) {
    std::string linha(240, ' ');
    linha.replace(0, 3, banco);
    linha[142] = posicao143;
    return linha;
}

// The mark must have exactly 19 characters, as "02RETORNO01COBRANCA" has, and the bank three;
// otherwise the bank moves away from positions 77 to 79 or the line stops being 400 long.
std::string Linha400(const char* marca, const char* banco) {
    std::string linha(400, ' ');
    linha.replace(0, 19, marca);
    linha.replace(76, 3, banco);
    return linha;
}

TEST(Retorno, ReadsThroughTheBankTheFirstLineNames) {
    support::TempDir pasta;
    struct Case {
        const char* name;
        std::string primeira;
        TLayoutArquivo layout;
    } casos[] = {
        {"Cnab240NamesItsBankAt1To3", Linha240('2', "997"), laCNAB240},
        {"Cnab400NamesItsBankAt77To79", Linha400("02RETORNO01COBRANCA", "997"), laCNAB400},
    };
    for (const Case& c : casos) {
        TbsCobranca cobranca = Retorno(pasta, c.primeira);
        // Set to neither layout, so the value checked below can only come from the first line.
        cobranca.LayoutArquivo = laOutro;
        EXPECT_TRUE(cobranca.LerRetorno()) << c.name;  // though the bank answered false
        EXPECT_EQ(cobranca.LayoutArquivo, c.layout) << c.name;
        EXPECT_EQ(cobranca.TipoMovimento, tmRetorno) << c.name;
        EXPECT_EQ(cobranca.NumeroArquivo, 3) << c.name;
        EXPECT_EQ(cobranca.Titulos.Count(), 1) << c.name;  // the bank's only
    }
}

TEST(Retorno, AFileOfFewerThanThreeLinesIsNotRead) {
    support::TempDir pasta;
    TbsCobranca cobranca;
    cobranca.NomeArquivo = pasta.file("retorno.txt");
    // The first line is a valid CNAB400 return, so the missing third line is the only reason not
    // to read the file.
    GravaBytes(cobranca.NomeArquivo, Linha400("02RETORNO01COBRANCA", "997") + "\r\n9\r\n");
    cobranca.Titulos.Add(TbsTitulo());
    cobranca.LayoutArquivo = laCNAB240;
    EXPECT_FALSE(cobranca.LerRetorno());
    EXPECT_EQ(cobranca.Titulos.Count(), 0);
    // The first line says CNAB400 but the layout stays CNAB240: the lines are counted before the
    // layout is worked out.
    EXPECT_EQ(cobranca.LayoutArquivo, laCNAB240);
    EXPECT_EQ(cobranca.NumeroArquivo, 0);
}

TEST(Retorno, AFileThatIsNoReturnIsNamed) {
    support::TempDir pasta;
    const std::string caminho = pasta.file("retorno.txt");
    // The layout is the one left after the error. It is stored before the movement and the bank
    // are checked, so even a refused 240 line leaves laCNAB240; only a length that is neither 240
    // nor 400 leaves laOutro. The 399 case drops the first character of a good line.
    struct Case {
        const char* name;
        std::string primeira;
        std::string mensagem;
        TLayoutArquivo layout;
    } casos[] = {
        {"ARemittanceOf240", Linha240('1', "997"),
         caminho + " não é um arquivo de retorno de cobrança com layout CNAB240", laCNAB240},
        {"ARemittanceOf400", Linha400("01REMESSA01COBRANCA", "997"),
         caminho + " não é um arquivo de retorno de cobrança com layout CNAB400", laCNAB400},
        {"ALineOf399", Linha400("02RETORNO01COBRANCA", "997").substr(1),
         caminho + " não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400",
         laOutro},
        {"AnotherBanksFile", Linha400("02RETORNO01COBRANCA", "999"),
         "Processamento de arquivos remessa / retorno para o banco 999 não está disponível",
         laCNAB400},
        {"ABankWithoutReturns", Linha240('2', "996"),
         "O processamento de arquivo retorno do banco 996 não está disponível", laCNAB240},
    };
    for (const Case& c : casos) {
        TbsCobranca cobranca = Retorno(pasta, c.primeira);
        EXPECT_EQ(MensagemDoErro([&] { cobranca.LerRetorno(); }), c.mensagem) << c.name;
        EXPECT_EQ(cobranca.LayoutArquivo, c.layout) << c.name;
        // The list is emptied even when the read ends in an error, so old slips cannot pass for
        // the file's.
        EXPECT_EQ(cobranca.Titulos.Count(), 0) << c.name;
    }
}

TEST(Retorno, AMissingFileIsNamed) {
    support::TempDir pasta;
    TbsCobranca cobranca;
    cobranca.NomeArquivo = pasta.file("CB050126.RET");
    cobranca.Titulos.Add(TbsTitulo());
    EXPECT_EQ(MensagemDoErro([&] { cobranca.LerRetorno(); }),
              "O arquivo " + cobranca.NomeArquivo + " não foi localizado");
    // The list is cleared before the file is looked for, so a missing file also leaves no slips.
    EXPECT_EQ(cobranca.Titulos.Count(), 0);
}

}  // namespace
}  // namespace bankslips
