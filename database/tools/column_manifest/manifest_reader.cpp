// Reading a column manifest. Lines starting with "#" are comments; "@name value" lines set the
// table's settings; every other line is one column of ten fields separated by "|":
//   name | stored or derived | type | rules | new row | read as | written as | reads | carried |
//   meaning
// Rules are words: key, unique, required, flag, typed (the window lets the user type it; a
// derived column may take it, and a type for its field), in:A,B (the values of a letter column),
// ref:SCHEMA.TABLE(COLUMN) (a foreign key), lookup:SCHEMA.TABLE(COLUMN) (a join key without
// one); key, unique, flag, in: and ref: take the constraint's name after "=" when it is not the
// one the prefix makes ("ref:ZEVRA_FIS.EMPRESA(CODIGO_EMPRESA)=FK_SOLICITACAO_EMPRESA").
// A derived column reads "SCHEMA.TABLE.COLUMN via STORED_COLUMN [inner]" or "= expr" (no field
// holds a "|": an expression joins texts with CONCAT); a stored column reads nothing, or
// ":FIELD", the data set field its value is written from when that is not its own name
// (CODIGO_OBJETO_CUSTO written from :CODIGO_OBJETO_CUSTO_ORCAMENTO), or "= SQL", what the
// writes store instead of a bind (CODIGO_USUARIO = UID, the session's account). A new row
// value is a number, a quoted text, "lines 'a' 'b'" (the texts
// each ended by a carriage return and a line feed, "a\r\nb\r\n") or SCHEMA.SEQUENCE.NEXTVAL.
// A stored column is read as its "read as" value when empty, or as "= SQL" in its place
// (DECODE(CM.TIPO_IMPOSTO, 'P', '%', '$')).
// Carried is yes (every statement), no (none) or the statements that name the column:
// "select insert" for a value written once and kept by every edit.
// Settings: @table SCHEMA.TABLE ALIAS PREFIX, @key COLUMN... (a key of several columns, in
// its order), @sequence, @comment, @where, @order, @tag STATEMENTS /*TAG*/, @suffix TEXT (of
// the fields of a window that shows rows side by side, before the row's number), @view SCHEMA.VIEW
// (the list query reads it; it is made with the table), @join SQL (of the table in the query
// that reads it), @constraint NAME SQL (of more than one column, or an expression) and
// @index NAME COLUMN....
#include <fstream>
#include <set>
#include <sstream>

#include "manifest.h"
#include "rtl/ascii.h"

namespace manifest {
namespace {

constexpr int kFields = 10;

std::string trimmed(const std::string& text) {
    std::size_t first = 0;
    while (first < text.size() && rtl::ascii::IsBlank(text[first]))
        ++first;
    std::size_t last = text.size();
    while (last > first && rtl::ascii::IsBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(trimmed(part));
    if (!text.empty() && text.back() == separator)
        parts.emplace_back();
    return parts;
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        out.push_back(word);
    return out;
}

bool isName(const std::string& text) {
    if (text.empty() || !rtl::ascii::IsUpper(text[0]))
        return false;
    for (char c : text) {
        if (!rtl::ascii::IsUpper(c) && !rtl::ascii::IsDigit(c) && c != '_')
            return false;
    }
    return true;
}

// "SCHEMA.TABLE" of two names.
bool isQualified(const std::string& text) {
    std::vector<std::string> parts = split(text, '.');
    return parts.size() == 2 && isName(parts[0]) && isName(parts[1]);
}

bool isNumber(const std::string& text) {
    if (text.empty())
        return false;
    bool digit = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (rtl::ascii::IsDigit(c))
            digit = true;
        else if (!(c == '.' || (c == '-' && i == 0)))
            return false;
    }
    return digit;
}

class Reader {
  public:
    Reader(std::string path, std::string origin) : path_(std::move(path)) {
        manifest_.origin = std::move(origin);
        std::string file = manifest_.origin.substr(manifest_.origin.find_last_of('/') + 1);
        manifest_.name = file.substr(0, file.find('.'));
    }

    Manifest read() {
        std::ifstream in(path_);
        if (!in)
            throw ManifestError{path_ + ": cannot be read"};
        std::string text;
        while (std::getline(in, text)) {
            ++line_;
            text = trimmed(text);
            if (text.empty() || text[0] == '#')
                continue;
            if (text[0] == '@')
                setting(text);
            else
                manifest_.columns.push_back(column(text));
        }
        check();
        return std::move(manifest_);
    }

