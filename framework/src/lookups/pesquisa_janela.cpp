/*
 * Lays out a lookup window and routes its commands. The constructor builds the search panel, the
 * query with its grid and two popup menus. Double click and the OK and Cancela menu items press
 * the toolbar buttons, whose handlers set the modal result, while the search items run Pesquisa().
 * The remaining methods show or hide the search panel, choose the first focus and read result
 * columns by position.
 */
#include "framework/pesquisa_janela.h"

#include "rtl/exceptions.h"
#include "shell/zevra_query.h"

namespace framework {

// Return appears in both menus: it confirms in the first and searches in the second.
LookupMenus MenusDaPesquisa(const char* searchCaption) {
    return {{{"Pesquisar1", searchCaption, ui::ShortCut(ui::VK_F3)},
             {"OK1", "&OK", ui::ShortCut(ui::VK_RETURN)},
             {"Cancela1", "&Cancela", ui::ShortCut(ui::VK_ESCAPE)}},
            {"Pesquisar2", searchCaption, ui::ShortCut(ui::VK_RETURN)}};
}

LookupWindow::LookupWindow(ui::TComponent* owner, const std::string& name, const LookupMenus& menus)
    : FramedWindow(owner) {
    SetName(name);
    SetCaption("Pesquisa ");
    SetBorderStyle(ui::TFormBorderStyle::bsSingle);
    Position = ui::TPosition::poScreenCenter;
    SetBounds(0, 0, 640, 440);

    B_OK = AddToolButton({"B_OK", "&OK"});
    B_OK->OnClick = [this](ui::TObject* sender) { B_OKClick(sender); };
    B_Cancela = AddToolButton({"B_Cancela", "&Cancela"});
    B_Cancela->OnClick = [this](ui::TObject* sender) { B_CancelaClick(sender); };

    Panel_Pesquisa = new ui::TPanel(this);
    Panel_Pesquisa->SetName("Panel_Pesquisa");
    Panel_Pesquisa->SetParent(this);
    Panel_Pesquisa->SetShowCaption(false);
    Panel_Pesquisa->SetBevelOuter(ui::TBevelCut::bvNone);
    // Its top is the toolbar's height, so docking with alTop keeps it below the toolbar.
    Panel_Pesquisa->SetBounds(0, Panel_ToolBar->Height(), Width(), 2 * kAlturaControle + 16);
    Panel_Pesquisa->SetAlign(ui::TAlign::alTop);
    Word_Search = Coloca<ui::TEdit>(*Panel_Pesquisa, "Word_Search", 8, 8, 300);

    Query = ui::NewComponent<ui::TQuery>(*this, "Query");
    DataSource1 = ui::NewComponent<ui::TDataSource>(*this, "DataSource1");
    DataSource1->SetDataSet(Query);
    DBGrid1 = new ui::TDBGrid(this);
    DBGrid1->SetName("DBGrid1");
    DBGrid1->SetParent(this);
    DBGrid1->SetAlign(ui::TAlign::alClient);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetDataSource(DataSource1);
    DBGrid1->OnDblClick = [this](ui::TObject*) { B_OK->Click(); };

    PopupMenu1 = AddPopupMenu("PopupMenu1");
    AddMenuItems(*PopupMenu1, menus.popupMenu1);
    // Item() finds entries by name, so AddMenuItems must have run before, and the menus passed in
    // must use these names.
    Pesquisar1 = Item("Pesquisar1");
    Pesquisar1->OnClick = [this](ui::TObject*) { Pesquisa(); };
    OK1 = Item("OK1");
    OK1->OnClick = [this](ui::TObject*) { B_OK->Click(); };
    Cancela1 = Item("Cancela1");
    Cancela1->OnClick = [this](ui::TObject*) { B_Cancela->Click(); };
    PopupMenu2 = AddPopupMenu("PopupMenu2");
    AddMenuItem(*PopupMenu2, menus.popupMenu2)->OnClick = [this](ui::TObject*) {
        PesquisaEVaiAoGrid();
    };
    shell::ConnectToModule(*this);
    Realign();
}

void LookupWindow::B_OKClick(ui::TObject*) {
    SetModalResult(ui::mrOk);
}

void LookupWindow::B_CancelaClick(ui::TObject*) {
    SetModalResult(ui::mrCancel);
}

void LookupWindow::PesquisaEVaiAoGrid() {
    if (Pesquisa())
        DBGrid1->SetFocus();
}

// Pesquisar1 goes off with the panel, so F3 does not search by a field the user cannot see.
void LookupWindow::MostraPesquisa(bool visible) {
    Panel_Pesquisa->SetVisible(visible);
    Pesquisar1->Enabled = visible;
}

// A null or unfocusable control falls back to the grid; the null test has to come before
// CanFocus().
void LookupWindow::FocaAoMostrar(ui::TWinControl* preferred) {
    SetActiveControl(preferred != nullptr && preferred->CanFocus() ? preferred : DBGrid1);
}

// Positions count from 1: with three columns 1 to 3 pass while 0 and 4 throw, and an empty field
// list rejects every position.
void LookupWindow::ConfereColuna(int position) const {
    if (position < 1 || position > Query->FieldCount()) {
        throw rtl::Exception("A pesquisa não tem a coluna " + std::to_string(position) +
                             " (colunas: " + std::to_string(Query->FieldCount()) + ")");
    }
}

data::Variant LookupWindow::ValorDaColuna(int position) const {
    ConfereColuna(position);
    // Fields() counts from 0, so position 1 reads index 0.
    return Query->Fields()[position - 1].Value();
}

}  // namespace framework
