// The statement compiler, run by the build on each family's drawer (cmake/Statements.cmake):
//   zv_statement_compiler <source root> <namespace> <header> <drawer files...>
// writes the header of the drawer's constants and registry, or prints the drawer's error as a
// compiler would ("orderstatus/statements/lookups.sql:4: error: ...") and fails the build.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "form_file.h"
#include "statement_drawer.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 5) {
        std::cerr << "usage: zv_statement_compiler <source root> <namespace> <header> "
                     "<drawer files...>\n";
        return 2;
    }
    const fs::path root = fs::absolute(argv[1]);
    std::vector<std::string> files;
    std::string command =
        std::string("zv_statement_compiler <source root> ") + argv[2] + " <header>";
    for (int i = 4; i < argc; ++i) {
        files.push_back(fs::absolute(argv[i]).generic_string());
        command += " " + fs::relative(files.back(), root).generic_string();
    }
    try {
        std::vector<forms::NamedStatement> statements = forms::ReadDrawers(files);
        if (statements.empty())
            throw std::runtime_error("the drawer " + files.front() + " holds no statement");
        for (forms::NamedStatement& s : statements)
            s.path = fs::relative(s.path, root).generic_string();
        const fs::path header = argv[3];
        fs::create_directories(header.parent_path());
        std::ofstream out(header, std::ios::binary);
        out << forms::WriteDrawerHeader(statements, argv[2], command);
        if (!out)
            throw std::runtime_error("cannot write " + header.string());
    } catch (const forms::FormError& e) {
        std::cerr << e.path << ":" << e.line << ": error: " << e.message << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "zv_statement_compiler: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
