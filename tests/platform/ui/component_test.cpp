// The component model as the windows use it: exact class names and inheritance tests,
// ownership and creation order, names found without regard to case.
#include <gtest/gtest.h>

#include <ui/bit_btn.h>
#include <ui/check_box.h>
#include <ui/edit.h>
#include <ui/form.h>
#include <ui/memo.h>
#include <ui/menus.h>
#include <ui/panel.h>
#include <ui/radio_group.h>
#include <ui/speed_button.h>

#include <memory>
#include <string>

#include <rtl/exceptions.h>

namespace {

// Checks the component tree through a real form: class names and ancestry, then ownership and the
// order of children. Components are created with the form as owner and are not deleted one by one;
// the smart pointer ends the form through Free, the model's own way, instead of delete. Owner and
// parent are separate links: the owner's list follows creation and serves lookup by name, while
// the parent's list holds the controls placed in it.
struct FormFree {
    void operator()(ui::TForm* form) const { form->Free(); }
};
using FormPtr = std::unique_ptr<ui::TForm, FormFree>;

TEST(ComponentClassNames, ExactNamesAndInheritance) {
    FormPtr form(new ui::TForm(nullptr));
    struct Case {
        const char* name;
        ui::TComponent* component;
        const char* className;
        const char* inheritsFrom;
        const char* notInheritsFrom;
    };
    // The last name in each row is one the class must not claim, often a near relative: a memo is
    // a TCustomEdit but not a TEdit. The form owns the other components, so the table frees
    // nothing.
    const Case cases[] = {
        {"speed button is not a bit button", new ui::TSpeedButton(form.get()), "TSpeedButton",
         "TGraphicControl", "TBitBtn"},
        {"bit button is a button", new ui::TBitBtn(form.get()), "TBitBtn", "TButton",
         "TSpeedButton"},
        {"memo is a custom edit", new ui::TMemo(form.get()), "TMemo", "TCustomEdit", "TEdit"},
        {"edit is a windowed control", new ui::TEdit(form.get()), "TEdit", "TWinControl",
         "TCustomMemo"},
        {"radio group is a group box", new ui::TRadioGroup(form.get()), "TRadioGroup",
         "TCustomRadioGroup", "TCustomEdit"},
        {"check box is a button control", new ui::TCheckBox(form.get()), "TCheckBox",
         "TButtonControl", "TButton"},
        {"menu item is a component only", new ui::TMenuItem(form.get()), "TMenuItem", "TComponent",
         "TControl"},
        {"form is a custom form", form.get(), "TForm", "TCustomForm", "TControl_"},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, since all rows share the same checks.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.component->ClassName(), c.className);
        EXPECT_TRUE(c.component->InheritsFrom(c.className));
        EXPECT_TRUE(c.component->InheritsFrom(c.inheritsFrom));
        EXPECT_TRUE(c.component->InheritsFrom("TObject"));
        EXPECT_FALSE(c.component->InheritsFrom(c.notInheritsFrom));
    }
}

TEST(ComponentOwnership, CreationOrderFindAndFree) {
    FormPtr form(new ui::TForm(nullptr));
    auto* panel = new ui::TPanel(form.get());
    panel->SetName("Panel1");
    auto* edit = new ui::TEdit(form.get());
    edit->SetName("Edit1");
    auto* button = new ui::TSpeedButton(form.get());
    button->SetName("B_Sair");
    edit->SetParent(panel);

    // Counts what the form owns, so the edit is included although its parent is the panel.
    ASSERT_EQ(form->ComponentCount(), 3);
    EXPECT_EQ(form->Components(0), panel);
    EXPECT_EQ(form->Components(2), button);
    EXPECT_EQ(button->ComponentIndex(), 2);
    EXPECT_EQ(form->FindComponent("b_sair"), button);
    EXPECT_EQ(form->FindComponent("Nothing"), nullptr);
    // The name differs from the button's B_Sair only in case, and names must be unique within an
    // owner in the same way as FindComponent compares them.
    EXPECT_THROW(edit->SetName("B_SAIR"), rtl::Exception);

    // The parent is not the owner: freeing the panel frees its child, which leaves its owner.
    panel->Free();
    // Three less the panel and its edit leaves the button; both freed pointers must not be used
    // from here on.
    EXPECT_EQ(form->ComponentCount(), 1);
    EXPECT_EQ(form->FindComponent("Edit1"), nullptr);
}

TEST(ComponentOwnership, ChildOrderListsGraphicControlsFirst) {
    FormPtr form(new ui::TForm(nullptr));
    auto* edit = new ui::TEdit(form.get());
    auto* label = new ui::TSpeedButton(form.get());
    edit->SetParent(form.get());
    label->SetParent(form.get());
    ASSERT_EQ(form->ControlCount(), 2);
    // The speed button was given its parent last, yet it comes first because it is a
    // TGraphicControl and the edit a windowed control.
    EXPECT_EQ(form->Controls(0), label);
    EXPECT_EQ(form->Controls(1), edit);
}

}  // namespace
