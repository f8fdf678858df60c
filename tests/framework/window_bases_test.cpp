// The plain window bases driven offscreen as the user drives them: Enter in each kind of
// control, Esc through the exit menu item, and the print window's double-click guard.
#include <gtest/gtest.h>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <string>

#include "data/client_dataset.h"
#include "data/data_source.h"
#include "framework/consult_form5.h"
#include "framework/detail_grid_xe.h"
#include "framework/filter_form.h"
#include "framework/print_form.h"
#include "framework/single_form.h"
#include "rtl/exceptions.h"
#include "ui/application.h"
#include "ui/cx_grid.h"
#include "ui/db_grid.h"
#include "ui/edit.h"
#include "ui/input.h"
#include "ui/memo.h"

namespace {

using namespace ui;
using framework::TCF_DetailGridXE;
using framework::TCF_Global_FormXE;
using framework::TCF_Single_FormXE;
using framework::TF_Consult_Form5;
using framework::TF_Print_Form;
using framework::TF_Single_Form;
using framework::TF_Single_Form5;
using framework::TFilter;

// A base window with, in tab order: an edit, a memo, a data grid of three columns, a grid
// of the pack and a last edit.
struct Fixture {
    explicit Fixture(TCustomForm* window) : form(window) {
        auto& defs = rows.FieldDefs();
        defs.Add("A", data::TFieldType::ftString, 5);
        defs.Add("B", data::TFieldType::ftString, 5);
        defs.Add("C", data::TFieldType::ftString, 5);
        rows.CreateDataSet();
        rows.Append();
        rows.FieldByName("A").SetAsString("a");
        rows.Post();
        source.SetDataSet(&rows);

        first = Place<TEdit>("E_Primeiro", 60);
        memo = Place<TMemo>("M_Obs", 100);
        grid = Place<TDBGrid>("DBGrid1", 140);
        grid->SetDataSource(&source);
        packGrid = Place<TcxGrid>("cxGrid1", 240);
        auto* view = new TcxGridDBTableView(form);
        view->SetDataSource(&source);
        view->CreateColumn("colA").FieldName = "A";
        view->Changed();
        packGrid->SetActiveView(view);
        last = Place<TEdit>("E_Ultimo", 340);
        form->Show();
    }
    ~Fixture() {
        form->Free();
        Application().ProcessMessages();
    }
    template <class T>
    T* Place(const char* name, int top) {
        auto* control = new T(form);
        control->SetName(name);
        control->SetParent(form);
        control->SetBounds(10, top, 300, 36);
        return control;
    }

