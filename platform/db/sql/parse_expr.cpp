// Expressions, by precedence: OR, AND, NOT, comparisons (IS NULL, IN, LIKE, BETWEEN, ANY, ALL), the
// additive level (+, - and ||, one level as the server has it), *, /, unary signs, primaries.
#include <algorithm>

#include "db/error.h"
#include "engine_limits.h"
#include "parser.h"

namespace db::sql {
namespace {

ExprPtr makeExpr(ExprKind kind, Pos pos) {
    auto e = std::make_unique<Expr>();
    e->kind = kind;
    e->pos = pos;
    return e;
}

// The node takes the position of its left operand, which has to be read before left is moved into
// args.
ExprPtr makeBinary(std::string op, ExprPtr left, ExprPtr right) {
    auto e = makeExpr(ExprKind::Binary, left->pos);
    e->text = std::move(op);
    e->args.push_back(std::move(left));
    e->args.push_back(std::move(right));
    return e;
}

// Accepts all three spellings of "not equal"; comparison() then folds != and ^= into <>, so later
// code meets one form.
bool isComparisonSymbol(const Token& t) {
    if (t.kind != TokenKind::Symbol)
        return false;
    return t.text == "=" || t.text == "<>" || t.text == "!=" || t.text == "^=" || t.text == "<" ||
           t.text == ">" || t.text == "<=" || t.text == ">=";
}

}  // namespace

// Entry point for a full expression. It stops at the first token that cannot continue one, such as
// a comma, THEN or LOOP, and leaves that token to the caller. The guard lives for the whole call,
// so nested parentheses, arguments and CASE parts stack up their guards.
ExprPtr Parser::expression() {
    DepthGuard guard(*this);
    std::size_t start = pos_;
    ExprPtr e = orExpr();
    // A node that already has its text keeps it. A function call sets its own, and for (a + b) the
    // inner expression() has recorded the text before the outer one gets here.
    if (e->sourceText.empty())
        e->sourceText = sourceText(start);
    return e;
}

// A run of operators of one level, as one Chain node; a lone term stands for itself.
ExprPtr Parser::chain(std::initializer_list<std::string_view> operators,
                      ExprPtr (Parser::*term)()) {
    // The first term is held apart until an operator turns up, so a lone term comes back without a
    // wrapper node. With a run, operators[i] stands between args[i] and args[i + 1]: 'a' || 1 + 2
    // gives args 'a', 1, 2 and operators ||, +. A long run stays flat and is read by this loop, so
    // its length adds no recursion.
    ExprPtr first = (this->*term)();
    ExprPtr run;
    for (;;) {
        const Token& t = peek();
        // Quoted identifiers are left out by their kind, so a column written "OR" does not count
        // as the operator.
        const bool isOperator =
            (t.kind == TokenKind::Symbol || t.kind == TokenKind::Identifier) &&
            std::find(operators.begin(), operators.end(), t.text) != operators.end();
        if (!isOperator)
            return run ? std::move(run) : std::move(first);
        if (!run) {
            run = makeExpr(ExprKind::Chain, first->pos);
            run->args.push_back(std::move(first));
        }
        // Checked before the next term is read, so a chain holds at most kChainTerms terms.
        if (run->args.size() >= static_cast<std::size_t>(limits::kChainTerms)) {
            fail(errors::oraMessage<22813>(": more than " + std::to_string(limits::kChainTerms) +
                                           " terms in one expression"));
        }
        run->operators.push_back(advance().text);
        run->args.push_back((this->*term)());
    }
}

ExprPtr Parser::orExpr() {
    return chain({"OR"}, &Parser::andExpr);
}

// AND binds tighter than OR because its chains are the terms of the OR chain: a OR b AND c becomes
// an OR run of two terms, the second being the AND run.
ExprPtr Parser::andExpr() {
    return chain({"AND"}, &Parser::notExpr);
}

// NOT takes a whole comparison as its operand, so NOT a = b means NOT (a = b), while NOT a AND b
// means (NOT a) AND b. Repeated NOTs recurse, with one guard for each level.
ExprPtr Parser::notExpr() {
    if (peekWord("NOT")) {
        Pos pos = position();
        advance();
        DepthGuard guard(*this);
        auto e = makeExpr(ExprKind::Unary, pos);
        e->text = "NOT";
        e->args.push_back(notExpr());
        return e;
    }
    return comparison();
}

// Reads one operand, then folds each test that follows around what has been read so far. The tests
// nest to the left: a = b IS NULL is read as (a = b) IS NULL. The loop ends at the first token
// that starts no test.
ExprPtr Parser::comparison() {
    ExprPtr left = concatenation();
    // x IS NULL IS NULL ...: each test after the first holds the ones before it.
    LoopNesting nesting(*this);
    for (bool first = true;; first = false) {
        if (!first)
            nesting.deeper();
        // This is the position of the test itself, not of its left operand; the nodes built below
        // carry it, except for plain comparisons, where makeBinary() uses the left operand's
        // position.
        Pos pos = position();
        if (isComparisonSymbol(peek())) {
            std::string op = advance().text;
            if (op == "!=" || op == "^=")
                op = "<>";
            // The parenthesis is part of the check, so the word alone does not select the
            // quantified form.
            if ((peekWord("ANY") || peekWord("SOME") || peekWord("ALL")) && peekSymbol("(", 1)) {
                left = quantified(std::move(op), std::move(left), pos);
                continue;
            }
            // Operands are read one level below comparisons, so the right side stops before the
            // next comparison, AND or OR.
            ExprPtr right = concatenation();
            left = makeBinary(op, std::move(left), std::move(right));
            continue;
        }
        if (acceptWord("IS")) {
            auto e = makeExpr(ExprKind::IsNull, pos);
            e->negated = acceptWord("NOT");
            expectWord("NULL");
            e->args.push_back(std::move(left));
            left = std::move(e);
            continue;
        }
        bool negated = false;
        // NOT is consumed only when the word after it shows that it belongs to this test.
        // Otherwise it stays in place for the caller to deal with.
        if (peekWord("NOT") &&
            (peekWord("IN", 1) || peekWord("LIKE", 1) || peekWord("BETWEEN", 1))) {
            advance();
            negated = true;
        }
        if (acceptWord("IN")) {
            expectSymbol("(");
            ExprPtr e;
            if (peekWord("SELECT") || peekWord("WITH")) {
                e = makeExpr(ExprKind::InSubquery, pos);
                e->subquery = query();
            } else {
                e = makeExpr(ExprKind::InList, pos);
                // Slot 0 is kept free for the tested value, which is moved in once the list has
                // been read. For a IN (1, 2) the args end up as a, 1, 2, while the subquery form
                // has just a in args and the query in subquery.
                e->args.push_back(nullptr);
                do {
                    e->args.push_back(expression());
                } while (acceptSymbol(","));
            }
            expectSymbol(")");
            if (e->kind == ExprKind::InList) {
                e->args[0] = std::move(left);
            } else {
                e->args.push_back(std::move(left));
            }
            e->negated = negated;
            left = std::move(e);
            continue;
        }
        if (acceptWord("LIKE")) {
            auto e = makeExpr(ExprKind::Like, pos);
            e->args.push_back(std::move(left));
            e->args.push_back(concatenation());
            // The third argument exists only when ESCAPE was written, so the size of args tells
            // the two forms apart.
            if (acceptWord("ESCAPE"))
                e->args.push_back(concatenation());
            e->negated = negated;
            left = std::move(e);
            continue;
        }
        if (acceptWord("BETWEEN")) {
            auto e = makeExpr(ExprKind::Between, pos);
            e->args.push_back(std::move(left));
            // Both bounds are read below the AND level. In a BETWEEN 1 AND 5 AND b = 2 the first
            // AND therefore separates the bounds, and the second is left for andExpr().
            e->args.push_back(concatenation());
            expectWord("AND");
            e->args.push_back(concatenation());
            e->negated = negated;
            left = std::move(e);
            continue;
        }
        if (negated)
            unexpected();
        return left;
    }
}

// x op ANY (subquery), x op ALL (a, b, ...); SOME is ANY.
ExprPtr Parser::quantified(std::string op, ExprPtr left, Pos pos) {
    // comparison() has already seen the word and the parenthesis. ANY and SOME both end up as
    // CompareAny. The args start with the left operand: x > ALL (1, 2) gives x, 1, 2, whereas the
    // subquery form holds x alone and keeps the query in subquery.
    auto e = makeExpr(peekWord("ALL") ? ExprKind::CompareAll : ExprKind::CompareAny, pos);
    advance();
    expectSymbol("(");
    e->text = std::move(op);
    e->args.push_back(std::move(left));
    if (peekWord("SELECT") || peekWord("WITH")) {
        e->subquery = query();
    } else {
        do {
            e->args.push_back(expression());
        } while (acceptSymbol(","));
    }
    expectSymbol(")");
    return e;
}

// The operand level for comparisons, LIKE patterns and BETWEEN bounds. It has no loop of its own
// because additive() already reads ||.
ExprPtr Parser::concatenation() {
    return additive();
}

// + - and || are one level, as the server has it: 'a' || 1 + 2 is ('a' || 1) + 2.
ExprPtr Parser::additive() {
    return chain({"+", "-", "||"}, &Parser::multiplicative);
}

ExprPtr Parser::multiplicative() {
    return chain({"*", "/"}, &Parser::unary);
}

// A sign binds tighter than * and /, so -a * b is (-a) * b, and a * -b works because each factor
// is read here. Signs in a row recurse, one guard for each.
ExprPtr Parser::unary() {
    if (peekSymbol("-") || peekSymbol("+")) {
        Pos pos = position();
        std::string op = advance().text;
        DepthGuard guard(*this);
        auto e = makeExpr(ExprKind::Unary, pos);
        e->text = op;
        e->args.push_back(unary());
        return e;
    }
    if (peekWord("PRIOR"))
        fail(errors::oraMessage<900>(": hierarchical queries are not supported"));
    return primary();
}

// Reads one term without any operator after it. Besides unary(), the PL/SQL code calls it directly
// for INTO targets and for the start of a call or assignment, where a full expression would read
// too far.
ExprPtr Parser::primary() {
    const Token& t = peek();
    Pos pos = position();
    switch (t.kind) {
        case TokenKind::Number: {
            auto e = makeExpr(ExprKind::Number, pos);
            e->text = advance().text;
            return e;
        }
        case TokenKind::String: {
            auto e = makeExpr(ExprKind::String, pos);
            e->text = advance().text;
            return e;
        }
        case TokenKind::Bind: {
            auto e = makeExpr(ExprKind::Bind, pos);
            e->text = advance().text;
            return e;
        }
        case TokenKind::Symbol:
            if (t.text == "(") {
                advance();
                // One token after the parenthesis tells a scalar subquery from a parenthesised
                // expression or a row.
                if (peekWord("SELECT") || peekWord("WITH")) {
                    auto e = makeExpr(ExprKind::Subquery, pos);
                    e->subquery = query();
                    expectSymbol(")");
                    return e;
                }
                ExprPtr first = expression();
                // A comma makes it a Row: (a, b) becomes a node with two args. Without one, the
                // inner node itself is returned and only marked with hasParens, so parentheses add
                // no node of their own.
                if (acceptSymbol(",")) {
                    auto row = makeExpr(ExprKind::Row, pos);
                    row->args.push_back(std::move(first));
                    do {
                        row->args.push_back(expression());
                    } while (acceptSymbol(","));
                    expectSymbol(")");
                    return row;
                }
                expectSymbol(")");
                first->hasParens = true;
                return first;
            }
            // A star gets here only where a term is due, as in COUNT(*). Between two terms
            // multiplicative() has already taken it as an operator.
            if (t.text == "*") {
                advance();
                return makeExpr(ExprKind::Star, pos);
            }
            unexpected();
        case TokenKind::Identifier:
            if (t.text == "NULL") {
                advance();
                return makeExpr(ExprKind::Null, pos);
            }
            if (t.text == "CASE")
                return caseExpr();
            if (t.text == "EXISTS") {
                advance();
                auto e = makeExpr(ExprKind::Exists, pos);
                expectSymbol("(");
                e->subquery = query();
                expectSymbol(")");
                return e;
            }
            // DATE is a literal only with a string right after it; otherwise it goes on to the
            // checks below like other words.
            if (t.text == "DATE" && peek(1).kind == TokenKind::String) {
                advance();
                auto e = makeExpr(ExprKind::DateLiteral, pos);
                e->text = advance().text;
                return e;
            }
            if (t.text == "CAST" && peekSymbol("(", 1))
                return castExpr();
            // Has to come after the words handled above, which have a grammar of their own. What
            // is left must be usable as a name. Quoted identifiers have their own case and skip
            // this check.
            if (isReservedWord(t.text))
                unexpected();
            return nameOrCall();
        case TokenKind::QuotedIdentifier:
            return nameOrCall();
        case TokenKind::End:
            unexpected();
    }
    unexpected();
}

// The args alternate between WHEN and THEN parts. CASE x WHEN 1 THEN 'a' WHEN 2 THEN 'b' END gives
// caseOperand x and args 1, 'a', 2, 'b', so their number is even. Without an operand caseOperand
// stays null and the WHEN parts are conditions.
ExprPtr Parser::caseExpr() {
    DepthGuard guard(*this);
    auto e = makeExpr(ExprKind::Case, position());
    expectWord("CASE");
    if (!peekWord("WHEN"))
        e->caseOperand = expression();
    while (acceptWord("WHEN")) {
        e->args.push_back(expression());
        expectWord("THEN");
        e->args.push_back(expression());
    }
    if (e->args.empty())
        fail(errors::oraMessage<905>("WHEN"));
    if (acceptWord("ELSE"))
        e->elseExpr = expression();
    expectWord("END");
    return e;
}

// primary() has already checked for CAST and the parenthesis, so the word is skipped without
// another test.
ExprPtr Parser::castExpr() {
    auto e = makeExpr(ExprKind::Cast, position());
    advance();
    expectSymbol("(");
    e->args.push_back(expression());
    expectWord("AS");
    e->castType = typeSpec();
    expectSymbol(")");
    return e;
}

// Reads a dotted name and then looks at what follows to choose between a call, an attribute such
// as c%FOUND and a column.
ExprPtr Parser::nameOrCall() {
    std::size_t start = pos_;
    Pos pos = position();
    Name name;
    name.parts.push_back(advance().text);
    // A dot is taken only when a name follows, so in t.* the dot and the star stay unread.
    while (peekSymbol(".") &&
           (peek(1).kind == TokenKind::Identifier || peek(1).kind == TokenKind::QuotedIdentifier)) {
        advance();
        name.parts.push_back(advance().text);
    }
    // The outer join mark (+) also opens with a parenthesis. All three tokens are compared, so
    // a(+) is a marked column while f(+1) is a call.
    if (peekSymbol("(") && !(peekSymbol("+", 1) && peekSymbol(")", 2))) {
        return functionCall(std::move(name), pos, start);
    }
    if (peekSymbol("%") && peek(1).kind == TokenKind::Identifier) {
        advance();
        auto e = makeExpr(ExprKind::Attribute, pos);
        e->name = std::move(name);
        e->text = advance().text;
        return e;
    }
    auto e = makeExpr(ExprKind::Column, pos);
    e->name = std::move(name);
    if (peekSymbol("(") && peekSymbol("+", 1) && peekSymbol(")", 2)) {
        advance();
        advance();
        advance();
        e->outerJoin = true;
    }
    return e;
}

// The name is already consumed and the next token must be the opening parenthesis. startToken is
// the index of the name's first token, needed for the source text of the whole call.
// cursorReference() uses this method too, to read a cursor's arguments.
ExprPtr Parser::functionCall(Name name, Pos pos, std::size_t startToken) {
    DepthGuard guard(*this);
    auto e = makeExpr(ExprKind::Function, pos);
    e->name = std::move(name);
    e->hasParens = true;
    expectSymbol("(");
    // The special forms apply to unqualified names only; for pkg.trim this is empty and the
    // arguments are read the ordinary way.
    const std::string fn = e->name.parts.size() == 1 ? e->name.parts[0] : std::string();
    if (fn == "TRIM") {
        // TRIM([LEADING|TRAILING|BOTH] [char] FROM text) or TRIM(text)
        std::string mode = "B";
        bool sawMode = false;
        if (acceptWord("LEADING")) {
            mode = "L";
            sawMode = true;
        } else if (acceptWord("TRAILING")) {
            mode = "T";
            sawMode = true;
        } else if (acceptWord("BOTH")) {
            sawMode = true;
        }
        ExprPtr first;
        // With a mode the character may be missing, as in TRIM(LEADING FROM x). Then first stays
        // null and FROM comes next.
        if (!(sawMode && peekWord("FROM")))
            first = expression();
        if (acceptWord("FROM")) {
            // The text to trim goes first, whatever the written order. TRIM(LEADING '0' FROM x)
            // gives args x, '0' and text L, and TRIM(x) gives args x and text B.
            e->args.push_back(expression());
            e->text = mode;
            if (first)
                e->args.push_back(std::move(first));
        } else {
            if (sawMode || !first)
                unexpected();
            e->args.push_back(std::move(first));
            e->text = "B";
        }
        expectSymbol(")");
        return e;
    }
    if (fn == "EXTRACT") {
        // The field name becomes a String node, so EXTRACT(YEAR FROM d) is passed on as a call
        // with two ordinary arguments.
        auto part = makeExpr(ExprKind::String, position());
        part->text = identifier();
        expectWord("FROM");
        e->args.push_back(std::move(part));
        e->args.push_back(expression());
        expectSymbol(")");
        return e;
    }
    if (!peekSymbol(")")) {
        if (acceptWord("DISTINCT")) {
            e->distinct = true;
        } else {
            // ALL is the default and leaves no trace in the node.
            acceptWord("ALL");
        }
        do {
            std::size_t argStart = pos_;
            // Named arguments (p => v) in calls of stored functions.
            if (peekIdentifier() && peekSymbol("=>", 1)) {
                // A named argument is stored as a Binary node with the operator =>, the label as a
                // String on the left and the value on the right. callArguments() takes this shape
                // apart again, so the two must change together.
                auto named = makeExpr(ExprKind::Binary, position());
                named->text = "=>";
                auto label = makeExpr(ExprKind::String, position());
                label->text = advance().text;
                advance();
                named->args.push_back(std::move(label));
                named->args.push_back(expression());
                e->args.push_back(std::move(named));
                // In a do-while loop continue jumps to the condition, so the comma is still tested
                // after a named argument.
                continue;
            }
            e->args.push_back(expression());
            if (e->args.back()->sourceText.empty())
                e->args.back()->sourceText = sourceText(argStart);
        } while (acceptSymbol(","));
    }
    expectSymbol(")");
    // Both words are needed before either is consumed, so WITHIN on its own is left for the
    // caller.
    if (peekWord("WITHIN") && peekWord("GROUP", 1)) {
        advance();
        advance();
        expectSymbol("(");
        expectWord("ORDER");
        expectWord("BY");
        e->withinGroup = orderList();
        expectSymbol(")");
    }
    if (acceptWord("OVER"))
        e->over = windowSpec();
    // Set last so that it covers everything from the name to the end of a WITHIN GROUP or OVER
    // clause. expression() then leaves it as it is.
    e->sourceText = sourceText(startToken);
    return e;
}

std::unique_ptr<WindowSpec> Parser::windowSpec() {
    auto w = std::make_unique<WindowSpec>();
    expectSymbol("(");
    if (acceptWord("PARTITION")) {
        expectWord("BY");
        do {
            w->partitionBy.push_back(expression());
        } while (acceptSymbol(","));
    }
    if (acceptWord("ORDER")) {
        expectWord("BY");
        w->orderBy = orderList();
    }
    if (peekWord("ROWS") || peekWord("RANGE")) {
        std::size_t start = pos_;
        int depth = 0;
        // The frame is not parsed but kept as text up to the parenthesis that closes the window.
        // The depth count steps over inner pairs, and if the input ends first, the expectSymbol()
        // below reports it.
        while (!atEnd() && !(depth == 0 && peekSymbol(")"))) {
            if (peekSymbol("("))
                ++depth;
            if (peekSymbol(")"))
                --depth;
            advance();
        }
        w->frame = sourceText(start);
    }
    expectSymbol(")");
    return w;
}

// Used for WITHIN GROUP and for windows. The caller has consumed ORDER BY. nullsFirst is assigned
// only when NULLS is written, so otherwise it keeps the initial value that OrderItem gives it.
std::vector<OrderItem> Parser::orderList() {
    std::vector<OrderItem> items;
    do {
        OrderItem item;
        item.expr = expression();
        if (acceptWord("DESC")) {
            item.descending = true;
        } else {
            acceptWord("ASC");
        }
        if (acceptWord("NULLS")) {
            if (acceptWord("FIRST")) {
                item.nullsFirst = true;
            } else {
                expectWord("LAST");
                item.nullsFirst = false;
            }
        }
        items.push_back(std::move(item));
    } while (acceptSymbol(","));
    return items;
}

}  // namespace db::sql
