// A form file as the form compiler reads it: the form, the headers it needs, the components
// its base class built, and its own components in the order they are made. An action line is
// read as the two components it makes, the tool-bar button and its menu item, which share the
// line's properties and click. Every part keeps its line, so that both the compiler's errors
// and the C++ compiler's (through #line) point at the form file.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace forms {

// "notify.form:12: duplicate name btnEnviar"
class FormError : public std::runtime_error {
  public:
    FormError(const std::string& path, int line, const std::string& message)
        : std::runtime_error(path + ":" + std::to_string(line) + ": " + message),
          path(path),
          line(line),
          message(message) {}
    std::string path;
    int line;
    std::string message;
};

enum class ValueKind {
    Text,       // "Pesquisa ", or a block of | lines
    Number,     // 380, -1, 1.5
    Boolean,    // true, false
    Color,      // $FFFFD7 (blue-green-red, as the class library writes colours)
    Set,        // [biSystemMenu, biMinimize]
    Braces,     // {{"Arquivo", 420}}: a C++ initializer, for a list of records
    Name,       // bvNone, clWhite, DS_Fornecedor: an enumerator, a constant or a component
    ShortCut,   // Ctrl+Del
    Statement,  // @ConsultaEmpresas: a named statement of the family's drawer (SQL.Text, an update's *SQL.Text)
};

struct Value {
    ValueKind kind = ValueKind::Text;
    std::string text;                // the text, the number, the name, the initializer
    std::vector<std::string> lines;  // a block of | lines
    std::vector<std::string> items;  // a set's names
};

struct Property {
    std::string name;   // Caption, Font
    std::string inner;  // Color of Font.Color; empty for a property of the component itself
    Value value;
    int line = 0;
};

// L,T,W,H, or an alignment with the size it keeps (alTop:60, alClient).
struct Place {
    std::optional<std::string> align;  // alTop
    std::vector<int> bounds;           // four numbers, or the one size of an alignment
};

struct Component {
    std::string className;  // TPanel, or a qualified class of the module's own
    std::string name;
    std::string parent;  // empty: a component without a parent
    std::optional<Place> place;
    std::vector<Property> properties;
    int line = 0;
};

// A template the window copies with a suffix ("_3"), as the quotation editor copies a
// participant's panel: the panel and the components copied with it, each with the components
// below it.
struct CopiedTemplate {
    std::vector<std::string> roots;
    int line = 0;
};

struct FormFile {
    std::string path;
    Component
        form;  // the window: its class (qualified by its namespace), its name, its own properties
    // A frame: a panel that several windows show, whose components it owns itself.
    bool frame = false;
    std::vector<std::string> includes;
    std::vector<Component> inherited;
    std::vector<Component> components;
    std::vector<CopiedTemplate> templates;
};

// Raises FormError, with the line, for anything the compiler cannot read.
FormFile ParseForm(const std::string& text, const std::string& path);

// Events are the properties named On..., Before... or After...; their value names a handler.
bool IsEvent(const std::string& property);

}  // namespace forms
