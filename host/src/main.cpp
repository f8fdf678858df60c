// erp-host: hands the command line to the command it names.
#include "host/commands.h"

int main(int argc, char** argv) {
    return host::runCommandLine(argc, argv);
}
