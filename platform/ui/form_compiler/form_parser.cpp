// Reading a form file. A line is one component, as the window's component table lists it:
//   TPanel  pnlPesquisa  F_PesquisaGlobal5Report  alTop:60  BevelOuter=bvNone ShowCaption=false
// class, name, parent ("-" for none), an optional place, then Key=Value properties. The first
// word tells the kind of line: a class name (upper case first, or qualified by "::"), or one
// of the words form (or frame: a panel that several windows show), include, inherited, action
// and copies (a template the window copies with a suffix, and what it copies with it). An indented
// line goes on with the properties of the line above; an indented line that starts with "|" is a
// line of the text block that the property "Key=|" above it opened.
// "#" starts a comment.
#include <algorithm>

#include <rtl/ascii.h>
#include <rtl/strings.h>

#include "form_file.h"

namespace forms {

namespace {

// An empty text is refused before text[0] is read. A leading digit fails too, so B_OK passes and
// 3D does not. The name, set, property and handler checks below all rest on this test.
bool IsIdentifier(std::string_view text) {
    if (text.empty() || !(rtl::ascii::IsLetter(text[0]) || text[0] == '_')) {
        return false;
    }
    for (char c : text) {
        if (!rtl::ascii::IsLetterOrDigit(c) && c != '_') {
            return false;
        }
    }
    return true;
}

// An unqualified name must start with an upper-case letter, which keeps it apart from the
// lower-case line words. Once "::" appears the case no longer matters, but each part must be an
// identifier, so a leading, trailing or doubled "::" leaves an empty part and fails.
bool IsClassName(std::string_view text) {
    if (text.find("::") == std::string_view::npos) {
        return IsIdentifier(text) && rtl::ascii::IsUpper(text[0]);
    }
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find("::", start);
        if (!IsIdentifier(text.substr(start, end - start))) {
            return false;
        }
        if (end == std::string_view::npos) {
            return true;
        }
        start = end + 2;
    }
}

// Takes an optional minus, at least one digit, and a fraction only if digits follow the point: -1
// and 1.5 pass, while "-", ".5" and "5." do not. The final comparison refuses anything left over,
// such as 12px.
bool IsNumber(std::string_view text) {
    std::size_t i = text.starts_with('-') ? 1 : 0;
    const std::size_t digits = i;
    while (i < text.size() && rtl::ascii::IsDigit(text[i])) {
        ++i;
    }
    if (i == digits) {
        return false;
    }
    if (i < text.size() && text[i] == '.') {
        const std::size_t fraction = ++i;
        while (i < text.size() && rtl::ascii::IsDigit(text[i])) {
            ++i;
        }
        if (i == fraction) {
            return false;
        }
    }
    return i == text.size();
}

// "8,6,180,22" is four parts; an empty text none.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    // The condition only keeps an empty text out; the loop ends at the break. A trailing separator
    // still yields a last, empty part ("8," gives "8" and ""), which the callers' number and
    // identifier checks then refuse.
    for (std::size_t start = 0; !text.empty();) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(rtl::Trim(text.substr(start, end - start)));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return parts;
}

bool IsHexDigit(char c) {
    return rtl::ascii::IsDigit(c) ||
           (rtl::ascii::ToUpper(c) >= 'A' && rtl::ascii::ToUpper(c) <= 'F');
}

Value Valued(ValueKind kind, std::string text = {}) {
    Value value;
    value.kind = kind;
    value.text = std::move(text);
    return value;
}

Property Set(std::string name, Value value, int line) {
    Property property;
    property.name = std::move(name);
    property.value = std::move(value);
    property.line = line;
    return property;
}

Component Declared(std::string className, std::string name, std::string parent, int line) {
    Component component;
    component.className = std::move(className);
    component.name = std::move(name);
    component.parent = std::move(parent);
    component.line = line;
    return component;
}

// Holds the state of one pass over one form file. Each unindented line replaces or clears
// continued_, and indented lines append to whatever it points at; openBlock_ is set while | lines
// are expected. The first error leaves by exception, so Take is meant for after a Read that
// returned.
class Reader {
  public:
    // The parameter has been moved from by the time the body runs, so the form's copy of the path
    // is taken from path_.
    explicit Reader(std::string path) : path_(std::move(path)) { form_.path = path_; }

    void Read(const std::string& text);
    // Moves the form out, so it can be called once, after Read.
    FormFile Take() { return std::move(form_); }

