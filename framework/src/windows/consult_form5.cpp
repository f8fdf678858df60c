/*
 * Adds search, detail, print and chart buttons to the window of TF_Single_Form5; the search click
 * just clears the active control, and title clicks go on to CliqueTituloAscendente.
 */
#include "framework/consult_form5.h"

#include "framework/entry_grid2.h"

namespace framework {

TF_Consult_Form5::TF_Consult_Form5(ui::TComponent* owner)
    : TF_Single_Form5(owner),
      B_Localiza(AddToolButton({"B_Localiza", "&Localizar", "Localiza um registro"})),
      b_detalhe(AddToolButton({"b_detalhe", "&Detalhes", "Exibir detalhes do item selecionado"})),
      b_imprime(AddToolButton({"b_imprime", "&Imprime", "Imprimir os dados da consulta"})),
      b_grafico(AddToolButton({"b_grafico", "&Gráfico", "", false})) {
    // Replaces the set chosen by the base constructor, so the two earlier icons are repeated
    // beside biMaximize.
    SetBorderIcons(ui::biSystemMenu | ui::biMinimize | ui::biMaximize);
    B_Localiza->OnClick = [this](ui::TObject* sender) { B_LocalizaClick(sender); };
}

void TF_Consult_Form5::B_LocalizaClick(ui::TObject*) {
    SetActiveControl(nullptr);
}

void TF_Consult_Form5::CliqueTitulo(ui::TColumn* Column) {
    CliqueTituloAscendente(Column);
}

}  // namespace framework
