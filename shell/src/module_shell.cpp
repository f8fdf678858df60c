/*
 * Creates a module on first use and shows its forms, holding back a modal form when the server and
 * local clocks disagree.
 */
#include "shell/module_shell.h"

#include "rtl/exceptions.h"
#include "shell/zevra_lookups.h"
#include "ui/dialogs.h"

namespace shell {
namespace {

// In days: 0.125 * 24 is three hours.
constexpr rtl::TDateTime kMaxClockDifference = 0.125;

}  // namespace

void ModuleShell::Run(const std::function<void()>& work) {
    if (state_ == State::Finalised)
        throw rtl::Exception("Module " + moduleName_ + " was finalised by LibExit");
    if (state_ == State::NotCreated) {
        create_();
        // Set only once create_ has returned, so a creation that throws is tried again on the next
        // call.
        state_ = State::Loaded;
    }
    work();
}

// The limits are strict: a difference of exactly three hours still passes, in either direction.
bool RelogiosDivergem(rtl::TDateTime servidor, rtl::TDateTime local) {
    return servidor - kMaxClockDifference > local || servidor + kMaxClockDifference < local;
}

namespace detail {

void ExibeFormulario(ui::TCustomForm* form, bool modal, const std::function<void()>& freed) {
    rtl::TDateTime servidor = DataServidor();
    rtl::TDateTime local = rtl::Now();
    if (!modal) {
        form->Show();
        return;
    }
    // Runs on both the normal and the failing path of a modal form. A form shown non-modally stays
    // alive, and freed is not called for it.
    auto free = [&] {
        form->Free();
        freed();
    };
    try {
        if (RelogiosDivergem(servidor, local)) {
            ui::MessageDlg("Data/hora do servidor é muito diferente do computador local.",
                           ui::TMsgDlgType::mtWarning, ui::mbOK);
        } else {
            form->ShowModal();
        }
    } catch (...) {
        free();
        throw;
    }
    free();
}

}  // namespace detail
}  // namespace shell