  private:
    // Being noreturn, it can stand as the last statement of a function with a result, as in
    // ReadValue.
    [[noreturn]] void Fail(const std::string& message) const {
        throw FormError(path_, line_, message);
    }

    std::vector<std::string> Tokens(std::string_view text) const;
    std::size_t EndOfToken(std::string_view text, std::size_t i) const;
    void ReadLine(const std::vector<std::string>& tokens);
    void ReadContinuation(std::string_view text);
    void ReadFormLine(const std::vector<std::string>& tokens);
    void ReadComponentLine(const std::vector<std::string>& tokens);
    void ReadActionLine(const std::vector<std::string>& tokens);
    void ReadCopiesLine(const std::vector<std::string>& tokens);
    std::size_t ReadPlace(const std::vector<std::string>& tokens, std::size_t at, Component& c);
    std::vector<Property> ReadProperties(const std::vector<std::string>& tokens, std::size_t from);
    Value ReadValue(const std::string& key, const std::string& text) const;
    void Declare(const std::string& name);
    void Parent(const std::string& name);
    std::vector<Component*> Continued();
    void CloseBlock();

    std::string path_;
    // Read raises it before it handles a line, so the first line is 1, and errors and stored parts
    // carry the same number.
    int line_ = 0;
    FormFile form_;
    bool formRead_ = false;
    // The line the indented lines go on with: the form (-1), components by index, or an
    // inherited component (kInheritedBase - its index).
    static constexpr int kInheritedBase = -2;
    // Indexes are kept instead of pointers because the component vectors grow and may move their
    // elements. It holds two entries after an action line and none after include or copies, where
    // an indented line is an error.
    std::vector<int> continued_;
    // The property whose | lines are being read, in each of the continued components.
    std::string openBlock_;
    // The names of the form, the inherited components and the form's own, in one list: a name must
    // be new among all of them, and any of them can be a parent or the root of a copy.
    std::vector<std::string> declared_;
};

// Returns the index just past the token that starts at i. A space ends a token only outside
// quotes, braces and brackets, so [biSystemMenu, biMinimize] stays whole: at its space the depth
// is 1.
std::size_t Reader::EndOfToken(std::string_view text, std::size_t i) const {
    int braces = 0;
    char quote = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        // The depth decides the quoting rule. Outside braces a doubled quote is part of the text
        // and a backslash is an ordinary character; inside them C++ rules hold and a backslash
        // escapes the next character.
        if (quote == '"' && braces == 0) {  // a form text: "" is a quote inside it
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                ++i;
            } else if (c == '"') {
                quote = 0;
            }
        } else if (quote != 0) {  // a C++ literal inside braces
            // Skipping the escaped character keeps \" from ending the literal, and so keeps a
            // brace after it from being counted.
            if (c == '\\') {
                ++i;
            } else if (c == quote) {
                quote = 0;
            }
        } else if (c == '"' || (c == '\'' && braces > 0)) {
            // An apostrophe opens a literal only inside braces; elsewhere it is plain text.
            quote = c;
        } else if (c == '{' || c == '[') {
            ++braces;
        } else if (c == '}' || c == ']') {
            --braces;
        } else if (rtl::ascii::IsSpace(c) && braces == 0) {
            break;
        }
    }
    if (quote != 0) {
        Fail("a text without its closing quote");
    }
    // Braces and brackets share one depth. A closer without an opener takes it below zero and is
    // caught here as well.
    if (braces != 0) {
        Fail("a brace or bracket left open");
    }
    return i;
}

std::vector<std::string> Reader::Tokens(std::string_view text) const {
    std::vector<std::string> tokens;
    for (std::size_t i = 0; i < text.size();) {
        if (rtl::ascii::IsSpace(text[i])) {
            // A # starts a comment only where a token would start. Inside a token, as in
            // Caption="No # 5", EndOfToken has already passed over it.
            ++i;
        } else if (text[i] == '#') {
            break;
        } else {
            const std::size_t end = EndOfToken(text, i);
            tokens.emplace_back(text.substr(i, end - i));
            i = end;
        }
    }
    return tokens;
}

