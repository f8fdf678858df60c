/*
 * Prepares a browse window's list at each showing, sorts it by a clicked title and re-reads single
 * rows. FormShow keeps the statement's text before opening the list, and AtualizaValueFields wraps
 * that text to fetch one row, so it needs a showing first. Title clicks sort through a shared
 * helper and then leave the chosen column with the window.
 */
#include "entry_grid2.h"

#include "rtl/exceptions.h"
#include "rtl/strings.h"
#include "titulo_clique.h"
#include "titulo_sort.h"
#include "ui/application.h"
#include "zevra_query.h"

namespace framework {

namespace {

const BrowseProfile kEntryGrid2{
    "F_EntryGrid2", "Fechar a tela", {}, {.dataGridMovesColumn = false}};

constexpr const char* kChaveUnica = "pChaveUnica";

// The dataset has no owner here; the window whose grid shows it stands in for it.
void GuardaOrdemDoTitulo(ui::TColumn* Column, const data::TQuery& query) {
    // The column is recorded only when the grid's owner is a window of this class and the sorted
    // query is its MainTableFiltro; otherwise the sort stands unrecorded.
    auto* window = dynamic_cast<TF_EntryGrid2*>(Column->Grid().Owner());
    if (window != nullptr && window->MainTableFiltro == &query)
        window->ULTIMO_ORDER_BY_Filtro = CampoEntreAspas(Column->FieldName);
}

void CliqueTituloCom(ui::TColumn* Column, OrdemDoTitulo ordem) {
    data::TQuery& query = OrdenaPeloTitulo(Column, ordem);
    GuardaOrdemDoTitulo(Column, query);
}

}  // namespace

TF_EntryGrid2::TF_EntryGrid2(ui::TComponent* owner) : BrowseWindow(owner, kEntryGrid2) {
    Permisses1 = new ui::TMenuItem(this);
    Permisses1->SetName("Permisses1");
    Permisses1->SetCaption("Permissões");
    PopupMenu1->Items().Add(Permisses1);
}

void TF_EntryGrid2::FormShow(ui::TObject*) {
    data::TQuery& list = ListQuery();
    // A query the descendant has already set is kept; the list query is only the default.
    if (MainTableFiltro == nullptr)
        MainTableFiltro = &list;
    SQL_INICIAL_Filtro = MainTableFiltro->SQL().Text();
    ui::Application().ProcessMessages();
    LeDireitosDoUsuario();
    B_Novo->SetEnabled(!NO_Insert);
    // Without the update right the button stays usable and only its caption changes, unlike new
    // and delete, which are disabled.
    B_Altera->SetCaption(NO_Update ? "&Visualiza" : "&Altera");
    B_Exclui->SetEnabled(!NO_Delete);
    Novo1->Enabled = B_Novo->Enabled();
    Altera1->Enabled = B_Altera->Enabled();
    Exclui1->Enabled = B_Exclui->Enabled();
    list.Open();
}

void TF_EntryGrid2::B_PrintClick(ui::TObject*) {
    MostraListagem("Listagem ", false);
}

void TF_EntryGrid2::OnCliqueTitulo(ui::TColumn* Column) {
    CliqueTituloCom(Column, OrdemAlternada);
}

void CliqueTituloAscendente(ui::TColumn* Column) {
    CliqueTituloCom(Column, OrdemAscendente);
}

// chaveUnica goes into the statement as a column name, so it must name a field of the list; its
// value travels as a parameter.
void TF_EntryGrid2::AtualizaValueFields(const std::string& chaveUnica) {
    data::TQuery& list = ListQuery();
    const data::TField& chave = list.FieldByName(chaveUnica);
    auto releitura = shell::NewQuery("SELECT * FROM ( " + SQL_INICIAL_Filtro + " )\n WHERE " +
                                     chaveUnica + " = :" + kChaveUnica);
    data::TParams& params = releitura->Params();
    for (int i = 0; i < params.Count(); ++i) {
        if (rtl::SameText(params[i].Name(), kChaveUnica)) {
            params[i].AssignField(chave);
        } else if (i < list.ParamCount()) {
            // Parameters are matched by position: with two in the list's statement, indexes 0 and
            // 1 are copied from the list and index 2 is the key. The list's parameters must
            // therefore stand in the order SQL_INICIAL_Filtro has them.
            params[i].SetDataType(list.Params()[i].DataType());
            params[i].SetValue(list.Params()[i].Value());
        } else {
            throw rtl::Exception("The list query of " + Name() + " has no parameter " +
                                 std::to_string(i + 1) + " for re-reading its row");
        }
    }
    releitura->Open();
    // When the statement no longer returns the row, the list keeps the record it has.
    if (!releitura->IsEmpty())
        list.ReplaceCurrentRecord(*releitura);
}

}  // namespace framework
