// The framework's windows as a user meets them, for the picture gallery (support/gallery.h):
// each test brings its window into a state worth seeing, as the module would, and saves the
// picture; without a gallery folder the windows are only shown and closed.
#include <gtest/gtest.h>
#include <QTimer>

#include <string>

#include "data/client_dataset.h"
#include "data/data_source.h"
#include "framework/detail_grid2.h"
#include "framework/detail_grid5.h"
#include "framework/detail_grid_xe.h"
#include "framework/entry_grid2.h"
#include "framework/entry_grid5.h"
#include "framework/entry_grid_xe.h"
#include "framework/erro_form.h"
#include "framework/filtro_global.h"
#include "framework/filtro_global2.h"
#include "framework/listagem5.h"
#include "framework/notify.h"
#include "framework/pesquisa_global.h"
#include "framework/pesquisa_global2.h"
#include "framework/pesquisa_global5.h"
#include "framework/pesquisa_global5_report.h"
#include "framework/pesquisa_global_xe.h"
#include "framework/preview.h"
#include "framework/single_form.h"
#include "lookup_test_fixture.h"
#include "rtl/exceptions.h"
#include "shell/zevra_query.h"
#include "support/gallery.h"
#include "ui/db_edit.h"
#include "ui/db_grid.h"
#include "ui/input.h"
#include "ui/screen.h"

namespace {

using namespace framework;
using lookup_test::kEntidades;

// The ORDER BY keeps the rows in the same order from one run to the next, so that the pictures can
// be compared.
constexpr const char* kUsuarios = "SELECT USUARIO, NOME, ATIVO FROM ZEVRA.USUARIO ORDER BY USUARIO";
// Indexed by the number given to SetLanguage. The loops below run from 1 to 3, so language 2 saves
// its picture as "entry_grid5-es".
const char* const kIdiomas[] = {"", "pt", "es", "en"};

class GalleryTest : public lookup_test::LookupTest {
  protected:
    // Takes the picture of the modal window once it shows, then cancels it.
    static void PictureWhenShown(ui::TCustomForm& window, const std::string& name) {
        // The lambda copies the name but holds the window by reference, so the window must live
        // until the modal call has returned. Callers therefore arm this first, then make the
        // blocking call, and call Free last.
        WhileShown(window, [&window, name] { support::Gallery(window, name); });
    }