void Reader::Read(const std::string& text) {
    std::size_t start = 0;
    // With <= the empty piece after a final newline is read as a line too, and an empty file still
    // counts one line before it fails for want of a form.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string_view lineText(text.data() + start, end - start);
        // Files with CR LF line ends are cut at the LF, so the CR would otherwise stay at the end
        // of the line.
        if (lineText.ends_with('\r')) {
            lineText.remove_suffix(1);
        }
        ++line_;
        // Indentation is tested before any tokens are read, because a | line is free text whose
        // quotes need not balance. Lines without tokens, blank or only a comment, leave an open
        // block open.
        if (!lineText.empty() && rtl::ascii::IsSpace(lineText[0])) {
            ReadContinuation(lineText);
        } else if (const auto tokens = Tokens(lineText); !tokens.empty()) {
            // Must run before ReadLine: the block is checked in the components that continued_
            // still names, and ReadLine replaces them.
            CloseBlock();
            ReadLine(tokens);
        }
        start = end + 1;
    }
    // A block at the end of the file has no later line to close it, so it is checked here.
    CloseBlock();
    if (!formRead_) {
        Fail("no form line");
    }
}

void Reader::ReadLine(const std::vector<std::string>& tokens) {
    const std::string& kind = tokens[0];
    if (kind == "form" || kind == "frame") {
        ReadFormLine(tokens);
        return;
    }
    if (!formRead_) {
        Fail("the form line comes first");
    }
    if (kind == "include") {
        if (tokens.size() != 2) {
            Fail("include takes one header");
        }
        form_.includes.push_back(tokens[1]);
        // With nothing to go on with, an indented line below an include is refused.
        continued_.clear();
    } else if (kind == "inherited") {
        if (tokens.size() < 3 || !IsClassName(tokens[1])) {
            Fail("inherited takes a class and a name");
        }
        Declare(tokens[2]);
        Component c = Declared(tokens[1], tokens[2], "", line_);
        c.properties = ReadProperties(tokens, 3);
        form_.inherited.push_back(std::move(c));
        // The first inherited component is stored as -2, the second as -3, and so on, clear of -1
        // for the form and of the component indexes from 0 up. Continued turns the number back.
        continued_ = {kInheritedBase - static_cast<int>(form_.inherited.size() - 1)};
    } else if (kind == "action") {
        ReadActionLine(tokens);
    } else if (kind == "copies") {
        ReadCopiesLine(tokens);
    } else if (IsClassName(kind)) {
        ReadComponentLine(tokens);
    } else {
        Fail("unknown line kind '" + kind + "'");
    }
}

void Reader::ReadFormLine(const std::vector<std::string>& tokens) {
    if (formRead_) {
        Fail("a second form line");
    }
    if (tokens.size() < 3 || !IsClassName(tokens[1]) || tokens[1].find("::") == std::string::npos) {
        Fail("form takes the window's class with its namespace, and its name");
    }
    // Set only once the line has the right shape. ReadLine lets no other kind of line through
    // before this.
    formRead_ = true;
    form_.frame = tokens[0] == "frame";
    Component& form = form_.form;
    form.className = tokens[1];
    form.line = line_;
    // The form's name goes into the same list as the components' names, which lets the lines below
    // use it as their parent and keeps a component from taking it.
    Declare(tokens[2]);
    form.name = tokens[2];
    // ReadPlace fills in the place and returns where the properties start: 4 if token 3 was a
    // place, otherwise 3.
    form.properties = ReadProperties(tokens, ReadPlace(tokens, 3, form));
    continued_ = {-1};
}

void Reader::ReadComponentLine(const std::vector<std::string>& tokens) {
    if (tokens.size() < 3) {
        Fail("a component line takes a class, a name and a parent (- for none)");
    }
    Declare(tokens[1]);
    const std::string parent = tokens[2] == "-" ? "" : tokens[2];
    if (!parent.empty()) {
        Parent(parent);
    }
    Component c = Declared(tokens[0], tokens[1], parent, line_);
    c.properties = ReadProperties(tokens, ReadPlace(tokens, 3, c));
    form_.components.push_back(std::move(c));
    // Set after the push, so the index is that of the component just added. A block opened by
    // ReadProperties on this line relies on it for its | lines.
    continued_ = {static_cast<int>(form_.components.size()) - 1};
}

