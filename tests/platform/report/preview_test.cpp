// The preview window driven as the user drives it, offscreen: paging by buttons, page box and
// keys, zoom by the zoom list, the status line, a screenshot, and printing what it shows to a
// PDF-backed printer.
#include <gtest/gtest.h>

#include <QTimer>

#include "readback.h"
#include "report/picture.h"
#include "report/preview_form.h"
#include "report/report.h"
#include "report/report_error.h"
#include "support/temp_dir.h"
#include "ui/application.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/screenshot.h"
#include "ui/window_picture.h"

namespace {

using namespace report;

// Only the middle flag is set, so a key press sent with this is Ctrl plus the key, without the
// other modifiers.
constexpr ui::TShiftState kCtrl{false, true, false};
// 35 rows at seven a page fill exactly five pages. The status texts "de 5" and the first row
// expected on each printed page rest on this, so change it only together with kPages.
constexpr int kRows = 35;
constexpr int kPages = 5;  // seven rows of 100 points a page

// Rows of 100 points with their number, a title on every page and "Página n de m" below.
struct FivePages {
    Report report;
    MemoryRowSource rows{{"N", "NOME"}};
    // Counts how often the detail band has been printed. A second layout of the same report would
    // take it from 35 to 70, which is how the tests notice rows printed again.
    int printedRows = 0;

    // The hook captures this and the detail band is given the address of rows, so an object must
    // stay where it was built while its report is in use.
    FivePages() {
        for (int i = 1; i <= kRows; ++i) {
            // Numbers start at 1, so with seven rows a page, page p begins with row (p - 1) * 7 +
            // 1.
            rows.AddRow({i, "Linha " + std::to_string(i)});
        }
        // The report's own title is separate from the label with the same text: the print test
        // looks for this one in the PDF's document information and for the label in the page text.
        report.SetTitle("Listagem de linhas");
        Band& header = report.AddBand(BandKind::PageHeader, "Header");
        header.SetHeight(30);
        auto& title = header.Add<Label>("Title");
        title.SetText("Listagem de linhas");
        title.Font().size = 14;
        title.SetBounds(0, 4, 300, 20);
        Band& footer = report.AddBand(BandKind::PageFooter, "Footer");
        footer.SetHeight(20);
        auto& pages = footer.Add<SystemValue>("Pages");
        pages.SetKind(SystemKind::PageNumberOfCount);
        pages.SetBounds(400, 4, 150, 12);
        DataBand& detail = report.Detail();
        detail.SetSource(&rows);
        // The row height decides how many rows fit on a page and so the page count. A change here
        // must be carried over to kPages.
        detail.SetHeight(100);
        auto& name = detail.Add<DataText>("NOME");
        name.SetField("NOME");
        name.SetBounds(0, 10, 200, 12);
        detail.AfterPrint = [this](Band&) { ++printedRows; };
    }
};

// A preview window of a fixed size, shown modeless so that the test can drive it.
class PreviewTest : public testing::Test {
  protected:
    // The fixed size gives the fitted zooms and the scroll positions the same room in each test.
    // The report is attached before the window shows, so every test of this fixture starts with
    // its pages prepared.
    void SetUp() override {
        form_ = ui::CreateForm<TPreviewForm>(nullptr);
        form_->SetWindowState(ui::TWindowState::wsNormal);
        form_->SetBounds(0, 0, 900, 700);
        form_->Attach(data_.report);
        form_->Show();
    }
    // Runs before the members of the fixture are destroyed, so the form goes while the report
    // attached to it still exists.
    void TearDown() override { form_->Free(); }

    TPreviewForm& Form() { return *form_; }
    TReportViewer& Viewer() { return *form_->Viewer; }

    // The user types a page number into the page box and presses Enter.
    void TypePage(const std::string& text) {
        ui::FocusByUser(*form_->PageBox);
        // Selecting everything first makes the typed text replace the old number: typing 99 over 3
        // gives 99, not both numbers run together.
        form_->PageBox->SelectAll();
        ui::TypeText(*form_->PageBox, text);
        ui::PressKey(*form_->PageBox, ui::VK_RETURN);
    }

    // The user picks a zoom in the list with the arrow keys.
    void PickZoom(const std::string& choice) {
        // The choice must be one of ZoomChoices(), and the list box must hold them in the same
        // order, because the loop below steps until the box's index equals the position found
        // here. A text outside the list would give an index that no arrow key reaches.
        const auto& choices = TPreviewForm::ZoomChoices();
        const int target =
            static_cast<int>(std::find(choices.begin(), choices.end(), choice) - choices.begin());
        ui::FocusByUser(*form_->ZoomBox);
        // The index is read again after each key, so the loop works from either side: from item 5
        // to item 2 it presses Up three times. When the choice is already selected, no key is sent
        // at all.
        while (form_->ZoomBox->ItemIndex() != target) {
            ui::PressKey(*form_->ZoomBox,
                         form_->ZoomBox->ItemIndex() < target ? ui::VK_DOWN : ui::VK_UP);
        }
    }

