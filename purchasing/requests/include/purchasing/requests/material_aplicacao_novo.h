// TF_Material_Aplicacao_Novo: registers a new material of direct application from within a
// purchase request and hands its code back (current_material, 0 when none was made).
#pragma once

#include "framework/single_form.h"
#include "purchasing/requests/material_aplicacao_novo_form.h"

namespace purchasing {

class TF_Material_Aplicacao_Novo : public framework::TF_Single_Form,
                                   public TF_Material_Aplicacao_NovoComponents {
    UI_CLASS(TF_Material_Aplicacao_Novo, framework::TF_Single_Form)
  public:
    explicit TF_Material_Aplicacao_Novo(ui::TComponent* owner);

    // The code of the material written by "&Ok"; 0 after "&Cancela".
    double current_material = 0;

    void B_SairClick(ui::TObject* Sender) override;
    void SpeedButton1Click(ui::TObject* Sender);
    // Esc cancels: the exit button of this window saves.
    void Sair1Click(ui::TObject* Sender) override;

  private:
    void BuildComponents();
    void FormActivate(ui::TObject* Sender);
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);
    // The family typed, for the group's lookup and description.
    void LigaFamilia(ui::TObject* Sender, data::TQuery& consulta);
};

// The request editor's new-material road: after "Deseja criar um novo material ?" (Yes) the
// window opens modally; the code it made, or 0.
double CriaMaterialAplicacaoDireta(ui::TComponent* owner);

// The editor's material delete, bound to no control: after "Deseja excluir este registro ?"
// (Yes) the material goes from ZEVRA_MAT.MATERIAL; true when it went, and the editor then
// clears its material edits. A user without the delete right is not asked.
bool ExcluiMaterialAplicacaoDireta(double codigo);

}  // namespace purchasing
