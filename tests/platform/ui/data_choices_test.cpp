// Data-aware choices and the pack's editors: check boxes and radio groups store the values
// configured beside their states and items, a lookup combo writes the key of the row the user
// picks, and the class names and parents are the ones code tests for.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QRadioButton>

#include <ui/cx_date_edit.h>
#include <ui/cx_radio_group.h>
#include <ui/cx_spin_edit.h>
#include <ui/db_check_box.h>
#include <ui/db_combo_box.h>
#include <ui/db_edit.h>
#include <ui/db_lookup_combo_box.h>
#include <ui/db_radio_group.h>
#include <ui/db_text.h>
#include <ui/input.h>

#include "data_controls_fixture.h"
#include "qt/peer.h"

namespace {

using namespace ui;
using ui_test::DataControlsTest;

using DataChoices = DataControlsTest;

// The box is bound before its two values are set, so the test runs in two halves: first what
// moving through the rows shows, then, from line to line, what a user's click stores.
TEST_F(DataChoices, CheckBoxShowsAndStoresItsConfiguredValues) {
    auto* box = Bound<TDBCheckBox>("ATIVO");
    box->ValueChecked = "1";
    box->ValueUnchecked = "0";
    int clicks = 0;
    box->OnClick = [&](TObject*) { ++clicks; };
    customers.Refresh();  // shows the first row again with the values set
    EXPECT_TRUE(box->Checked());
    customers.Next();  // "0"
    EXPECT_FALSE(box->Checked());
    customers.First();
    // Traced through the calls: Refresh turns the box on for "1", Next turns it off for "0", and
    // First turns it on again, which makes three clicks although no user touched it.
    EXPECT_EQ(clicks, 3);  // each data change that turned the box clicked it
    customers.Last();      // NULL shows unchecked
    EXPECT_FALSE(box->Checked());

    form->Show();
    // The cast is unchecked, so it holds only while the peer of this control is built on a
    // QCheckBox.
    auto* widget = static_cast<QCheckBox*>(box->GetPeer().Widget());
    widget->click();  // the user checks it
    EXPECT_EQ(customers.State(), data::TDataSetState::dsEdit);
    customers.Post();
    EXPECT_EQ(Stored("ATIVO"), "1");
    // Post has ended the previous edit, so this click has to open a new one by itself before "0"
    // can be stored.
    widget->click();
    customers.Post();
    EXPECT_EQ(Stored("ATIVO"), "0");
}

TEST_F(DataChoices, ReadOnlyCheckBoxRefusesTheUser) {
    auto* box = Bound<TDBCheckBox>("ATIVO");
    box->ValueChecked = "1";
    box->SetReadOnly(true);
    form->Show();
    // The second row holds "0", so the box starts out unchecked. A click that got through would
    // turn it on and put the dataset into edit state, and the two checks below cover both effects.
    customers.Next();
    static_cast<QCheckBox*>(box->GetPeer().Widget())->click();
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(customers.State(), data::TDataSetState::dsBrowse);
}

TEST_F(DataChoices, RadioGroupStoresTheValueBesideEachItem) {
    auto* group = Bound<TDBRadioGroup>("TIPO");
    group->SetItems({"Física", "Jurídica"});
    // Values pairs with the items by position: index 0 shows "Física" and stores "F", index 1
    // shows "Jurídica" and stores "J". Reordering one list alone would change what is stored.
    group->Values = {"F", "J"};
    int clicks = 0;
    int changes = 0;
    group->OnClick = [&](TObject*) { ++clicks; };
    group->OnChange = [&](TObject*) { ++changes; };
    customers.Refresh();
    EXPECT_EQ(group->ItemIndex(), 0);
    customers.Next();
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_EQ(group->Value(), "J");
    customers.Next();  // empty: no item
    EXPECT_EQ(group->ItemIndex(), -1);
    EXPECT_EQ(clicks, 0);   // what the data shows never clicks
    // The two changes are "F" to "J" and "J" to empty. Refresh adds none, because the value stays
    // "F" even though the items were set after binding.
    EXPECT_EQ(changes, 2);  // "F" already showed when it was bound

    form->Show();
    auto buttons = group->GetPeer().Widget()->findChildren<QRadioButton*>();
    // This is an ASSERT because the code below indexes the list, and going on with too few buttons
    // would read past its end.
    ASSERT_EQ(buttons.size(), 2);
    // The current row is the third, whose field is empty, so the stored "F" can only come from
    // this pick.
    buttons[0]->click();  // the user picks "Física"
    EXPECT_EQ(clicks, 1);
    customers.Post();
    EXPECT_EQ(Stored("TIPO"), "F");
}

TEST_F(DataChoices, PackRadioGroupStoresTheItemValues) {
    auto* group = Bound<TcxDBRadioGroup>("TIPO");
    // Here each item carries its caption and its stored value together, so there is no separate
    // list to keep in step.
    group->SetItems({{"Física", "F"}, {"Jurídica", "J"}});
    customers.Refresh();
    EXPECT_EQ(group->ItemIndex(), 0);
    customers.Next();
    EXPECT_EQ(group->ItemIndex(), 1);
    // The counter is attached after the navigation above, so it covers the user's pick alone and
    // says nothing about clicks raised by data changes.
    int clicks = 0;
    group->OnClick = [&](TObject*) { ++clicks; };
    form->Show();
    auto buttons = group->GetPeer().Widget()->findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 2);
    buttons[0]->click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(customers.State(), data::TDataSetState::dsEdit);
    customers.Post();
    EXPECT_EQ(Stored("TIPO"), "F");
    customers.Next();  // empty: none checked
    EXPECT_EQ(group->ItemIndex(), -1);
}

