// Quintoral_3's browse base: over the module's global base, the main query MainTable on the
// module's connection (cached updates; the descendant gives its statement and update table),
// the company list qryEmpresa, the record buttons and the grid printer PrintGrid. The base
// binds only btnSair; the descendant binds the other buttons to its own handlers and attaches
// the menu if it wants it. The browse windows of this module read no rights, so only the rows
// decide the buttons (botoes_lista.h); the editors check the rights of what they write.
#pragma once

#include "data/data_source.h"
#include "framework/botoes_lista.h"
#include "framework/global_form.h"
#include "framework/grid_printer.h"
#include "ui/data_components.h"

namespace framework {

class TCF_EntryGridXE : public ListaComBotoes<TCF_Global_FormXE> {
    UI_CLASS(TCF_EntryGridXE, TCF_Global_FormXE)
  public:
    explicit TCF_EntryGridXE(ui::TComponent* owner);

    ui::TSpeedButton* btnNovo = nullptr;
    ui::TSpeedButton* btnAltera = nullptr;
    ui::TSpeedButton* btnExclui = nullptr;
    ui::TSpeedButton* btnLocaliza = nullptr;
    ui::TSpeedButton* btnPesquisa = nullptr;
    ui::TSpeedButton* btnFiltro = nullptr;
    ui::TSpeedButton* btnImprime = nullptr;
    ui::TSpeedButton* btnSair = nullptr;
    // Not attached to the window, no handlers: the descendant decides.
    ui::TPopupMenu* Main_PopupMenu = nullptr;
    ui::TMenuItem* Novo1 = nullptr;
    ui::TMenuItem* Altera1 = nullptr;
    ui::TMenuItem* Exclui1 = nullptr;
    // The search and the clearing of a filter component, which this system does not have:
    // always hidden.
    ui::TMenuItem* Localizar = nullptr;
    ui::TMenuItem* LimparFiltro = nullptr;
    ui::TMenuItem* Imprime1 = nullptr;
    ui::TMenuItem* Sair1 = nullptr;

    ui::TQuery& MainTable = *ui::NewComponent<ui::TQuery>(*this, "MainTable");
    ui::TDataSource& dsMainTable = *ui::NewComponent<ui::TDataSource>(*this, "dsMainTable");
    // The companies the user may choose; descendants may replace the statement.
    ui::TQuery& qryEmpresa = *ui::NewComponent<ui::TQuery>(*this, "qryEmpresa");
    ui::TDataSource& dsEmpresa = *ui::NewComponent<ui::TDataSource>(*this, "dsEmpresa");
    TGridPrinter& PrintGrid = *ui::NewComponent<TGridPrinter>(*this, "PrintGrid");

    virtual void btnSairClick(ui::TObject* Sender);
    void Ativa_Desativa_Botoes() override;
};

}  // namespace framework
