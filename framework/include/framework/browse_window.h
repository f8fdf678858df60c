// What both browse-window bases share: the tool bar buttons new, change, delete, filter,
// print and exit, the pop-up menu whose items click them, the audit switched on at
// creation, the user's rights read at each showing, and the listing of the grid that the
// descendant names. The two bases differ in texts, extra buttons, Enter rules and in how they
// enable their buttons; each passes its profile.
#pragma once

#include <string>
#include <vector>

#include "data/query.h"
#include "framework/direitos.h"
#include "framework/enter_key.h"
#include "framework/window_frame.h"
#include "ui/cx_grid.h"
#include "ui/db_grid.h"

namespace framework {

struct BrowseProfile {
    const char* caption;
    const char* exitHint;
    // Placed after B_Exclui.
    std::vector<FrameButton> extraButtons;
    EnterKeyRules enter;
};

class BrowseWindow : public FramedWindow, public DireitosDaJanela {
  public:
    ui::TSpeedButton* B_Novo = nullptr;
    ui::TSpeedButton* B_Altera = nullptr;
    ui::TSpeedButton* B_Exclui = nullptr;
    ui::TSpeedButton* B_Filtro = nullptr;
    ui::TSpeedButton* B_Print = nullptr;
    ui::TSpeedButton* B_Sair = nullptr;
    ui::TPopupMenu* PopupMenu1 = nullptr;
    ui::TMenuItem* Novo1 = nullptr;
    ui::TMenuItem* Altera1 = nullptr;
    ui::TMenuItem* Exclui1 = nullptr;
    ui::TMenuItem* Filtro1 = nullptr;
    ui::TMenuItem* Imprime1 = nullptr;
    ui::TMenuItem* Sair1 = nullptr;

    // The list query.
    data::TQuery* MainTable = nullptr;
    // The grid that the listing prints: the first of the three that is set.
    ui::TDBGrid* Grid = nullptr;
    ui::TcxGridTableView* cxGridTV = nullptr;
    ui::TcxGridBandedTableView* cxGridBandTV = nullptr;

    virtual void FormCreate(ui::TObject* Sender);
    virtual void FormShow(ui::TObject* Sender) = 0;
    virtual void FormDestroy(ui::TObject* Sender);
    virtual void FormKeyPress(ui::TObject* Sender, ui::Char& Key);
    virtual void FormKeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    virtual void B_PrintClick(ui::TObject* Sender) = 0;
    virtual void B_SairClick(ui::TObject* Sender);
    // Hooks for the descendants; empty here.
    virtual void B_AlteraClick(ui::TObject* Sender);
    virtual void B_ExcluiClick(ui::TObject* Sender);
    virtual void Novo1Click(ui::TObject* Sender);
    virtual void Altera1Click(ui::TObject* Sender);
    virtual void Exclui1Click(ui::TObject* Sender);
    virtual void Filtro1Click(ui::TObject* Sender);
    virtual void Imprime1Click(ui::TObject* Sender);
    virtual void Sair1Click(ui::TObject* Sender);

  protected:
    BrowseWindow(ui::TComponent* owner, const BrowseProfile& profile);

    // Raises when the descendant has not set MainTable.
    data::TQuery& ListQuery() const;
    // Lists the grid (a data grid in the first listing unless alwaysListagem5) under the
    // title followed by the window's caption, and shows it; nothing without a grid.
    void MostraListagem(const std::string& titlePrefix, bool alwaysListagem5);

  private:
    ui::TMenuItem* AddMenuItem(const FrameItem& item, void (BrowseWindow::*handler)(ui::TObject*));

    EnterKeyRules enter_;
};

}  // namespace framework
