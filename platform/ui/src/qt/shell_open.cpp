#include "ui/shell_open.h"

#include <QDesktopServices>
#include <QUrl>

namespace ui {

namespace {

bool OpenOnDesktop(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

DocumentOpener& Opener() {
    static DocumentOpener opener = OpenOnDesktop;
    return opener;
}

}  // namespace

bool OpenDocument(const std::string& path) {
    return Opener()(path);
}

DocumentOpener SetDocumentOpener(DocumentOpener opener) {
    DocumentOpener previous = std::move(Opener());
    Opener() = opener ? std::move(opener) : DocumentOpener(OpenOnDesktop);
    return previous;
}

}  // namespace ui