    TCustomForm* form;
    data::TClientDataSet rows{"CDS"};
    data::TDataSource source{"DS"};
    TEdit* first;
    TMemo* memo;
    TDBGrid* grid;
    TcxGrid* packGrid;
    TEdit* last;
};

enum class Base { Single, Single5, Consult5, Filter, Print, GlobalXE, SingleXE, DetailXE };

TCustomForm* Make(Base base) {
    switch (base) {
        case Base::Single:
            return CreateForm<TF_Single_Form>(nullptr);
        case Base::Single5:
            return CreateForm<TF_Single_Form5>(nullptr);
        case Base::Consult5:
            return CreateForm<TF_Consult_Form5>(nullptr);
        case Base::Filter:
            return CreateForm<TFilter>(nullptr);
        case Base::Print:
            return CreateForm<TF_Print_Form>(nullptr);
        case Base::GlobalXE:
            return CreateForm<TCF_Global_FormXE>(nullptr);
        case Base::SingleXE:
            return CreateForm<TCF_Single_FormXE>(nullptr);
        case Base::DetailXE:
            return CreateForm<TCF_DetailGridXE>(nullptr);
    }
    std::abort();
}

struct EnterCase {
    const char* name;
    Base base;
    bool memoKeepsEnter;
    bool packGridKeepsEnter;
};

class EnterKey : public ::testing::TestWithParam<EnterCase> {};

TEST_P(EnterKey, FollowsTheBasesTable) {
    const EnterCase& c = GetParam();
    Fixture f(Make(c.base));

    FocusByUser(*f.first);
    PressKey(*f.first, VK_RETURN);
    EXPECT_EQ(f.form->ActiveControl(), f.memo) << "an edit passes the focus on";

    TypeText(*f.memo, "ab");
    PressKey(*f.memo, VK_RETURN);
    TypeText(*f.memo, "c");
    if (c.memoKeepsEnter) {
        EXPECT_EQ(f.form->ActiveControl(), f.memo);
        EXPECT_EQ(f.memo->Lines().Count(), 2) << "Enter makes a new line";
    } else {
        EXPECT_EQ(f.form->ActiveControl(), f.grid);
    }

    FocusByUser(*f.grid);
    for (int expected : {1, 2, 0}) {
        PressKey(*f.grid, VK_RETURN);
        EXPECT_EQ(f.grid->SelectedIndex(), expected) << "the last column wraps to the first";
        EXPECT_EQ(f.form->ActiveControl(), f.grid);
    }

    FocusByUser(*f.packGrid);
    PressKey(*f.packGrid, VK_RETURN);
    EXPECT_EQ(f.form->ActiveControl() == f.packGrid, c.packGridKeepsEnter);
}

INSTANTIATE_TEST_SUITE_P(
    Bases, EnterKey,
    ::testing::Values(
        EnterCase{"SingleForm_memoAndPackGridPassOn", Base::Single, false, false},
        EnterCase{"PrintForm_memoAndPackGridPassOn", Base::Print, false, false},
        EnterCase{"SingleForm5_memoAndPackGridKeepEnter", Base::Single5, true, true},
        EnterCase{"ConsultForm5_asSingleForm5", Base::Consult5, true, true},
        EnterCase{"Filter_memoKeepsEnter_packGridPassesOn", Base::Filter, true, false},
        EnterCase{"GlobalFormXE_memoAndPackGridPassOn", Base::GlobalXE, false, false},
        EnterCase{"SingleFormXE_asItsGlobalBase", Base::SingleXE, false, false},
        EnterCase{"DetailGridXE_memoAndPackGridKeepEnter", Base::DetailXE, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct EscCase {
    const char* name;
    Base base;
    const char* exitMenuCaption;
    const char* exitHint;
    Word exitKey = VK_ESCAPE;
    TShiftState shift = {};
};

class EscapeKey : public ::testing::TestWithParam<EscCase> {};

TEST_P(EscapeKey, ClosesTheWindowThroughSair1) {
    const EscCase& c = GetParam();
    TCustomForm* window = Make(c.base);
    auto* sair1 = dynamic_cast<TMenuItem*>(window->FindComponent("Sair1"));
    auto* bSair = dynamic_cast<TControl*>(window->FindComponent("B_Sair"));
    ASSERT_NE(sair1, nullptr);
    ASSERT_NE(bSair, nullptr);
    EXPECT_EQ(sair1->Caption(), c.exitMenuCaption);
    EXPECT_EQ(bSair->Hint(), c.exitHint);
    int exitClicks = 0;
    TNotifyEvent close = bSair->OnClick;
    bSair->OnClick = [&](TObject* sender) {
        ++exitClicks;
        close(sender);
    };
    QTimer::singleShot(0, [&] { PressKey(*window, c.exitKey, c.shift); });  // the user's key
    EXPECT_EQ(window->ShowModal(), mrCancel);
    EXPECT_EQ(exitClicks, 1);
    EXPECT_FALSE(window->Visible());
    window->Free();
}

INSTANTIATE_TEST_SUITE_P(
    Bases, EscapeKey,
    ::testing::Values(EscCase{"SingleForm_keepsItsSpanishTexts", Base::Single, "&Salir",
                              "Cerra la pantalla"},
                      EscCase{"SingleForm5", Base::Single5, "&Sair", "Fechar a tela"},
                      EscCase{"ConsultForm5", Base::Consult5, "&Sair", "Fechar a tela"},
                      EscCase{"SingleFormXE_byCtrlF4",
                              Base::SingleXE,
                              "&Sair",
                              "Fechar a janela",
                              VK_F4,
                              {.ctrl = true}}),
    [](const auto& info) { return std::string(info.param.name); });

// This system has no filter component, so the search and clear items of Quintoral_3's menu
// never show and their keys do nothing.
TEST(SingleFormXE, TheFilterItemsNeverShow) {
    auto* window = CreateForm<TCF_Single_FormXE>(nullptr);
    window->Show();
    EXPECT_EQ(window->PopupMenu(), window->Main_PopupMenu);
    EXPECT_EQ(window->Caption(), "<coloque um título aqui>");
    int clicks = 0;
    for (TMenuItem* item : {window->Localizar, window->LimparFiltro}) {
        EXPECT_FALSE(item->Visible) << item->Name();
        item->OnClick = [&](TObject*) { ++clicks; };
    }
    PressKey(*window, VK_F9);
    PressKey(*window, VK_F10);
    EXPECT_EQ(clicks, 0);
    window->Free();
}

// A report dialog as a descendant makes it: its own handler bound before the base's create.
class ReportDialog : public TF_Print_Form {
  public:
    explicit ReportDialog(TComponent* owner, std::function<void()> print) : TF_Print_Form(owner) {
        B_Imprime->OnClick = [print = std::move(print)](TObject*) { print(); };
    }
};

TEST(PrintForm, ASecondClickWhileTheFirstRunsDoesNothing) {
    ReportDialog* dialog = nullptr;
    int runs = 0;
    bool secondAborted = false;
    dialog = CreateForm<ReportDialog>(nullptr, [&] {
        ++runs;
        if (runs > 1)
            return;
        try {
            dialog->B_Imprime->Click();  // the impatient user's second click
        } catch (const rtl::EAbort&) {
            secondAborted = true;
        }
    });
    dialog->Show();
    EXPECT_TRUE(dialog->B_Imprime->Enabled());
    ClickControl(*dialog->B_Imprime);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(secondAborted) << "the second click stops silently";
    EXPECT_FALSE(dialog->BotaoClicado);
    ClickControl(*dialog->B_Imprime);
    EXPECT_EQ(runs, 2) << "a later click runs again";
    dialog->Free();
}

TEST(PrintForm, TheGuardIsClearedAfterAnException) {
    int runs = 0;
    auto* dialog = CreateForm<ReportDialog>(nullptr, [&] {
        if (++runs == 1)
            throw rtl::Exception("impressora desligada");
    });
    std::string reported;
    Application().OnException = [&](TObject*, const std::exception& e) { reported = e.what(); };
    dialog->Show();
    ClickControl(*dialog->B_Imprime);
    EXPECT_EQ(reported, "impressora desligada");
    EXPECT_FALSE(dialog->BotaoClicado);
    ClickControl(*dialog->B_Imprime);
    EXPECT_EQ(runs, 2);
    Application().OnException = nullptr;
    dialog->Free();
}

}  // namespace
