// The purchase-request editor's attachments tab: add, delete and open, and the description and
// supplier flag written row by row as the user posts them.
#include "database/solicitacao_compra_anexos_columns.h"
#include "purchasing/common/edicao.h"
#include "purchasing/requests/detalhe_solicitacao_compra2_novo.h"
#include "purchasing/requests/solicitacao_compra_anexos.h"
#include "rtl/exceptions.h"
#include "rtl/strings.h"
#include "ui/dialogs.h"
#include "ui/shell_open.h"

namespace purchasing {

void TF_Detalhe_Solicitacao_Compra2_Novo::LigaAnexos() {
    namespace sa = database::solicitacao_compra_anexos;
    Q_Anexos->SQL().SetText(std::string(sa::kSelect));
    UPD_Anexos->InsertSQL().SetText(std::string(sa::kInsert));
    UPD_Anexos->ModifySQL().SetText(std::string(sa::kUpdate));
    UPD_Anexos->DeleteSQL().SetText(std::string(sa::kDelete));
    Q_Anexos->BeforeEdit = [this](data::TDataSet&) {
        if (!AnexosAlteraveis())
            rtl::Abort();
    };
    Q_Anexos->AfterPost = [this](data::TDataSet&) { GravaAnexos(*Q_Anexos); };
    Q_Anexos->AfterDelete = [this](data::TDataSet&) { GravaAnexos(*Q_Anexos); };
}

bool TF_Detalhe_Solicitacao_Compra2_Novo::AnexosAlteraveis() const {
    return !somenteLeitura_ && B_AdicionaAnexo->Enabled();
}

void TF_Detalhe_Solicitacao_Compra2_Novo::AbreAnexos() {
    Q_Anexos->Close();
    Q_Anexos->ParamByName("ANO_SOLICITACAO")
        .SetValue(Registro().FieldByName("ANO_SOLICITACAO").Value());
    Q_Anexos->ParamByName("NUMERO_SOLICITACAO")
        .SetValue(Registro().FieldByName("NUMERO_SOLICITACAO").Value());
    Q_Anexos->Open();
    cxGrid5DBTableView1->Editing = AnexosAlteraveis();
}

// An attachment is only ever added to a request that is in the database.
void TF_Detalhe_Solicitacao_Compra2_Novo::B_AdicionaAnexoClick(ui::TObject*) {
    if (!AnexosAlteraveis())
        return;
    if (Inserindo() || Editando()) {
        Grava();
        Registro().Edit();
    }
    std::string arquivo;
    bool adicionado = false;
    try {
        adicionado = ui::PromptForOpenFile("", arquivo) && !rtl::Trim(arquivo).empty() &&
                     AdicionaAnexo(Registro().FieldByName("ANO_SOLICITACAO").Value(),
                                   Registro().FieldByName("NUMERO_SOLICITACAO").Value(), arquivo);
    } catch (...) {
        // The list is read again whatever the file did.
        MostraAnexos(false);
        throw;
    }
    MostraAnexos(adicionado);
}

// The list read again, its new file (the last row) or else its first row waiting for a
// description.
void TF_Detalhe_Solicitacao_Compra2_Novo::MostraAnexos(bool adicionado) {
    AbreAnexos();
    if (Q_Anexos->IsEmpty())
        return;
    if (adicionado)
        Q_Anexos->Last();
    Q_Anexos->Edit();
}

void TF_Detalhe_Solicitacao_Compra2_Novo::B_ExcluiAnexoClick(ui::TObject*) {
    if (!AnexosAlteraveis() || !Q_Anexos->Active() || Q_Anexos->IsEmpty() ||
        Q_Anexos->FieldByName("ID_SOLICITACAO_COMPRA_ANEXOS").IsNull())
        return;
    if (ui::MessageDlg("Deseja excluir o arquivo?", ui::TMsgDlgType::mtConfirmation,
                       ui::mbYes | ui::mbNo) != ui::mrYes)
        return;
    GravaOuRele(
        *Q_Anexos, [this] { Q_Anexos->Delete(); }, [this] { AbreAnexos(); });
}

void TF_Detalhe_Solicitacao_Compra2_Novo::B_VisualizaAnexoClick(ui::TObject*) {
    if (!Q_Anexos->Active() || Q_Anexos->IsEmpty())
        return;
    const std::string caminho =
        GravaAnexoTemporario(Q_Anexos->FieldByName("ID_SOLICITACAO_COMPRA_ANEXOS").Value(),
                             Q_Anexos->FieldByName("NOME_ARQUIVO").AsString());
    if (!ui::OpenDocument(caminho))
        throw rtl::Exception("Nenhum programa abriu o anexo " + caminho + ".");
}

}  // namespace purchasing
