// A family's drawer of named statements (<family>/statements/*.sql), as the statement compiler
// and the form compiler read it. Each entry is headed by its marker lines and runs to the next
// marker; the file stays SQL that the console takes as it is:
//   -- name: ConsultaEmpresas
//   -- binds: none
//   SELECT 0, '<Todas>', 0 FROM DUAL;
// is the statement "SELECT 0, '<Todas>', 0 FROM DUAL" (the final ";" ends it for the console
// and is no part of its text). "-- part: Name" heads a fixed piece of a statement that code
// builds at run time, written as comments to the console, one "--| " line each:
//   -- part: NotaEntradaDaEmpresa
//   --|    AND N.CODIGO_EMPRESA =
// is "   AND N.CODIGO_EMPRESA =" (the builder writes " 2" after it).
#pragma once

#include <string>
#include <vector>

namespace forms {

struct NamedStatement {
    std::string name;
    bool part = false;  // a piece of a built statement, not a statement of its own
    std::string binds;  // as the binds line lists them (":ANO, :NUMERO"), empty for none
    std::string text;   // what is sent to the database
    std::string path;   // the drawer file, for messages
    int line = 0;       // of the name line
};

// Reads one drawer file; raises FormError, with the line, for anything it cannot read.
std::vector<NamedStatement> ReadDrawer(const std::string& text, const std::string& path);

// The statements of several files, checked for names given twice.
std::vector<NamedStatement> ReadDrawers(const std::vector<std::string>& paths);

// The header of a drawer's constants and registry, in the namespace given
// ("orderstatus::statements").
std::string WriteDrawerHeader(const std::vector<NamedStatement>& statements,
                              const std::string& nameSpace, const std::string& command);

}  // namespace forms
