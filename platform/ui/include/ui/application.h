// The application object of one module. Each module links its own toolkit and so has its own
// Application() over the process's one QApplication, which the host owns. It owns the forms
// it creates and receives every exception that a handler lets escape: a silent abort goes
// nowhere, anything else to OnException, or to the default report when none is installed.
#pragma once

#include <exception>
#include <string>

#include "ui/component.h"
#include "ui/events.h"
#include "ui/form.h"

namespace ui {

class TApplication : public TComponent {
    UI_CLASS(TApplication, TComponent)
  public:
    TApplication();
    ~TApplication() override;

    template <class T>
    void CreateForm(T*& reference) {
        reference = ::ui::CreateForm<T>(this);
    }

    void HandleException(TObject* sender, const std::exception& e);
    // The class library's report of an exception: an error box with its message.
    void ShowException(const std::exception& e);
    // Runs the events that are waiting, then returns.
    void ProcessMessages();

    std::string Title = "Zevra";
    TExceptionEvent OnException;
};

// This module's application object, made on first use.
TApplication& Application();

}  // namespace ui