// action B_OK ToolBar1 OK1 PopupMenu1 Enter Caption="&OK" OnClick=B_OKClick: the tool-bar
// button, then its menu item with the shortcut, both with the line's properties.
void Reader::ReadActionLine(const std::vector<std::string>& tokens) {
    if (tokens.size() < 6) {
        Fail(
            "action takes a button, its tool bar, a menu item, its menu and a shortcut (- for "
            "none)");
    }
    Declare(tokens[1]);
    Parent(tokens[2]);
    Declare(tokens[3]);
    Parent(tokens[4]);
    // Read once and copied into both components, so an error is raised once and a Key=| at the end
    // of the line opens a block in both.
    const std::vector<Property> shared = ReadProperties(tokens, 6);
    Component button = Declared("TSpeedButton", tokens[1], tokens[2], line_);
    // ShowHint here, and ShortCut below, go in ahead of the shared properties. The line's last
    // property then stays last in both components, where the | lines look for it through back().
    button.properties.push_back(Set("ShowHint", Valued(ValueKind::Boolean, "true"), line_));
    button.properties.insert(button.properties.end(), shared.begin(), shared.end());
    Component item = Declared("TMenuItem", tokens[3], tokens[4], line_);
    if (tokens[5] != "-") {
        item.properties.push_back(Set("ShortCut", ReadValue("ShortCut", tokens[5]), line_));
    }
    item.properties.insert(item.properties.end(), shared.begin(), shared.end());
    form_.components.push_back(std::move(button));
    form_.components.push_back(std::move(item));
    const int last = static_cast<int>(form_.components.size()) - 1;
    // Both components go on together: if they are the third and fourth, this is {2, 3}, and an
    // indented property is added to each.
    continued_ = {last - 1, last};
}

// copies pnlFornecedor Q_Fornecedor DS_Fornecedor: the window copies these components, declared
// above, with a suffix; the compiler gives the copies a typed view.
void Reader::ReadCopiesLine(const std::vector<std::string>& tokens) {
    if (tokens.size() < 2) {
        Fail("copies takes the template and the components copied with it");
    }
    CopiedTemplate copied{{tokens.begin() + 1, tokens.end()}, line_};
    for (const std::string& root : copied.roots) {
        // The list searched also holds the form and the inherited components, so a template may
        // start from a component the base class built.
        if (std::none_of(declared_.begin(), declared_.end(),
                         [&](const std::string& name) { return rtl::SameText(name, root); })) {
            Fail("the copied " + root + " is not declared above");
        }
    }
    form_.templates.push_back(std::move(copied));
    continued_.clear();
}

// The place is optional. A token that does not look like one is left alone and its own index
// returned, so that ReadProperties takes it; a place that is begun but malformed is an error.
std::size_t Reader::ReadPlace(const std::vector<std::string>& tokens, std::size_t at,
                              Component& c) {
    if (at >= tokens.size()) {
        return at;
    }
    const std::string& token = tokens[at];
    Place place;
    std::string sizes = token;
    // The upper-case letter after "al" marks an alignment. alTop:60 splits into alTop and the size
    // text 60; alClient has no colon and leaves an empty size text, which Split turns into no
    // sizes.
    if (token.starts_with("al") && token.size() > 2 && rtl::ascii::IsUpper(token[2])) {
        const std::size_t colon = token.find(':');
        place.align = token.substr(0, colon);
        if (!IsIdentifier(*place.align)) {
            Fail("cannot read the alignment '" + token + "'");
        }
        sizes = colon == std::string::npos ? "" : token.substr(colon + 1);
    } else if (!(rtl::ascii::IsDigit(token[0]) || token[0] == '-')) {
        return at;
    }
    for (const std::string& size : Split(sizes, ',')) {
        // IsNumber accepts fractions, but the bounds are whole numbers, so a point is refused
        // before stoi would silently stop at it.
        if (!IsNumber(size) || size.find('.') != std::string::npos) {
            Fail("cannot read the place '" + token + "'");
        }
        place.bounds.push_back(std::stoi(size));
    }
    // Four numbers without an alignment, none for alClient. For the other alignments the count is
    // compared with itself, and the second half of the test below sets the limit: alTop and
    // alTop:60 pass, alTop:60,5 fails.
    const std::size_t expected = !place.align                 ? 4
                                 : *place.align == "alClient" ? 0
                                                              : place.bounds.size();
    if (place.bounds.size() != expected || (place.bounds.size() > 1 && place.align)) {
        Fail("a place is L,T,W,H or an alignment with its size (alTop:60, alClient)");
    }
    c.place = std::move(place);
    return at + 1;
}

