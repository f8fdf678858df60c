// "Filtro": the criteria table. Each row of Q_Criterio is a connector, a field, an operator
// and one or two values; on confirmation the dialog rewrites the WHERE section of the browse
// query between its marker comments, checks it on the database and opens the query again.
// The values reach SQL as bound parameters named FILTRO$n (see filtro_sql.h).
//
// How a caller uses it (created for one use, released afterwards):
//   auto* f = ui::CreateForm<TF_FiltroGlobal2>(this);
//   copy the kept criteria rows into f->Q_Criterio (an empty cached query: close and open it,
//   then append and post one row per criterion, fields by position);
//   f->Filtro(MainTable);
//   when f->OK, copy f->Q_Criterio's rows back, so that the next filter starts from them;
//   f->Release().
// Q_Criterio's columns: CONECTOR (2, "E" or "OU"), CAMPO (30), OPERADOR (15), VALOR1 (40),
// VALOR2 (40). Its update object holds only comments: its rows never reach the database.
#pragma once

#include <string>

#include "data/data_source.h"
#include "data/query.h"
#include "data/update_sql.h"
#include "framework/filter_form.h"
#include "ui/data_components.h"
#include "ui/db_combo_box.h"
#include "ui/db_edit.h"
#include "ui/db_grid.h"
#include "ui/label.h"

namespace framework {

class TF_FiltroGlobal2 : public TFilter {
    UI_CLASS(TF_FiltroGlobal2, TFilter)
  public:
    explicit TF_FiltroGlobal2(ui::TComponent* owner);

    // The browse query's own parameters as Filtro found them; they keep their values in the
    // rewritten statement (bound by name, so the filter's own parameters cannot shift them).
    data::TParams ParametersValues;
    std::string CampoDefault;
    bool OK = false;

    // The data objects are components the window owns, held as references because the code
    // reads them as the members they were.
    ui::TUpdateSQL& Upd_Criterio = *ui::NewComponent<ui::TUpdateSQL>(*this, "Upd_Criterio");
    ui::TQuery& Q_Criterio = *ui::NewComponent<ui::TQuery>(*this, "Q_Criterio");
    ui::TDataSource& DS_Criterio = *ui::NewComponent<ui::TDataSource>(*this, "DS_Criterio");
    ui::TQuery& QryTeste = *ui::NewComponent<ui::TQuery>(*this, "QryTeste");

    // The rows, eight at a time, and the current row's boxes.
    ui::TDBGrid* DBGrid_Criterio = nullptr;
    ui::TDBComboBox* CB_Conector = nullptr;
    ui::TDBComboBox* CB_Campo = nullptr;
    ui::TDBComboBox* CB_Operador = nullptr;
    ui::TDBEdit* ED_Valor1 = nullptr;
    ui::TDBEdit* ED_Valor2 = nullptr;
    // The navigator: insert and delete only.
    ui::TSpeedButton* Nav_Inserir = nullptr;
    ui::TSpeedButton* Nav_Excluir = nullptr;

    void Filtro(data::TQuery& MTable);

    void B_OKClick(ui::TObject* Sender) override;

  private:
    void Q_CriterioNewRecord();
    void OperadorChange();
    // Read-only for the current row's operator, with the no-entry pointer when so.
    void AjustaValor(ui::TDBEdit& edit, int valor);
    void Aplica(data::TQuery& MTable, const rtl::TStringList& sql);
    void BuildRows();
};

}  // namespace framework
