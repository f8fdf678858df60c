// The ZEVRA database content: creating a database file with the whole schema (and the demo
// data), and registering the stored routines with the database engine.
#pragma once

#include <string>

namespace database {

// The role that every user of the modules holds and that reaches the ZEVRA schemas; the host
// and the modules enable it with its password.
inline constexpr const char* kUserRole = "ZEVRA_USER";

struct CreateOptions {
    bool demoData = true;
    // Passwords are settings of the caller, never literals: the role's, and the one every
    // demo account gets (needed only with the demo data).
    std::string rolePassword;
    std::string demoPassword;
};

// Creates the file through the engine (an existing file is refused), runs every schema
// script in order, creates the role with every privilege on each schema the scripts fill
// (tables, sequences and routines), then loads the demo data and gives each demo user (every
// row of ZEVRA.USUARIO) a database account holding the role. Any failure removes the
// new file again and is reported as "<script>, line <n>: <database error>".
void createDatabase(const std::string& path, const CreateOptions& options);

// Removes a database file with its journal files; a missing file is no error.
void removeDatabaseFiles(const std::string& path);

// The sentence the error window shows for a raw database message, as
// ZEVRA.PKG_ERRO.MENSAGEM_ERRO gives it: "ORA-01017: ..." is "Usuário ou senha inválidos.";
// a message it does not know comes back as it was.
std::string ErrorMessageForUser(const std::string& message);

// Registers every stored routine (ZEVRA.PKG_ZEVRA, ZEVRA.SET_NLS_PARAMETERS, ...) with the
// engine. Call once at start; later calls do nothing.
void registerRoutines();

}  // namespace database
