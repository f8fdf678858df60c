// Quintoral_3's global and browse bases on the demo database, offscreen: the provider flags
// that decide what the generated statements write, the buttons that follow the list's rows,
// the company list, and the grid printer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/client_dataset.h"
#include "framework/entry_grid_xe.h"
#include "preview_reader.h"
#include "report/elements.h"
#include "report/preview_form.h"
#include "report/report.h"
#include "support/module_test.h"

namespace {

using data::pfInKey;
using data::pfInUpdate;
using data::pfInWhere;
using framework::TCF_EntryGridXE;
using framework::TCF_Global_FormXE;

// An order row's key and some of its other columns, every field with the default flags
// (written and compared), SITUACAO only compared and required.
struct Pedido {
    Pedido() {
        for (const char* name : {"ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA", "VALOR", "SITUACAO"})
            rows.FieldDefs().Add(name, data::TFieldType::ftString, 10);
        // The definitions added above become fields here, so the flags and the required mark can
        // only be set after this call.
        rows.CreateDataSet();
        // SITUACAO starts without pfInUpdate, unlike the other three, so a call that granted the
        // write flag instead of only removing the compare flag would show up on it.
        rows.FieldByName("SITUACAO").SetProviderFlags(pfInWhere);
        rows.FieldByName("SITUACAO").SetRequired(true);
    }
    data::TProviderFlags Flags(const char* name) const {
        return rows.FieldByName(name).ProviderFlags();
    }
    data::TClientDataSet rows;
};

// One call of SetFlagKey: the names passed as the key, then the flags each of the four fields must
// end with, in the order the dataset defines them.
struct KeyCase {
    const char* name;
    std::vector<std::string> keys;
    data::TProviderFlags ano, numero, valor, situacao;
};

class SetFlagKeyTest : public ::testing::TestWithParam<KeyCase> {};

// Each field keeps its write flag as it was; only the compare and key flags change. With the full
// key, ANO_ORDEM_COMPRA goes from update and where to update, where and key, VALOR loses where and
// keeps update, and SITUACAO, which had where alone, ends at 0. Names must match in case:
// lower-case names leave every field as if no key had been given, with nothing compared and no
// error raised.
TEST_P(SetFlagKeyTest, MakesTheNamedFieldsTheKeyAndComparesNoOther) {
    const KeyCase& c = GetParam();
    Pedido pedido;
    TCF_Global_FormXE::SetFlagKey(pedido.rows, c.keys);
    EXPECT_EQ(pedido.Flags("ANO_ORDEM_COMPRA"), c.ano);
    EXPECT_EQ(pedido.Flags("NUMERO_ORDEM_COMPRA"), c.numero);
    EXPECT_EQ(pedido.Flags("VALOR"), c.valor);
    EXPECT_EQ(pedido.Flags("SITUACAO"), c.situacao);
}

// The default pair of flags plus pfInKey, since a key field must still be written and compared.
constexpr data::TProviderFlags kChave = pfInUpdate | pfInWhere | pfInKey;
// clang-format off
const KeyCase kKeyCases[] = {
    {"TheOrdersKey",          {"ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA"}, kChave,     kChave,     pfInUpdate, 0},
    {"NamesInAnotherCaseAreNoKey", {"ano_ordem_compra", "Numero_Ordem_Compra"}, pfInUpdate, pfInUpdate, pfInUpdate, 0},
    {"NoKeys",                {},                                           pfInUpdate, pfInUpdate, pfInUpdate, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Keys, SetFlagKeyTest, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The flags given replace the old ones instead of being added to them: VALOR is first cleared to
// 0, then set to update and key, and does not get its original where back. Unlike SetFlagKey, the
// lookup here ignores case, so "valor" finds VALOR.
TEST(SetFlagField, GivesExactlyTheFlagsAndDropsTheRequiredMark) {
    Pedido pedido;
    TCF_Global_FormXE::SetFlagField(pedido.rows, {"SITUACAO", "VALOR"}, 0);
    EXPECT_EQ(pedido.Flags("SITUACAO"), 0);
    EXPECT_EQ(pedido.Flags("VALOR"), 0);
    EXPECT_FALSE(pedido.rows.FieldByName("SITUACAO").Required());
    TCF_Global_FormXE::SetFlagField(pedido.rows, {"valor"}, pfInUpdate | pfInKey);
    EXPECT_EQ(pedido.Flags("VALOR"), pfInUpdate | pfInKey) << "found as FieldByName finds it";
    EXPECT_EQ(pedido.Flags("ANO_ORDEM_COMPRA"), pfInUpdate | pfInWhere) << "left alone";
}

TEST(SetFlagField, AnUnknownNameRaisesTheDatasetsError) {
    Pedido pedido;
    try {
        TCF_Global_FormXE::SetFlagField(pedido.rows, {"DESCRICAO_MOEDA"}, 0);
        FAIL() << "accepted";
    } catch (const std::exception& e) {
        // A find result of 0 means the message begins with this text; whatever the dataset appends
        // after it is not checked.
        EXPECT_EQ(std::string(e.what()).find("Field 'DESCRICAO_MOEDA' not found"), 0u) << e.what();
    }
}

class EntryGridXETest : public support::ModuleTest {
  protected:
    void SetUp() override {
        ModuleTest::SetUp();
        lista->SetCaption("Usuários");
        // The LIKE parameter lets one statement give either an empty list ("X%") or a filled one
        // ("A%") from the same table.
        lista->MainTable.SQL().SetText(
            "SELECT USUARIO, NOME, EMAIL FROM ZEVRA.USUARIO WHERE USUARIO LIKE :INICIO "
            "ORDER BY USUARIO");
    }
    // The window goes before the base class takes down its own setup, the reverse of the order in
    // which SetUp relies on them.
    void TearDown() override {
        lista->Free();
        ModuleTest::TearDown();
    }
    void Abre(const char* inicio) {
        lista->MainTable.Close();
        lista->MainTable.ParamByName("INICIO").SetAsString(inicio);
        lista->MainTable.Open();
    }
    // Eight states in a fixed order: the four buttons (new, change, delete, print), then the menu
    // items in the same order. Position n and position n + 4 therefore belong to the same action.
    std::vector<bool> Estados() const {
        std::vector<bool> states;
        for (ui::TSpeedButton* b :
             {lista->btnNovo, lista->btnAltera, lista->btnExclui, lista->btnImprime})
            states.push_back(b->Enabled());
        for (ui::TMenuItem* i : {lista->Novo1, lista->Altera1, lista->Exclui1, lista->Imprime1})
            states.push_back(i->Enabled);
        return states;
    }

    // Created with the fixture object, before SetUp runs, and without an owner, so TearDown has to
    // free it.
    TCF_EntryGridXE* lista = ui::CreateForm<TCF_EntryGridXE>(nullptr);
};

TEST_F(EntryGridXETest, TheButtonsFollowTheRowsOnly) {
    // Only positions 0 and 4, the new button and its menu item, stay enabled when there is no row
    // to act on.
    const std::vector<bool> vazia{true, false, false, false, true, false, false, false};
    const std::vector<bool> cheia(8, true);
    Connect("EDUARDA", 1);  // may only read: this module's browse windows read no rights
    Abre("X%");
    EXPECT_EQ(Estados(), vazia);
    // The row is added without reopening the query, so the states have to follow the post and the
    // delete themselves, not just the opening.
    lista->MainTable.Append();
    lista->MainTable.FieldByName("USUARIO").SetAsString("XAVIER");
    lista->MainTable.Post();
    EXPECT_EQ(Estados(), cheia) << "after a row is posted";
    lista->MainTable.Delete();
    EXPECT_EQ(Estados(), vazia) << "after the last row is deleted";
    Abre("A%");
    EXPECT_EQ(Estados(), cheia);
    EXPECT_EQ(TakeTrace().size(), 2u) << "the two openings, and no rights query";
}

// The list is empty, so a visible delete button would be disabled and a visible new button
// enabled. Both are hidden and keep the opposite state, which their menu items copy; btnAltera,
// still visible, is disabled as usual.
TEST_F(EntryGridXETest, AHiddenButtonKeepsItsStateAndItsItemFollowsIt) {
    lista->btnExclui->SetVisible(false);
    lista->btnNovo->SetVisible(false);
    lista->btnNovo->SetEnabled(false);
    Abre("X%");
    EXPECT_TRUE(lista->btnExclui->Enabled());
    EXPECT_TRUE(lista->Exclui1->Enabled);
    EXPECT_FALSE(lista->btnNovo->Enabled());
    EXPECT_FALSE(lista->Novo1->Enabled);
    EXPECT_FALSE(lista->btnAltera->Enabled());
}

TEST_F(EntryGridXETest, OnlyTheExitIsBoundAndTheMenuIsNotTheWindows) {
    lista->Show();
    for (ui::TSpeedButton* b : {lista->btnNovo, lista->btnAltera, lista->btnExclui,
                                lista->btnLocaliza, lista->btnFiltro, lista->btnImprime})
        EXPECT_FALSE(b->OnClick) << b->Name();
    EXPECT_FALSE(lista->btnPesquisa->Visible());
    EXPECT_EQ(lista->PopupMenu(), nullptr);
    EXPECT_FALSE(lista->Localizar->Visible);
    EXPECT_FALSE(lista->LimparFiltro->Visible);
    // Leaving hides the window but does not destroy it: it is read on the next line and freed in
    // TearDown.
    lista->btnSair->Click();
    EXPECT_FALSE(lista->Visible());
}

TEST_F(EntryGridXETest, TheCompanyListHoldsTheCompaniesTheUserMaySee) {
    auto empresas = [&] {
        std::vector<std::string> names;
        data::TQuery& q = lista->qryEmpresa;
        // Reopened on each call, so that the rows are those of the user connected at that moment.
        q.Close();
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            names.push_back(q.FieldByName("CODIGO_EMPRESA").AsString() + " " +
                            q.FieldByName("RAZAO_SOCIAL").AsString().substr(0, 5));
        return names;
    };
    EXPECT_EQ(empresas(), (std::vector<std::string>{"1 (01) ", "2 (02) "}));
    Connect("CARLA", 1);
    EXPECT_EQ(empresas(), std::vector<std::string>{"1 (01) "});
    for (const char* field : {"UF", "DESC_EMPRESA_FATURAMENTO", "NOME_FANTASIA"})
        EXPECT_NO_THROW(lista->qryEmpresa.FieldByName(field)) << field;
}

// What the preview shows: its title and the captions of the column header band.
struct Impresso {
    // Stays false when the callback never runs, which is how a print that opens no preview is told
    // apart.
    bool shown = false;
    std::string title;
    std::vector<std::string> captions;
};

// The first lambda triggers the preview and the second reads it while it is open; everything
// needed is copied into the result, because the report belongs to the preview.
Impresso Imprime(TCF_EntryGridXE& lista) {
    Impresso seen;
    preview_test::ReadPreview(
        lista, [&] { lista.PrintGrid.Preview(); },
        [&](report::TPreviewForm& preview) {
            report::Report* report = preview.Viewer->GetReport();
            seen.shown = preview.WindowState() == ui::TWindowState::wsMaximized;
            seen.title = static_cast<report::Label*>(report->FindElement("QRLabel1"))->Text();
            for (report::Band* band : report->AllBands()) {
                if (band->Name() != "ColumnHeaderBand1")
                    continue;
                // The band may hold other kinds of element, so only labels are collected, in the
                // band's own order.
                for (const auto& element : band->Elements()) {
                    if (auto* label = dynamic_cast<report::Label*>(element.get()))
                        seen.captions.push_back(label->Text());
                }
            }
        });
    return seen;
}

TEST_F(EntryGridXETest, ThePrinterPreviewsTheLinkedViewAsItShows) {
    Abre("%");
    EXPECT_FALSE(Imprime(*lista).shown) << "no link, no preview";
    auto* view = new ui::TcxGridDBTableView(lista);
    view->SetName("cxGridPrincipalDBTV");
    view->SetDataSource(&lista->dsMainTable);
    for (const char* field : {"NOME", "EMAIL", "USUARIO"}) {
        ui::TcxGridColumn& column = view->CreateColumn(std::string("col") + field);
        column.FieldName = field;
        column.Caption = std::string("Coluna ") + field;
    }
    view->Columns(1).Visible = false;  // EMAIL
    // The columns were changed one by one through their members, so the view is notified once,
    // after the last change and before it is linked.
    view->Changed();
    lista->PrintGrid.ReportLink = view;
    const Impresso impresso = Imprime(*lista);
    EXPECT_TRUE(impresso.shown) << "maximised";
    EXPECT_EQ(impresso.title, "Usuários");
    EXPECT_EQ(impresso.captions, (std::vector<std::string>{"Coluna NOME", "Coluna USUARIO"}));
    // Freed ahead of the window that owns it, to show that the printer drops its link and is not
    // left with a dangling pointer.
    view->Free();
    EXPECT_EQ(lista->PrintGrid.ReportLink, nullptr) << "a view that goes is no link";
}

}  // namespace