  private:
    [[noreturn]] void fail(const std::string& what) const {
        throw ManifestError{path_ + ", line " + std::to_string(line_) + ": " + what};
    }

    void setting(const std::string& text) {
        std::size_t space = text.find(' ');
        std::string name = text.substr(1, space == std::string::npos ? space : space - 1);
        std::string value = space == std::string::npos ? "" : trimmed(text.substr(space));
        std::vector<std::string> parts = words(value);
        if (name == "table" && parts.size() == 3 && isQualified(parts[0])) {
            manifest_.table = parts[0];
            manifest_.alias = parts[1];
            manifest_.prefix = parts[2];
        } else if (name == "comment") {
            manifest_.comment = value;
        } else if (name == "sequence" && parts.size() == 1 && isQualified(parts[0])) {
            manifest_.sequence = parts[0];
        } else if (name == "suffix" && parts.size() == 1) {
            manifest_.suffix = parts[0];
        } else if (name == "where") {
            manifest_.where = value;
        } else if (name == "order") {
            manifest_.orderBy = value;
        } else if (name == "tag" && value.find("/*") != std::string::npos) {
            std::size_t start = value.find("/*");
            manifest_.tag = value.substr(start);
            manifest_.tagged = words(value.substr(0, start));
        } else if (name == "key" && !parts.empty()) {
            keyNames_ = parts;
            keyLine_ = line_;
        } else if (name == "view" && parts.size() == 1 && isQualified(parts[0])) {
            manifest_.view = parts[0];
        } else if (name == "join" && !value.empty()) {
            manifest_.joins.push_back(value);
        } else if (name == "constraint" && parts.size() > 1 && isName(parts[0])) {
            manifest_.constraints.push_back(value);
        } else if (name == "index" && parts.size() > 1 && isName(parts[0])) {
            manifest_.indexes.push_back({parts[0], {parts.begin() + 1, parts.end()}});
            indexLines_.push_back(line_);
        } else {
            fail("unknown or malformed setting \"" + text + "\"");
        }
    }

    Reference reference(const std::string& text, bool foreignKey) {
        std::size_t open = text.find('(');
        if (open == std::string::npos || text.back() != ')')
            fail("a reference reads SCHEMA.TABLE(COLUMN): " + text);
        Reference r{text.substr(0, open), text.substr(open + 1, text.size() - open - 2),
                    foreignKey};
        if (!isQualified(r.table) || !isName(r.column))
            fail("a reference reads SCHEMA.TABLE(COLUMN): " + text);
        return r;
    }

    Rules rules(const std::string& text) {
        Rules r;
        for (const std::string& named : words(text)) {
            std::size_t equals = named.find('=');
            const std::string word = named.substr(0, equals);
            const std::string constraint =
                equals == std::string::npos ? "" : named.substr(equals + 1);
            if (equals != std::string::npos && !isName(constraint))
                fail("not a constraint name: " + named);
            std::string* name = nullptr;
            if (word == "key") {
                r.key = true;
                name = &r.keyName;
            } else if (word == "unique") {
                r.unique = true;
                name = &r.uniqueName;
            } else if (word == "required") {
                r.required = true;
            } else if (word == "typed") {
                r.typed = true;
            } else if (word == "flag") {
                r.flag = true;
                name = &r.checkName;
            } else if (word.starts_with("in:")) {
                r.allowed = split(word.substr(3), ',');
                name = &r.checkName;
            } else if (word.starts_with("ref:")) {
                r.reference = reference(word.substr(4), true);
                name = &r.referenceName;
            } else if (word.starts_with("lookup:")) {
                r.reference = reference(word.substr(7), false);
            } else {
                fail("unknown rule \"" + named + "\"");
            }
            if (!constraint.empty() && !name)
                fail("the rule " + word + " makes no constraint to name");
            if (name)
                *name = constraint;
        }
        return r;
    }

    // A quoted SQL text starting at `at`; returns its value and moves `at` past it.
    std::string quoted(const std::string& text, std::size_t& at) {
        std::string value;
        for (std::size_t i = at + 1; i < text.size(); ++i) {
            if (text[i] != '\'') {
                value += text[i];
            } else if (i + 1 < text.size() && text[i + 1] == '\'') {
                value += '\'';
                ++i;
            } else {
                at = i + 1;
                return value;
            }
        }
        fail("a text is not closed: " + text);
    }

