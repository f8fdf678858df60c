// Standard controls as the windows rely on them: check boxes and radio groups fire OnClick for
// changes made by code too, upper-case edits turn typed letters into capitals, a page set by
// code or by the sheets going fires no page events, the user's pick does.
#include <gtest/gtest.h>

#include <vector>

#include <ui/check_box.h>
#include <ui/edit.h>
#include <ui/form.h>
#include <ui/input.h>
#include <ui/page_control.h>
#include <ui/radio_group.h>
#include <ui/tab_control.h>

namespace {

using namespace ui;

TEST(StandardControls, CheckBoxAndRadioGroupClickOnChangesByCode) {
    auto* form = CreateForm<TForm>(nullptr);
    auto* box = new TCheckBox(form);
    box->SetParent(form);
    auto* group = new TRadioGroup(form);
    group->SetParent(form);
    group->SetItems({"Emitente", "Destinatário", "A Retirar"});
    int boxClicks = 0;
    int groupClicks = 0;
    box->OnClick = [&](TObject*) { ++boxClicks; };
    group->OnClick = [&](TObject*) { ++groupClicks; };
    box->SetChecked(true);
    box->SetChecked(true);  // no change, no click
    group->SetItemIndex(2);
    group->SetItemIndex(2);
    EXPECT_EQ(boxClicks, 1);
    EXPECT_EQ(groupClicks, 1);
    EXPECT_EQ(group->ItemIndex(), 2);
    group->SetItemIndex(9);  // out of range: none checked
    EXPECT_EQ(group->ItemIndex(), -1);
    form->Free();
}

TEST(StandardControls, UpperCaseEditAndTypedText) {
    auto* form = CreateForm<TForm>(nullptr);
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    edit->SetCharCase(TEditCharCase::ecUpperCase);
    int changes = 0;
    edit->OnChange = [&](TObject*) { ++changes; };
    form->Show();
    TypeText(*edit, "abc");
    EXPECT_EQ(edit->Text(), "ABC");
    EXPECT_GE(changes, 3);
    edit->SetReadOnly(true);
    TypeText(*edit, "d");
    EXPECT_EQ(edit->Text(), "ABC");
    form->Free();
}

TEST(StandardControls, PageSetByCodeOrFreedFiresNoPageEvents) {
    auto* form = CreateForm<TForm>(nullptr);
    auto* pages = new TPageControl(form);
    pages->SetParent(form);
    auto* first = new TTabSheet(form);
    first->SetCaption("Geral");
    first->SetPageControl(pages);
    auto* second = new TTabSheet(form);
    second->SetCaption("Compras");
    second->SetPageControl(pages);
    int changes = 0;
    pages->OnChanging = [&](TObject*, bool&) { ++changes; };
    pages->OnChange = [&](TObject*) { ++changes; };
    form->Show();
    ASSERT_EQ(pages->PageCount(), 2);
    EXPECT_EQ(pages->ActivePage(), first);
    pages->SetActivePageIndex(1);
    EXPECT_EQ(pages->ActivePage(), second);
    EXPECT_EQ(changes, 0);
    ClickTab(*first);
    EXPECT_EQ(pages->ActivePage(), first);
    EXPECT_EQ(changes, 2);
    form->Free();
    EXPECT_EQ(changes, 2);
}

// Tabs made and chosen by code fire nothing; the user's pick fires OnChange once.
TEST(StandardControls, TabPickedByTheUserFiresOnChange) {
    auto* form = CreateForm<TForm>(nullptr);
    auto* tabs = new TTabControl(form);
    tabs->SetParent(form);
    tabs->SetBounds(0, 0, 300, 30);
    int changes = 0;
    tabs->OnChange = [&](TObject*) { ++changes; };
    for (const char* texto : {"2026/41", "2026/42", "2026/43"})
        tabs->AddTab(texto);
    form->Show();
    ASSERT_EQ(tabs->TabCount(), 3);
    EXPECT_EQ(tabs->TabIndex(), 0);
    tabs->SetTabIndex(2);
    EXPECT_EQ(changes, 0);
    ClickTab(*tabs, 1);
    EXPECT_EQ(tabs->TabIndex(), 1);
    EXPECT_EQ(tabs->TabText(1), "2026/42");
    EXPECT_EQ(changes, 1);
    tabs->ClearTabs();
    EXPECT_EQ(tabs->TabIndex(), -1);
    EXPECT_EQ(changes, 1);
    form->Free();
}

// A windowed control freed while its parent lives leaves the parent's tab order, so a Tab after
// it walks only the controls that are there.
TEST(StandardControls, AFreedControlLeavesItsParentsTabOrder) {
    auto* form = CreateForm<TForm>(nullptr);
    auto* first = new TEdit(form);
    first->SetParent(form);
    auto* freed = new TEdit(form);
    freed->SetParent(form);
    auto* last = new TEdit(form);
    last->SetParent(form);
    freed->Free();
    EXPECT_EQ(form->GetTabOrderList(), (std::vector<TWinControl*>{first, last}));
    form->Free();
}

}  // namespace
