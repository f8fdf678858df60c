// The pack's date boxes as the user drives them with Qt's own clicks and keys: digits typed
// through the mask into an empty box and over a filled one, kept when Tab leaves; digits that
// are no date refused with the typing kept; the calendar opening on the box's day (today when
// empty) with the session's month names, and a day picked in it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QImage>
#include <QToolButton>

#include <string>
#include <vector>

#include <rtl/datetime.h>
#include <ui/application.h>
#include <ui/cx_date_edit.h>
#include <ui/dialogs.h>
#include <ui/edit.h>
#include <ui/screenshot.h>

#include "data_controls_fixture.h"
#include "support/real_input.h"
#include "support/temp_dir.h"

namespace {

using namespace ui;

class DateEditTest : public ui_test::DataControlsTest {
  protected:
    void SetUp() override {
        DataControlsTest::SetUp();
        customers.Close();
        customers.FieldDefs().Add("NASCIMENTO", data::TFieldType::ftDate);
        customers.CreateDataSet();
        AddCustomer(1, "Ana", "1", "F");
        customers.Edit();
        customers.FieldByName("NASCIMENTO").SetAsDateTime(rtl::EncodeDate(2026, 12, 18));
        customers.Post();
        customers.MergeChangeLog();
        before = Placed<TEdit>(8);
        empty = Placed<TcxDateEdit>(40);
        filled = Bound<TcxDBDateEdit>("NASCIMENTO");
        filled->SetBounds(8, 72, 110, 22);
        after = Placed<TEdit>(104);
        form->Show();
        Application().OnException = [this](TObject*, const std::exception& e) {
            errors.push_back(e.what());
        };
    }
    void TearDown() override {
        Application().OnException = nullptr;
        SetDialogLanguage(1);
        DataControlsTest::TearDown();
    }
    template <class T>
    T* Placed(int top) {
        auto* control = new T(form);
        control->SetParent(form);
        control->SetBounds(8, top, 110, 22);
        return control;
    }
    // The user tabs into the box from the edit before it.
    void TabInto(TWinControl& box) {
        TWinControl* previous = &box == filled ? static_cast<TWinControl*>(empty) : before;
        support::Click(*previous);
        support::Press(Qt::Key_Tab);
        ASSERT_EQ(form->ActiveControl(), &box);
    }
    rtl::TDateTime Stored() const { return customers.FieldByName("NASCIMENTO").AsDateTime(); }
    // The calendar that the box's button opened.
    static QCalendarWidget* Calendar() {
        return qobject_cast<QCalendarWidget*>(QApplication::activePopupWidget());
    }

