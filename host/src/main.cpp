// erp-host: hands the command line to the command it names.
#include <csignal>

#include "host/commands.h"

int main(int argc, char** argv) {
    // A write beyond the file-size limit (the database, a screenshot) then fails with an error
    // the host reports, instead of SIGXFSZ ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    return host::runCommandLine(argc, argv);
}
