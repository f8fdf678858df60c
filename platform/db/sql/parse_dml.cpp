// INSERT, UPDATE, DELETE (with or without FROM, as the server accepts) and MERGE.
#include "db/error.h"
#include "parser.h"

namespace db::sql {
// The caller has already consumed INSERT, as sqlStatement() does. The result holds either one row
// in values or a query in select, and sqlStatement() later tests values to see which form it got.
std::unique_ptr<Insert> Parser::insertStatement() {
    auto insert = std::make_unique<Insert>();
    expectWord("INTO");
    insert->table = qualifiedName();
    // VALUES is ruled out by name, so that in INSERT INTO t VALUES (1) it starts the row instead
    // of becoming the alias.
    if (peekIdentifier() && !peekWord("VALUES"))
        insert->alias = advance().text;
    // An opening parenthesis may start a column list or a query. The token after it decides:
    // SELECT or a second parenthesis leaves everything unread for query() below.
    if (peekSymbol("(") && !peekWord("SELECT", 1) && !peekSymbol("(", 1)) {
        advance();
        do {
            insert->columns.push_back(identifier());
        } while (acceptSymbol(","));
        expectSymbol(")");
    }
    if (acceptWord("VALUES")) {
        expectSymbol("(");
        std::vector<ExprPtr> row;
        do {
            row.push_back(expression());
        } while (acceptSymbol(","));
        expectSymbol(")");
        insert->values.push_back(std::move(row));
    } else if (peekWord("SELECT") || peekSymbol("(") || peekWord("WITH")) {
        // These words are peeked and not consumed, because query() reads its own first token.
        insert->select = query();
    } else {
        failAt(peek(), errors::oraMessage<926>());
    }
    return insert;
}

// Shared by UPDATE and the matched branch of MERGE. Each SetClause pairs one or more columns with
// a single value, so SET (a, b) = (SELECT ...), c = 1 gives two clauses, the first with two
// columns.
std::vector<SetClause> Parser::setClauses() {
    std::vector<SetClause> sets;
    do {
        SetClause set;
        if (acceptSymbol("(")) {
            do {
                // Only the last part of the name is kept, so t.a is stored as a.
                set.columns.push_back(qualifiedName().parts.back());
            } while (acceptSymbol(","));
            expectSymbol(")");
            expectSymbol("=");
            // Taken before the parenthesis is consumed, so the subquery's position is that of its
            // opening parenthesis.
            Pos pos = position();
            expectSymbol("(");
            auto sub = std::make_unique<Expr>();
            sub->kind = ExprKind::Subquery;
            sub->pos = pos;
            sub->subquery = query();
            expectSymbol(")");
            set.value = std::move(sub);
        } else {
            set.columns.push_back(qualifiedName().parts.back());
            expectSymbol("=");
            set.value = expression();
        }
        sets.push_back(std::move(set));
    } while (acceptSymbol(","));
    return sets;
}

// Starts after the word UPDATE. Without a WHERE the where member is left unset.
std::unique_ptr<Update> Parser::updateStatement() {
    auto update = std::make_unique<Update>();
    update->table = qualifiedName();
    if (peekIdentifier())
        update->alias = advance().text;
    expectWord("SET");
    update->sets = setClauses();
    if (acceptWord("WHERE"))
        update->where = expression();
    return update;
}

std::unique_ptr<Delete> Parser::deleteStatement() {
    auto del = std::make_unique<Delete>();
    acceptWord("FROM");
    del->table = qualifiedName();
    if (peekIdentifier())
        del->alias = advance().text;
    if (acceptWord("WHERE"))
        del->where = expression();
    return del;
}

// Starts after the word MERGE. The WHEN branches are read in a loop, so the matched and not
// matched parts may come in either order and one of them may be left out.
std::unique_ptr<Merge> Parser::mergeStatement() {
    auto merge = std::make_unique<Merge>();
    expectWord("INTO");
    merge->table = qualifiedName();
    if (peekIdentifier() && !peekWord("USING"))
        merge->alias = advance().text;
    expectWord("USING");
    merge->source = tablePrimary();
    expectWord("ON");
    // The parentheses around the join condition are required here, not merely allowed as part of
    // an expression.
    expectSymbol("(");
    merge->on = expression();
    expectSymbol(")");
    while (acceptWord("WHEN")) {
        if (acceptWord("MATCHED")) {
            expectWord("THEN");
            expectWord("UPDATE");
            expectWord("SET");
            merge->hasMatched = true;
            merge->matchedSets = setClauses();
            if (acceptWord("WHERE"))
                merge->matchedWhere = expression();
        } else {
            expectWord("NOT");
            expectWord("MATCHED");
            expectWord("THEN");
            expectWord("INSERT");
            merge->hasNotMatched = true;
            if (acceptSymbol("(")) {
                do {
                    merge->insertColumns.push_back(qualifiedName().parts.back());
                } while (acceptSymbol(","));
                expectSymbol(")");
            }
            expectWord("VALUES");
            expectSymbol("(");
            do {
                merge->insertValues.push_back(expression());
            } while (acceptSymbol(","));
            expectSymbol(")");
            if (acceptWord("WHERE"))
                merge->insertWhere = expression();
        }
    }
    // The flags record which branches were written. A MERGE with neither is rejected at the token
    // where WHEN was due.
    if (!merge->hasMatched && !merge->hasNotMatched) {
        failAt(peek(), errors::oraMessage<905>("WHEN"));
    }
    return merge;
}

}  // namespace db::sql
