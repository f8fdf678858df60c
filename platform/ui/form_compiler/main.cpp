// The form compiler, run by the build for each form file (cmake/Forms.cmake):
//   zv_form_compiler <source root> <form file> <header> <source> <window header>
// writes the header and the source of the form, or prints the form's error as a compiler
// would ("framework/src/notify.form:12: error: duplicate name btnEnviar") and fails the build.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "form_file.h"
#include "form_writer.h"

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
    if (argc != 6) {
        std::cerr << "usage: zv_form_compiler <source root> <form file> <header> <source> "
                     "<window header>\n";
        return 2;
    }
    const fs::path root = fs::absolute(argv[1]);
    const fs::path formPath = fs::absolute(argv[2]);
    const std::string shown = fs::relative(formPath, root).generic_string();
    try {
        const forms::FormFile form = forms::ParseForm(ReadFile(formPath), shown);
        const std::string command = std::string("zv_form_compiler <source root> ") + shown +
                                    " <header> <source> " + argv[5];
        const forms::GeneratedForm generated =
            forms::WriteForm(form, {.linePath = formPath.generic_string(),
                                    .shownPath = shown,
                                    .windowHeader = argv[5],
                                    .command = command});
        WriteFile(argv[3], generated.header);
        WriteFile(argv[4], generated.source);
    } catch (const forms::FormError& e) {
        std::cerr << formPath.generic_string() << ":" << e.line << ": error: " << e.message << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "zv_form_compiler: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
