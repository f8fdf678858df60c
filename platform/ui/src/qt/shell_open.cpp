#include "ui/shell_open.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace ui {

namespace {

// How long xdg-open may take to say that nothing opens the file.
constexpr int kAnswerMs = 2000;

// xdg-open (no shell between) hands the file to the desktop's program for it and fails when
// none takes it, whatever the Qt platform; without a desktop of its own it runs the program
// itself until the program ends, so a launcher still running after a moment has opened the
// file and is left to end on its own. The path goes absolute, never read as an option.
bool OpenOnDesktop(const std::string& path) {
    auto* launcher = new QProcess(QCoreApplication::instance());
    launcher->setProgram(QStringLiteral("xdg-open"));
    launcher->setArguments({QFileInfo(QString::fromStdString(path)).absoluteFilePath()});
    launcher->setStandardOutputFile(QProcess::nullDevice());
    launcher->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(launcher, &QProcess::finished, launcher, &QObject::deleteLater);
    launcher->start();
    if (!launcher->waitForStarted()) {
        delete launcher;
        return false;
    }
    if (!launcher->waitForFinished(kAnswerMs))
        return true;
    return launcher->exitStatus() == QProcess::NormalExit && launcher->exitCode() == 0;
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
