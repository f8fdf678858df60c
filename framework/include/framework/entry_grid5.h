// The browse base of the grid-pack generation: its own list query MainTable (cached updates,
// update statements in UPD_MainTable filled by the descendant), a translation table, the
// criteria rows of the criteria filter, and buttons that follow the rows: change, delete and
// print only while the list has a current record, new and delete only with the rights.
#pragma once

#include <string>

#include "data/data_source.h"
#include "data/update_sql.h"
#include "framework/botoes_lista.h"
#include "framework/browse_window.h"
#include "framework/filtro_global2.h"
#include "lang/translation_table.h"
#include "ui/data_components.h"

namespace framework {

class TF_EntryGrid5 : public ListaComBotoes<BrowseWindow> {
    UI_CLASS(TF_EntryGrid5, ui::TForm)
  public:
    explicit TF_EntryGrid5(ui::TComponent* owner);

    ui::TSpeedButton* const B_Localiza;
    ui::TSpeedButton* const B_Pesquisa_Principal;
    // The data objects are components the window owns, held as references because the code
    // reads them as the members they were.
    ui::TDataSource& DS_MainTable = *ui::NewComponent<ui::TDataSource>(*this, "DS_MainTable");
    ui::TUpdateSQL& UPD_MainTable = *ui::NewComponent<ui::TUpdateSQL>(*this, "UPD_MainTable");
    // Filter criteria, kept between filters; always read empty, never written.
    ui::TQuery& Q_Criterio_Filtro2 = *ui::NewComponent<ui::TQuery>(*this, "Q_Criterio_Filtro2");
    ui::TUpdateSQL& Upd_Criterio = *ui::NewComponent<ui::TUpdateSQL>(*this, "Upd_Criterio");
    lang::TsiLang* const siLang_F_EntryGrid5;
    // The criteria filter while it is open.
    TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;

    void FormShow(ui::TObject* Sender) override;
    // The criteria filter over MainTable, starting from the kept criteria rows; the rows
    // the user confirmed are kept for the next filter.
    virtual void B_FiltroClick(ui::TObject* Sender);
    void B_PrintClick(ui::TObject* Sender) override;
    // Takes the focus away from the active control, so that a pending edit reaches its field.
    virtual void B_LocalizaClick(ui::TObject* Sender);
    void Ativa_Desativa_Botoes() override;

    // The title click of a data grid: always ascending.
    void CliqueTitulo(ui::TColumn* Column);

    // Empties the target and appends a copy of every row of the source, field by position.
    static void CopiaCriterios(data::TQuery& Destino, data::TDataSet& Origem);

  private:
    ui::TQuery& mainTable_ = *ui::NewComponent<ui::TQuery>(*this, "MainTable");
};

}  // namespace framework
