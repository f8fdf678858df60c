/*
 * Runs a list window that owns its query and keeps the filter criteria as dataset rows. The
 * constructor connects the query, its update object and the data source, FormShow opens the
 * criteria and then the list, and B_FiltroClick lends the criteria to a dialog and takes them back
 * when it is accepted. The buttons are refreshed after the rights are read and the list is open,
 * since they depend on both.
 */
#include "framework/entry_grid5.h"

#include <utility>

#include "framework/statements.h"
#include "framework/titulo_clique.h"
#include "framework/titulo_sort.h"
#include "shell/module_context.h"
#include "shell/zevra_query.h"
#include "ui/application.h"

namespace framework {

namespace {

const BrowseProfile kEntryGrid5{"EntryGrid5",
                                "Fechar a janela",
                                {{"B_Localiza", "&Localiza", "Localiza um registro"},
                                 {"B_Pesquisa_Principal", "&Pesquisa", "", false}},
                                {}};

}  // namespace

// The two extra buttons can be looked up here because the base constructor has already added them
// from the profile.
TF_EntryGrid5::TF_EntryGrid5(ui::TComponent* owner)
    : ListaComBotoes(owner, kEntryGrid5),
      B_Localiza(Button("B_Localiza")),
      B_Pesquisa_Principal(Button("B_Pesquisa_Principal")),
      siLang_F_EntryGrid5(new lang::TsiLang(this)) {
    // The inherited pointer is aimed at this window's own query, so the base class's ListQuery and
    // FormDestroy work on it.
    MainTable = &mainTable_;
    mainTable_.SetDatabaseName(shell::Module().databaseName);
    mainTable_.SetCachedUpdates(true);
    mainTable_.SetUpdateObject(&UPD_MainTable);
    SegueALista(mainTable_);
    DS_MainTable.SetDataSet(&mainTable_);

    Q_Criterio_Filtro2.SetDatabaseName(shell::Module().databaseName);
    Q_Criterio_Filtro2.SQL().SetText(statements::CriteriosVazios);
    Q_Criterio_Filtro2.SetCachedUpdates(true);
    // These statements hold just a comment. They let the criteria rows be edited, and with cached
    // updates the posted rows stay in the cache; nothing in this class applies them.
    Upd_Criterio.ModifySQL().SetText("/* inserido para permitir alterar */");
    Upd_Criterio.InsertSQL().SetText("/* inserido para permitir inserir */");
    Upd_Criterio.DeleteSQL().SetText("/* inserido para permitir excluir */");
    Q_Criterio_Filtro2.SetUpdateObject(&Upd_Criterio);

    siLang_F_EntryGrid5->SetName("siLang_F_EntryGrid5");
    siLang_F_EntryGrid5->AddString("IDS_0", {"Listagem ", "Listado", "Report"});
    siLang_F_EntryGrid5->SetDispatcher(shell::Module().languages);

    B_Filtro->OnClick = [this](ui::TObject* sender) { B_FiltroClick(sender); };
    B_Localiza->OnClick = [this](ui::TObject* sender) { B_LocalizaClick(sender); };
}

void TF_EntryGrid5::FormShow(ui::TObject*) {
    // The criteria rows live as long as the window, so that a list shown again still filtered
    // offers the criteria that filter it.
    if (!Q_Criterio_Filtro2.Active())
        Q_Criterio_Filtro2.Open();
    ui::Application().ProcessMessages();
    LeDireitosDoUsuario();
    MainTable->Open();
    Ativa_Desativa_Botoes();
}

// The member points at the dialog just while it runs. Each exit, normal or by exception, clears
// the pointer before Free, so it does not keep the address of a freed form.
void TF_EntryGrid5::B_FiltroClick(ui::TObject*) {
    F_FiltroGlobal2 = ui::CreateForm<TF_FiltroGlobal2>(this);
    try {
        CopiaCriterios(F_FiltroGlobal2->Q_Criterio, Q_Criterio_Filtro2);
        F_FiltroGlobal2->Filtro(*MainTable);
        // A dialog that is not accepted leaves the stored criteria as they were.
        if (F_FiltroGlobal2->OK)
            CopiaCriterios(Q_Criterio_Filtro2, F_FiltroGlobal2->Q_Criterio);
    } catch (...) {
        std::exchange(F_FiltroGlobal2, nullptr)->Free();
        throw;
    }
    std::exchange(F_FiltroGlobal2, nullptr)->Free();
}

void TF_EntryGrid5::B_PrintClick(ui::TObject*) {
    // The title prefix comes from the translation table, and true selects TF_Listagem5 even for a
    // plain Grid.
    MostraListagem(siLang_F_EntryGrid5->GetString("IDS_0"), true);
}

void TF_EntryGrid5::B_LocalizaClick(ui::TObject*) {
    SetActiveControl(nullptr);
}

void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    // The controls are matched by position: new, edit, delete, print, then their menu items in the
    // same order. A swap between controls of one type would still compile.
    AtivaBotoesDaLista(
        {*B_Novo, *B_Altera, *B_Exclui, *B_Print, *Novo1, *Altera1, *Exclui1, *Imprime1},
        *MainTable, NO_Insert, NO_Delete);
}

// Unlike the title click in TF_EntryGrid2, this one sorts without storing the order for a later
// filter.
void TF_EntryGrid5::CliqueTitulo(ui::TColumn* Column) {
    OrdenaPeloTitulo(Column, OrdemAscendenteNosMarcadores);
}

void TF_EntryGrid5::CopiaCriterios(data::TQuery& Destino, data::TDataSet& Origem) {
    // Closing drops the rows cached so far, so the copy starts from the statement's own result and
    // not from the previous criteria. Origem must be open, and its cursor ends past the last row.
    Destino.Close();
    Destino.Open();
    for (Origem.First(); !Origem.Eof(); Origem.Next()) {
        Destino.Append();
        // Fields are paired by position, not by name, and the shorter row sets the limit: with 5
        // target and 3 source fields, the first 3 are filled.
        for (int i = 0; i < Destino.FieldCount() && i < Origem.FieldCount(); ++i)
            Destino.Fields()[i].SetValue(Origem.Fields()[i].Value());
        Destino.Post();
    }
}

}  // namespace framework
