// The form compiler, run by the build for each form file (cmake/Forms.cmake):
//   zv_form_compiler <source root> <form file> <header> <source> <window header>
//                    [<statements namespace> <statements header> <drawer files...>]
// writes the header and the source of the form, or prints the form's error as a compiler
// would ("framework/src/notifications/notify.form:12: error: duplicate name btnEnviar") and
// fails the build.
// The family's drawer, when it has one, is what SQL.Text=@Name finds its statement in.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "form_file.h"
#include "form_writer.h"
#include "statement_drawer.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6 && argc < 9) {
        std::cerr << "usage: zv_form_compiler <source root> <form file> <header> <source> "
                     "<window header> [<statements namespace> <statements header> <drawer "
                     "files...>]\n";
        return 2;
    }
    const fs::path root = fs::absolute(argv[1]);
    const fs::path formPath = fs::absolute(argv[2]);
    const std::string shown = fs::relative(formPath, root).generic_string();
    try {
        const forms::FormFile form = forms::ParseForm(ReadFile(formPath), shown);
        const std::string command = std::string("zv_form_compiler <source root> ") + shown +
                                    " <header> <source> " + argv[5];
        forms::WriteOptions options{.linePath = formPath.generic_string(),
                                    .shownPath = shown,
                                    .windowHeader = argv[5],
                                    .command = command};
        if (argc > 6) {
            options.statementsNamespace = argv[6];
            options.statementsHeader = argv[7];
            const std::vector<std::string> drawer(argv + 8, argv + argc);
            options.statementsDrawer =
                fs::relative(fs::absolute(drawer.front()).parent_path(), root).generic_string() +
                "/*.sql";
            for (const forms::NamedStatement& s : forms::ReadDrawers(drawer)) {
                options.statements.insert(s.name);
            }
        }
        const forms::GeneratedForm generated = forms::WriteForm(form, options);
        WriteFile(argv[3], generated.header);
        WriteFile(argv[4], generated.source);
    } catch (const forms::FormError& e) {
        const std::string path = e.path == shown ? formPath.generic_string() : e.path;
        std::cerr << path << ":" << e.line << ": error: " << e.message << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "zv_form_compiler: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
