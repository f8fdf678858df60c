// What the shells of the modules share: the states from the host's first call to LibExit, the
// clock check of the window exports and the way a window export shows its window.
//
// States: not created -> loaded (the first call of any export installs the module context and
// creates the module-wide objects) -> finalised (LibExit). The objects are made on the first
// call rather than when the library is loaded, because a failure there can then reach the
// host as an exception of that call instead of ending its process, and because the windows
// made at load need the host's QApplication, which exists by the time the host calls.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "rtl/datetime.h"
#include "ui/form.h"

namespace shell {

class ModuleShell {
  public:
    // create installs the module context and makes the module-wide objects.
    ModuleShell(std::string moduleName, std::function<void()> create)
        : moduleName_(std::move(moduleName)), create_(std::move(create)) {}

    // Runs one export's work, creating the module-wide objects first on the first call;
    // refused after Finish.
    void Run(const std::function<void()>& work);
    // LibExit has freed the objects: every later export is refused.
    void Finish() { state_ = State::Finalised; }

  private:
    enum class State { NotCreated, Loaded, Finalised };
    std::string moduleName_;
    std::function<void()> create_;
    State state_ = State::NotCreated;
};

// Frees a module-wide object, clearing its reference first.
template <class T>
void FreeModuleObject(T*& object) {
    if (T* going = std::exchange(object, nullptr))
        going->Free();
}

// The server's clock is too far from the local one: strictly more than 0.125 day (3 hours)
// either way; a difference of exactly 0.125 day is still acceptable.
bool RelogiosDivergem(rtl::TDateTime servidor, rtl::TDateTime local);

namespace detail {
void ExibeFormulario(ui::TCustomForm* form, bool modal, const std::function<void()>& freed);
}  // namespace detail

// Shows the window that a window export made and that the module-wide reference names. Reads
// the server's clock and the local one, whatever the flag. Modal: shows the window modally, or,
// when the clocks diverge, the warning "Data/hora do servidor é muito diferente do computador
// local." instead; the window is freed afterwards in both cases, also when showing raises, and
// the reference is cleared then, so it never names a freed window. Modeless: shows it and
// returns; the window stays, owned by the application object. A failing server clock raises
// before anything is shown and leaves the window alive.
template <class T>
void ExibeFormulario(T*& reference, bool modal) {
    T* form = reference;
    detail::ExibeFormulario(form, modal, [&reference, form] {
        if (reference == form)
            reference = nullptr;
    });
}

}  // namespace shell