    Literal lines(const std::string& text) {
        Literal l{"", "", true};
        std::size_t at = 0;
        while (true) {
            while (at < text.size() && rtl::ascii::IsBlank(text[at]))
                ++at;
            if (at == text.size())
                break;
            if (text[at] != '\'')
                fail("\"lines\" takes quoted texts: " + text);
            std::string line = quoted(text, at);
            l.value += line + "\r\n";
            l.sql += (l.sql.empty() ? "" : " || ") + sqlQuoted(line) + " || CHR(13) || CHR(10)";
        }
        if (l.sql.empty())
            fail("\"lines\" without a text");
        return l;
    }

    Literal literal(const std::string& text) {
        if (text.empty())
            return {};
        if (isNumber(text))
            return {text, text, false};
        if (text.starts_with("lines "))
            return lines(text.substr(6));
        if (text[0] == '\'') {
            std::size_t at = 0;
            std::string value = quoted(text, at);
            if (at != text.size())
                fail("text after a quoted value: " + text);
            return {text, value, true};
        }
        fail("a value is a number, a quoted text or \"lines ...\": " + text);
    }

    // A new row's value may also be the next number of a sequence, which the database gives.
    Literal newRow(const std::string& text) {
        const std::string next = ".NEXTVAL";
        if (text.ends_with(next) && isQualified(text.substr(0, text.size() - next.size())))
            return {text, "", false};
        return literal(text);
    }

    // Carried: yes, no, or the statements that name the column; a derived column is only read.
    void statements(Column& c, const std::string& text) {
        const std::vector<std::string> named = words(text);
        const bool all = text == "yes";
        c.carried = all;
        c.inserted = all && !c.derived;
        c.updated = all && !c.derived;
        if (all || text == "no")
            return;
        for (const std::string& word : named) {
            if (word == "select")
                c.carried = true;
            else if (word == "insert")
                c.inserted = true;
            else if (word == "update")
                c.updated = true;
            else
                fail("carried is yes, no or statements (select insert update), not \"" + text +
                     "\"");
        }
        if (named.empty())
            fail("carried is yes, no or statements (select insert update), not \"\"");
        if (c.derived && (c.inserted || c.updated))
            fail("a derived column is written by no statement");
    }

    Source source(const std::string& text) {
        Source s;
        if (text.starts_with("=")) {
            s.expression = trimmed(text.substr(1));
            if (s.expression.empty())
                fail("an empty expression");
            return s;
        }
        std::vector<std::string> parts = words(text);
        if (parts.size() < 3 || parts.size() > 4 || parts[1] != "via" ||
            (parts.size() == 4 && parts[3] != "inner")) {
            fail("a derived column reads SCHEMA.TABLE.COLUMN via COLUMN [inner], or = expr");
        }
        std::size_t dot = parts[0].find_last_of('.');
        s.table = parts[0].substr(0, dot);
        s.column = dot == std::string::npos ? "" : parts[0].substr(dot + 1);
        if (!isQualified(s.table) || !isName(s.column))
            fail("a derived column reads SCHEMA.TABLE.COLUMN: " + parts[0]);
        s.via = parts[2];
        s.inner = parts.size() == 4;
        return s;
    }

    Column column(const std::string& text) {
        std::vector<std::string> f = split(text, '|');
        if (f.size() != kFields)
            fail("a column has " + std::to_string(kFields) +
                 " fields separated by \"|\", this "
                 "line has " +
                 std::to_string(f.size()));
        Column c;
        c.line = line_;
        c.name = f[0];
        if (!isName(c.name))
            fail("not a column name: " + c.name);
        if (f[1] != "stored" && f[1] != "derived")
            fail("a column is stored or derived, not \"" + f[1] + "\"");
        c.derived = f[1] == "derived";
        c.type = f[2];
        c.rules = rules(f[3]);
        c.newRow = newRow(f[4]);
        if (f[5].starts_with("=") && !c.derived)
            c.readSql = trimmed(f[5].substr(1));
        else
            c.readAs = literal(f[5]).sql;
        c.writtenAs = literal(f[6]).sql;
        if (c.derived)
            c.source = source(f[7]);
        else if (f[7].starts_with(":") && isName(f[7].substr(1)))
            c.field = f[7].substr(1);
        else if (f[7].starts_with("="))
            c.writtenSql = trimmed(f[7].substr(1));
        else if (!f[7].empty())
            fail("a stored column reads nothing, :FIELD, the field it is written from, or = SQL");
        if (f[7].starts_with("=") && !c.derived && (c.writtenSql.empty() || !c.writtenAs.empty()))
            fail("a column written as = SQL has an expression and no \"written as\" value");
        if (!c.derived && c.field.empty() && c.writtenSql.empty())
            c.field = c.name;
        statements(c, f[8]);
        c.meaning = f[9];
        const bool onlyTyped = f[3].empty() || f[3] == "typed";
        if (c.derived &&
            (!onlyTyped || !c.newRow.empty() || !c.readAs.empty() || !c.writtenAs.empty())) {
            fail(
                "a derived column has no type, rules or values of its own (a window's field may "
                "take a type and the rule typed)");
        }
        if (f[5].starts_with("=") && c.readSql.empty())
            fail("a stored column read as = SQL needs the expression");
        if (!c.derived && c.type.empty())
            fail("a stored column needs a type");
        if (c.rules.flag && !c.rules.allowed.empty())
            fail("a column is a flag or takes listed values, not both");
        return c;
    }

