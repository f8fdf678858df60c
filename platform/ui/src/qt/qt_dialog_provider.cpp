// Buttons and answers follow the class library's: a Yes button answers mrYes (6).
#include "qt/qt_dialog_provider.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include <array>
#include <utility>

#include "handler_scope.h"
#include "qt/peer.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/qt_translations.h"

namespace ui {

namespace {

// Shows each kind of request as a modal Qt dialog and turns its outcome into an answer: an mr code
// and, for input and file dialogs, a text. Ask sets up the event-loop scope and Qt's language,
// then picks the dialog by kind; whatever is not input, file or print becomes a message box. There
// this table turns the requested button bits into Qt buttons, and ResultOfButton turns the one
// pressed into the code returned.
constexpr std::array<std::pair<TMsgDlgButtons, QMessageBox::StandardButton>, 7> kButtons{{
    {mbYes, QMessageBox::Yes},
    {mbNo, QMessageBox::No},
    {mbOK, QMessageBox::Ok},
    {mbCancel, QMessageBox::Cancel},
    {mbAbort, QMessageBox::Abort},
    {mbRetry, QMessageBox::Retry},
    {mbIgnore, QMessageBox::Ignore},
}};

// Cancel has no case of its own: it shares the default, so a code not listed here also answers
// mrCancel.
int ResultOfButton(int button) {
    switch (button) {
        case QMessageBox::Yes:
            return mrYes;
        case QMessageBox::No:
            return mrNo;
        case QMessageBox::Ok:
            return mrOk;
        case QMessageBox::Abort:
            return mrAbort;
        case QMessageBox::Retry:
            return mrRetry;
        case QMessageBox::Ignore:
            return mrIgnore;
        default:
            return mrCancel;
    }
}

QMessageBox::Icon IconOfKind(DialogKind kind) {
    switch (kind) {
        case DialogKind::Information:
            return QMessageBox::Information;
        case DialogKind::Warning:
            return QMessageBox::Warning;
        case DialogKind::Error:
            return QMessageBox::Critical;
        case DialogKind::Confirmation:
            return QMessageBox::Question;
        default:
            return QMessageBox::NoIcon;
    }
}

DialogAnswer AskMessage(const DialogRequest& request) {
    QMessageBox box;
    box.setFont(ToQFont(TFont{}));
    box.setIcon(IconOfKind(request.kind));
    box.setWindowTitle(ToQString(request.caption.empty() ? Application().Title : request.caption));
    box.setText(ToQString(request.text));
    std::size_t labelled = 0;
    // Captions are handed out in table order, not by bit value or by the caller's wishes: a
    // request for Yes and Cancel with two captions gives the first to Yes and the second to
    // Cancel. Buttons beyond the last caption keep Qt's text, and surplus captions are ignored.
    for (const auto& [bit, button] : kButtons) {
        if (request.buttons & bit) {
            QAbstractButton* added = box.addButton(button);
            if (labelled < request.buttonCaptions.size())
                added->setText(ToQString(request.buttonCaptions[labelled++]));
        }
    }
    // When no bit matched, Qt adds an OK button itself, so the answer is then mrOk.
    return {ResultOfButton(box.exec()), {}};
}

}  // namespace

QString QtFileFilter(const std::string& filter) {
    const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
    if (parts.size() < 2) {
        return ToQString(filter);
    }
    QStringList filters;
    // Takes the parts in pairs; a last part without a partner, such as the empty one a closing bar
    // leaves, is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        // Qt wants the patterns in brackets and parted by spaces, so "Text|*.txt;*.csv" becomes
        // "Text (*.txt *.csv)". The replacement works on a copy because it edits in place and the
        // parts are const.
        filters << (description.endsWith(QLatin1Char(')'))
                        ? description
                        : description + QStringLiteral(" (") +
                              QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                              QLatin1Char(')'));
    }
    return filters.join(QStringLiteral(";;"));
}

DialogAnswer QtDialogProvider::Ask(const DialogRequest& request) {
    // Declared first so that it lasts through whichever dialog runs below, until its answer is
    // returned.
    EventLoopScope scope;
    // Qt's texts are the process's: another module may have loaded its language since.
    LoadQtTranslations(DialogLanguage());
    switch (request.kind) {
        case DialogKind::Input: {
            QInputDialog dialog;
            dialog.setFont(ToQFont(TFont{}));
            dialog.setWindowTitle(ToQString(request.caption));
            dialog.setLabelText(ToQString(request.text));
            dialog.setTextValue(ToQString(request.value));
            // Captions count only as a pair, OK first and Cancel second; with any other number
            // both buttons keep Qt's texts.
            if (request.buttonCaptions.size() == 2) {
                dialog.setOkButtonText(ToQString(request.buttonCaptions[0]));
                dialog.setCancelButtonText(ToQString(request.buttonCaptions[1]));
            }
            const bool ok = dialog.exec() == QDialog::Accepted;
            // The text typed comes back even after a cancel, so the caller must look at the result
            // code before using it.
            return {ok ? mrOk : mrCancel, FromQString(dialog.textValue())};
        }
        case DialogKind::OpenFile:
        case DialogKind::SaveFile: {
            // As the class library's save dialog, this one asks nothing about a file that
            // exists: the window that saves asks when it must.
            const QString name =
                request.kind == DialogKind::OpenFile
                    ? QFileDialog::getOpenFileName(nullptr, {}, ToQString(request.value),
                                                   QtFileFilter(request.filter))
                    : QFileDialog::getSaveFileName(nullptr, {}, ToQString(request.value),
                                                   QtFileFilter(request.filter), nullptr,
                                                   QFileDialog::DontConfirmOverwrite);
            // Qt reports a cancelled file dialog only by an empty name, hence the test on the name
            // instead of on a result code.
            return {name.isEmpty() ? mrCancel : mrOk, FromQString(name)};
        }
        case DialogKind::Print: {
            QPrinter printer;
            QPrintDialog dialog(&printer);
            return {dialog.exec() == QDialog::Accepted ? mrOk : mrCancel, {}};
        }
        default:
            return AskMessage(request);
    }
}

}  // namespace ui
