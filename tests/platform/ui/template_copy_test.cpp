// Copies of a hidden template panel, one per participant, found by the suffix of their names;
// and the screenshot of what a window shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <ui/class_registry.h>
#include <ui/combo_box.h>
#include <ui/edit.h>
#include <ui/form.h>
#include <ui/input.h>
#include <ui/label.h>
#include <ui/panel.h>
#include <ui/screenshot.h>
#include <ui/scroll_box.h>
#include <ui/speed_button.h>
#include <ui/template_copy.h>

namespace {

using namespace ui;

TEST(TemplateCopy, CopiesChildrenPropertiesAndHandlersWithTheSuffix) {
    auto* form = CreateForm<TForm>(nullptr);
    auto* scroll = new TScrollBox(form);
    scroll->SetParent(form);
    auto* templ = new TPanel(form);
    templ->SetName("pnlFornecedor");
    templ->SetParent(form);
    templ->SetBounds(0, 0, 380, 200);
    templ->SetColor(0xFFFFD7);
    templ->Tag = -1;
    templ->SetVisible(false);
    auto* label = new TLabel(form);
    label->SetName("txtRazaoFornecedor");
    label->SetParent(templ);
    label->SetCursor(crHandPoint);
    auto* combo = new TComboBox(form);
    combo->SetName("ComboProposta");
    combo->SetParent(templ);
    combo->SetItems({"Fax", "E-Mail", "Web"});
    combo->SetItemIndex(2);
    auto* button = new TSpeedButton(form);
    button->SetName("btnMoeda");
    button->SetParent(templ);
    button->SetHint("Moeda");
    std::string clickedSuffix;
    button->OnClick = [&](TObject* sender) {
        clickedSuffix = NameSuffix(static_cast<TComponent*>(sender)->Name());
    };

    for (int n = 1; n <= 2; ++n) {
        CopyControlTree(*templ, form, scroll, "_" + std::to_string(n));
    }
    auto* copy = dynamic_cast<TPanel*>(form->FindComponent("pnlFornecedor_2"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), scroll);
    EXPECT_EQ(copy->Tag, -1);
    EXPECT_EQ(copy->Color(), 0xFFFFD7);
    EXPECT_EQ(copy->Width(), 380);
    ASSERT_EQ(copy->ControlCount(), 3);
    auto* copiedCombo = dynamic_cast<TComboBox*>(form->FindComponent("ComboProposta_2"));
    ASSERT_NE(copiedCombo, nullptr);
    EXPECT_EQ(copiedCombo->Parent(), copy);
    EXPECT_EQ(copiedCombo->ItemIndex(), 2);
    EXPECT_EQ(copiedCombo->Items().size(), 3u);
    EXPECT_EQ(form->FindComponent("txtRazaoFornecedor_1")->ClassName(), "TLabel");
    EXPECT_EQ(static_cast<TLabel*>(form->FindComponent("txtRazaoFornecedor_1"))->Cursor(),
              crHandPoint);

    auto* copiedButton = static_cast<TSpeedButton*>(form->FindComponent("btnMoeda_2"));
    EXPECT_EQ(copiedButton->Hint(), "Moeda");
    copiedButton->Click();
    EXPECT_EQ(clickedSuffix, "_2");
    EXPECT_EQ(NameSuffix("Q_Fornecedor_12"), "_12");
    EXPECT_EQ(NameSuffix("Panel"), "");
    form->Free();
}

TEST(TemplateCopy, UnknownClassNamesAreRefused) {
    EXPECT_FALSE(IsClassRegistered("TUnknown"));
    EXPECT_THROW(CreateComponentOfClass("TUnknown", nullptr), std::exception);
}

TEST(Screenshot, SavesWhatTheWindowShowsAsPng) {
    auto* form = CreateForm<TForm>(nullptr);
    form->SetCaption("Cotação");
    form->SetBounds(0, 0, 200, 100);
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    edit->SetText("Fornecedor");
    form->Show();
    const auto path = std::filesystem::temp_directory_path() / "ui_screenshot_test.png";
    SaveScreenshot(*form, path.string());
    EXPECT_GT(std::filesystem::file_size(path), 100u);
    std::filesystem::remove(path);
    form->Free();
}

}  // namespace
