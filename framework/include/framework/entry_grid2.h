// The browse base of the plain data grid, for windows whose list query belongs to the
// descendant: the descendant sets MainTable (and, when filter and sort work on another query,
// SetMaintableFiltro) and binds its own new, change and delete handlers. Showing reads the
// rights and opens the list; a user without update rights gets "&Visualiza" in place of
// "&Altera", still usable.
#pragma once

#include <string>

#include "framework/browse_window.h"

namespace framework {

class TF_EntryGrid2 : public BrowseWindow {
    UI_CLASS(TF_EntryGrid2, ui::TForm)
  public:
    explicit TF_EntryGrid2(ui::TComponent* owner);

    ui::TMenuItem* Permisses1 = nullptr;

    // The query that filter and sort change: MainTable unless set otherwise.
    data::TQuery* MainTableFiltro = nullptr;
    std::string SQL_INICIAL_Filtro;
    std::string ULTIMO_CRITERIO_Filtro;
    std::string ULTIMO_ORDER_BY_Filtro;
    std::string ULTIMA_CONDICAO_EXTRA;

    void FormShow(ui::TObject* Sender) override;
    // The criterion editor over MainTableFiltro, starting from the last criterion and sort.
    virtual void B_FiltroClick(ui::TObject* Sender);
    void B_PrintClick(ui::TObject* Sender) override;

    // The title click of the descendant's data grid: ascending, and descending on the next
    // click of the same column.
    void OnCliqueTitulo(ui::TColumn* Column);

    void SetMaintableFiltro(data::TQuery* query) { MainTableFiltro = query; }
    const std::string& GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    const std::string& GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
    // The filter with the condition as extra condition, confirmed without showing the dialog.
    void AplicaFiltro(const std::string& condicao);

    // Reads the current row of MainTable again from the database, found by the unique key
    // column within the statement the window was shown with, and shows it in place with no
    // change pending. Nothing is written; a key that is gone changes nothing.
    void AtualizaValueFields(const std::string& chaveUnica);

  private:
    // A statement that differs from the list's only in case leaves the list as it is.
    void Filtra(const std::string& condicaoExtra, bool oculto);
};

// The ascending title-click sort for windows that want no toggle. It also remembers the
// sort as TF_EntryGrid2's does when the grid's window is a TF_EntryGrid2 filtering that query.
void CliqueTituloAscendente(ui::TColumn* Column);

}  // namespace framework
