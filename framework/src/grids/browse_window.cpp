/*
 * Builds the shared list window: toolbar, popup menu with shortcuts, and event wiring, adjusted by
 * a BrowseProfile. A menu item has no action of its own; it clicks the matching button, so both
 * routes end in one handler. The window works on a query reached through MainTable and on
 * whichever grid pointer is set. MainTable has to be set before ListQuery is called.
 */
#include "framework/browse_window.h"

#include "framework/listagem.h"
#include "framework/listagem5.h"
#include "rtl/exceptions.h"
#include "shell/zevra_audit.h"

namespace framework {

namespace {

constexpr int kDesignWidth = 700;
constexpr int kDesignHeight = 460;
constexpr ui::TShiftState kCtrl{.ctrl = true};
constexpr ui::TShiftState kAlt{.alt = true};

template <class Listing, class Source>
void ListAndShow(ui::TComponent* owner, Source& source, const std::string& title) {
    // The listing is a local object and is destroyed as soon as Mostra returns. It is filled from
    // the source before it is shown.
    Listing listing;
    listing.CriaRelatorio(source);
    listing.Mostra(owner, title);
}

}  // namespace

BrowseWindow::BrowseWindow(ui::TComponent* owner, const BrowseProfile& profile)
    : FramedWindow(owner), enter_(profile.enter) {
    SetCaption(profile.caption);
    Position = ui::TPosition::poScreenCenter;
    // With KeyPreview the form gets key events before the focused control does, which the Enter
    // handling in FormKeyPress and FormKeyDown relies on.
    KeyPreview = true;
    SetBounds(0, 0, kDesignWidth, kDesignHeight);
    B_Novo = AddToolButton({"B_Novo", "&Novo", "Cria um novo registro"});
    B_Altera = AddToolButton({"B_Altera", "&Altera", "Altera o registro corrente"});
    B_Exclui = AddToolButton({"B_Exclui", "&Exclui", "Exclui o registro corrente"});
    // The profile's extra buttons are added between B_Exclui and B_Filtro.
    AddToolButtons(profile.extraButtons);
    B_Filtro = AddToolButton({"B_Filtro", "&Filtro", "Filtra os dados"});
    B_Print = AddToolButton({"B_Print", "&Imprime", "Imprime relatório de conferência"});
    // Printing starts disabled; TF_EntryGrid5, for example, enables it through
    // Ativa_Desativa_Botoes once the list has a record.
    B_Print->SetEnabled(false);
    B_Sair = AddToolButton({"B_Sair", "&Sair", profile.exitHint});

    // B_Novo and B_Filtro get no handler in this constructor; TF_EntryGrid2 and TF_EntryGrid5
    // assign the one for B_Filtro themselves.
    B_Altera->OnClick = [this](ui::TObject* sender) { B_AlteraClick(sender); };
    B_Exclui->OnClick = [this](ui::TObject* sender) { B_ExcluiClick(sender); };
    B_Print->OnClick = [this](ui::TObject* sender) { B_PrintClick(sender); };
    B_Sair->OnClick = [this](ui::TObject* sender) { B_SairClick(sender); };

    PopupMenu1 = AddPopupMenu("PopupMenu1");
    Novo1 = AddMenuItem({"Novo1", "Novo", ui::ShortCut(ui::VK_INSERT)}, &BrowseWindow::Novo1Click);
    Altera1 = AddMenuItem({"Altera1", "Altera", ui::ShortCut(ui::VK_RETURN, kAlt)},
                          &BrowseWindow::Altera1Click);
    Exclui1 = AddMenuItem({"Exclui1", "Exclui", ui::ShortCut(ui::VK_DELETE, kCtrl)},
                          &BrowseWindow::Exclui1Click);
    Filtro1 =
        AddMenuItem({"Filtro1", "Filtro", ui::ShortCut('F', kCtrl)}, &BrowseWindow::Filtro1Click);
    Imprime1 = AddMenuItem({"Imprime1", "Imprime", ui::ShortCut('P', kCtrl)},
                           &BrowseWindow::Imprime1Click);
    Sair1 =
        AddMenuItem({"Sair1", "Sair", ui::ShortCut(ui::VK_F4, kAlt)}, &BrowseWindow::Sair1Click);
    SetPopupMenu(PopupMenu1);

    OnCreate = [this](ui::TObject* sender) { FormCreate(sender); };
    OnShow = [this](ui::TObject* sender) { FormShow(sender); };
    OnDestroy = [this](ui::TObject* sender) { FormDestroy(sender); };
    OnKeyPress = [this](ui::TObject* sender, ui::Char& key) { FormKeyPress(sender, key); };
    OnKeyDown = [this](ui::TObject* sender, ui::Word& key, ui::TShiftState shift) {
        FormKeyDown(sender, key, shift);
    };
}

// PopupMenu1 must already exist, since it is dereferenced here. If the handler is virtual, the
// call through the member pointer picks the derived window's override at click time.
ui::TMenuItem* BrowseWindow::AddMenuItem(const FrameItem& item,
                                         void (BrowseWindow::*handler)(ui::TObject*)) {
    ui::TMenuItem* made = FramedWindow::AddMenuItem(*PopupMenu1, item);
    made->OnClick = [this, handler](ui::TObject* sender) { (this->*handler)(sender); };
    return made;
}

void BrowseWindow::FormCreate(ui::TObject*) {
    shell::LigaAuditoria();
}

// MainTable may still be null when a window is destroyed without ever having been given a query.
void BrowseWindow::FormDestroy(ui::TObject*) {
    if (MainTable != nullptr)
        MainTable->Close();
}

void BrowseWindow::FormKeyPress(ui::TObject*, ui::Char& Key) {
    HandleEnterKey(*this, Key, enter_);
}

void BrowseWindow::FormKeyDown(ui::TObject*, ui::Word& Key, ui::TShiftState) {
    HandleEnterKeyDown(*this, Key, enter_);
}

void BrowseWindow::B_SairClick(ui::TObject*) {
    Close();
}

// Empty default: the button and Altera1 do nothing until a window supplies another action.
void BrowseWindow::B_AlteraClick(ui::TObject*) {}

void BrowseWindow::B_ExcluiClick(ui::TObject*) {}

void BrowseWindow::Novo1Click(ui::TObject*) {
    B_Novo->Click();
}

void BrowseWindow::Altera1Click(ui::TObject*) {
    B_Altera->Click();
}

void BrowseWindow::Exclui1Click(ui::TObject*) {
    B_Exclui->Click();
}

void BrowseWindow::Filtro1Click(ui::TObject*) {
    B_Filtro->Click();
}

void BrowseWindow::Imprime1Click(ui::TObject*) {
    B_Print->Click();
}

void BrowseWindow::Sair1Click(ui::TObject*) {
    B_Sair->Click();
}

// Turns a forgotten MainTable into an error that names the window, instead of a null dereference
// in the caller.
data::TQuery& BrowseWindow::ListQuery() const {
    if (MainTable == nullptr)
        throw rtl::Exception("A janela " + Name() + " não tem a consulta da lista (MainTable)");
    return *MainTable;
}

// The title is the prefix joined to the caption, so "Listagem " with the caption "Clientes" gives
// "Listagem Clientes". Grid is preferred over the cx views, and alwaysListagem5 matters just for
// Grid, because the views use TF_Listagem5 in either case. With none of the three pointers set, no
// listing is shown.
void BrowseWindow::MostraListagem(const std::string& titlePrefix, bool alwaysListagem5) {
    const std::string title = titlePrefix + Caption();
    if (Grid != nullptr && !alwaysListagem5)
        ListAndShow<TF_Listagem>(this, *Grid, title);
    else if (Grid != nullptr)
        ListAndShow<TF_Listagem5>(this, *Grid, title);
    else if (cxGridTV != nullptr)
        ListAndShow<TF_Listagem5>(this, *cxGridTV, title);
    else if (cxGridBandTV != nullptr)
        ListAndShow<TF_Listagem5>(this, *cxGridBandTV, title);
}

}  // namespace framework
