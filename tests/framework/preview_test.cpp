// The module's preview window offscreen over a listing of several pages: its component names,
// the produced-once flag, paging by the buttons and the page box, and the zoom list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data/client_dataset.h"
#include "data/data_source.h"
#include "framework/listagem5.h"
#include "framework/preview.h"
#include "ui/db_grid.h"
#include "ui/input.h"
#include "ui/screenshot.h"

namespace {

using framework::TF_Listagem5;
using framework::TF_Preview;

// Sets only the second of the three flags. The paging test sends it with Home and End.
constexpr ui::TShiftState kCtrl{false, true, false};

// Builds a listing from a grid over rows in memory and shows it in the preview window, so the
// tests page through a real report.
class PreviewWindowTest : public ::testing::Test {
  protected:
    // 150 rows are enough for the three pages or more that the paging test requires. The steps
    // depend on each other: the rows and the grid column must exist before the report is made from
    // them, and the report must be attached before the window shows.
    void SetUp() override {
        rows_.FieldDefs().Add("NOME", data::TFieldType::ftString, 20);
        rows_.CreateDataSet();
        for (int i = 1; i <= 150; ++i) {
            rows_.Append();
            rows_.FieldByName("NOME").SetAsString("Linha " + std::to_string(i));
            rows_.Post();
        }
        source_.SetDataSet(&rows_);
        preview_ = ui::CreateForm<TF_Preview>(nullptr);
        // Owned by the preview window, which frees it. It serves as the model from which the
        // listing is made.
        auto* grid = new ui::TDBGrid(preview_);
        grid->SetDataSource(&source_);
        ui::TColumn& column = grid->Columns().Add();
        column.FieldName = "NOME";
        column.Title.Caption = "Nome";
        column.Width = 200;
        // The column was filled in after it was added, so the grid is told of the change before
        // the report reads it.
        grid->Columns().Changed();
        listing_.CriaRelatorio(*grid);
        listing_.QRLabel1->SetText("Listagem de linhas");

        // Set to normal first so that the fixed bounds apply.
        preview_->SetWindowState(ui::TWindowState::wsNormal);
        preview_->SetBounds(0, 0, 900, 700);
        preview_->Attach(listing_.Report);
        preview_->Show();
    }
    // Runs while the fixture's members still exist, so the window and its grid go before the data
    // source and listing they refer to.
    void TearDown() override { preview_->Free(); }

    // Read from the viewer and not from the page box, so a test can check that the two agree.
    int Page() const { return preview_->ppViewer1->PageNo(); }

    data::TClientDataSet rows_;
    data::TDataSource source_;
    TF_Listagem5 listing_;
    TF_Preview* preview_ = nullptr;
};

TEST_F(PreviewWindowTest, CarriesTheModulesNamesAndTheZoomList) {
    for (const char* name :
         {"ppViewer1", "B_Sair", "B_Imprime", "SpeedButton3", "SpeedButton4", "SpeedButton5",
          "SpeedButton6", "NumEdit1", "AdrockComboBox1", "L_Status", "PopupMenu1"}) {
        EXPECT_NE(preview_->FindComponent(name), nullptr) << name;
    }
    // The menu items belong to the popup menu, so they are looked up there and not in the window.
    for (const char* name : {"Imprime1", "Irparapgina1", "Zoom1", "Sair1"}) {
        EXPECT_NE(preview_->PopupMenu1->FindComponent(name), nullptr) << name;
    }
    EXPECT_EQ(preview_->Caption(), "Visualização");
    EXPECT_EQ(preview_->AdrockComboBox1->Text(), "Largura da Página");
    EXPECT_EQ(preview_->B_Sair->Hint(), "Fechar a janela");
}

TEST_F(PreviewWindowTest, PageBoxMarksTheReportProducedOnItsFirstVisit) {
    EXPECT_EQ(preview_->ActiveControl(), preview_->NumEdit1) << "the page box starts focused";
    EXPECT_TRUE(preview_->Executed);

    // The focus leaves the page box before the window is hidden, so that showing it again does not
    // count as a visit to the box.
    ui::FocusByUser(*preview_->AdrockComboBox1);
    preview_->Hide();
    preview_->Show();
    EXPECT_FALSE(preview_->Executed) << "showing again starts over";
    ui::FocusByUser(*preview_->NumEdit1);
    EXPECT_TRUE(preview_->Executed);
}

TEST_F(PreviewWindowTest, PagesByButtonsPageBoxAndKeys) {
    const int pages = preview_->ppViewer1->PageCount();
    // Page 3 is typed below, so a shorter report stops the test here.
    ASSERT_GE(pages, 3);
    EXPECT_EQ(preview_->L_Status->Caption(), "Página 1 de " + std::to_string(pages));

    // The buttons go to the last, previous, first and next page in turn: with 5 pages the viewer
    // shows 5, 4, 1 and 2.
    ui::ClickControl(*preview_->SpeedButton6);
    EXPECT_EQ(Page(), pages);
    EXPECT_EQ(preview_->NumEdit1->Text(), std::to_string(pages));
    ui::ClickControl(*preview_->SpeedButton4);
    EXPECT_EQ(Page(), pages - 1);
    ui::ClickControl(*preview_->SpeedButton3);
    EXPECT_EQ(Page(), 1);
    ui::ClickControl(*preview_->SpeedButton5);
    EXPECT_EQ(Page(), 2);

    ui::FocusByUser(*preview_->NumEdit1);
    // The box holds the current page number, so it is selected for the typed 3 to replace it and
    // not join it.
    preview_->NumEdit1->SelectAll();
    ui::TypeText(*preview_->NumEdit1, "3");
    ui::PressKey(*preview_->NumEdit1, ui::VK_RETURN);
    EXPECT_EQ(Page(), 3);
    ui::PressKey(*preview_->NumEdit1, ui::VK_HOME, kCtrl);
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(preview_->NumEdit1->Text(), "1");
    ui::PressKey(*preview_->NumEdit1, ui::VK_END, kCtrl);
    EXPECT_EQ(Page(), pages);
}

TEST_F(PreviewWindowTest, ZoomListZoomsAndReturnsToThePageBox) {
    auto& zoom = *preview_->AdrockComboBox1;
    ui::FocusByUser(zoom);
    const int fifty = 5;  // "50%"
    // Walks down the list by keyboard, as a user would, so the zoom is applied by the list's own
    // handling and not by a direct call.
    while (zoom.ItemIndex() != fifty) {
        ui::PressKey(zoom, ui::VK_DOWN);
    }
    EXPECT_DOUBLE_EQ(preview_->ppViewer1->ZoomPercentage(), 50);
    EXPECT_TRUE(preview_->NumEdit1->Focused());

    // The picture is saved only when the variable names a folder. Nothing is checked against it.
    const char* shots = std::getenv("ZV_TEST_TMP");
    if (shots != nullptr) {
        ui::SaveScreenshot(*preview_, std::string(shots) + "/preview.png");
    }
}

}  // namespace
