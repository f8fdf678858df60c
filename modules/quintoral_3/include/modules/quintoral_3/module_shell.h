// The shell of libQuintoral_3.so: the module-wide objects and the protocol's steps. Unlike
// libQuintoral_2.so it joins no session of the host: DBSyncXE opens the data module's own
// connection from the host's parameter text, and every query of the module runs on it. It
// installs no exception handler and no language dispatcher: its texts stay Portuguese. The
// states from the first call to LibExit, the clock check and the showing of the window are the
// shell's that every module shares (shell/module_shell.h).
#pragma once

#include <functional>
#include <string>

#include "directorders/orders/ordem_compra_direta.h"
#include "framework/module_context.h"
#include "shell/global_library.h"

namespace quintoral_3 {

// Module-wide objects, owned by the module's application object. Global_Library, then the
// lookup windows of the context, are made by the first call and freed by LibExit (the lookups
// first). F_OrdemCompraDireta names the order list of the latest Ex_F_OrdemCompraDireta while
// it lives (a modal one is freed by the export).
extern shell::TGlobal_Library* Global_Library;
extern directorders::TF_OrdemCompraDireta* F_OrdemCompraDireta;

// The module context: the profile {"Quintoral_3", "DBXConnection", its own session, company 0,
// values bound with their own type, BuscaValor answering text}, no language dispatcher, and the
// lookup windows F_PesquisaGlobal7 and F_PesquisaGlobalXE while the module has them.
framework::ModuleContext& Context();

// Runs one export's work: creates the module-wide objects on the first call; refused after
// LibExit.
void RunExport(const std::function<void()>& work);

// Opens DBXConnection with the text's lines NAME=VALUE: "SERVER NAME" (the database file),
// "USER NAME", "PASSWORD" and "DEFAULT COMPANY" (removed when empty). A name is matched
// without regard to case and exactly otherwise (no trimming around the "="); the first line of
// a name counts; other lines are ignored. Opening prepares the session (the role, the session
// formats and the company: "DEFAULT COMPANY" as a number, 0 when missing or not a number); a
// failing step fails the call and leaves the connection closed. Called again, it closes the
// open connection (and so the datasets of the windows on it) and opens it anew.
void DBSyncXE(const std::string& text);

// Makes the company the current one of the module's session.
void SetEmpresa(double empresa);

// Makes the order list and shows it (shell::ExibeFormulario).
void Ex_F_OrdemCompraDireta(bool modal);

// Frees the module-wide objects made at load: F_PesquisaGlobalXE, F_PesquisaGlobal7, then
// Global_Library. A modeless window still alive is left to the
// application object; freeing the connection first closes the datasets of every window on
// it, so such a window reports the missing connection instead of reaching a freed one.
void LibExit();

}  // namespace quintoral_3
