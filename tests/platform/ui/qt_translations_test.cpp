// Qt's own texts follow the session's language: the file dialog that the toolkit's save prompt
// opens ("Exportar Excel"'s) and a button box's standard buttons, in Portuguese, Spanish and
// English; without the translation files they stay English and the log says why.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <string>

#include <ui/dialogs.h>
#include <ui/qt_translations.h>

namespace {

struct ShownTexts {
    std::string lookIn;
    std::string cancel;
    std::string yes;
};

std::string YesButtonText() {
    const QDialogButtonBox box(QDialogButtonBox::Yes);
    return box.button(QDialogButtonBox::Yes)->text().toStdString();
}

// The texts of the save dialog the toolkit opens, read while it shows and then cancelled.
ShownTexts SaveDialogTexts() {
    ShownTexts shown;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        timer.stop();
        if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("lookInLabel")))
            shown.lookIn = label->text().toStdString();
        if (auto* box = dialog->findChild<QDialogButtonBox*>())
            shown.cancel = box->button(QDialogButtonBox::Cancel)->text().toStdString();
        dialog->reject();
    });
    timer.start(10);
    std::string fileName = "pedidos.xlsx";
    EXPECT_FALSE(ui::PromptForSaveFile("Excel Files (*.xlsx)|*.xlsx", fileName));
    shown.yes = YesButtonText();
    return shown;
}

QString loggedWarning;

void KeepWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg)
        loggedWarning = message;
}

TEST(QtTranslations, QtsOwnTextsFollowTheSessionsLanguage) {
    struct Case {
        int language;
        ShownTexts expected;
    };
    for (const Case& c :
         {Case{1, {"Procurar em:", "Cancelar", "&Sim"}}, Case{2, {"Ver en:", "Cancelar", "&Sí"}},
          Case{3, {"Look in:", "Cancel", "&Yes"}}, Case{1, {"Procurar em:", "Cancelar", "&Sim"}}}) {
        SCOPED_TRACE(c.language);
        ui::SetDialogLanguage(c.language);
        const ShownTexts shown = SaveDialogTexts();
        EXPECT_EQ(shown.lookIn, c.expected.lookIn);
        EXPECT_EQ(shown.cancel, c.expected.cancel);
        EXPECT_EQ(shown.yes, c.expected.yes);
    }
}

// Another module of the process may have loaded its own language since: the dialog shows the
// session's.
TEST(QtTranslations, TheDialogShowsTheModulesLanguageWhateverWasLoadedLast) {
    ui::SetDialogLanguage(2);
    ui::LoadQtTranslations(3);
    EXPECT_EQ(SaveDialogTexts().lookIn, "Ver en:");
    ui::SetDialogLanguage(1);
}

TEST(QtTranslations, WithoutTheFilesQtsTextsStayEnglishAndTheLogSaysWhy) {
    loggedWarning.clear();
    const QtMessageHandler previous = qInstallMessageHandler(KeepWarning);
    EXPECT_FALSE(ui::LoadQtTranslations(2, QStringLiteral("/nonexistent/translations")));
    qInstallMessageHandler(previous);
    EXPECT_EQ(loggedWarning.toStdString(),
              "Qt's own texts stay in English: no qtbase translation for es_ES in "
              "/nonexistent/translations (Debian's package qt6-translations-l10n)");
    EXPECT_EQ(YesButtonText(), "&Yes");
    ui::SetDialogLanguage(1);
    EXPECT_EQ(YesButtonText(), "&Sim");
}

}  // namespace
