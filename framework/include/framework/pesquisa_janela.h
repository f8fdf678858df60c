// What the lookup windows share: the caption "Pesquisa ", the tool bar with "&OK" and
// "&Cancela", the query Query on the module's connection, read-only in DBGrid1, the search panel
// with its text Word_Search, and two pop-up menus: PopupMenu1 with the search Pesquisar1 (F3),
// OK1 (Enter) and Cancela1 (Esc), and PopupMenu2, whose one item's Enter searches and then
// moves to the grid. Each window names the menus' texts (LookupMenus).
// Each window hangs the menus where its keys work. A double click on a row confirms; closing
// the window by its title bar cancels. The windows live from load to LibExit and are reused.
#pragma once

#include <string>
#include <vector>

#include "data/variant.h"
#include "framework/window_frame.h"
#include "ui/data_components.h"
#include "ui/db_grid.h"
#include "ui/edit.h"

namespace framework {

// The items of the two menus: PopupMenu1's hold Pesquisar1, OK1 and Cancela1.
struct LookupMenus {
    std::vector<FrameItem> popupMenu1;
    FrameItem popupMenu2;
};

class LookupWindow : public FramedWindow {
  public:
    ui::TSpeedButton* B_OK = nullptr;
    ui::TSpeedButton* B_Cancela = nullptr;
    ui::TPanel* Panel_Pesquisa = nullptr;
    ui::TEdit* Word_Search = nullptr;
    ui::TPopupMenu* PopupMenu1 = nullptr;
    ui::TMenuItem* Pesquisar1 = nullptr;
    ui::TMenuItem* OK1 = nullptr;
    ui::TMenuItem* Cancela1 = nullptr;
    ui::TPopupMenu* PopupMenu2 = nullptr;

    ui::TQuery* Query = nullptr;
    ui::TDataSource* DataSource1 = nullptr;
    ui::TDBGrid* DBGrid1 = nullptr;

    virtual void B_OKClick(ui::TObject* Sender);
    virtual void B_CancelaClick(ui::TObject* Sender);

  protected:
    LookupWindow(ui::TComponent* owner, const std::string& name, const LookupMenus& menus);

    // The search of the window; false when the action ends with it (the window confirmed,
    // or the search wants the focus left where it is).
    virtual bool Pesquisa() = 0;
    // Enter in the search: the search, then the focus to the grid.
    void PesquisaEVaiAoGrid();

    // Shows or hides the search panel and enables its menu item.
    void MostraPesquisa(bool visible);
    // The focus on showing: the preferred control when it can take it, else the grid.
    void FocaAoMostrar(ui::TWinControl* preferred);

    // Raises when the open query has no column at this 1-based position.
    void ConfereColuna(int position) const;
    // The value of the 1-based column in the current row.
    data::Variant ValorDaColuna(int position) const;

    // Closes the query when the lookup returns, also when it raises.
    class FechaAoSair {
      public:
        explicit FechaAoSair(data::TQuery& query) : query_(query) {}
        ~FechaAoSair() { query_.Close(); }
        FechaAoSair(const FechaAoSair&) = delete;
        FechaAoSair& operator=(const FechaAoSair&) = delete;

      private:
        data::TQuery& query_;
    };

    template <class T>
    T* Coloca(ui::TWinControl& parent, const std::string& name, int left, int top, int width) {
        auto* control = new T(this);
        control->SetName(name);
        control->SetParent(&parent);
        control->SetBounds(left, top, width, kAlturaControle);
        return control;
    }

    static constexpr int kAlturaControle = 24;
};

// The menus of the lookups whose search is called searchCaption ("&Pesquisar", "&Localizar").
LookupMenus MenusDaPesquisa(const char* searchCaption);

}  // namespace framework
