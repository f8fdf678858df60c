// Writing the C++ of a form: a header with the struct of member pointers that the window
// derives from, and a source with the window's BuildComponents, which makes the components in
// the form's order, sets their properties, binds their events to the window's handlers, sets
// the references once every component exists and tells each component it is loaded. Every
// statement carries the #line of the form line it comes from.
#pragma once

#include <set>
#include <string>

#include "form_file.h"

namespace forms {

// Each member starts empty ({}), so that an initializer may name only those it sets.
struct WriteOptions {
    std::string linePath{};      // the form file as #line names it (absolute, for the compiler)
    std::string shownPath{};     // the form file as the opening comment names it
    std::string windowHeader{};  // the include of the window's class, for the source
    std::string command{};       // the command that wrote the files, for the opening comment
    // The family's drawer, which SQL.Text=@Name refers to: its header's include, the namespace
    // of its constants and the names it holds (none without a drawer).
    std::string statementsHeader{};
    std::string statementsDrawer{};  // orderstatus/statements/*.sql, for messages
    std::string statementsNamespace{};
    std::set<std::string> statements{};
};

struct GeneratedForm {
    std::string header;
    std::string source;
};

// A text as a C++ string literal.
std::string Literal(const std::string& text);

GeneratedForm WriteForm(const FormFile& form, const WriteOptions& options);

}  // namespace forms
