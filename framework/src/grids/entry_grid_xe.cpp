/*
 * Assembles a list window from a table of buttons and a table of menu items, then finds each
 * control by its name and keeps a pointer to it. The list query, the company query and their data
 * sources are members connected in the constructor. Button states depend on visibility and on
 * whether the list has a record, because no rights are consulted.
 */
#include "framework/entry_grid_xe.h"

#include "framework/statements.h"
#include "shell/module_context.h"

namespace framework {

namespace {

constexpr ui::TShiftState kCtrl{.ctrl = true};

// clang-format off
const std::vector<FrameButton> kBotoes = {
    {"btnNovo",     "&Novo",     "Cria um novo registro"},
    {"btnAltera",   "&Altera",   "Altera o registro corrente"},
    {"btnExclui",   "&Exclui",   "Exclui o registro corrente"},
    {"Template_Separator2"},
    {"btnLocaliza", "&Localiza", "Localiza um registro"},
    {"btnPesquisa", "&Pesquisa", "", false},
    {"btnFiltro",   "&Filtro",   "Filtra os dados"},
    {"btnImprime",  "&Imprime",  "Imprime relatório de conferência"},
    {"Template_Separator3"},
    {"btnSair",     "&Sair",     "Fechar a janela"},
};

// The names are the keys the constructor passes to Item, so renaming an entry means changing its
// lookup too. Entries captioned "-" are separator lines.
const std::vector<FrameItem> kMenu = {
    {"Novo1",        "&Novo",         ui::ShortCut(ui::VK_INSERT)},
    {"Altera1",      "&Altera",       ui::ShortCut(ui::VK_RETURN, {.alt = true})},
    {"Exclui1",      "&Exclui",       ui::ShortCut(ui::VK_DELETE, kCtrl)},
    {"N3",           "-"},
    {"Localizar",    "Localizar",     ui::ShortCut(ui::VK_F9), false},
    {"LimparFiltro", "Limpar Filtro", ui::ShortCut(ui::VK_F10), false},
    {"N1",           "-"},
    {"Imprime1",     "&Imprime",      ui::ShortCut('P', kCtrl)},
    {"N2",           "-"},
    {"Sair1",        "&Sair",         ui::ShortCut(ui::VK_F4, kCtrl)},
};
// clang-format on

}  // namespace

TCF_EntryGridXE::TCF_EntryGridXE(ui::TComponent* owner) : ListaComBotoes(owner) {
    AddToolButtons(kBotoes);
    // The lookups have to follow AddToolButtons, which creates the buttons, and each name must
    // match an entry in kBotoes.
    btnNovo = Button("btnNovo");
    btnAltera = Button("btnAltera");
    btnExclui = Button("btnExclui");
    btnLocaliza = Button("btnLocaliza");
    btnPesquisa = Button("btnPesquisa");
    btnFiltro = Button("btnFiltro");
    btnImprime = Button("btnImprime");
    btnSair = Button("btnSair");
    // The menu must exist before its items are added, and the items before the lookups by name
    // that follow.
    Main_PopupMenu = AddPopupMenu("Main_PopupMenu");
    AddMenuItems(*Main_PopupMenu, kMenu);
    Novo1 = Item("Novo1");
    Altera1 = Item("Altera1");
    Exclui1 = Item("Exclui1");
    Localizar = Item("Localizar");
    LimparFiltro = Item("LimparFiltro");
    Imprime1 = Item("Imprime1");
    Sair1 = Item("Sair1");
    // This is the one click handler the constructor assigns itself.
    btnSair->OnClick = [this](ui::TObject* sender) { btnSairClick(sender); };

    // MainTable receives a database and cached updates here but no statement, so its SQL has to be
    // supplied before it is opened.
    MainTable.SetDatabaseName(shell::Module().databaseName);
    MainTable.SetCachedUpdates(true);
    SegueALista(MainTable);
    dsMainTable.SetDataSet(&MainTable);
    qryEmpresa.SetDatabaseName(shell::Module().databaseName);
    // The statement is set here, but the constructor does not open the query; dsEmpresa has no
    // rows to offer until that happens.
    qryEmpresa.SQL().SetText(statements::EmpresasPermitidas);
    dsEmpresa.SetDataSet(&qryEmpresa);
}

void TCF_EntryGridXE::btnSairClick(ui::TObject*) {
    Close();
}

// The browse windows of this module read no rights: nothing is forbidden here.
void TCF_EntryGridXE::Ativa_Desativa_Botoes() {
    // With both prohibitions false, a visible btnNovo is enabled even for an empty or closed list,
    // while edit, delete and print need a record.
    AtivaBotoesDaLista(
        {*btnNovo, *btnAltera, *btnExclui, *btnImprime, *Novo1, *Altera1, *Exclui1, *Imprime1},
        MainTable, false, false);
}

}  // namespace framework
