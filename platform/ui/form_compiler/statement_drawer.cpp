// Reading a drawer of named statements and writing its header. A statement ends at the line
// that ends with ";" (a block, begun by BEGIN or DECLARE, at a line holding only "/", as the
// console reads it); a part is the "--|" lines below its marker. A line's trailing blanks are
// no part of a text, as in a form's "| " lines. Between entries only blank lines and "--"
// comments stand, which describe the entry below them.
#include "statement_drawer.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <rtl/ascii.h>
#include <rtl/strings.h>

#include "form_file.h"
#include "form_writer.h"

namespace forms {

namespace {

// kName and kPart must stay equally long (8 characters each), because Entry() cuts the name out of
// either marker with kName.size().
constexpr std::string_view kName = "-- name:";
constexpr std::string_view kPart = "-- part:";
constexpr std::string_view kBinds = "-- binds:";
// It begins with "--" too, so IsBetweenEntries() takes such a line for a comment; PartText() has
// to test for it by itself.
constexpr std::string_view kPartLine = "--|";

// The name goes unquoted into the generated header as the name of a constant, so "Nota-1" or
// "1Nota" must be refused here.
bool IsIdentifier(const std::string& text) {
    if (text.empty() || !(rtl::ascii::IsLetter(text[0]) || text[0] == '_'))
        return false;
    for (char c : text) {
        if (!rtl::ascii::IsLetterOrDigit(c) && c != '_')
            return false;
    }
    return true;
}

// A marker counts only at the very start of a line: an indented "-- name:" is an ordinary comment
// and does not end the entry above it.
bool IsMarker(const std::string& line) {
    return line.starts_with(kName) || line.starts_with(kPart);
}

bool IsBetweenEntries(const std::string& line) {
    const std::string trimmed = rtl::Trim(line);
    return trimmed.empty() || trimmed.starts_with("--");
}

// Needs a body with at least one line and looks at the first only. The character after the word is
// checked so that "BEGINNING" does not pass for BEGIN, while "begin" and "DECLARE N NUMBER;" do
// count.
bool IsBlock(const std::vector<std::string>& body) {
    const std::string first = rtl::ascii::Upper(rtl::Trim(body.front()));
    for (const char* word : {"BEGIN", "DECLARE"}) {
        const std::string_view w(word);
        if (first.starts_with(w) &&
            (first.size() == w.size() || !rtl::ascii::IsLetterOrDigit(first[w.size()])))
            return true;
    }
    return false;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    // The first line is told by its address, so the newline goes between lines and never after the
    // last one.
    for (const std::string& line : lines)
        text += (&line == &lines.front() ? "" : "\n") + line;
    return text;
}

// at_ is the one cursor over lines_: Read() picks the entry, Entry() moves at_ past the marker,
// the binds lines and the body, and the two text methods work on that body.
class DrawerReader {
  public:
    DrawerReader(const std::string& text, std::string path) : path_(std::move(path)) {
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            // Files with Windows line endings give the same texts as those without.
            if (line.ends_with('\r'))
                line.pop_back();
            lines_.push_back(std::move(line));
        }
    }

    // Entry() stops only at the next marker or at the end of the file, so the other two branches
    // are reached only above the first marker.
    std::vector<NamedStatement> Read() {
        std::vector<NamedStatement> statements;
        while (at_ < lines_.size()) {
            if (IsMarker(lines_[at_])) {
                statements.push_back(Entry());
            } else if (IsBetweenEntries(lines_[at_])) {
                ++at_;
            } else {
                Fail(at_, "a text outside a statement: each starts with \"-- name: Name\"");
            }
        }
        return statements;
    }

  private:
    // Takes an index into lines_, counted from 0, and reports it as a line counted from 1.
    [[noreturn]] void Fail(std::size_t index, const std::string& message) const {
        throw FormError(path_, static_cast<int>(index) + 1, message);
    }

    NamedStatement Entry() {
        NamedStatement s;
        s.path = path_;
        s.line = static_cast<int>(at_) + 1;
        const std::string& marker = lines_[at_];
        s.part = marker.starts_with(kPart);
        s.name = rtl::Trim(marker.substr(kName.size()));
        if (!IsIdentifier(s.name))
            Fail(at_, "'" + s.name + "' is no statement name (a C++ identifier)");
        ++at_;
        // A long list goes on over further binds lines.
        const std::size_t bindsLine = at_;
        // ":ANO" on one line and ":NUMERO" on the next become ":ANO, :NUMERO"; a binds line with
        // nothing after the colon adds no comma.
        for (; at_ < lines_.size() && lines_[at_].starts_with(kBinds); ++at_) {
            const std::string more = rtl::Trim(lines_[at_].substr(kBinds.size()));
            s.binds += (s.binds.empty() || more.empty() ? "" : ", ") + more;
        }
        // "none" counts only as the whole list. An unmoved at_ means that no binds line was there,
        // which a part may leave out but a statement may not.
        if (s.binds == "none") {
            s.binds.clear();
        } else if (at_ == bindsLine && !s.part) {
            Fail(at_, s.name + " lacks its \"-- binds:\" line (\"-- binds: none\" for none)");
        }
        std::vector<std::string> body;
        // Leaves at_ just past the body; StatementText() and PartText() count back from there to
        // find the body's first line.
        while (at_ < lines_.size() && !IsMarker(lines_[at_]))
            body.push_back(lines_[at_++]);
        s.text = s.part ? PartText(s, body) : StatementText(s, body);
        return s;
    }

