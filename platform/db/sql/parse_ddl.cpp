// DDL the schema files use: tables (also global temporary, also from a query), views,
// sequences, indexes, ALTER TABLE ... ADD, TRUNCATE TABLE, GRANT of object and schema
// privileges, and the clauses that only tune storage, which are skipped.
#include <charconv>

#include "db/error.h"
#include "parser.h"

namespace db::sql {
namespace {

// Turns the tokens of one DDL statement into the plain structs of ast.h; nothing is executed or
// looked up here. createStatement chooses a method by the object word and stores its result in the
// Statement with the matching kind, while alterTable, truncateTable and grantStatement hand their
// struct back to the caller. The methods share one token position, so each must start right after
// the words its caller has consumed and leave the next token for whoever called it. CREATE TABLE
// and ALTER TABLE ... ADD read their columns and constraints through the same columnDefinition,
// tableConstraint and deleteRule.
int toInt(const std::string& text) {
    int value = 0;
    // Reads the leading digits only, so "12.5" gives 12; when nothing converts or the number does
    // not fit an int, value keeps its 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

// Reads a type of a column or variable. VARCHAR2(30) gives size and precision 30 with scale 0,
// NUMBER(15,2) gives precision 15 and scale 2, and a bare NUMBER keeps hasPrecision false and
// scale -1, which marks it as floating.
TypeSpec Parser::typeSpec() {
    TypeSpec type;
    Name name = qualifiedName();
    if (acceptSymbol("%")) {
        if (acceptWord("ROWTYPE")) {
            type.rowType = true;
        } else {
            expectWord("TYPE");
        }
        // For T.C%TYPE and T%ROWTYPE the name goes here and type.name stays empty, since the real
        // type has to be looked up later.
        type.percentType = std::move(name);
        return type;
    }
    type.name = name.joined();
    if (type.name == "LONG" && acceptWord("RAW"))
        type.name = "BLOB";
    if (type.name == "DOUBLE" && acceptWord("PRECISION"))
        type.name = "FLOAT";
    if (acceptSymbol("(")) {
        type.hasPrecision = true;
        if (acceptSymbol("*")) {
            // NUMBER(*) means the largest precision, 38, and without a second number its scale
            // becomes 0 below, so it holds integers.
            type.precision = 38;
        } else if (peek().kind == TokenKind::Number) {
            type.precision = toInt(advance().text);
        } else {
            unexpected();
        }
        // The parser does not tell lengths from precisions: the first number fills both fields,
        // and the reader picks the one that suits the type name.
        type.size = type.precision;
        if (acceptSymbol(",")) {
            // The minus is a token of its own; NUMBER(5,-2) gives scale -2.
            bool negative = acceptSymbol("-");
            if (peek().kind != TokenKind::Number)
                unexpected();
            type.scale = toInt(advance().text) * (negative ? -1 : 1);
        } else {
            type.scale = 0;
        }
        // The length unit of VARCHAR2(30 CHAR) or (30 BYTE) is consumed but not kept.
        if (!acceptWord("BYTE"))
            acceptWord("CHAR");
        expectSymbol(")");
    }
    // The time zone words are consumed so that they are not taken for a column clause; the type
    // name stays TIMESTAMP.
    if (type.name == "TIMESTAMP" && acceptWord("WITH")) {
        acceptWord("LOCAL");
        expectWord("TIME");
        expectWord("ZONE");
    }
    return type;
}

double Parser::signedNumber() {
    bool negative = acceptSymbol("-");
    if (peek().kind != TokenKind::Number)
        unexpected();
    const std::string& text = advance().text;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole token must convert: a value outside the range of double, or characters left over,
    // is refused with ORA-01426 rather than cut short.
    if (ec != std::errc() || end != text.data() + text.size()) {
        fail(errors::oraMessage<1426>());
    }
    return negative ? -value : value;
}

// Expects CREATE to be consumed already. orReplace is passed on to createView alone; the other
// structs have no field for it.
void Parser::createStatement(Statement& st) {
    bool orReplace = false;
    if (acceptWord("OR")) {
        expectWord("REPLACE");
        orReplace = true;
    }
    acceptWord("FORCE");
    if (acceptWord("GLOBAL")) {
        expectWord("TEMPORARY");
        expectWord("TABLE");
        st.kind = Statement::Kind::CreateTable;
        st.createTable = createTable(true);
    } else if (acceptWord("TABLE")) {
        st.kind = Statement::Kind::CreateTable;
        st.createTable = createTable(false);
    } else if (acceptWord("VIEW")) {
        st.kind = Statement::Kind::CreateView;
        st.createView = createView(orReplace);
    } else if (acceptWord("SEQUENCE")) {
        st.kind = Statement::Kind::CreateSequence;
        st.createSequence = createSequence();
    } else if (acceptWord("UNIQUE")) {
        expectWord("INDEX");
        st.kind = Statement::Kind::CreateIndex;
        st.createIndex = createIndex(true);
    } else if (acceptWord("INDEX")) {
        st.kind = Statement::Kind::CreateIndex;
        st.createIndex = createIndex(false);
    } else {
        // ORA-01901 is not meant here: an object word that no branch knows gives ORA-00901,
        // invalid CREATE command.
        fail(errors::oraMessage<901>());
    }
}

std::unique_ptr<CreateTable> Parser::createTable(bool globalTemporary) {
    auto table = std::make_unique<CreateTable>();
    table->globalTemporary = globalTemporary;
    table->table = qualifiedName();
    // "(A, B) AS SELECT": names without types, which come from the query.
    const bool namesOnly =
        peekSymbol("(") && peekIdentifier(1) && (peekSymbol(",", 2) || peekSymbol(")", 2));
    // Decided by looking ahead before anything is consumed: in "(A, B)" a comma or parenthesis
    // follows the first name, in "(A NUMBER" a type does, and then the list must be read as column
    // definitions.
    if (namesOnly) {
        advance();
        do {
            table->columnNames.push_back(identifier());
        } while (acceptSymbol(","));
        expectSymbol(")");
        expectWord("AS");
    }
    if (namesOnly || acceptWord("AS")) {
        table->asSelect = query();
        return table;
    }
    expectSymbol("(");
    do {
        if (peekWord("CONSTRAINT")) {
            advance();
            std::string name = identifier();
            // The name is consumed here because tableConstraint starts at the kind word; the
            // unnamed forms below are only peeked at for the same reason and pass an empty name.
            table->constraints.push_back(tableConstraint(std::move(name)));
        } else if (peekWord("PRIMARY") || peekWord("UNIQUE") || peekWord("FOREIGN") ||
                   peekWord("CHECK")) {
            table->constraints.push_back(tableConstraint({}));
        } else {
            table->columns.push_back(columnDefinition());
        }
    } while (acceptSymbol(","));
    expectSymbol(")");
    if (acceptWord("ON")) {
        expectWord("COMMIT");
        if (acceptWord("DELETE")) {
            table->onCommitDelete = true;
        } else {
            expectWord("PRESERVE");
        }
        expectWord("ROWS");
    }
    skipToEnd();  // TABLESPACE, STORAGE and the like tune storage only
    return table;
}

// Reads a name, a type and then column clauses in any order, until a token that starts none of
// them; that token, usually the comma or closing parenthesis, is left for the caller.
ColumnDef Parser::columnDefinition() {
    ColumnDef column;
    column.name = identifier();
    column.type = typeSpec();
    for (;;) {
        if (acceptWord("DEFAULT")) {
            // The token position before the expression lets sourceText return the default as
            // written, next to its tree.
            std::size_t start = pos_;
            column.defaultValue = expression();
            column.defaultText = sourceText(start);
        } else if (acceptWord("CONSTRAINT")) {
            // Only the name is taken; the next pass of the loop reads the constraint it belongs
            // to. A column has one such field, so a later name replaces an earlier one.
            column.constraintName = identifier();
        } else if (peekWord("NOT") && peekWord("NULL", 1)) {
            advance();
            advance();
            column.notNull = true;
        } else if (acceptWord("NULL")) {
            column.notNull = false;
        } else if (acceptWord("PRIMARY")) {
            expectWord("KEY");
            column.primaryKey = true;
        } else if (acceptWord("UNIQUE")) {
            column.unique = true;
        } else if (acceptWord("REFERENCES")) {
            column.references = qualifiedName();
            if (acceptSymbol("(")) {
                column.referencesColumn = identifier();
                expectSymbol(")");
            }
            column.onDelete = deleteRule();
        } else if (acceptWord("CHECK")) {
            expectSymbol("(");
            column.check = expression();
            expectSymbol(")");
        } else if (acceptWord("ENABLE") || acceptWord("DISABLE")) {
        } else {
            return column;
        }
    }
}

// Called right after the referenced table and columns. Without ON the rule is NoAction; after ON,
// only DELETE CASCADE and DELETE SET NULL are accepted.
DeleteRule Parser::deleteRule() {
    if (!acceptWord("ON"))
        return DeleteRule::NoAction;
    expectWord("DELETE");
    if (acceptWord("CASCADE"))
        return DeleteRule::Cascade;
    expectWord("SET");
    expectWord("NULL");
    return DeleteRule::SetNull;
}

TableConstraint Parser::tableConstraint(std::string name) {
    TableConstraint constraint;
    constraint.name = std::move(name);
    auto columnList = [this](std::vector<std::string>& out) {
        expectSymbol("(");
        do {
            out.push_back(identifier());
        } while (acceptSymbol(","));
        expectSymbol(")");
    };
    if (acceptWord("PRIMARY")) {
        expectWord("KEY");
        constraint.kind = 'P';
        columnList(constraint.columns);
    } else if (acceptWord("UNIQUE")) {
        constraint.kind = 'U';
        columnList(constraint.columns);
    } else if (acceptWord("FOREIGN")) {
        expectWord("KEY");
        constraint.kind = 'R';
        columnList(constraint.columns);
        expectWord("REFERENCES");
        constraint.refTable = qualifiedName();
        // The column list is optional: for "REFERENCES T" refColumns stays empty, and the user of
        // the struct has to find the key of T.
        if (peekSymbol("("))
            columnList(constraint.refColumns);
        constraint.onDelete = deleteRule();
    } else if (acceptWord("CHECK")) {
        constraint.kind = 'C';
        expectSymbol("(");
        // Taken after the opening parenthesis and used before the closing one is consumed, so
        // CHECK (A > 0) gives the text "A > 0".
        std::size_t start = pos_;
        constraint.check = expression();
        constraint.checkText = sourceText(start);
        expectSymbol(")");
    } else {
        unexpected();
    }
    // USING INDEX ..., ENABLE, DEFERRABLE: storage and validation options
    while (!atEnd() && !peekSymbol(",") && !peekSymbol(")")) {
        // A parenthesized group is skipped whole, since a comma or parenthesis inside it would
        // otherwise end the constraint early. In "(X (A, B))" depth goes 1, 2, 1, 0, and the loop
        // stops after the outer parenthesis.
        if (acceptSymbol("(")) {
            int depth = 1;
            while (!atEnd() && depth > 0) {
                if (peekSymbol("("))
                    ++depth;
                if (peekSymbol(")"))
                    --depth;
                advance();
            }
        } else {
            advance();
        }
    }
    return constraint;
}

// Options may come in any order and an absent one keeps the struct's default, such as start 1 and
// increment 1; an unknown word is an error.
std::unique_ptr<CreateSequence> Parser::createSequence() {
    auto seq = std::make_unique<CreateSequence>();
    seq->sequence = qualifiedName();
    while (!atEnd() && !peekSymbol(";")) {
        if (acceptWord("START")) {
            expectWord("WITH");
            seq->start = signedNumber();
        } else if (acceptWord("INCREMENT")) {
            expectWord("BY");
            seq->increment = signedNumber();
        } else if (acceptWord("MINVALUE")) {
            seq->minValue = signedNumber();
        } else if (acceptWord("MAXVALUE")) {
            seq->maxValue = signedNumber();
        } else if (acceptWord("CYCLE")) {
            seq->cycle = true;
        } else if (acceptWord("CACHE")) {
            // The cache size must be a valid number but is not kept.
            signedNumber();
        } else if (acceptWord("NOCYCLE") || acceptWord("NOCACHE") || acceptWord("ORDER") ||
                   acceptWord("NOORDER") || acceptWord("NOMINVALUE") || acceptWord("NOMAXVALUE")) {
        } else {
            unexpected();
        }
    }
    return seq;
}

std::unique_ptr<CreateIndex> Parser::createIndex(bool unique) {
    auto index = std::make_unique<CreateIndex>();
    index->unique = unique;
    index->index = qualifiedName();
    expectWord("ON");
    index->table = qualifiedName();
    expectSymbol("(");
    do {
        index->columns.push_back(identifier());
        // The direction is accepted and dropped, as CreateIndex holds column names only.
        if (!acceptWord("ASC"))
            acceptWord("DESC");
    } while (acceptSymbol(","));
    expectSymbol(")");
    skipToEnd();
    return index;
}

std::unique_ptr<CreateView> Parser::createView(bool orReplace) {
    auto view = std::make_unique<CreateView>();
    view->orReplace = orReplace;
    view->view = qualifiedName();
    if (acceptSymbol("(")) {
        do {
            view->columns.push_back(identifier());
        } while (acceptSymbol(","));
        expectSymbol(")");
    }
    expectWord("AS");
    std::size_t start = pos_;
    view->select = query();
    // Captured before the WITH clause is read, so WITH READ ONLY or WITH CHECK OPTION does not
    // become part of the stored query text; neither is recorded in the struct.
    view->selectText = sourceText(start);
    if (acceptWord("WITH")) {
        if (acceptWord("READ")) {
            expectWord("ONLY");
        } else {
            expectWord("CHECK");
            expectWord("OPTION");
        }
    }
    return view;
}

std::unique_ptr<AlterTableAdd> Parser::alterTable() {
    expectWord("TABLE");
    auto alter = std::make_unique<AlterTableAdd>();
    alter->table = qualifiedName();
    expectWord("ADD");
    // Reads one added column or constraint; shared by "ADD A NUMBER" and the list form "ADD (A
    // NUMBER, B DATE)".
    auto one = [&] {
        if (acceptWord("CONSTRAINT")) {
            std::string name = identifier();
            alter->constraints.push_back(tableConstraint(std::move(name)));
        } else if (peekWord("PRIMARY") || peekWord("UNIQUE") || peekWord("FOREIGN") ||
                   peekWord("CHECK")) {
            alter->constraints.push_back(tableConstraint({}));
        } else {
            alter->columns.push_back(columnDefinition());
        }
    };
    if (acceptSymbol("(")) {
        do {
            one();
        } while (acceptSymbol(","));
        expectSymbol(")");
    } else {
        one();
    }
    skipToEnd();
    return alter;
}

std::unique_ptr<Truncate> Parser::truncateTable() {
    expectWord("TABLE");
    auto truncate = std::make_unique<Truncate>();
    truncate->table = qualifiedName();
    // DROP STORAGE and REUSE STORAGE are read for their syntax only; the struct keeps just the
    // table.
    if (acceptWord("DROP") || acceptWord("REUSE")) {
        acceptWord("ALL");
        expectWord("STORAGE");
    }
    return truncate;
}

// A privilege is its words as written, up to the comma or ON: SELECT, SELECT ANY TABLE, and
// ALL for ALL PRIVILEGES.
std::unique_ptr<Grant> Parser::grantStatement() {
    auto grant = std::make_unique<Grant>();
    do {
        std::string words;
        while (peek().is(TokenKind::Identifier) && !peekWord("ON"))
            words += (words.empty() ? "" : " ") + advance().text;
        // No word before a comma or ON, as in "GRANT ON T", is refused with ORA-00990 at that
        // token.
        if (words.empty())
            failAt(peek(), errors::oraMessage<990>());
        grant->privileges.push_back(words == "ALL PRIVILEGES" ? "ALL" : words);
    } while (acceptSymbol(","));
    expectWord("ON");
    // SCHEMA must be tested before the name is read: with "ON SCHEMA S" object holds S, the
    // schema, and with "ON S.T" it holds the object itself.
    grant->onSchema = acceptWord("SCHEMA");
    grant->object = qualifiedName();
    expectWord("TO");
    do {
        grant->grantees.push_back(identifier());
    } while (acceptSymbol(","));
    return grant;
}

}  // namespace db::sql
