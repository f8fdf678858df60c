/*
 * Creates a material for direct application from a small modal window, and deletes one on request.
 * Activation opens the dataset and starts a new row with its code already filled; the OK button
 * checks the required fields, marks the row and writes it in a transaction. The window hands its
 * result back through current_material, which CriaMaterialAplicacaoDireta reads after the modal
 * loop ends, with 0 meaning that nothing was created.
 */
#include "purchasing/requests/material_aplicacao_novo.h"

#include <functional>

#include "data/database.h"
#include "data/fields.h"
#include "framework/direitos.h"
#include "purchasing/common/consulta.h"
#include "purchasing/common/janela_de_uso.h"
#include "purchasing/requests/statements.h"
#include "rtl/exceptions.h"
#include "rtl/strings.h"
#include "shell/transacao.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"

namespace purchasing {

namespace {

// Pairs a required field with the message shown when it is empty. The table's order is the order
// of checking, so the first empty field is the one reported.
struct CampoObrigatorio {
    const char* campo;
    const char* mensagem;
};

// clang-format off
constexpr CampoObrigatorio kObrigatorios[] = {
    {"NOME",                  "Informe o nome do material!"},
    {"CODIGO_UNIDADE_MEDIDA", "Informe a unidade de medida!"},
    {"CODIGO_FAMILIA",        "Informe a família!"},
    {"CODIGO_GRUPO",          "Informe o grupo!"},
};
// clang-format on

bool Vazio(const data::TField& field) {
    // Text made only of blanks counts as empty, so a name of three spaces is refused just like a
    // null.
    return data::VarIsNull(field.Value()) || rtl::Trim(field.AsString()).empty();
}

}  // namespace

TF_Material_Aplicacao_Novo::TF_Material_Aplicacao_Novo(ui::TComponent* owner)
    : TF_Single_Form(owner) {
    BuildComponents();
    shell::ConnectToModule(*this);
    B_Sair->SetCaption("&Ok");
    B_Sair->SetHint("Grava o novo material");
    B_Sair->SetGlyph(ui::TStandardGlyph::sgOK);
    // A user who may not insert sees the window but cannot write the material.
    B_Sair->SetEnabled(!framework::LeDireitos().NO_Insert);
}

// Binds the family now held in the new row, so the lookup follows a family changed earlier in the
// same edit.
void TF_Material_Aplicacao_Novo::LigaFamilia(ui::TObject*, data::TQuery& consulta) {
    consulta.ParamByName("CODIGO_FAMILIA")
        .SetValue(Q_Material->FieldByName("CODIGO_FAMILIA").Value());
}

void TF_Material_Aplicacao_Novo::FormActivate(ui::TObject*) {
    // Coming back from a lookup activates the window again: the new row is made once.
    if (Q_Material->State() == data::TDataSetState::dsInsert)
        return;
    Q_Unidade_Medida->Open();
    Q_Material->Close();
    // The dataset must be open before Insert, and its statement needs a value for the code; 0
    // serves for that opening.
    Q_Material->ParamByName("CODIGO_MATERIAL").SetAsInteger(0);
    Q_Material->Open();
    Q_Material->Insert();
    // The statement's CODIGO is used unchanged as the new key, so any step to the next number has
    // to happen in the SQL.
    const auto ultima = Consulta(requests::statements::UltimoMaterial, {});
    Q_Material->FieldByName("CODIGO_MATERIAL").SetValue(ultima->FieldByName("CODIGO").Value());
    if (DBEdit1->CanFocus())
        DBEdit1->SetFocus();
}

void TF_Material_Aplicacao_Novo::B_SairClick(ui::TObject*) {
    if (!B_Sair->Enabled())
        return;
    data::TQuery& material = *Q_Material;
    if (material.State() != data::TDataSetState::dsInsert) {
        current_material = 0;
        Close();
        return;
    }
    // The edit being left is checked, and what it holds reaches its field.
    SetActiveControl(nullptr);
    material.UpdateRecord();
    // The abort leaves the handler before Post, so the window stays open with the row still being
    // inserted and the typed values in place.
    for (const CampoObrigatorio& obrigatorio : kObrigatorios) {
        if (Vazio(material.FieldByName(obrigatorio.campo))) {
            ui::MessageDlg(obrigatorio.mensagem, ui::TMsgDlgType::mtError, ui::mbOK);
            rtl::Abort();
        }
    }
    // Set by code and not by the user: this is what marks the row as a direct-application
    // material.
    material.FieldByName("APLICACAO_DIRETA").SetAsInteger(1);
    // Post only places the row among the cached updates; ApplyUpdates then sends it to the
    // database inside the transaction.
    material.Post();
    try {
        shell::NaTransacao(material.Database(), [&] { material.ApplyUpdates(); });
    } catch (...) {
        // The typed row stays for the user to mend.
        material.Edit();
        throw;
    }
    // The cached changes are dropped only after the transaction has succeeded. Doing it earlier
    // would lose the pending row if the write failed.
    material.CommitUpdates();
    current_material = material.FieldByName("CODIGO_MATERIAL").AsFloat();
    Close();
}

// Cancelling sets the result to 0 and discards the unsaved row before closing, so the caller sees
// that no material was made.
void TF_Material_Aplicacao_Novo::SpeedButton1Click(ui::TObject*) {
    current_material = 0;
    if (Q_Material->State() == data::TDataSetState::dsInsert)
        Q_Material->Cancel();
    Close();
}

void TF_Material_Aplicacao_Novo::Sair1Click(ui::TObject*) {
    SpeedButton1->Click();
}

void TF_Material_Aplicacao_Novo::FormClose(ui::TObject*, ui::TCloseAction&) {
    Label_Familia->SetCaption("");
    Label_Grupo->SetCaption("");
}

// Returns the new material's code, or 0 when the user declines the question or cancels the window.
// The result is read from the window after ShowModal, so the window object must outlive its
// closing.
double CriaMaterialAplicacaoDireta(ui::TComponent* owner) {
    if (ui::MessageDlg("Deseja criar um novo material ?", ui::TMsgDlgType::mtConfirmation,
                       ui::mbYesNo) != ui::mrYes)
        return 0;
    auto janela = CriaJanelaDeUso<TF_Material_Aplicacao_Novo>(owner);
    janela->ShowModal();
    return janela->current_material;
}

// False means the user lacks the right or answered no. True means the statement ran without an
// exception; the number of rows removed is not looked at.
bool ExcluiMaterialAplicacaoDireta(double codigo) {
    if (framework::LeDireitos().NO_Delete)
        return false;
    if (ui::MessageDlg("Deseja excluir este registro ?", ui::TMsgDlgType::mtConfirmation,
                       ui::mbYesNo) != ui::mrYes)
        return false;
    auto exclusao = shell::NewQuery(requests::statements::ExcluiMaterial);
    exclusao->ParamByName("CODIGO_MATERIAL").SetAsFloat(codigo);
    shell::NaTransacao(exclusao->Database(), [&] { exclusao->ExecSQL(); });
    return true;
}

}  // namespace purchasing