TEST_F(DataChoices, TextAndComboBoxFollowTheField) {
    auto* text = Bound<TDBText>("NOME");
    auto* combo = Bound<TDBComboBox>("TIPO");
    combo->SetItems({"F", "J"});
    customers.Refresh();
    EXPECT_EQ(text->Text(), "Ana");
    EXPECT_EQ(combo->Text(), "F");
    form->Show();
    auto* box = static_cast<QComboBox*>(combo->GetPeer().Widget());
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // has to send the signal itself.
    box->setCurrentIndex(1);
    emit box->activated(1);  // the user picks "J"
    EXPECT_EQ(customers.State(), data::TDataSetState::dsEdit);
    customers.Post();
    EXPECT_EQ(Stored("TIPO"), "J");
}

TEST_F(DataChoices, LookupComboWritesThePickedKey) {
    data::TClientDataSet kinds("CDS_Tipo");
    kinds.FieldDefs().Add("COD", data::TFieldType::ftString, 1);
    kinds.FieldDefs().Add("DESCRICAO", data::TFieldType::ftString, 20);
    kinds.CreateDataSet();
    for (auto [code, name] : {std::pair{"F", "Pessoa física"}, std::pair{"J", "Pessoa jurídica"}}) {
        kinds.Append();
        kinds.FieldByName("COD").SetAsString(code);
        kinds.FieldByName("DESCRICAO").SetAsString(name);
        kinds.Post();
    }
    data::TDataSource kindSource("DS_Tipo");
    kindSource.SetDataSet(&kinds);
    auto* lookup = Bound<TDBLookupComboBox>("TIPO");
    lookup->SetListSource(&kindSource);
    lookup->SetKeyField("COD");
    lookup->SetListField("DESCRICAO");
    // With the list source and both fields set, Refresh shows the current row again: its "F" is
    // looked up in COD and the matching DESCRICAO becomes the text.
    customers.Refresh();
    EXPECT_EQ(lookup->Text(), "Pessoa física");
    customers.Next();
    EXPECT_EQ(lookup->Text(), "Pessoa jurídica");
    customers.Next();
    EXPECT_EQ(lookup->Text(), "");

    int clicks = 0;
    lookup->OnClick = [&](TObject*) { ++clicks; };
    auto* box = static_cast<QComboBox*>(lookup->GetPeer().Widget());
    // Only the signal is sent, without moving the current index, so the control must work from the
    // index it receives. Index 1 is the second list row, whose key is "J".
    emit box->activated(1);
    EXPECT_EQ(Stored("TIPO"), "J");  // written at once
    EXPECT_EQ(customers.State(), data::TDataSetState::dsEdit);
    EXPECT_EQ(clicks, 1);
    // The list is detached while both locals are still alive. They are destroyed in reverse order
    // of declaration, kindSource first and then kinds.
    kindSource.SetDataSet(nullptr);
}

