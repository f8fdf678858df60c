/*
 * Extends the single window with search, detail, print and chart buttons on the tool bar. Only the
 * search button gets a click handler here, and a click on a grid title is passed on to the
 * ascending sort.
 */
#include "framework/consult_form5.h"

#include "framework/entry_grid2.h"

namespace framework {

TF_Consult_Form5::TF_Consult_Form5(ui::TComponent* owner)
    : TF_Single_Form5(owner),
      B_Localiza(
          AddToolButton(*this, *ToolBar1, "B_Localiza", "&Localizar", "Localiza um registro")),
      b_detalhe(AddToolButton(*this, *ToolBar1, "b_detalhe", "&Detalhes",
                              "Exibir detalhes do item selecionado")),
      b_imprime(AddToolButton(*this, *ToolBar1, "b_imprime", "&Imprime",
                              "Imprimir os dados da consulta")),
      b_grafico(AddToolButton(*this, *ToolBar1, "b_grafico", "&Gráfico", "")) {
    SetBorderIcons(ui::biSystemMenu | ui::biMinimize | ui::biMaximize);
    // Created but hidden, so a window that wants the chart has to show it.
    b_grafico->Hide();
    B_Localiza->OnClick = [this](ui::TObject* sender) { B_LocalizaClick(sender); };
}

void TF_Consult_Form5::B_LocalizaClick(ui::TObject*) {
    // Clears the active control, so none of the window's controls stays selected for input.
    SetActiveControl(nullptr);
}

void TF_Consult_Form5::CliqueTitulo(ui::TColumn* Column) {
    CliqueTituloAscendente(Column);
}

}  // namespace framework
