// Exception routing of the module: silent aborts stop here, everything else goes to the
// installed OnException or to the default report. An exception raised by OnException itself
// gets the default report, as in the class library.
#include "ui/application.h"

#include <QApplication>

#include <rtl/exceptions.h>

#include "handler_scope.h"
#include "ui/dialogs.h"

namespace ui {

TApplication::TApplication() : TComponent(nullptr) {
    SetName("Application");
}

TApplication::~TApplication() = default;

TApplication& Application() {
    static TApplication application;
    return application;
}

void TApplication::HandleException(TObject* sender, const std::exception& e) {
    if (dynamic_cast<const rtl::EAbort*>(&e) != nullptr) {
        return;
    }
    if (!OnException) {
        ShowException(e);
        return;
    }
    try {
        OnException(sender != nullptr ? sender : this, e);
    } catch (const rtl::EAbort&) {
    } catch (const std::exception& inner) {
        ShowException(inner);
    }
}

void TApplication::ShowException(const std::exception& e) {
    std::string message = e.what();
    if (!message.empty() && message.back() > '.') {
        message += '.';
    }
    MessageBox(message, Title, MB_OK | MB_ICONSTOP);
}

void TApplication::ProcessMessages() {
    if (QCoreApplication::instance() == nullptr) {
        throw rtl::Exception("The host has not created the QApplication");
    }
    EventLoopScope scope;
    QCoreApplication::processEvents();
}

}  // namespace ui
