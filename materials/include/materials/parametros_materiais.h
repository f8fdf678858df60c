// TF_Parametros_Materiais ("Parâmetros do Módulo Suprimentos"), the entry of the materials
// parameters: the parameter rows of the companies the user may see, which its editor
// TF_Parametros_Materiais_Detalhe creates, changes and deletes in place.
#pragma once

#include "data/dataset.h"
#include "framework/entry_grid2.h"
#include "materials/parametros_materiais_form.h"

namespace materials {

class TF_Parametros_Materiais : public framework::TF_EntryGrid2,
                                public TF_Parametros_MateriaisComponents {
    UI_CLASS(TF_Parametros_Materiais, framework::TF_EntryGrid2)
  public:
    explicit TF_Parametros_Materiais(ui::TComponent* owner);

    // Whether the financial parameters of the row's company ask for an agent; false when
    // the company has none.
    bool NecessitaAgente(const data::TDataSet& Registro) const;

    void FormCreate(ui::TObject* Sender) override;
    void FormDestroy(ui::TObject* Sender) override;
    void B_AlteraClick(ui::TObject* Sender) override;
    void B_ExcluiClick(ui::TObject* Sender) override;
    void B_PrintClick(ui::TObject* Sender) override;

  private:
    void BuildComponents();
    void B_NovoClick(ui::TObject* Sender);
    void DBGrid1DblClick(ui::TObject* Sender);
    void DBGrid1TitleClick(ui::TObject* Sender, ui::TColumn* Column);
    void Q_ParametrosAfterOpen(data::TDataSet& DataSet);
    void Q_ParametrosAfterInsert(data::TDataSet& DataSet);
    void Q_ParametrosBeforePost(data::TDataSet& DataSet);
    void Q_ParametrosAfterPost(data::TDataSet& DataSet);
    void Q_ParametrosBeforeDelete(data::TDataSet& DataSet);
    // Refuses, with its warning and the silent abort, the row of a company that still lists
    // users allowed to settle entry-note divergences.
    void VerificaExclusao();
};

// The instance made by the latest call of the export; never set back to null.
extern TF_Parametros_Materiais* F_Parametros_Materiais;

}  // namespace materials