std::vector<Property> Reader::ReadProperties(const std::vector<std::string>& tokens,
                                             std::size_t from) {
    std::vector<Property> properties;
    for (std::size_t i = from; i < tokens.size(); ++i) {
        const std::string& token = tokens[i];
        // Only the first = separates, so a value may contain more of them. An = at the very start
        // would leave an empty key.
        const std::size_t equals = token.find('=');
        if (equals == std::string::npos || equals == 0) {
            Fail("'" + token + "' is not Key=Value");
        }
        Property p;
        p.line = line_;
        const std::string key = token.substr(0, equals);
        // Font.Color gives the name Font and the inner name Color. Only one level is allowed: in
        // A.B.C the inner part is B.C, which is not an identifier.
        const std::size_t dot = key.find('.');
        p.name = key.substr(0, dot);
        p.inner = dot == std::string::npos ? "" : key.substr(dot + 1);
        if (!IsIdentifier(p.name) || (dot != std::string::npos && !IsIdentifier(p.inner))) {
            Fail("cannot read the property name '" + key + "'");
        }
        if (dot != std::string::npos && IsEvent(p.inner)) {
            Fail("an event belongs to the component itself, not to " + p.name);
        }
        p.value = ReadValue(key, token.substr(equals + 1));
        // The raw text is compared because the quoted value "|" is also a Text but must not open a
        // block. The kind rules out keys such as ShortCut, for which | is an ordinary value.
        if (p.value.kind == ValueKind::Text && token.substr(equals + 1) == "|") {
            if (i + 1 < tokens.size()) {
                Fail(key + "=| ends its line: the | lines below it are its text");
            }
            // Only the key is noted here. The caller must add these properties at the end of the
            // continued components, since the | lines are stored in the last property of each.
            openBlock_ = key;
        }
        properties.push_back(std::move(p));
    }
    return properties;
}

// The keys a drawer's statement is the value of: a query's text and an update's three.
Value Reader::ReadValue(const std::string& key, const std::string& text) const {
    // The order of the tests matters: the key decides first, for shortcuts and events, then the
    // first character, and last the plain words and numbers.
    if (text.empty()) {
        Fail(key + " has no value");
    }
    // Ctrl+Del is neither an identifier nor a number, so a shortcut is taken as written before the
    // other forms are tried.
    if (key == "ShortCut") {
        return Valued(ValueKind::ShortCut, text);
    }
    if (IsEvent(key)) {
        if (!IsIdentifier(text)) {
            Fail(key + " takes the name of a handler");
        }
        return Valued(ValueKind::Name, text);
    }
    if (text == "|") {
        return Valued(ValueKind::Text);
    }
    if (text[0] == '@') {
        if (!IsStatementKey(key) || !IsIdentifier(text.substr(1))) {
            Fail(
                "@Name names a statement of the family's drawer, as the value of SQL.Text (an "
                "update object's InsertSQL.Text, ModifySQL.Text, DeleteSQL.Text) or of a property "
                "named ...SQL");
        }
        return Valued(ValueKind::Statement, text.substr(1));
    }
    if (text[0] == '"') {
        if (text.size() < 2 || text.back() != '"') {
            Fail("cannot read the text " + text);
        }
        // Drops the outer quotes, then halves the doubled ones: "say ""hi""" becomes say "hi".
        return Valued(ValueKind::Text, rtl::StringReplace(text.substr(1, text.size() - 2), "\"\"",
                                                          "\"", rtl::rfReplaceAll));
    }
    if (text[0] == '{') {
        if (text.back() != '}') {
            Fail("cannot read the initializer " + text);
        }
        // Kept whole, braces included, because the text is itself the C++ initializer.
        return Valued(ValueKind::Braces, text);
    }
    if (text[0] == '[') {
        if (text.back() != ']') {
            Fail("cannot read the set " + text);
        }
        Value set = Valued(ValueKind::Set);
        // Trimming makes [ ] an empty set, since Split gives no parts for an empty text. In [a,]
        // the empty second part is refused.
        const std::string inside = rtl::Trim(text.substr(1, text.size() - 2));
        for (const std::string& item : Split(inside, ',')) {
            if (!IsIdentifier(item)) {
                Fail("cannot read the set " + text);
            }
            set.items.push_back(item);
        }
        return set;
    }
    if (text[0] == '$') {
        // One to eight hexadecimal digits after the $, which is not stored.
        if (text.size() == 1 || text.size() > 9 ||
            !std::all_of(text.begin() + 1, text.end(), IsHexDigit)) {
            Fail("cannot read the colour " + text);
        }
        return Valued(ValueKind::Color, text.substr(1));
    }
    // Must come before the identifier test, which would take true and false as names.
    if (text == "true" || text == "false") {
        return Valued(ValueKind::Boolean, text);
    }
    if (IsNumber(text)) {
        return Valued(ValueKind::Number, text);
    }
    if (IsIdentifier(text)) {
        return Valued(ValueKind::Name, text);
    }
    Fail("cannot read the value " + text + " of " + key);
}