    // A data grid over the statement in the window, filling its client area.
    static ui::TDBGrid& Grid(ui::TCustomForm& window, data::TDataSource& source) {
        // The window is the grid's owner, so no test deletes the grid itself; it goes when the
        // window is freed.
        auto* grid = new ui::TDBGrid(&window);
        grid->SetName("Grid");
        grid->SetParent(&window);
        grid->SetAlign(ui::TAlign::alClient);
        // The grid gets the address of the source, so a source local to a test has to outlive the
        // window. The tests keep to this by freeing the window before their locals go out of
        // scope.
        grid->SetDataSource(&source);
        return *grid;
    }
};

// Takes the lookup windows one after another. Each Open blocks until its window closes, so
// whatever is to happen while the window shows has to be arranged before the call.
TEST_F(GalleryTest, Lookups) {
    auto* global = ui::CreateForm<TF_PesquisaGlobal>(nullptr);
    // This window takes its statement through its own query and the WordSearch flag, both set
    // before Open; the next three windows receive the statement and the search mode as arguments
    // of Open.
    global->Query->SQL().SetText(
        "select codigo_entidade codigo, nome, e_mail from zevra_ven.entidade\n"
        "where upper(nome) like :wordsearch order by codigo_entidade");
    global->WordSearch = true;
    PictureWhenShown(*global, "pesquisa_global-linhas");
    global->Open();
    global->Free();

    auto* global2 = ui::CreateForm<TF_PesquisaGlobal2>(nullptr);
    PictureWhenShown(*global2, "pesquisa_global2-linhas");
    global2->Open(kEntidades, 1, 2, 1, pgWordSearch);
    global2->Free();

    auto* global5 = ui::CreateForm<TF_PesquisaGlobal5>(nullptr);
    PictureWhenShown(*global5, "pesquisa_global5-linhas");
    global5->Open(kEntidades, 1, 2, 1, pgWordSearch, "");
    global5->Free();

    auto* xe = ui::CreateForm<TF_PesquisaGlobalXE>(nullptr);
    PictureWhenShown(*xe, "pesquisa_global_xe-linhas");
    xe->Open(kEntidades, 1, 2, 3, pgWordSearch, "");
    xe->Free();

    auto* report = ui::CreateForm<TF_PesquisaGlobal5Report>(nullptr);
    report->parametrosPesquisa.Sql = kUsuarios;
    report->parametrosPesquisa.utilizaMultiplasSelecao = true;
    // The timer is queued here but fires once Open runs its event loop, when the window is up.
    // Clicking B_Cancela then ends the modal loop and lets Open return; without it the test would
    // hang. The captured pointer stays valid because Free comes after Open.
    QTimer::singleShot(0, [report] {
        support::Gallery(*report, "pesquisa_global5_report-multipla");
        report->B_Cancela->Click();
    });
    report->Open();
    report->Free();
    // The message after << is evaluated on failure alone, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Both filter windows work on the same open query: the first shows a criterion written as SQL
// text, the second the criteria as rows of a table.
TEST_F(GalleryTest, Filters) {
    auto browse = shell::NewQuery(kUsuarios);
    browse->Open();
    auto* criterio = ui::CreateForm<TF_FiltroGlobal>(nullptr);
    // The window is given the same statement the browse query was opened with, and the criterion
    // text is put in place before Filtro shows the window.
    criterio->SQL_MAINTABLE = kUsuarios;
    criterio->MemoWhere->SetText("\"ATIVO\" = 1 AND \"NOME\" like '%a%'");
    PictureWhenShown(*criterio, "filtro_global-criterio");
    criterio->Filtro(*browse, false);
    criterio->Free();

    auto* tabela = ui::CreateForm<TF_FiltroGlobal2>(nullptr);
    // The criteria table has to be open before rows can be appended, and the rows are posted
    // before Filtro so that the picture shows them.
    tabela->Q_Criterio.Open();
    // The four texts of a row go to CONECTOR, CAMPO, OPERADOR and VALOR1 in that order; the second
    // row thus reads OU, ATIVO, IGUAL, 0.
    const char* linhas[][4] = {{"E", "NOME", "CONTENDO", "a"}, {"OU", "ATIVO", "IGUAL", "0"}};
    for (const auto& linha : linhas) {
        tabela->Q_Criterio.Append();
        tabela->Q_Criterio.FieldByName("CONECTOR").SetAsString(linha[0]);
        tabela->Q_Criterio.FieldByName("CAMPO").SetAsString(linha[1]);
        tabela->Q_Criterio.FieldByName("OPERADOR").SetAsString(linha[2]);
        tabela->Q_Criterio.FieldByName("VALOR1").SetAsString(linha[3]);
        tabela->Q_Criterio.Post();
    }
    PictureWhenShown(*tabela, "filtro_global2-criterios");
    tabela->Filtro(*browse);
    tabela->Free();
}

// Show returns at once, unlike the modal calls of the lookups, so the picture is taken on the next
// line and the window freed without a timer or a cancel.
TEST_F(GalleryTest, BrowseBasesInTheirLanguages) {
    for (int idioma = 1; idioma <= 3; ++idioma) {
        SetLanguage(idioma);
        auto* lista = ui::CreateForm<TF_EntryGrid5>(nullptr);
        lista->SetCaption("Usuários");
        lista->MainTable->SQL().SetText(kUsuarios);
        // The window has to be told which grid is its own, besides the grid being placed in it.
        // The statement and the grid are both set before Show.
        lista->Grid = &Grid(*lista, lista->DS_MainTable);
        lista->Show();
        support::Gallery(*lista, std::string("entry_grid5-") + kIdiomas[idioma]);
        lista->Free();
    }
    // The loop leaves language 3 set; this goes back to Portuguese for the last window.
    SetLanguage(1);
    auto query = shell::NewQuery(kUsuarios);
    data::TDataSource source;
    source.SetDataSet(query.get());
    auto* lista = ui::CreateForm<TF_EntryGrid2>(nullptr);
    lista->SetCaption("Usuários");
    // Here MainTable is a pointer to a query the test owns, where TF_EntryGrid5 brings its own.
    // The window is freed before the query and the source are destroyed.
    lista->MainTable = query.get();
    lista->Grid = &Grid(*lista, source);
    lista->Show();
    support::Gallery(*lista, "entry_grid2");
    lista->Free();
}

// One open query and one source serve all the editors in turn; each editor is freed before the
// next is created.
TEST_F(GalleryTest, RecordEditorsInTheirLanguages) {
    auto query = shell::NewQuery(kUsuarios);
    query->SetCachedUpdates(true);
    query->Open();
    data::TDataSource source;
    source.SetDataSet(query.get());
    // Gives the editor a field bound to NOME. The editor owns it, so each window needs its own,
    // and the field is released with its window while the shared source lives on.
    auto edit = [&](ui::TCustomForm& editor) {
        auto* nome = new ui::TDBEdit(&editor);
        nome->SetName("DBEdit_Nome");
        nome->SetParent(&editor);
        nome->SetBounds(12, 64, 300, 24);
        nome->SetDataSource(&source);
        nome->SetDataField("NOME");
    };
    for (int idioma = 1; idioma <= 3; ++idioma) {
        SetLanguage(idioma);
        auto* editor = ui::CreateForm<TF_DetailGrid5>(nullptr);
        editor->SetCaption("Usuário");
        edit(*editor);
        editor->Show();
        support::Gallery(*editor, std::string("detail_grid5-") + kIdiomas[idioma]);
        editor->Free();
    }
    SetLanguage(1);
    auto* editor = ui::CreateForm<TF_DetailGrid2>(nullptr);
    editor->SetCaption("Usuário");
    edit(*editor);
    editor->Show();
    support::Gallery(*editor, "detail_grid2");
    editor->Free();
}

TEST_F(GalleryTest, NotificationWindow) {
    auto* notify = ui::CreateForm<TF_Notify>(nullptr);
    auto entidade = std::make_shared<TEntidade>();
    // The id matches the key "1" under which the entity is added to the list below.
    entidade->idEntidade = 1;
    TListaEntidades entidades;
    entidades.Add("1", entidade);
    notify->gerenciarNotificacoes(2, "ZEVRA_MAT.PROCESSO_COMPRA", entidades, 1, true);
    // The subject and the message are written after gerenciarNotificacoes, so that nothing the
    // call sets up can replace the texts wanted in the picture.
    notify->edtAssunto->SetText("Pedido de cotação 2026/15");
    notify->meMensagens->SetText("Prezado fornecedor,\nsegue o pedido de cotação em anexo.");
    notify->Show();
    support::Gallery(*notify, "notify");
    notify->Free();
}

TEST_F(GalleryTest, ErrorWindow) {
    auto* erro = ui::CreateForm<TF_Erro>(nullptr);
    // Translate shows the window and returns when it is closed, so the picture and the closing
    // click are queued beforehand. The timer has to fire while Translate still runs, because erro
    // is freed right after it.
    QTimer::singleShot(0, [erro] {
        support::Gallery(*erro, "erro_form-traduzido");
        erro->SpeedButton1->Click();
    });
    erro->Translate(nullptr, rtl::Exception("ORA-00001: unique constraint (ZEVRA.PK_USUARIO) "
                                            "violated"));
    erro->Free();
}

TEST_F(GalleryTest, Preview) {
    data::TClientDataSet rows;
    // The rows live in memory, without a database. The field definitions have to be there before
    // CreateDataSet, which builds the dataset from them.
    rows.FieldDefs().Add("NOME", data::TFieldType::ftString, 30);
    rows.CreateDataSet();
    for (int i = 1; i <= 60; ++i) {
        rows.Append();
        rows.FieldByName("NOME").SetAsString("Linha " + std::to_string(i));
        rows.Post();
    }
    data::TDataSource source;
    source.SetDataSet(&rows);
    auto* preview = ui::CreateForm<TF_Preview>(nullptr);
    // The listing copies the grid's columns; the grid itself is not shown.
    auto& grid = *new ui::TDBGrid(preview);
    grid.SetDataSource(&source);
    ui::TColumn& column = grid.Columns().Add();
    column.FieldName = "NOME";
    column.Title.Caption = "Nome";
    // The column's fields were assigned directly, which the grid cannot notice; Changed tells it
    // to take them up.
    grid.Columns().Changed();
    TF_Listagem5 listing;
    listing.CriaRelatorio(grid);
    listing.QRLabel1->SetText("Listagem de linhas");
    // The normal state comes first, since a maximized window would not keep the 900 by 700 bounds
    // that give the picture its size.
    preview->SetWindowState(ui::TWindowState::wsNormal);
    preview->SetBounds(0, 0, 900, 700);
    // The preview shows the report belonging to the local listing, so the preview is freed before
    // the listing goes out of scope.
    preview->Attach(listing.Report);
    preview->Show();
    support::Gallery(*preview, "preview");
    preview->Free();
}

// Quintoral_3's bases, white and Portuguese: a browse window over its grid, an editor and a
// single window.
TEST_F(GalleryTest, BasesOfQuintoral3) {
    auto* lista = ui::CreateForm<TCF_EntryGridXE>(nullptr);
    lista->SetCaption("Usuários");
    lista->MainTable.SQL().SetText(kUsuarios);
    // The returned grid is not needed: this window is not handed a pointer to its grid, and its
    // MainTable is opened by the test before Show.
    Grid(*lista, lista->dsMainTable);
    lista->MainTable.Open();
    lista->Show();
    support::Gallery(*lista, "entry_grid_xe");
    lista->Free();

    auto query = shell::NewQuery(kUsuarios);
    query->SetCachedUpdates(true);
    query->Open();
    data::TDataSource source;
    source.SetDataSet(query.get());
    auto* editor = ui::CreateForm<TCF_DetailGridXE>(nullptr);
    editor->SetCaption("Usuário");
    auto* nome = new ui::TDBEdit(editor);
    nome->SetParent(editor);
    nome->SetBounds(12, 52, 300, 24);
    nome->SetDataSource(&source);
    nome->SetDataField("NOME");
    editor->Show();
    support::Gallery(*editor, "detail_grid_xe");
    editor->Free();

    auto* single = ui::CreateForm<TCF_Single_FormXE>(nullptr);
    single->Show();
    support::Gallery(*single, "single_form_xe");
    single->Free();
}

}  // namespace