    // Up to the ";" (or the "/" of a block); what follows it only describes the next entry.
    std::string StatementText(const NamedStatement& s, std::vector<std::string>& body) {
        const std::size_t first = at_ - body.size();
        // True for an empty body as well, so body.front() below and in IsBlock() always has a line
        // to read. s.line counts from 1 and Fail() adds one, hence the - 1.
        if (std::all_of(body.begin(), body.end(), IsBetweenEntries))
            Fail(s.line - 1, s.name + " has no text");
        if (rtl::Trim(body.front()).empty())
            Fail(first, "the text of " + s.name + " starts on the line below its binds line");
        // Must come before the search for the end, or a blank after ";" or "/" would hide it.
        for (std::string& line : body)
            line = rtl::TrimRight(line);
        const bool block = IsBlock(body);
        for (std::size_t i = 0; i < body.size(); ++i) {
            const std::string& end = body[i];
            // Inside a block a ";" ends only an inner statement, so the search goes on to the "/"
            // line, which must not be indented.
            if (block ? end != "/" : !end.ends_with(';'))
                continue;
            for (std::size_t j = i + 1; j < body.size(); ++j) {
                if (!IsBetweenEntries(body[j]))
                    Fail(first + j, "a text after the end of " + s.name);
            }
            // A block loses its "/" line but keeps the ";" of its "END;". A plain statement keeps
            // its last line and loses only the ";".
            body.resize(block ? i : i + 1);
            if (!block)
                body.back().pop_back();
            return Joined(body);
        }
        // Reached when no line ended the text; the message points at the body's last line.
        Fail(first + body.size() - 1,
             s.name + (block ? " ends with a line holding \"/\"" : " ends with \";\""));
    }

    // Its "--|" lines, each without the mark and the one blank after it; a comment to the
    // console, so that a whole file still pastes into it.
    std::string PartText(const NamedStatement& s, const std::vector<std::string>& body) {
        const std::size_t first = at_ - body.size();
        std::vector<std::string> lines;
        std::size_t i = 0;
        for (; i < body.size() && body[i].starts_with(kPartLine); ++i) {
            // Trimmed on the right first, so "--|" with or without a blank after it gives an empty
            // line of the part.
            std::string line = rtl::TrimRight(body[i].substr(kPartLine.size()));
            if (line.starts_with(' '))
                line.erase(0, 1);
            lines.push_back(std::move(line));
        }
        if (lines.empty())
            Fail(s.line - 1, s.name + " has no \"--|\" lines");
        // The first line without the mark ends the part. A later "--|" line is an error, not a
        // comment, so that no piece of the text is dropped silently.
        for (; i < body.size(); ++i) {
            if (body[i].starts_with(kPartLine) || !IsBetweenEntries(body[i]))
                Fail(first + i,
                     "the lines of " + s.name + " stand together, each begun by \"--|\"");
        }
        return Joined(lines);
    }

    std::string path_;
    std::vector<std::string> lines_;
    std::size_t at_ = 0;
};

// A failure here has no line to show, so it is a plain runtime_error and not a FormError.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A text as adjacent literals, one for each of its lines, so that the header reads as the
// drawer does.
std::string LiteralByLines(const std::string& text) {
    std::string out;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        const bool last = end == std::string::npos;
        // Each piece but the last keeps its newline, and the compiler joins adjacent literals:
        // "A\nB" is written as "A\n" and "B". An empty text still gives one empty literal.
        out += "\n    " + Literal(text.substr(start, last ? end : end + 1 - start));
        if (last)
            return out;
        start = end + 1;
    }
}

}  // namespace

std::vector<NamedStatement> ReadDrawer(const std::string& text, const std::string& path) {
    return DrawerReader(text, path).Read();
}

std::vector<NamedStatement> ReadDrawers(const std::vector<std::string>& paths) {
    std::vector<NamedStatement> all;
    std::set<std::string> names;
    for (const std::string& path : paths) {
        for (NamedStatement& s : ReadDrawer(ReadFile(path), path)) {
            // The names of all the files become constants in one namespace, so they must differ
            // across files too. The error points at the later of the two.
            if (!names.insert(s.name).second)
                throw FormError(path, s.line, "a second statement named " + s.name);
            all.push_back(std::move(s));
        }
    }
    return all;
}

// Needs at least one statement, since kRegistry takes its size from its entries; the statement
// compiler checks this before it calls. The constants are written first because the registry
// refers to them.
std::string WriteDrawerHeader(const std::vector<NamedStatement>& statements,
                              const std::string& nameSpace, const std::string& command) {
    std::ostringstream out;
    out << "// Generated by the statement compiler from the drawer's .sql files: edit those, the "
           "build\n// writes this one again.\n// "
        << command << "\n#pragma once\n\nnamespace " << nameSpace << " {\n\n";
    for (const NamedStatement& s : statements) {
        out << "// " << s.path << ":" << s.line << (s.part ? ", a part" : "") << "\n"
            << "inline constexpr char " << s.name << "[] =" << LiteralByLines(s.text) << ";\n";
    }
    out << "\n// Every entry of the drawer: the statements test prepares those that are no part.\n"
        << "struct NamedStatement {\n"
        << "    const char* name;\n"
        << "    bool part;\n"
        << "    const char* binds;  // \":ANO, :NUMERO\", as the drawer lists them\n"
        << "    const char* text;\n"
        << "    const char* where;  // the drawer's file and line\n"
        << "};\n\ninline constexpr NamedStatement kRegistry[] = {\n";
    // The text column is the constant's name, not a second copy of the literal.
    for (const NamedStatement& s : statements) {
        out << "    {" << Literal(s.name) << ", " << (s.part ? "true" : "false") << ", "
            << Literal(s.binds) << ", " << s.name << ", "
            << Literal(s.path + ":" + std::to_string(s.line)) << "},\n";
    }
    out << "};\n\n}  // namespace " << nameSpace << "\n";
    return out.str();
}

}  // namespace forms