    // The columns of @key become the key, each required.
    void checkKey() {
        line_ = keyNames_.empty() ? line_ : keyLine_;
        std::vector<Column*> named;
        for (const std::string& name : keyNames_) {
            named.push_back(findStored(name));
            if (!named.back())
                fail("@key names " + name + ", which is no stored column");
        }
        int keys = 0;
        for (const Column& c : manifest_.columns)
            keys += c.rules.key ? 1 : 0;
        if (keyNames_.empty() ? keys != 1 : keys != 0)
            fail("a manifest names exactly one key column, or its key's columns in @key");
        for (Column* c : named)
            c->rules.key = true;
        manifest_.keyOrder = keyNames_;
    }

    Column* findStored(const std::string& name) {
        for (Column& c : manifest_.columns) {
            if (c.name == name && !c.derived)
                return &c;
        }
        return nullptr;
    }

    void check() {
        if (manifest_.table.empty())
            fail("no @table setting");
        std::set<std::string> names;
        for (const Column& c : manifest_.columns) {
            line_ = c.line;
            if (!names.insert(c.name).second)
                fail("the column " + c.name + " is listed twice");
            if (c.derived || c.field == c.name || c.field.empty())
                continue;
            const Column* field = manifest_.find(c.field);
            if (!field || !field->carried)
                fail(c.name + " is written from " + c.field +
                     ", which is no column the list query reads");
        }
        for (const Column& c : manifest_.columns) {
            line_ = c.line;
            if (!c.derived || !c.source.expression.empty())
                continue;
            const Column* via = manifest_.find(c.source.via);
            if (!via || via->derived || !via->rules.reference)
                fail(c.name + " joins by " + c.source.via + ", which is no stored code column");
            if (via->rules.reference->table != c.source.table)
                fail(c.name + " reads " + c.source.table + " but " + c.source.via + " points to " +
                     via->rules.reference->table);
        }
        for (std::size_t i = 0; i < manifest_.indexes.size(); ++i) {
            line_ = indexLines_[i];
            for (const std::string& column : manifest_.indexes[i].columns) {
                if (!findStored(column))
                    fail("the index " + manifest_.indexes[i].name + " names " + column +
                         ", which is no stored column");
            }
        }
        checkKey();
    }

    std::string path_;
    int line_ = 0;
    Manifest manifest_;
    std::vector<std::string> keyNames_;
    int keyLine_ = 0;
    std::vector<int> indexLines_;
};

}  // namespace

std::string sqlQuoted(const std::string& text) {
    std::string sql = "'";
    for (char c : text)
        sql += c == '\'' ? std::string("''") : std::string(1, c);
    return sql + "'";
}

bool Column::isText() const {
    return type.starts_with("VARCHAR2") || type.starts_with("CHAR");
}

std::vector<const Column*> Manifest::keys() const {
    std::vector<const Column*> out;
    for (const std::string& name : keyOrder)
        out.push_back(find(name));
    for (const Column& c : columns) {
        if (c.rules.key && keyOrder.empty())
            out.push_back(&c);
    }
    if (out.empty())
        throw ManifestError{origin + ": no key column"};
    return out;
}

const Column* Manifest::find(const std::string& column) const {
    for (const Column& c : columns) {
        if (c.name == column)
            return &c;
    }
    return nullptr;
}

Manifest readManifest(const std::string& path, const std::string& origin) {
    return Reader(path, origin).read();
}

}  // namespace manifest
