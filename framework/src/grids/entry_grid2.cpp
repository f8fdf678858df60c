/*
 * Runs a list window whose filter works by replacing the text of its query. FormShow stores the
 * starting statement in SQL_INICIAL_Filtro, and Filtra hands it to the dialog together with the
 * remembered criteria, order and extra condition. A click on a column title sorts the list and
 * records that column as the order, so the next filter starts with it. AtualizaValueFields reads
 * one row again through the same starting statement, so FormShow must have run before either is
 * used.
 */
#include "framework/entry_grid2.h"

#include <memory>

#include "framework/filtro_global.h"
#include "framework/titulo_clique.h"
#include "framework/titulo_sort.h"
#include "rtl/exceptions.h"
#include "rtl/string_list.h"
#include "rtl/strings.h"
#include "shell/zevra_query.h"
#include "ui/application.h"
#include "ui/screen.h"

namespace framework {

namespace {

const BrowseProfile kEntryGrid2{
    "F_EntryGrid2", "Fechar a tela", {}, {.dataGridMovesColumn = false}};

constexpr const char* kChaveUnica = "pChaveUnica";

// The dataset has no owner here; the window whose grid shows it stands in for it.
void GuardaOrdemDoTitulo(ui::TColumn* Column, const data::TQuery& query) {
    // The cast gives null for a grid owned by another kind of window. The comparison with
    // MainTableFiltro skips other grids in the same window, whose sorting must not change the
    // order kept for the filter.
    auto* window = dynamic_cast<TF_EntryGrid2*>(Column->Grid().Owner());
    if (window != nullptr && window->MainTableFiltro == &query)
        window->ULTIMO_ORDER_BY_Filtro = CampoEntreAspas(Column->FieldName);
}

// Statement texts compared as the list holds them: line by line, without regard to case.
bool MesmoComando(const std::string& novo, const std::string& atual) {
    // Passing the new text through a string list gives it the line breaks the query's own text
    // has, so the same statement with different line endings still compares equal.
    rtl::TStringList linhas;
    linhas.SetText(novo);
    return rtl::SameText(linhas.Text(), atual);
}

void CliqueTituloCom(ui::TColumn* Column, OrdemDoTitulo ordem) {
    data::TQuery& query = OrdenaPeloTitulo(Column, ordem);
    GuardaOrdemDoTitulo(Column, query);
}

}  // namespace

TF_EntryGrid2::TF_EntryGrid2(ui::TComponent* owner) : BrowseWindow(owner, kEntryGrid2) {
    B_Filtro->OnClick = [this](ui::TObject* sender) { B_FiltroClick(sender); };
    Permisses1 = FramedWindow::AddMenuItem(*PopupMenu1, {"Permisses1", "Permissões"});
}

void TF_EntryGrid2::FormShow(ui::TObject*) {
    data::TQuery& list = ListQuery();
    // A window may point MainTableFiltro at another query before it is shown; otherwise the filter
    // acts on the list itself.
    if (MainTableFiltro == nullptr)
        MainTableFiltro = &list;
    // Read before a filter replaces the text, because later filters and row refreshes are built on
    // it.
    SQL_INICIAL_Filtro = MainTableFiltro->SQL().Text();
    ui::Application().ProcessMessages();
    LeDireitosDoUsuario();
    B_Novo->SetEnabled(!NO_Insert);
    // Lack of the update right does not disable this button; its caption changes from editing to
    // viewing.
    B_Altera->SetCaption(NO_Update ? "&Visualiza" : "&Altera");
    B_Exclui->SetEnabled(!NO_Delete);
    Novo1->Enabled = B_Novo->Enabled();
    Altera1->Enabled = B_Altera->Enabled();
    Exclui1->Enabled = B_Exclui->Enabled();
    list.Open();
}

void TF_EntryGrid2::B_FiltroClick(ui::TObject*) {
    Filtra(ULTIMA_CONDICAO_EXTRA, false);
}

void TF_EntryGrid2::AplicaFiltro(const std::string& condicao) {
    Filtra(condicao, true);
}

// AplicaFiltro calls this with oculto true and a new condition, which is remembered on success.
// B_FiltroClick passes the remembered condition back with oculto false, so the user's own filter
// still carries it.
void TF_EntryGrid2::Filtra(const std::string& condicaoExtra, bool oculto) {
    data::TQuery& filtrada = MainTableFiltro != nullptr ? *MainTableFiltro : ListQuery();
    const std::string anterior = filtrada.SQL().Text();
    // The form is released with Free, and the custom deleter does so even when Filtro throws.
    std::unique_ptr<TF_FiltroGlobal, void (*)(TF_FiltroGlobal*)> dialogo(
        ui::CreateForm<TF_FiltroGlobal>(this), [](TF_FiltroGlobal* f) { f->Free(); });
    dialogo->SQL_MAINTABLE = SQL_INICIAL_Filtro;
    dialogo->MemoWhere->SetText(ULTIMO_CRITERIO_Filtro);
    dialogo->CONDICAO_EXTRA = condicaoExtra;
    SetCommaText(*dialogo->ListFieldOrderSelect, ULTIMO_ORDER_BY_Filtro);
    const std::string comando = dialogo->Filtro(filtrada, oculto);
    // The results are copied out here because the reset below frees the form that holds them.
    const auto parametros = dialogo->ParametersValues;
    const std::string criterio = dialogo->MemoWhere->Text();
    const std::string ordem = CommaText(*dialogo->ListFieldOrderSelect);
    const std::string extra = dialogo->CONDICAO_EXTRA;
    dialogo.reset();

    if (MesmoComando(comando, anterior))
        return;
    ULTIMO_CRITERIO_Filtro = criterio;
    ULTIMO_ORDER_BY_Filtro = ordem;
    if (oculto)
        ULTIMA_CONDICAO_EXTRA = extra;
    ui::HourGlass hourGlass;
    // The text is set first, since the parameters are then looked up by name in the new statement.
    // Each one gets its type before its value.
    filtrada.SQL().SetText(comando);
    for (const auto& parametro : parametros) {
        data::TParam& p = filtrada.ParamByName(parametro[TF_FiltroGlobal::kNome].ToString());
        p.SetDataType(static_cast<data::TFieldType>(parametro[TF_FiltroGlobal::kTipo].ToInteger()));
        p.SetValue(parametro[TF_FiltroGlobal::kValor]);
    }
    filtrada.Open();
}

void TF_EntryGrid2::B_PrintClick(ui::TObject*) {
    MostraListagem("Listagem ", false);
}

void TF_EntryGrid2::OnCliqueTitulo(ui::TColumn* Column) {
    CliqueTituloCom(Column, OrdemAlternada);
}

// Shared with TF_DetailGrid5; when the grid's owner is not a TF_EntryGrid2, the list is sorted but
// no order is remembered.
void CliqueTituloAscendente(ui::TColumn* Column) {
    CliqueTituloCom(Column, OrdemAscendente);
}

// Refreshes the current row without reopening the list. For the key ID and the starting statement
// "SELECT * FROM T", the query becomes "SELECT * FROM ( SELECT * FROM T )", then " WHERE ID =
// :pChaveUnica" on the next line.
void TF_EntryGrid2::AtualizaValueFields(const std::string& chaveUnica) {
    data::TQuery& list = ListQuery();
    const data::TField& chave = list.FieldByName(chaveUnica);
    auto releitura = shell::NewQuery("SELECT * FROM ( " + SQL_INICIAL_Filtro + " )\n WHERE " +
                                     chaveUnica + " = :" + kChaveUnica);
    data::TParams& params = releitura->Params();
    // The starting statement's parameters precede the key in the text, so position i here matches
    // position i in the list. With one list parameter, index 0 is copied from the list and index 1
    // is recognised by name as the key.
    for (int i = 0; i < params.Count(); ++i) {
        if (rtl::SameText(params[i].Name(), kChaveUnica)) {
            params[i].AssignField(chave);
        } else if (i < list.ParamCount()) {
            params[i].SetDataType(list.Params()[i].DataType());
            params[i].SetValue(list.Params()[i].Value());
        } else {
            throw rtl::Exception("A consulta da lista de " + Name() + " não tem o parâmetro " +
                                 std::to_string(i + 1) + " para ler a linha de novo");
        }
    }
    releitura->Open();
    // If the key no longer finds a row, the one in the list stays as it is.
    if (!releitura->IsEmpty())
        list.ReplaceCurrentRecord(*releitura);
}

}  // namespace framework