TEST_F(DataChoices, DateAndSpinEditsStoreWhatTheUserSets) {
    // The extra field is defined while the dataset is closed, and CreateDataSet then builds it
    // with that field. The added row leaves NASCIMENTO unset, which gives the NullDate and the
    // empty text checked below.
    customers.Close();
    customers.FieldDefs().Add("NASCIMENTO", data::TFieldType::ftDate);
    customers.CreateDataSet();
    AddCustomer(1, "Ana", "1", "F");
    auto* date = Bound<TcxDBDateEdit>("NASCIMENTO");
    auto* spin = Bound<TcxDBSpinEdit>("ID");
    EXPECT_EQ(date->Date(), NullDate);
    EXPECT_EQ(date->Text(), "");
    EXPECT_EQ(spin->Value(), 1);
    form->Show();
    FocusByUser(*date);
    // Only digits are typed, day first: 18, 12, 2026. The edit supplies the separators, as the
    // text at the end shows.
    TypeText(*date, "18122026");
    static_cast<QDoubleSpinBox*>(spin->GetPeer().Widget())->setValue(7);
    EXPECT_EQ(customers.State(), data::TDataSetState::dsEdit);
    // The focus never leaves the date edit between the typing and this call, so the typed date has
    // to reach the record without a focus change.
    customers.Post();
    EXPECT_EQ(customers.FieldByName("NASCIMENTO").AsDateTime(), rtl::EncodeDate(2026, 12, 18));
    EXPECT_EQ(Stored("ID"), "7");
    EXPECT_EQ(date->Text(), "18/12/2026");
}

TEST_F(DataChoices, CurrencyEditShowsItsFormatAndParsesTyping) {
    auto* edit = new TcxCurrencyEdit(form);
    edit->SetParent(form);
    edit->SetValue(rtl::Currency(1234.5));
    EXPECT_EQ(edit->Text(), "1.234,50");
    // Attached after SetValue, so the starting amount is not counted.
    int changes = 0;
    edit->OnChange = [&](TObject*) { ++changes; };
    auto* line = static_cast<QLineEdit*>(edit->GetPeer().Widget());
    line->setText(QStringLiteral("2.000,25"));
    // setText does not emit editingFinished, which Qt sends on Enter or loss of focus, so the test
    // emits it to make the control parse the text.
    emit line->editingFinished();
    EXPECT_EQ(edit->Value(), rtl::Currency(2000.25));
    line->setText(QStringLiteral("abc"));  // no amount: the value stays
    emit line->editingFinished();
    EXPECT_EQ(edit->Text(), "2.000,25");
    // Only 1.234,50 to 2.000,25 counts. Neither the rejected "abc" nor putting the old text back
    // raises a change.
    EXPECT_EQ(changes, 1);
}

struct ClassCase {
    const char* name;
    // Builds the control with the given component as owner; the test itself never deletes the
    // result.
    std::function<TComponent*(TComponent*)> make;
    const char* parent;  // a class it inherits from
    // True just for TDBEdit and TDBMemo. The pack's editors have their own base, TcxCustomEdit,
    // and do not count as TCustomEdit.
    bool isCustomEdit;
};

TEST_F(DataChoices, ClassNamesAndParentsAreTheOnesCodeTests) {
    const ClassCase cases[] = {
        {"TDBEdit", [](TComponent* o) { return new TDBEdit(o); }, "TCustomMaskEdit", true},
        {"TDBMemo", [](TComponent* o) { return new TDBMemo(o); }, "TCustomMemo", true},
        {"TDBCheckBox", [](TComponent* o) { return new TDBCheckBox(o); }, "TCustomCheckBox", false},
        {"TDBRadioGroup", [](TComponent* o) { return new TDBRadioGroup(o); }, "TCustomRadioGroup",
         false},
        {"TDBLookupComboBox", [](TComponent* o) { return new TDBLookupComboBox(o); },
         "TDBLookupControl", false},
        {"TcxDateEdit", [](TComponent* o) { return new TcxDateEdit(o); }, "TcxCustomEdit", false},
        {"TcxDBDateEdit", [](TComponent* o) { return new TcxDBDateEdit(o); }, "TcxCustomDateEdit",
         false},
        {"TcxDBSpinEdit", [](TComponent* o) { return new TcxDBSpinEdit(o); }, "TcxCustomSpinEdit",
         false},
        {"TcxRadioGroup", [](TComponent* o) { return new TcxRadioGroup(o); }, "TcxCustomEdit",
         false},
        {"TcxDBRadioGroup", [](TComponent* o) { return new TcxDBRadioGroup(o); },
         "TcxCustomRadioGroup", false},
    };
    for (const ClassCase& c : cases) {
        TComponent* component = c.make(form);
        EXPECT_EQ(component->ClassName(), c.name);
        EXPECT_TRUE(component->InheritsFrom(c.parent)) << c.name;
        // Compared in both directions, so a control that wrongly gains TCustomEdit as an ancestor
        // fails just like one that loses it.
        EXPECT_EQ(component->InheritsFrom("TCustomEdit"), c.isCustomEdit) << c.name;
        // The data-aware controls share custom bases with the plain ones but do not descend from
        // them, so a test for "TEdit" must not match a TDBEdit.
        EXPECT_FALSE(component->InheritsFrom("TEdit")) << c.name;
        EXPECT_FALSE(component->InheritsFrom("TCheckBox")) << c.name;
    }
}

}  // namespace
