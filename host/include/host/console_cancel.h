// Ctrl+C at the database console: while a statement runs it is cancelled, the statement fails
// with "ORA-01013: user requested cancel of current operation" and the console reads on; at the
// prompt Ctrl+C ends the program as it always did. One design decision: the signal handler
// touches only what is safe inside one, an atomic flag and db::Session::interrupt, which only
// stores a flag of its own: Ctrl+C during "begin loop null; end loop; end;" makes that block
// fail, and a second Ctrl+C, back at the prompt, ends erp-host sql by the signal.
#pragma once

#include <signal.h>

#include "db/session.h"

namespace host {

class ConsoleCancel {
  public:
    // Takes over SIGINT for the session until destroyed, then puts back what was there.
    explicit ConsoleCancel(db::Session& session);
    ~ConsoleCancel();
    ConsoleCancel(const ConsoleCancel&) = delete;
    ConsoleCancel& operator=(const ConsoleCancel&) = delete;

    // While one lives a statement runs: Ctrl+C cancels it instead of ending the program.
    class Running {
      public:
        Running();
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    };

  private:
    struct sigaction previous_ {};
};

}  // namespace host
