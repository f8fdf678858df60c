// The participant's document: stored at once by its own statements, outside the participant's
// save, and read back from the database to be opened.
#include "purchasing/quotation/cotacao_compra_anexo.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/fields.h"
#include "framework/abre_arquivo.h"
#include "purchasing/common/consulta.h"
#include "purchasing/common/edicao.h"
#include "purchasing/quotation/statements.h"
#include "rtl/exceptions.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"

namespace purchasing {

namespace sql = quotation::statements;

namespace {

double Participante(const data::TDataSet& participante) {
    return participante.FieldByName("ID_COTACAO_COMPRA_FORNECEDOR").AsFloat();
}

// A pending change of the participant is saved first (its post saves it), so that the
// statements below do not meet it.
void GravaPendente(data::TDataSet& participante) {
    if (!Editando(participante))
        return;
    // With cached updates, the changes stay in the dataset's cache until they are committed; the
    // commit below empties it, so that a later save does not send them again.
    participante.Post();
    if (participante.CachedUpdates())
        participante.CommitUpdates();
}

// A row already in edit or insert keeps its state and what was typed in it.
void EmEdicao(data::TDataSet& participante) {
    if (participante.State() == data::TDataSetState::dsBrowse)
        participante.Edit();
}

// No content (nullptr) removes the document.
void GravaAnexo(double participante, const db::Bytes* conteudo, const std::string& nome) {
    std::unique_ptr<data::TQuery> update = shell::NewQuery(sql::GravaAnexoDoParticipante);
    data::TParam& anexo = update->ParamByName("ANEXO");
    // An empty file is not the same as no content: it still assigns a value, an empty one, while
    // nullptr leaves the parameter without any. The string is built from the byte range, so zero
    // bytes do not cut it short.
    if (conteudo != nullptr)
        anexo.SetAsString(std::string(conteudo->begin(), conteudo->end()));
    // Set after the value, since assigning text also marks the parameter as text; without content
    // there is no value from which a type could be taken.
    anexo.SetDataType(data::TFieldType::ftBlob);
    update->ParamByName("NOME_ANEXO").SetAsString(nome);
    update->ParamByName("ID_COTACAO_COMPRA_FORNECEDOR").SetAsFloat(participante);
    update->ExecSQL();
}

std::unique_ptr<data::TQuery> AnexoGravado(double participante) {
    return Consulta(sql::AnexoDoParticipante, {{"ID", participante}});
}

// Takes the name from the database, not from the panel; a missing row and an empty name both give
// kSemAnexo.
std::string NomeGravado(double participante) {
    std::unique_ptr<data::TQuery> gravado = AnexoGravado(participante);
    const std::string nome =
        gravado->IsEmpty() ? std::string() : gravado->FieldByName("NOME_ANEXO").AsString();
    return nome.empty() ? kSemAnexo : nome;
}

}  // namespace

// The file is read before the row is touched, so a failed read posts nothing. The name goes into
// the row last, after the statement has stored the bytes, so a failed statement does not leave the
// new name on the panel.
void AnexaArquivo(data::TDataSet& participante, const std::string& caminho) {
    const db::Bytes conteudo = framework::LeArquivo(caminho);
    GravaPendente(participante);
    EmEdicao(participante);
    // The folder is dropped: docs/proposta.pdf is stored as proposta.pdf.
    const std::string nome = std::filesystem::path(caminho).filename().string();
    GravaAnexo(Participante(participante), &conteudo, nome);
    participante.FieldByName("NOME_ANEXO").SetAsString(nome);
}

void btnAdicDocumentoClick(data::TDataSet& participante) {
    std::string caminho;
    if (!ui::PromptForOpenFile("All Files (*.*)|*.*", caminho))
        return;
    if (!std::filesystem::is_regular_file(caminho)) {
        ui::MessageDlg("O arquivo não foi encontrado!", ui::TMsgDlgType::mtError, ui::mbOK);
        return;
    }
    try {
        AnexaArquivo(participante, caminho);
    } catch (const std::exception& erro) {
        // The stored document stays: the panel shows its name, not one beside other bytes.
        EmEdicao(participante);
        participante.FieldByName("NOME_ANEXO").SetAsString(NomeGravado(Participante(participante)));
        ui::MessageDlg(std::string("Erro ao Anexar o Arquivo. Por favor verifique.") + erro.what(),
                       ui::TMsgDlgType::mtError, ui::mbOK);
    }
}

// The database receives an empty name while the panel shows kSemAnexo, the same text NomeGravado
// returns for an empty name.
void btnExcDocumentoClick(data::TDataSet& participante) {
    GravaPendente(participante);
    EmEdicao(participante);
    GravaAnexo(Participante(participante), nullptr, "");
    participante.FieldByName("NOME_ANEXO").SetAsString(kSemAnexo);
}

void txtAnexoClick(data::TDataSet& participante) {
    GravaPendente(participante);
    std::unique_ptr<data::TQuery> gravado = AnexoGravado(Participante(participante));
    // A participant without a document opens nothing and gets no message.
    if (!gravado->IsEmpty() && !gravado->FieldByName("ANEXO").IsNull()) {
        auto& anexo = dynamic_cast<data::TBlobField&>(gravado->FieldByName("ANEXO"));
        framework::AbreArquivo(gravado->FieldByName("NOME_ANEXO").AsString(), anexo.AsBytes());
    }
    // The post above took the row out of edit; it returns there whether or not a document was
    // opened.
    EmEdicao(participante);
}

}  // namespace purchasing
