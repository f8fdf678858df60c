// A radio group is one control to the window: its buttons take the focus in its name, so its
// enter and exit run when the focus comes into the group and leaves it, by the user's clicks
// and keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>

#include <functional>
#include <string>
#include <vector>

#include <rtl/exceptions.h>
#include <support/real_input.h>
#include <ui/cx_radio_group.h>
#include <ui/edit.h>
#include <ui/form.h>
#include <ui/radio_group.h>

#include "qt/peer.h"

namespace {

using namespace ui;

class RadioGroupFocus : public ::testing::Test {
  protected:
    void SetUp() override {
        form = CreateForm<TForm>(nullptr);
        form->SetBounds(0, 0, 640, 480);
    }
    void TearDown() override { form->Free(); }

    // An edit, the group and another edit, in that tab order.
    TWinControl* Between(TWinControl* group) {
        before = Edit(10);
        group->SetParent(form);
        group->SetBounds(10, 40, 300, 40);
        group->OnEnter = [this](TObject*) { events.push_back("enter"); };
        group->OnExit = [this](TObject*) { events.push_back("exit"); };
        after = Edit(90);
        form->Show();
        return group;
    }

    TEdit* Edit(int top) {
        auto* edit = new TEdit(form);
        edit->SetParent(form);
        edit->SetBounds(10, top, 100, 21);
        return edit;
    }

    // The group's button that has Qt's focus, -1 for none.
    static int FocusedButton(TWinControl& group) {
        const auto buttons = group.GetPeer().Widget()->findChildren<QRadioButton*>();
        return static_cast<int>(buttons.indexOf(QApplication::focusWidget()));
    }

    TForm* form = nullptr;
    TEdit* before = nullptr;
    TEdit* after = nullptr;
    std::vector<std::string> events;
};

// The class library's group and the pack's, which shows every pick anew.
const std::vector<std::function<TWinControl*(TForm*)>> kGroups = {
    [](TForm* form) {
        auto* group = new TRadioGroup(form);
        group->SetItems({"Chave", "Número", "Código"});
        group->SetColumns(3);
        return group;
    },
    [](TForm* form) {
        auto* group = new TcxRadioGroup(form);
        group->SetItems({{"Chave", 1}, {"Número", 2}, {"Código", 3}});
        group->SetColumns(3);
        return group;
    },
};

TEST_F(RadioGroupFocus, EnterAndExitFireOnceForTheGroupAsAWhole) {
    for (const auto& make : kGroups) {
        events.clear();
        TWinControl* group = Between(make(form));
        support::ClickRadioItem(*group, 0);
        EXPECT_EQ(form->ActiveControl(), group);
        support::ClickRadioItem(*group, 2);  // another button of the same group
        support::Press(Qt::Key_Left);
        EXPECT_EQ(FocusedButton(*group), 1);
        EXPECT_EQ(events, (std::vector<std::string>{"enter"})) << group->ClassName();
        support::Press(Qt::Key_Tab);
        EXPECT_EQ(form->ActiveControl(), after);
        support::Press(Qt::Key_Tab, true);  // back in: to the checked button
        EXPECT_EQ(form->ActiveControl(), group);
        EXPECT_EQ(FocusedButton(*group), 1);
        support::Click(*before);
        EXPECT_EQ(events, (std::vector<std::string>{"enter", "exit", "enter", "exit"}))
            << group->ClassName();
        group->Free();
        before->Free();
        after->Free();
    }
}

TEST_F(RadioGroupFocus, ARefusedExitKeepsTheFocusOnTheGroupsButton) {
    auto* group = new TRadioGroup(form);
    group->SetItems({"Chave", "Número"});
    Between(group);
    group->OnExit = [](TObject*) { rtl::Abort(); };
    support::ClickRadioItem(*group, 1);
    support::Click(*after);
    EXPECT_EQ(form->ActiveControl(), group);
    EXPECT_EQ(FocusedButton(*group), 1);
}

}  // namespace
