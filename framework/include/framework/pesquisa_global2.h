// The lookup over a statement that the caller hands to Open, with the operators "Contendo",
// "Iniciado", "Finalizado" first. Enter anywhere in the search panel searches and moves to
// the grid; in the grid it confirms.
#pragma once

#include <string>

#include "framework/pesquisa_campos.h"

namespace framework {

class TF_PesquisaGlobal2 : public FieldSearchLookup {
    UI_CLASS(TF_PesquisaGlobal2, ui::TForm)
  public:
    explicit TF_PesquisaGlobal2(ui::TComponent* owner);

    ui::TSpeedButton* B_Pesquisa = nullptr;

    // The value of column ResultField (1-based) of the confirmed row, or Null when the user
    // cancels. DefaultField counts the statement's fields, DefaultOperator the operator list,
    // both from 1.
    data::Variant Open(const std::string& SQL, int ResultField, int DefaultField,
                       int DefaultOperator, pgStyle Style);

    void FormShow(ui::TObject* Sender);
};

}  // namespace framework
