// The lookup over a statement that the caller hands to Open, with the operators "Iniciado",
// "Finalizado", "Contendo" first and an optional sort. A field named ROWID stays out of the
// field list and the grid (DefaultField still counts it); a search that finds exactly one
// row confirms it. Enter in the search text searches and moves to the grid; anywhere else it
// confirms. Tag keeps the style of the last Open (1 word search, 0 single).
#pragma once

#include <string>

#include "framework/pesquisa_campos.h"

namespace framework {

class TF_PesquisaGlobal5 : public FieldSearchLookup {
    UI_CLASS(TF_PesquisaGlobal5, ui::TForm)
  public:
    explicit TF_PesquisaGlobal5(ui::TComponent* owner);

    ui::TSpeedButton* B_Localiza = nullptr;

    // As TF_PesquisaGlobal2's Open; a non-empty OrderField sorts the rows by that field.
    data::Variant Open(const std::string& SQL, int ResultField, int DefaultField,
                       int DefaultOperator, pgStyle Style, const std::string& OrderField = "");

    void FormShow(ui::TObject* Sender);
    void Word_SearchChange(ui::TObject* Sender);

  protected:
    // The same window under another module's names and texts.
    TF_PesquisaGlobal5(ui::TComponent* owner, const FieldLookupProfile& profile);

    void PreencheCampos(int defaultField) override;
    bool Localizado() override;

  private:
    void EscondeRowid();
};

}  // namespace framework
