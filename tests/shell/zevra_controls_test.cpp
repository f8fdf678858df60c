// HabilitaControles over a small offscreen form: each control sits inside a group box inside a
// panel, so every row also shows that the containers are walked and left as they are.
#include <gtest/gtest.h>

#include <functional>

#include "shell/zevra_controls.h"
#include "ui/bit_btn.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/db_check_box.h"
#include "ui/db_edit.h"
#include "ui/db_radio_group.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/group_box.h"
#include "ui/label.h"
#include "ui/mask_edit.h"
#include "ui/memo.h"
#include "ui/panel.h"
#include "ui/radio_button.h"
#include "ui/radio_group.h"
#include "ui/speed_button.h"

namespace shell {
namespace {

// Stand-ins for the grid pack's controls, known to the routine only by their class names.
class TcxDateEdit : public ui::TPanel {
    UI_CLASS(TcxDateEdit, ui::TPanel)
  public:
    using ui::TPanel::TPanel;
};

// Serves both as a row of the table and, in the last test, as a container with children of its
// own.
class TcxGrid : public ui::TPanel {
    UI_CLASS(TcxGrid, ui::TPanel)
  public:
    using ui::TPanel::TPanel;
};

// The counterexample to the two classes above: it has the same base and the same prefix but must
// stay unchanged, so neither the prefix nor descent from TPanel may decide.
class TcxTextEdit : public ui::TPanel {
    UI_CLASS(TcxTextEdit, ui::TPanel)
  public:
    using ui::TPanel::TPanel;
};

// A row holds the state expected after switching off only. After switching on again the test
// expects the same of all rows, enabled and not read-only, so that needs no columns.
struct ControlCase {
    const char* name;
    // Takes the form as owner; the test sets the parent itself, because the control has to end up
    // inside the group box.
    std::function<ui::TControl*(ui::TComponent* owner)> make;
    bool enabledWhenOff;
    bool readOnlyWhenOff;
};

// Gives the factories one signature whatever class they build, so that Make<ui::TEdit> and
// Make<TcxGrid> fit the same field of the table.
template <class T>
ui::TControl* Make(ui::TComponent* owner) {
    return new T(owner);
}

class HabilitaControlesTest : public ::testing::TestWithParam<ControlCase> {};

// The read-only state is asked of TWinControl, so a control that does not derive from it makes the
// cast give null and counts as not read-only instead of failing the test.
bool ReadOnly(const ui::TControl& control) {
    auto* windowed = dynamic_cast<const ui::TWinControl*>(&control);
    return windowed && windowed->ReadOnly();
}

TEST_P(HabilitaControlesTest, SwitchesOffAndOnAgain) {
    auto* form = ui::CreateForm<ui::TForm>(nullptr);
    auto* panel = new ui::TPanel(form);
    panel->SetParent(form);
    auto* box = new ui::TGroupBox(form);
    box->SetParent(panel);
    ui::TControl* control = GetParam().make(form);
    control->SetParent(box);

    HabilitaControles(*form, false);
    EXPECT_EQ(control->Enabled(), GetParam().enabledWhenOff);
    EXPECT_EQ(ReadOnly(*control), GetParam().readOnlyWhenOff);
    // The containers must stay enabled even though the walk passes through them to reach the
    // control.
    EXPECT_TRUE(panel->Enabled());
    EXPECT_TRUE(box->Enabled());

    HabilitaControles(*form, true);
    EXPECT_TRUE(control->Enabled());
    EXPECT_FALSE(ReadOnly(*control));
    form->Free();
}

// Three outcomes appear here. Enabled with read-only (true, true) is for the plain and the data
// edit, disabled (false, false) for the controls switched off outright, and enabled without
// read-only (true, false) for those the routine leaves alone. A memo and a mask edit are disabled,
// not made read-only like an edit.
const ControlCase kControlCases[] = {
    {"edit_becomes_read_only", Make<ui::TEdit>, true, true},
    {"data_edit_becomes_read_only", Make<ui::TDBEdit>, true, true},
    {"memo_is_disabled", Make<ui::TMemo>, false, false},
    {"mask_edit_is_disabled", Make<ui::TMaskEdit>, false, false},
    {"button_is_disabled", Make<ui::TButton>, false, false},
    {"bit_button_is_a_button", Make<ui::TBitBtn>, false, false},
    {"speed_button_is_disabled", Make<ui::TSpeedButton>, false, false},
    {"radio_group_is_disabled", Make<ui::TRadioGroup>, false, false},
    {"data_radio_group_is_a_radio_group", Make<ui::TDBRadioGroup>, false, false},
    {"check_box_is_disabled", Make<ui::TCheckBox>, false, false},
    {"data_check_box_is_disabled", Make<ui::TDBCheckBox>, false, false},
    {"pack_date_edit_is_disabled", Make<TcxDateEdit>, false, false},
    {"pack_grid_is_disabled", Make<TcxGrid>, false, false},
    {"other_pack_editor_unchanged", Make<TcxTextEdit>, true, false},
    {"combo_box_unchanged", Make<ui::TComboBox>, true, false},
    {"radio_button_unchanged", Make<ui::TRadioButton>, true, false},
    {"label_unchanged", Make<ui::TLabel>, true, false},
};

// The row's name becomes part of the test's name, so it must be unique in the table and keep to
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, HabilitaControlesTest, ::testing::ValuesIn(kControlCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HabilitaControles, ChildrenOfASwitchedContainerAreSwitchedToo) {
    auto* form = ui::CreateForm<ui::TForm>(nullptr);
    auto* grid = new TcxGrid(form);
    grid->SetParent(form);
    auto* edit = new ui::TEdit(form);
    edit->SetParent(grid);
    auto* button = new ui::TButton(form);
    button->SetParent(grid);

    // Disabling the grid must not end the walk there: the edit inside still becomes read-only and
    // the button is still disabled by itself.
    HabilitaControles(*form, false);
    EXPECT_FALSE(grid->Enabled());
    EXPECT_TRUE(edit->ReadOnly());
    EXPECT_FALSE(button->Enabled());
    form->Free();
}

}  // namespace
}  // namespace shell
