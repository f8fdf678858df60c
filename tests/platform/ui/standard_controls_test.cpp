// Standard controls as the windows rely on them: check boxes and radio groups fire OnClick for
// changes made by code too, upper-case edits turn typed letters into capitals, a page set by
// code fires no page events.
#include <gtest/gtest.h>

#include <ui/check_box.h>
#include <ui/edit.h>
#include <ui/form.h>
#include <ui/input.h>
#include <ui/page_control.h>
#include <ui/radio_group.h>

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

TEST(StandardControls, PageSetByCodeFiresNoPageEvents) {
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
    form->Free();
}

}  // namespace
