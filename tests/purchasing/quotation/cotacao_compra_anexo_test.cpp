// A participant's document against the demo quotation: attached, replaced, opened through the
// replaced desktop opener (the stored bytes under the stored name), removed; an attach that
// fails keeps the stored document and shows its name; a file that is not there is refused.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "participante_fixture.h"
#include "purchasing/quotation/cotacao_compra_anexo.h"

namespace {

using participante_test::kParticipanteAberto;
using participante_test::PainelParticipante;
using ui::DialogKind;

// Nome and Conteudo read the stored row, while the panel's own Nome gives what the user sees, so
// the two can be compared after each action. The handlers work on the panel's query and need no
// window.
class CotacaoCompraAnexo : public participante_test::ParticipanteTest {
  protected:
    std::string Nome() {
        return Gravado(
            "SELECT NOME_ANEXO FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR "
            "WHERE ID_COTACAO_COMPRA_FORNECEDOR = :1",
            kParticipanteAberto);
    }
    std::string Conteudo() {
        return Gravado(
            "SELECT ANEXO FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR "
            "WHERE ID_COTACAO_COMPRA_FORNECEDOR = :1",
            kParticipanteAberto);
    }
    void Anexa(PainelParticipante& painel, const std::string& caminho) {
        // The file dialog's answer is queued first, because the handler asks for the file as soon
        // as it is called.
        dialogs.Expect(DialogKind::OpenFile, "", ui::mrOk, caminho);
        purchasing::btnAdicDocumentoClick(*painel.query);
    }
};

TEST_F(CotacaoCompraAnexo, AttachReplaceOpenAndRemove) {
    PainelParticipante painel(kParticipanteAberto);
    const std::string pdf("%PDF-1.4\n\0\xff binary", 20);
    Anexa(painel, Arquivo("proposta.pdf", pdf));
    EXPECT_EQ(Nome(), "proposta.pdf");
    EXPECT_EQ(Conteudo(), pdf);
    EXPECT_EQ(painel.Nome(), "proposta.pdf");
    // A successful attach leaves the query in edit. The cancelled one in the last test leaves it
    // in browse.
    EXPECT_EQ(painel.query->State(), data::TDataSetState::dsEdit);

    Anexa(painel, Arquivo("proposta revisada.txt", "segunda versão"));
    EXPECT_EQ(Nome(), "proposta revisada.txt");
    EXPECT_EQ(Conteudo(), "segunda versão");
    EXPECT_EQ(painel.Nome(), "proposta revisada.txt");

    purchasing::txtAnexoClick(*painel.query);
    const std::filesystem::path aberto = this->aberto;
    EXPECT_EQ(aberto.filename(), "proposta revisada.txt");
    // What opens is a copy written from the stored bytes, not the source file in the test's
    // folder.
    EXPECT_NE(aberto.parent_path(), dir_.path());
    struct stat pasta {};
    ASSERT_EQ(stat(aberto.parent_path().c_str(), &pasta), 0);
    // The copy's folder is open to its owner alone, so other users of the machine cannot read the
    // document.
    EXPECT_EQ(pasta.st_mode & 0777, 0700u);
    EXPECT_EQ(conteudoAberto, "segunda versão");
    EXPECT_EQ(painel.query->State(), data::TDataSetState::dsEdit);

    purchasing::btnExcDocumentoClick(*painel.query);
    EXPECT_EQ(Nome(), "");
    EXPECT_EQ(Conteudo(), "");
    EXPECT_EQ(painel.Nome(), "Nenhum");

    // The earlier path is cleared, otherwise it would look as if the second click had opened
    // something.
    this->aberto.clear();
    purchasing::txtAnexoClick(*painel.query);
    EXPECT_EQ(this->aberto, "") << "nothing is stored, nothing opens";
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

TEST_F(CotacaoCompraAnexo, AFailedAttachKeepsTheStoredDocumentAndShowsItsName) {
    PainelParticipante painel(kParticipanteAberto);
    Anexa(painel, Arquivo("proposta.pdf", "primeira"));

    // Another session holds the participant's row, so the update fails.
    owner_->startTransaction();
    // Setting the name to itself changes no data but locks the row until the rollback below.
    owner_->execute(
        "UPDATE ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR SET NOME_ANEXO = NOME_ANEXO "
        "WHERE ID_COTACAO_COMPRA_FORNECEDOR = :1",
        {db::Value(kParticipanteAberto)});
    // The wait for the lock is cut to 20 ms, so the attach fails quickly with ORA-00054 instead of
    // holding up the test.
    Session().setLockTimeout(std::chrono::milliseconds(20));
    dialogs.Expect(DialogKind::OpenFile, "", ui::mrOk, Arquivo("outra.pdf", "segunda"))
        .Expect(DialogKind::Error,
                "Erro ao Anexar o Arquivo. Por favor verifique.ORA-00054: resource busy and "
                "acquire with NOWAIT specified or timeout expired");
    purchasing::btnAdicDocumentoClick(*painel.query);
    owner_->rollback();

    EXPECT_EQ(Nome(), "proposta.pdf");
    EXPECT_EQ(Conteudo(), "primeira");
    // The name of the file that failed must not stay on the panel, because the stored document is
    // still the first one.
    EXPECT_EQ(painel.Nome(), "proposta.pdf");
    EXPECT_EQ(painel.query->State(), data::TDataSetState::dsEdit);
}

TEST_F(CotacaoCompraAnexo, AMissingFileOrACancelledDialogChangesNothing) {
    PainelParticipante painel(kParticipanteAberto);
    // The answers are used up in order: the first call gets a path with no file and then the
    // error, the second gets the cancelled dialog.
    dialogs.Expect(DialogKind::OpenFile, "", ui::mrOk, dir_.file("nao-existe.pdf"))
        .Expect(DialogKind::Error, "O arquivo não foi encontrado!")
        .Expect(DialogKind::OpenFile, "", ui::mrCancel);
    purchasing::btnAdicDocumentoClick(*painel.query);
    purchasing::btnAdicDocumentoClick(*painel.query);
    // The demo row holds the text "Nenhum" itself. After a removal the stored name is empty and
    // the panel alone shows that word.
    EXPECT_EQ(Nome(), "Nenhum");
    EXPECT_EQ(Conteudo(), "");
    EXPECT_EQ(painel.query->State(), data::TDataSetState::dsBrowse);
}

}  // namespace