    FivePages data_;
    TPreviewForm* form_ = nullptr;
};

// The page's width on the screen in pixels at the viewer's zoom.
double ShownPageWidth(const TReportViewer& viewer) {
    // Points become pixels at 96 per inch, then the zoom is applied. Working from left to right
    // keeps 96 / 72 from being divided as integers on its own: 600 points at 50% give 800 and then
    // 400 pixels.
    return viewer.Prepared()->PageWidth() * 96 / 72 * viewer.ZoomPercentage() / 100;
}

double ShownPageHeight(const TReportViewer& viewer) {
    return viewer.Prepared()->PageHeight() * 96 / 72 * viewer.ZoomPercentage() / 100;
}

TEST_F(PreviewTest, OpensOnTheFirstPageAtPageWidthWithTheStatusLine) {
    EXPECT_EQ(Form().Caption(), "Visualização");
    EXPECT_EQ(Viewer().PageCount(), kPages);
    EXPECT_EQ(Form().PageBox->Text(), "1");
    EXPECT_EQ(Form().StatusLabel->Caption(), "Página 1 de 5");
    EXPECT_EQ(Form().ZoomBox->Text(), "Largura da Página");
    EXPECT_EQ(Viewer().GetZoomMode(), ZoomMode::PageWidth);
    EXPECT_FALSE(Form().FirstPageButton->Enabled());
    EXPECT_FALSE(Form().PriorPageButton->Enabled());
    EXPECT_TRUE(Form().NextPageButton->Enabled());
    // Attaching and showing together must lay the report out once: 0 here would mean pages not yet
    // prepared, 70 a second pass.
    EXPECT_EQ(data_.printedRows, kRows) << "preparing the pages prints every row once";
}

TEST_F(PreviewTest, PagesWithTheButtons) {
    // The steps build on each other: each click starts from the page the step before it left, so
    // their order matters. The pages visited are 2, 3, 2, 5 and 1.
    struct Step {
        const char* click;
        // A pointer to member lets the table name a button before there is a form to take it from;
        // the loop binds it to the fixture's form.
        ui::TSpeedButton* TPreviewForm::*button;
        int page;
    } steps[] = {
        {"next from the first", &TPreviewForm::NextPageButton, 2},
        {"next again", &TPreviewForm::NextPageButton, 3},
        {"previous", &TPreviewForm::PriorPageButton, 2},
        {"last", &TPreviewForm::LastPageButton, 5},
        {"first", &TPreviewForm::FirstPageButton, 1},
    };
    for (const Step& step : steps) {
        ui::ClickControl(*(Form().*step.button));
        EXPECT_EQ(Viewer().PageNo(), step.page) << step.click;
        EXPECT_EQ(Form().PageBox->Text(), std::to_string(step.page)) << step.click;
        EXPECT_EQ(Form().StatusLabel->Caption(), "Página " + std::to_string(step.page) + " de 5")
            << step.click;
    }
    // The table ends on page 1, so this click really moves to the last page, where the two forward
    // buttons must go off and the first-page button on.
    ui::ClickControl(*Form().LastPageButton);
    EXPECT_FALSE(Form().NextPageButton->Enabled());
    EXPECT_FALSE(Form().LastPageButton->Enabled());
    EXPECT_TRUE(Form().FirstPageButton->Enabled());
}

TEST_F(PreviewTest, PageBoxGoesToTheTypedPage) {
    // The order of the cases gives them their meaning: zero is typed while page 5 shows, so
    // reaching page 1 is a real move, and the letter is typed on page 1, so staying there shows
    // that it was ignored.
    struct Case {
        const char* name;
        const char* typed;
        int page;
    } cases[] = {
        {"a page within the report", "3", 3},
        {"beyond the last page goes to the last", "99", 5},
        {"page zero goes to the first", "0", 1},
        {"letters are not taken", "x", 1},
    };
    for (const Case& c : cases) {
        TypePage(c.typed);
        EXPECT_EQ(Viewer().PageNo(), c.page) << c.name;
        EXPECT_EQ(Form().PageBox->Text(), std::to_string(c.page)) << c.name;
    }
    // Leaving the box goes to its page too.
    ui::FocusByUser(*Form().PageBox);
    // Setting the text by code, without Enter, leaves the page change to the loss of focus on the
    // next line.
    Form().PageBox->SetText("4");
    ui::FocusByUser(*Form().ZoomBox);
    EXPECT_EQ(Viewer().PageNo(), 4);
}

TEST_F(PreviewTest, PageBoxKeysScrollAndPage) {
    ui::TEdit& box = *Form().PageBox;
    ui::FocusByUser(box);
    // The keys go to the page box, yet it is the viewer that must move: the box hands on the
    // navigation keys that an edit box would otherwise use for its caret.
    ui::PressKey(box, ui::VK_END, kCtrl);
    EXPECT_EQ(Viewer().PageNo(), 5) << "Ctrl+End";
    ui::PressKey(box, ui::VK_HOME, kCtrl);
    EXPECT_EQ(Viewer().PageNo(), 1) << "Ctrl+Home";

    // At page width the page is taller than the window: Page Down scrolls first.
    ASSERT_TRUE(Viewer().AtTop());
    // The first Page Down may only change the scroll position. The page number must stay at 1
    // while part of the page is still below the window.
    ui::PressKey(box, ui::VK_NEXT);
    EXPECT_EQ(Viewer().PageNo(), 1) << "Page Down within the page";
    EXPECT_FALSE(Viewer().AtTop());
    // End without Ctrl stays on the page and goes to its bottom. That leaves nothing to scroll, so
    // the next Page Down has to turn the page.
    ui::PressKey(box, ui::VK_END);
    EXPECT_TRUE(Viewer().AtBottom()) << "End";
    ui::PressKey(box, ui::VK_NEXT);
    EXPECT_EQ(Viewer().PageNo(), 2) << "Page Down at the bottom";
    EXPECT_TRUE(Viewer().AtTop()) << "the next page starts at its top";
    // Going back lands at the bottom of the previous page, so that reading upwards continues where
    // it left off.
    ui::PressKey(box, ui::VK_PRIOR);
    EXPECT_EQ(Viewer().PageNo(), 1) << "Page Up at the top";
    EXPECT_TRUE(Viewer().AtBottom()) << "the previous page shows its bottom";
    ui::PressKey(box, ui::VK_UP);
    EXPECT_FALSE(Viewer().AtBottom()) << "Up scrolls a step";
    ui::PressKey(box, ui::VK_HOME);
    EXPECT_TRUE(Viewer().AtTop()) << "Home";

    // The viewer takes the same keys when it has the focus itself.
    ui::FocusByUser(Viewer());
    ui::PressKey(Viewer(), ui::VK_END, kCtrl);
    EXPECT_EQ(Viewer().PageNo(), 5) << "Ctrl+End in the viewer";
    // The page box must follow a move that began in the viewer, not only those typed into the box
    // itself.
    EXPECT_EQ(Form().PageBox->Text(), "5");
}

TEST_F(PreviewTest, ZoomListSetsTheZoomAndGivesTheFocusToThePageBox) {
    struct Case {
        const char* choice;
        double percentage;
    } fixed[] = {
        {"Tamanho Normal", 100}, {"10%", 10}, {"50%", 50}, {"150%", 150}, {"100%", 100},
    };
    // The first choice leaves the page-width mode the window opened in, so the mode check proves a
    // switch. "Tamanho Normal" and "100%" are two entries for the same zoom, and both must give
    // exactly 100.
    for (const Case& c : fixed) {
        PickZoom(c.choice);
        EXPECT_EQ(Viewer().GetZoomMode(), ZoomMode::Percentage) << c.choice;
        EXPECT_DOUBLE_EQ(Viewer().ZoomPercentage(), c.percentage) << c.choice;
        // PickZoom puts the focus in the zoom box, so finding it in the page box shows that
        // picking the zoom moved it on.
        EXPECT_TRUE(Form().PageBox->Focused()) << c.choice;
    }

    // A fitted page leaves the 10-pixel desk around it.
    PickZoom("Página Inteira");
    EXPECT_EQ(Viewer().GetZoomMode(), ZoomMode::WholePage);
    // The desk takes 10 pixels above and 10 below, and the fit may fall at most 10 more short: in
    // a viewer 600 pixels high the page must be between 570 and 580.
    EXPECT_LE(ShownPageHeight(Viewer()), Viewer().Height() - 20);
    EXPECT_GE(ShownPageHeight(Viewer()), Viewer().Height() - 30) << "the height decides";
    EXPECT_TRUE(Viewer().AtTop() && Viewer().AtBottom()) << "nothing to scroll";

    PickZoom("Largura da Página");
    EXPECT_EQ(Viewer().GetZoomMode(), ZoomMode::PageWidth);
    const double width = ShownPageWidth(Viewer());
    // The desk takes 20 pixels across, and up to 30 more are allowed for the vertical scroll bar:
    // a viewer 900 wide must show a page of 850 to 880.
    EXPECT_LE(width, Viewer().Width() - 20);
    EXPECT_GE(width, Viewer().Width() - 20 - 30) << "as wide as the room beside the scroll bar";

    // The fitted zoom follows the window. A form resized by code (not by the user) lays its
    // aligned controls out when asked.
    Form().SetWidth(1200);
    Form().Realign();
    // The window grew from 900 to 1200 pixels. The page must take up more than 250 of those 300,
    // which leaves some slack for rounding.
    EXPECT_GT(ShownPageWidth(Viewer()), width + 250);
}

TEST_F(PreviewTest, ShortCutsPrintGoToTheBoxesAndClose) {
    support::TempDir dir;
    // With no dialog and a file name given, printing needs no answer from a user and its result
    // can be read back.
    Form().Printing.showDialog = false;
    Form().Printing.outputFile = dir.file("preview.pdf");
    // Each shortcut is pressed in the box it should leave, so the focus found afterwards comes
    // from a real move.
    ui::FocusByUser(*Form().ZoomBox);
    ui::PressKey(*Form().ZoomBox, 'G', kCtrl);
    EXPECT_TRUE(Form().PageBox->Focused()) << "Ctrl+G";
    ui::PressKey(*Form().PageBox, 'Z', kCtrl);
    EXPECT_TRUE(Form().ZoomBox->Focused()) << "Ctrl+Z";
    ui::PressKey(*Form().ZoomBox, 'P', kCtrl);
    // The file is read straight after the key press, so printing must be finished by the time the
    // key has been handled.
    EXPECT_EQ(report_test::PdfPageCount(Form().Printing.outputFile), kPages) << "Ctrl+P";
    ui::PressKey(*Form().ZoomBox, ui::VK_ESCAPE);
    // Esc hides the form without freeing it: it is still read here, and TearDown frees it.
    EXPECT_FALSE(Form().Visible()) << "Esc";
}

TEST_F(PreviewTest, PrintsTheShownPagesWithoutPrintingTheRowsAgain) {
    support::TempDir dir;
    Form().Printing.showDialog = false;
    Form().Printing.outputFile = dir.file("printed.pdf");
    ui::ClickControl(*Form().PrintButton);

    const std::string& pdf = Form().Printing.outputFile;
    ASSERT_EQ(report_test::PdfPageCount(pdf), kPages);
    for (int page = 1; page <= kPages; ++page) {
        const std::string text = report_test::PdfPageText(pdf, page);
        EXPECT_NE(text.find("Listagem de linhas"), std::string::npos) << page;
        // Page 2 must begin with row 8 and page 5 with row 29. The line break after the number
        // keeps "Linha 1" from being found in "Linha 10".
        EXPECT_NE(text.find("Linha " + std::to_string((page - 1) * 7 + 1) + "\n"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("Página " + std::to_string(page) + " de 5"), std::string::npos) << text;
    }
    const std::string info = report_test::Run("pdfinfo '" + pdf + "'");
    EXPECT_NE(report_test::LineWith(info, "Title:").find("Listagem de linhas"), std::string::npos)
        << info;
    // Printing reuses the prepared pages, so the count stays at 35.
    EXPECT_EQ(data_.printedRows, kRows) << "the hooks ran when the pages were prepared, only";
}

TEST_F(PreviewTest, ScreenshotShowsThePageOnTheDesk) {
    support::TempDir dir;
    const std::string png = dir.file("preview.png");
    ui::Application().ProcessMessages();  // the scroll bar settles as the window shows
    ui::SaveScreenshot(Form(), png);
    const Picture shot = Picture::FromFile(png);
    // The window in its frame: a border around, the title bar above.
    ASSERT_EQ(shot.Width(), Form().Width() + 2 * ui::kFrameBorder);
    ASSERT_EQ(shot.Height(), Form().Height() + 2 * ui::kFrameBorder + ui::kTitleBarHeight);
    EXPECT_TRUE(shot.IsDark(ui::kFrameBorder + 2, ui::kFrameBorder + 2)) << "the title bar";

    // The page is white paper in the middle of the viewer, with dark text on it.
    const int left = ui::kFrameBorder;
    // Positions in the screenshot count from the outer frame, while the viewer's count from inside
    // it, so the border and title bar are added before the viewer's own offset.
    const int top = ui::kFrameBorder + ui::kTitleBarHeight;
    const int middle = left + Viewer().Left() + Viewer().Width() / 2;
    const int paperTop = top + Viewer().Top() + 10;
    EXPECT_FALSE(shot.IsDark(middle, paperTop + 2));
    bool titleShows = false;
    // Looks for a dark pixel in the left half of the page, in a strip 40 pixels high that begins
    // 20 below the paper's top edge. Both loops stop at the first one found.
    for (int x = left + Viewer().Left() + 10; x < middle && !titleShows; ++x) {
        for (int y = paperTop + 20; y < paperTop + 60 && !titleShows; ++y) {
            titleShows = shot.IsDark(x, y);
        }
    }
    EXPECT_TRUE(titleShows) << "the page title in the page's top margin";
}

TEST_F(PreviewTest, RefreshShowsTheReportLaidOutAgain) {
    // Starting from the last page makes the return to page 1 after Refresh a visible change.
    ui::ClickControl(*Form().LastPageButton);
    data_.report.Page().SetOrientation(Orientation::Landscape);
    Viewer().Refresh();
    EXPECT_EQ(Viewer().PageNo(), 1);
    EXPECT_GT(Viewer().PageCount(), kPages) << "a landscape page holds fewer rows";
    EXPECT_GT(Viewer().Prepared()->PageWidth(), Viewer().Prepared()->PageHeight());
    // The count comes from the viewer, since the test only fixes that landscape needs more than
    // five pages.
    EXPECT_EQ(Form().StatusLabel->Caption(), "Página 1 de " + std::to_string(Viewer().PageCount()));
}

TEST(Preview, ExecuteShowsModallyUntilTheUserCloses) {
    FivePages data;
    auto* form = ui::CreateForm<TPreviewForm>(nullptr);
    // The timer must be set before Execute, which does not return until the window closes. It
    // fires once the modal loop handles events, and its click on the close button is what lets
    // Execute return.
    QTimer::singleShot(0, [form] {
        EXPECT_TRUE(form->Modal());
        EXPECT_EQ(form->StatusLabel->Caption(), "Página 1 de 5");
        ui::ClickControl(*form->CloseButton);
    });
    form->Execute(data.report);
    EXPECT_FALSE(form->Visible());
    form->Free();
}

// The window of its own shows the report modally and is gone once the user closes it.
TEST(Preview, PreviewReportShowsAWindowOfItsOwn) {
    FivePages data;
    // Kept only to compare addresses: the window may be gone once PreviewReport returns, so the
    // pointer must not be followed after that.
    const ui::TCustomForm* shown = nullptr;
    QTimer::singleShot(0, [&] {
        auto* form = dynamic_cast<TPreviewForm*>(ui::Screen().ActiveForm());
        // ASSERT leaves only the lambda, not the test; shown then stays null.
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->Modal());
        EXPECT_EQ(form->StatusLabel->Caption(), "Página 1 de 5");
        // Must be noted before the click, which ends the window.
        shown = form;
        ui::ClickControl(*form->CloseButton);
    });
    PreviewReport(data.report);
    EXPECT_NE(shown, nullptr) << "a window showed";
    EXPECT_NE(ui::Screen().ActiveForm(), shown) << "the window went with its close";
}

TEST(Preview, WithoutAReportShowsNothingAndRefusesToPrint) {
    auto* form = ui::CreateForm<TPreviewForm>(nullptr);
    TReportViewer& viewer = *form->Viewer;
    // Without a report the page number is 0, not 1, so page 1 always means that a page is there.
    EXPECT_EQ(viewer.PageNo(), 0);
    EXPECT_EQ(viewer.PageCount(), 0);
    EXPECT_EQ(viewer.StatusText(), "");
    EXPECT_FALSE(form->PrintButton->Enabled());
    EXPECT_FALSE(form->NextPageButton->Enabled());
    // The disabled button covers the user; a direct call to the viewer has to refuse on its own.
    EXPECT_THROW(viewer.Print({}), EReportError);
    form->Free();
}

TEST(Preview, ZoomsOutsideTheListRaise) {
    auto* form = ui::CreateForm<TPreviewForm>(nullptr);
    // "33%" is a well-formed percentage that the list lacks, and "Largura" is only the beginning
    // of an entry, so neither the form of a text nor a partial match is enough.
    const char* refused[] = {"33%", "Largura"};
    for (const char* choice : refused) {
        EXPECT_THROW(form->ApplyZoom(choice), EReportError) << choice;
    }
    // One value is too small and one too large; both are refused even with no report attached.
    for (int percentage : {4, 801}) {
        EXPECT_THROW(form->Viewer->SetZoomPercentage(percentage), EReportError) << percentage;
    }
    form->Free();
}

}  // namespace