    TEdit* before = nullptr;
    TcxDateEdit* empty = nullptr;
    TcxDBDateEdit* filled = nullptr;
    TEdit* after = nullptr;
    std::vector<std::string> errors;
};

TEST_F(DateEditTest, AnEmptyBoxKeepsTheDateTypedWhenTabLeaves) {
    EXPECT_EQ(empty->EditText(), "  /  /    ");
    support::Click(*empty);  // wherever the click lands, the digits start at the day
    support::Type("10012027");
    EXPECT_EQ(support::FocusedText(), "10/01/2027");
    support::Press(Qt::Key_Tab);
    EXPECT_EQ(form->ActiveControl(), filled);
    EXPECT_EQ(empty->Date(), rtl::EncodeDate(2027, 1, 10));
    EXPECT_EQ(empty->EditText(), "10/01/2027");

    TabInto(*empty);  // and a box tabbed into takes a date before 1752 too
    support::Type("07091500");
    support::Press(Qt::Key_Tab);
    EXPECT_EQ(empty->Date(), rtl::EncodeDate(1500, 9, 7));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A filled box takes digits over its own: tabbed into, the whole date is replaced; clicked
// into, the digits overwrite from the cursor on.
TEST_F(DateEditTest, AFilledBoxTakesDigitsOverItsDate) {
    TabInto(*filled);
    support::Type("15032027");
    support::Press(Qt::Key_Tab);
    EXPECT_EQ(customers.State(), data::TDataSetState::dsEdit);
    customers.Post();
    EXPECT_EQ(Stored(), rtl::EncodeDate(2027, 3, 15));

    support::Click(*filled);
    support::Press(Qt::Key_Home);
    support::Type("02");
    support::Press(Qt::Key_Tab);
    customers.Post();
    EXPECT_EQ(Stored(), rtl::EncodeDate(2027, 3, 2));
    EXPECT_EQ(filled->EditText(), "02/03/2027");

    TabInto(*filled);  // digits erased empty the field
    support::Press(Qt::Key_Delete);
    support::Press(Qt::Key_Tab);
    customers.Post();
    EXPECT_TRUE(customers.FieldByName("NASCIMENTO").IsNull());
    EXPECT_EQ(filled->Date(), NullDate);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Digits that make no date raise when the box is left; the focus and the typing stay, and the
// field keeps its date until the typing is one.
TEST_F(DateEditTest, DigitsThatAreNoDateAreRefusedAndKept) {
    struct Case {
        const char* name;
        const char* digits;
        const char* shown;
    };
    for (const Case& c : {Case{"no 31st of February", "31022027", "31/02/2027"},
                          Case{"no thirteenth month", "01132027", "01/13/2027"},
                          Case{"a year of two digits", "100127", "10/01/27  "}}) {
        SCOPED_TRACE(c.name);
        errors.clear();
        TabInto(*filled);
        support::Type(c.digits);
        support::Press(Qt::Key_Tab);
        EXPECT_EQ(form->ActiveControl(), filled);
        EXPECT_EQ(filled->EditText(), c.shown);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], std::string("'") + c.shown + "' não é uma data válida");
        EXPECT_EQ(Stored(), rtl::EncodeDate(2026, 12, 18));
        EXPECT_THROW(customers.Post(), std::exception);  // the record's write asks for a date
        support::Press(Qt::Key_Home);
        support::Type("18122026");
        support::Press(Qt::Key_Tab);
        EXPECT_EQ(form->ActiveControl(), after);
        customers.Cancel();
    }
}

TEST_F(DateEditTest, TheCalendarOpensOnTheBoxsDayInTheSessionsLanguage) {
    struct Case {
        int language;
        const char* december;
        const char* error;
    };
    for (const Case& c : {Case{1, "dezembro", "não é uma data válida"},
                          Case{2, "diciembre", "no es una fecha válida"},
                          Case{3, "December", "is not a valid date"}}) {
        SCOPED_TRACE(c.language);
        SetDialogLanguage(c.language);
        support::ClickBoxButton(*filled);
        QCalendarWidget* calendar = Calendar();
        ASSERT_NE(calendar, nullptr);
        EXPECT_EQ(calendar->selectedDate(), QDate(2026, 12, 18));
        auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
        ASSERT_NE(month, nullptr);
        EXPECT_EQ(month->text().toStdString(), c.december);
        support::Press(Qt::Key_Escape);
        EXPECT_EQ(Calendar(), nullptr);

        errors.clear();
        support::Press(Qt::Key_Home);
        support::Type("3");
        support::Press(Qt::Key_Tab);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], std::string("'38/12/2026' ") + c.error);
        support::Press(Qt::Key_Home);
        support::Type("1");
        support::Press(Qt::Key_Tab);
    }
}

TEST_F(DateEditTest, ADayPickedInTheCalendarIsTheBoxsDate) {
    support::ClickBoxButton(*empty);
    ASSERT_NE(Calendar(), nullptr);
    EXPECT_EQ(form->ActiveControl(), empty);
    EXPECT_EQ(Calendar()->selectedDate(), QDate::currentDate());
    support::Press(Qt::Key_Right);
    support::Press(Qt::Key_Return);
    EXPECT_EQ(Calendar(), nullptr);
    EXPECT_EQ(empty->Date(), rtl::Date() + 1);

    support::ClickBoxButton(*filled);
    support::Press(Qt::Key_Left);
    support::Press(Qt::Key_Return);
    EXPECT_EQ(customers.State(), data::TDataSetState::dsEdit);
    customers.Post();
    EXPECT_EQ(Stored(), rtl::EncodeDate(2026, 12, 17));

    filled->SetReadOnly(true);  // a read-only box opens no calendar
    support::ClickBoxButton(*filled);
    EXPECT_EQ(Calendar(), nullptr);
}

// A locked box greys as the other edits do: the button face fills it, not the window colour.
TEST_F(DateEditTest, ALockedBoxTakesTheButtonFace) {
    support::TempDir dir;
    const QColor face = QApplication::palette().color(QPalette::Button);
    ASSERT_NE(face, QApplication::palette().color(QPalette::Base));
    for (TcxCustomDateEdit* box :
         {static_cast<TcxCustomDateEdit*>(empty), static_cast<TcxCustomDateEdit*>(filled)}) {
        box->SetReadOnly(true);
        box->SetColor(clBtnFace);
        const std::string file = dir.file(box == empty ? "empty.png" : "filled.png");
        SaveScreenshot(*box, file);
        const QImage picture(QString::fromStdString(file));
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.pixelColor(picture.width() - 30, picture.height() / 2), face)
            << (box == empty ? "empty" : "filled");
    }
}

}  // namespace
