/*
 * Rebuilds an element's text from parser events while collecting the namespace declarations it
 * lacks. A missing declaration may show up deep inside, after the root's start tag has been
 * written, so the text is kept in three pieces: the root's name, the declarations to add, and
 * everything after them. Text joins these. The stack of open elements supplies the end tag names
 * and tells which prefixes are in scope, and it runs empty when the root ends.
 */
#include "fragment_writer.h"

#include <algorithm>

namespace soap::xml {
namespace {

std::string QualifiedName(std::string_view prefix, std::string_view local) {
    return prefix.empty() ? std::string(local) : std::string(prefix) + ":" + std::string(local);
}

// The escapes libxml2 writes, a carriage return included, so that reading keeps it.
void AppendEscaped(std::string& out, std::string_view text, bool attribute) {
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '\r':
                out += "&#13;";
                break;
            // A parser turns a raw line feed or tab in an attribute into a space, and a quote
            // would end the value, so these three become references there. In character data they
            // stand as they are.
            case '"':
                out += attribute ? "&quot;" : "\"";
                break;
            case '\n':
                out += attribute ? "&#10;" : "\n";
                break;
            case '\t':
                out += attribute ? "&#9;" : "\t";
                break;
            default:
                out += c;
        }
    }
}

void AppendDeclaration(std::string& out, std::string_view prefix, std::string_view ns) {
    out += prefix.empty() ? " xmlns=\"" : " xmlns:" + std::string(prefix) + "=\"";
    AppendEscaped(out, ns, true);
    out += '"';
}

}  // namespace

// The root's "<" and name stay out of rest_, since Text has to put the added declarations right
// behind them.
FragmentWriter::FragmentWriter(const StartTag& root)
    : rootName_(QualifiedName(root.Prefix(), View(root.Name().local))) {
    Write(root);
}

void FragmentWriter::StartElement(const StartTag& tag) {
    CloseStartTag();
    rest_ += '<';
    rest_ += QualifiedName(tag.Prefix(), View(tag.Name().local));
    Write(tag);
}

void FragmentWriter::Write(const StartTag& tag) {
    Open open{QualifiedName(tag.Prefix(), View(tag.Name().local)), {}};
    for (const NamespaceDeclaration& declaration : tag.Namespaces()) {
        AppendDeclaration(rest_, declaration.prefix, declaration.uri);
        open.prefixes.emplace_back(declaration.prefix);
    }
    // Pushed before any name is checked, so that prefixes declared on this very element count as
    // known.
    open_.push_back(std::move(open));
    Need(tag.Prefix(), View(tag.Name().ns));
    for (const AttributeText& attribute : tag.Attributes()) {
        Need(attribute.prefix, attribute.ns);
        rest_ += ' ';
        rest_ += QualifiedName(attribute.prefix, attribute.local);
        rest_ += "=\"";
        AppendEscaped(rest_, attribute.value, true);
        rest_ += '"';
    }
    startTagOpen_ = true;
}

// A name's prefix declared neither inside the fragment nor already on its root is declared on
// the root with the namespace the name has.
void FragmentWriter::Need(std::string_view prefix, std::string_view ns) {
    // A name in no namespace needs no declaration, and "xml" is bound by definition.
    if (ns.empty() || prefix == "xml")
        return;
    // With "p" declared outside, a root "p:a" adds one xmlns:p to the root, and a later "p:b"
    // finds it in declared_ and adds nothing.
    for (const Open& open : open_) {
        if (std::find(open.prefixes.begin(), open.prefixes.end(), prefix) != open.prefixes.end())
            return;
    }
    if (std::find(declared_.begin(), declared_.end(), prefix) != declared_.end())
        return;
    declared_.emplace_back(prefix);
    AppendDeclaration(declarations_, prefix, ns);
}

// The ">" is held back until content follows, so that EndElement can still write an empty element
// as "<a/>".
void FragmentWriter::CloseStartTag() {
    if (startTagOpen_)
        rest_ += '>';
    startTagOpen_ = false;
}

void FragmentWriter::Characters(std::string_view text) {
    CloseStartTag();
    AppendEscaped(rest_, text, false);
}

// Must not be called again once it has returned true, because the stack is then empty. Even an
// empty Characters call counts as content and leads to a separate end tag.
bool FragmentWriter::EndElement() {
    if (startTagOpen_) {
        rest_ += "/>";
        startTagOpen_ = false;
    } else {
        rest_ += "</" + open_.back().name + ">";
    }
    open_.pop_back();
    return open_.empty();
}

void FragmentWriter::Comment(std::string_view text) {
    CloseStartTag();
    rest_ += "<!--" + std::string(text) + "-->";
}

void FragmentWriter::ProcessingInstruction(std::string_view target, std::string_view data) {
    CloseStartTag();
    rest_ += "<?" + std::string(target);
    if (!data.empty())
        rest_ += " " + std::string(data);
    rest_ += "?>";
}

std::string FragmentWriter::Text() const {
    // Before the root has ended this gives an unfinished element.
    return "<" + rootName_ + declarations_ + rest_;
}

}  // namespace soap::xml
