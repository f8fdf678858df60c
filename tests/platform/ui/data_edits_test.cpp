// Data-aware edits as the windows use them: the field's text shows and follows the cursor,
// typing puts the dataset in edit state, leaving the edit writes the field, a field or dataset
// that cannot change makes the edit read-only, and a write the field refuses keeps the focus.
#include <gtest/gtest.h>

#include <ui/application.h>
#include <ui/db_edit.h>
#include <ui/edit.h>
#include <ui/input.h>

#include "data_controls_fixture.h"
#include "support/real_input.h"

namespace {

using namespace ui;
using ui_test::DataControlsTest;

using DataEdits = DataControlsTest;

TEST_F(DataEdits, ShowsTheFieldAndFollowsTheCursor) {
    auto* edit = Bound<TDBEdit>("NOME");
    EXPECT_EQ(edit->Text(), "Ana");
    customers.Next();
    EXPECT_EQ(edit->Text(), "Bruno");
    customers.Close();
    EXPECT_EQ(edit->Text(), "");
    EXPECT_EQ(edit->Field(), nullptr);
}

// Reopening replaces the dataset's fields: an edit must rebind even while controls are off.
TEST_F(DataEdits, ReopenedWhileControlsAreDisabledBindsTheNewField) {
    auto* edit = Bound<TDBEdit>("NOME");
    customers.DisableControls();
    customers.Close();
    EXPECT_EQ(edit->Field(), nullptr);
    customers.Open();
    customers.EnableControls();
    EXPECT_EQ(edit->Field(), &customers.FieldByName("NOME"));
    EXPECT_EQ(edit->Text(), customers.FieldByName("NOME").AsString()) << customers.RecordCount();
}

TEST_F(DataEdits, TypingEditsAndLeavingPostsTheTextToTheField) {
    auto* edit = Bound<TDBEdit>("NOME");
    edit->SetCharCase(TEditCharCase::ecUpperCase);
    auto* other = new TEdit(form);
    other->SetParent(form);
    form->Show();
    edit->SetFocus();
    edit->SelectAll();
    TypeText(*edit, "davi");
    EXPECT_EQ(customers.State(), data::TDataSetState::dsEdit);
    EXPECT_EQ(Stored("NOME"), "Ana");  // not yet: the focus is still in the edit
    other->SetFocus();
    EXPECT_EQ(Stored("NOME"), "DAVI");
    customers.Post();
    customers.Next();
    EXPECT_EQ(edit->Text(), "Bruno");
}

// A letter typed into a number's edit is not typed at all: "2abc" in an integer left a text
// that saving could not convert.
TEST_F(DataEdits, AnEditTakesOnlyTheCharactersItsFieldCanHold) {
    struct Caso {
        const char* campo;
        const char* digitado;
        const char* mostrado;
    };
    form->Show();
    for (const Caso& caso : {Caso{"ID", "2abc-", "2-"}, Caso{"LIMITE", "1,5x0", "1,50"},
                             Caso{"NOME", "Ana 2", "Ana 2"}}) {
        auto* edit = Bound<TDBEdit>(caso.campo);
        support::Click(*edit);
        edit->SelectAll();
        support::Type(caso.digitado);
        EXPECT_EQ(edit->Text(), caso.mostrado) << caso.campo;
        customers.Cancel();
    }
}

TEST_F(DataEdits, PostPullsThePendingTextWithoutLeaving) {
    auto* edit = Bound<TDBEdit>("NOME");
    form->Show();
    edit->SetFocus();
    edit->SelectAll();
    TypeText(*edit, "Eva");
    customers.Post();
    EXPECT_EQ(Stored("NOME"), "Eva");
}

TEST_F(DataEdits, EscapePutsTheFieldBack) {
    auto* edit = Bound<TDBEdit>("NOME");
    form->Show();
    edit->SetFocus();
    edit->SelectAll();
    TypeText(*edit, "Zé");
    PressKey(*edit, VK_ESCAPE);
    EXPECT_EQ(edit->Text(), "Ana");
    customers.Post();
    EXPECT_EQ(Stored("NOME"), "Ana");
}

TEST_F(DataEdits, ReadOnlyFieldOrOwnReadOnlyRefusesTyping) {
    auto* edit = Bound<TDBEdit>("NOME");
    form->Show();
    customers.FieldByName("NOME").SetReadOnly(true);
    edit->SetDataField("");
    edit->SetDataField("NOME");
    edit->SetFocus();
    TypeText(*edit, "x");
    EXPECT_EQ(edit->Text(), "Ana");
    EXPECT_EQ(customers.State(), data::TDataSetState::dsBrowse);

    customers.FieldByName("NOME").SetReadOnly(false);
    edit->SetReadOnly(true);
    TypeText(*edit, "x");
    EXPECT_EQ(edit->Text(), "Ana");
    EXPECT_EQ(customers.State(), data::TDataSetState::dsBrowse);
}

TEST_F(DataEdits, RefusedWriteKeepsTheFocus) {
    auto* edit = Bound<TDBEdit>("LIMITE");
    auto* other = new TEdit(form);
    other->SetParent(form);
    form->Show();
    std::string reported;
    Application().OnException = [&](TObject*, const std::exception& e) { reported = e.what(); };
    edit->SetFocus();
    edit->SelectAll();
    TypeText(*edit, "1,,5");  // each character a number may hold, yet no number
    FocusByUser(*other);
    EXPECT_FALSE(reported.empty());
    EXPECT_EQ(form->ActiveControl(), edit);
    Application().OnException = nullptr;
    customers.Cancel();
}

TEST_F(DataEdits, MemoWritesItsLinesOnExit) {
    auto* memo = Bound<TDBMemo>("NOME");
    auto* other = new TEdit(form);
    other->SetParent(form);
    form->Show();
    memo->SetFocus();
    TypeText(*memo, "x");
    other->SetFocus();
    EXPECT_EQ(Stored("NOME"), "xAna");
    EXPECT_TRUE(memo->InheritsFrom("TCustomEdit"));
}

}  // namespace