void Reader::Declare(const std::string& name) {
    if (!IsIdentifier(name)) {
        Fail("'" + name + "' is not a component name");
    }
    // The whole list is searched for each new name, and SameText decides what counts as the same,
    // here as in Parent and for copies.
    for (const std::string& other : declared_) {
        if (rtl::SameText(other, name)) {
            Fail("duplicate name " + name);
        }
    }
    declared_.push_back(name);
}

// A parent comes before its children, as the window makes them.
void Reader::Parent(const std::string& name) {
    for (const std::string& other : declared_) {
        if (rtl::SameText(other, name)) {
            return;
        }
    }
    Fail("the parent " + name + " is not declared above");
}

// The pointers hold only until a component is added to either vector, so callers use them at once
// and do not keep them. An index of -3 gives -2 - (-3) = 1, the second inherited component.
std::vector<Component*> Reader::Continued() {
    std::vector<Component*> components;
    for (int index : continued_) {
        if (index <= kInheritedBase) {
            components.push_back(
                &form_.inherited[static_cast<std::size_t>(kInheritedBase - index)]);
        } else {
            components.push_back(index < 0 ? &form_.form
                                           : &form_.components[static_cast<std::size_t>(index)]);
        }
    }
    return components;
}

void Reader::ReadContinuation(std::string_view text) {
    const std::string trimmed = rtl::Trim(std::string(text));
    // Blank and comment lines are passed over without closing a block, so they may stand between
    // its | lines.
    if (trimmed.empty() || trimmed[0] == '#') {
        return;
    }
    if (continued_.empty()) {
        Fail("an indented line without a component above it");
    }
    if (trimmed[0] == '|') {
        if (openBlock_.empty()) {
            Fail("a | line without a Key=| above it");
        }
        // Works on the untrimmed line and cuts at the first bar, so later bars and any # belong to
        // the text. Spaces at the end are lost; of those after the bar only one is, so "|   a"
        // keeps two.
        std::string blockLine = rtl::TrimRight(std::string(text.substr(text.find('|') + 1)));
        if (blockLine.starts_with(' ')) {
            blockLine.erase(0, 1);
        }
        for (Component* c : Continued()) {
            // The open property is the last one, because Key=| must end its line and nothing is
            // added until the block is closed. A bare | adds an empty line.
            c->properties.back().value.lines.push_back(blockLine);
        }
        return;
    }
    // An indented line of properties ends the block. This has to come before they are added, while
    // the block's property is still the last.
    CloseBlock();
    const std::vector<Property> more = ReadProperties(Tokens(text), 0);
    for (Component* c : Continued()) {
        c->properties.insert(c->properties.end(), more.begin(), more.end());
    }
}

void Reader::CloseBlock() {
    if (openBlock_.empty()) {
        return;
    }
    for (Component* c : Continued()) {
        // At least one | line is required, even a bare one, so an opened block cannot pass as an
        // empty text by accident.
        if (c->properties.back().value.lines.empty()) {
            Fail(openBlock_ + "=| has no | lines below it");
        }
    }
    openBlock_.clear();
}

}  // namespace

bool IsStatementKey(const std::string& property) {
    // Matches the end of the key, so SQL.Text, InsertSQL.Text and a property such as SelectSQL all
    // qualify, while SQL alone does not.
    return property.ends_with("SQL.Text") || (property.size() > 3 && property.ends_with("SQL"));
}

bool IsEvent(const std::string& property) {
    for (const char* prefix : {"On", "Before", "After"}) {
        const std::string_view p(prefix);
        // The upper-case letter after the prefix keeps ordinary words out: OnClick is an event,
        // Once and a bare On are not.
        if (property.size() > p.size() && property.starts_with(p) &&
            rtl::ascii::IsUpper(property[p.size()])) {
            return true;
        }
    }
    return false;
}

FormFile ParseForm(const std::string& text, const std::string& path) {
    Reader reader(path);
    // A FormError thrown here goes straight to the caller, so a form read only in part is never
    // returned.
    reader.Read(text);
    return reader.Take();
}

}  // namespace forms
