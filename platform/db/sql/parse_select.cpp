// Queries: WITH names, compound selects, select lists, FROM items with ANSI joins and derived
// tables.
#include "db/error.h"
#include "parser.h"

namespace db::sql {

// Builds the Select tree by recursive descent over the parser's tokens. query() reads the WITH
// list, then blocks joined by set operators, then one ORDER BY for them all. queryBlock() reads
// the clauses in their fixed order, and tableReference() folds joins over the tables that
// tablePrimary() returns. Bracketed selects and derived tables lead back into query(), which
// counts its depth between enter() and leave().
SelectPtr Parser::query() {
    enter();
    auto select = std::make_unique<Select>();
    select->pos = position();
    if (acceptWord("WITH")) {
        do {
            CommonTable named;
            named.name = identifier();
            if (acceptSymbol("(")) {
                do {
                    named.columns.push_back(identifier());
                } while (acceptSymbol(","));
                expectSymbol(")");
            }
            expectWord("AS");
            expectSymbol("(");
            named.query = query();
            expectSymbol(")");
            select->with.push_back(std::move(named));
        } while (acceptSymbol(","));
    }
    // Blocks and operators are kept flat, with no precedence applied: setOps[i] stands between
    // blocks[i] and blocks[i + 1], so there is one block more than operators. A UNION ALL B MINUS
    // C gives three blocks and {UNION ALL, MINUS}.
    select->blocks.push_back(queryBlock());
    for (;;) {
        std::string op;
        if (acceptWord("UNION")) {
            op = acceptWord("ALL") ? "UNION ALL" : "UNION";
        } else if (acceptWord("INTERSECT")) {
            op = "INTERSECT";
        } else if (acceptWord("MINUS") || acceptWord("EXCEPT")) {
            op = "MINUS";
        } else {
            break;
        }
        select->setOps.push_back(op);
        select->blocks.push_back(queryBlock());
    }
    // Read after the last block, so it orders the compound result; a branch gets an ORDER BY of
    // its own only in brackets, through the nested query().
    if (acceptWord("ORDER")) {
        expectWord("BY");
        select->orderBy = orderList();
    }
    leave();
    return select;
}

// A bracketed branch fills only `parenthesized` and leaves the other members as constructed, so a
// reader of the block has to test that one first.
std::unique_ptr<QueryBlock> Parser::queryBlock() {
    auto block = std::make_unique<QueryBlock>();
    if (acceptSymbol("(")) {
        block->parenthesized = query();
        expectSymbol(")");
        return block;
    }
    expectWord("SELECT");
    if (acceptWord("DISTINCT") || acceptWord("UNIQUE")) {
        block->distinct = true;
    } else {
        acceptWord("ALL");
    }
    do {
        block->items.push_back(selectItem());
    } while (acceptSymbol(","));
    if (acceptWord("INTO")) {
        do {
            block->into.push_back(primary());
        } while (acceptSymbol(","));
    }
    if (!acceptWord("FROM"))
        failAt(peek(), errors::oraMessage<923>());
    do {
        block->from.push_back(tableReference());
    } while (acceptSymbol(","));
    if (acceptWord("WHERE"))
        block->where = expression();
    // Both words are reserved, so the table before them cannot have taken them as its alias and
    // they reach this error.
    if (peekWord("CONNECT") || peekWord("START")) {
        fail(errors::oraMessage<900>(": hierarchical queries are not supported"));
    }
    if (acceptWord("GROUP")) {
        expectWord("BY");
        do {
            block->groupBy.push_back(expression());
        } while (acceptSymbol(","));
    }
    if (acceptWord("HAVING"))
        block->having = expression();
    if (acceptWord("FOR")) {
        expectWord("UPDATE");
        block->forUpdate = true;
        if (acceptWord("OF")) {
            do {
                // The names after OF must be well formed but are not stored.
                qualifiedName();
            } while (acceptSymbol(","));
        }
        block->nowait = acceptWord("NOWAIT");
        if (!block->nowait && acceptWord("WAIT"))
            advance();
    }
    return block;
}

SelectItem Parser::selectItem() {
    SelectItem item;
    std::size_t start = pos_;
    if (acceptSymbol("*")) {
        item.star = true;
        return item;
    }
    // T.* and S.T.*
    std::size_t look = 0;
    // Looks ahead in steps of two, over a name and its dot, and consumes nothing until a star is
    // found. For S.T.* it stops at look = 2, takes the parts from tokens 0 and 2, and advances 5
    // tokens. For S.T.C no star turns up, and expression() reads the item from its first token.
    while (peekIdentifier(look) && peekSymbol(".", look + 1)) {
        if (peekSymbol("*", look + 2)) {
            for (std::size_t i = 0; i <= look; i += 2)
                item.starQualifier.parts.push_back(peek(i).text);
            for (std::size_t i = 0; i < look + 3; ++i)
                advance();
            item.star = true;
            return item;
        }
        look += 2;
    }
    item.expr = expression();
    // Must come before the alias is read: sourceText() runs up to the cursor and would otherwise
    // include it.
    item.sourceText = sourceText(start);
    item.alias = optionalAlias();
    return item;
}

// After AS a name is required, and a bare reserved word is an error. Without AS a reserved word
// means no alias, so in SELECT A FROM T the FROM is left for the caller. Empty when there is none.
std::string Parser::optionalAlias() {
    if (acceptWord("AS"))
        return identifier();
    if (peek().kind == TokenKind::QuotedIdentifier)
        return advance().text;
    if (peek().kind == TokenKind::Identifier && !isReservedWord(peek().text)) {
        return advance().text;
    }
    return {};
}

// Joins associate to the left: A JOIN B ... JOIN C ... becomes a join whose left side is the join
// of A and B. Each pass adds one level to that tree.
TableRefPtr Parser::tableReference() {
    TableRefPtr left = tablePrimary();
    LoopNesting nesting(*this);
    for (;; nesting.deeper()) {
        std::string type;
        Pos pos = position();
        if (acceptWord("JOIN")) {
            type = "INNER";
        } else if (peekWord("INNER") && peekWord("JOIN", 1)) {
            advance();
            advance();
            type = "INNER";
        } else if (peekWord("LEFT") || peekWord("RIGHT") || peekWord("FULL")) {
            type = advance().text;
            acceptWord("OUTER");
            expectWord("JOIN");
        } else if (peekWord("CROSS") && peekWord("JOIN", 1)) {
            advance();
            advance();
            type = "CROSS";
        } else if (peekWord("NATURAL")) {
            fail(errors::oraMessage<900>(": NATURAL joins are not supported"));
        } else {
            return left;
        }
        auto join = std::make_unique<TableRef>();
        join->kind = TableRef::Kind::Join;
        join->pos = pos;
        join->joinType = type;
        // left is null from here until the new join is stored in it below.
        join->left = std::move(left);
        // A primary, not a whole reference: each join's ON or USING must follow its own right
        // side, and a join on the right needs brackets.
        join->right = tablePrimary();
        if (type != "CROSS") {
            if (acceptWord("ON")) {
                join->on = expression();
            } else if (acceptWord("USING")) {
                expectSymbol("(");
                do {
                    join->usingColumns.push_back(identifier());
                } while (acceptSymbol(","));
                expectSymbol(")");
            } else {
                failAt(peek(), errors::oraMessage<905>("ON"));
            }
        }
        left = std::move(join);
    }
}

TableRefPtr Parser::tablePrimary() {
    auto ref = std::make_unique<TableRef>();
    ref->pos = position();
    if (acceptSymbol("(")) {
        // A query opener after the bracket means a derived table; anything else is a bracketed
        // join, which is returned as it is, without an alias.
        if (peekWord("SELECT") || peekWord("WITH") || peekSymbol("(")) {
            ref->kind = TableRef::Kind::Subquery;
            ref->subquery = query();
            expectSymbol(")");
        } else {
            TableRefPtr inner = tableReference();
            expectSymbol(")");
            return inner;
        }
    } else {
        ref->kind = TableRef::Kind::Table;
        ref->table = qualifiedName();
    }
    acceptWord("AS");
    if (peek().kind == TokenKind::QuotedIdentifier ||
        (peek().kind == TokenKind::Identifier && !isReservedWord(peek().text))) {
        ref->alias = advance().text;
    }
    return ref;
}

}  // namespace db::sql
