// The clipboard through Qt's; it needs the host's application object.
#include <QClipboard>
#include <QGuiApplication>

#include "rtl/exceptions.h"
#include "ui/clipboard.h"

namespace ui {
namespace {

QClipboard& SystemClipboard() {
    // Checked first, so a missing application object raises an exception the caller can catch.
    if (QGuiApplication::instance() == nullptr) {
        throw rtl::Exception("The clipboard needs the host's application object");
    }
    return *QGuiApplication::clipboard();
}

}  // namespace

// Text crosses as UTF-8 in both directions.
std::string TClipboard::AsText() const {
    return SystemClipboard().text().toStdString();
}

void TClipboard::SetAsText(const std::string& text) {
    SystemClipboard().setText(QString::fromStdString(text));
}

// Built on the first call; each caller gets a reference to the same object and must not delete it.
TClipboard& Clipboard() {
    static TClipboard clipboard;
    return clipboard;
}

}  // namespace ui
