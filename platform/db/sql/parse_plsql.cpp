// Anonymous PL/SQL blocks: the statements the modules' blocks use and exception handlers
// (declarations are parse_plsql_declarations.cpp). Embedded SQL statements reuse the SQL
// grammar and end at their ";".
#include "db/error.h"
#include "parser.h"

namespace db::sql {
namespace {

PlStatementPtr makeStatement(PlStatement::Kind kind, Pos pos) {
    auto st = std::make_unique<PlStatement>();
    st->kind = kind;
    st->pos = pos;
    return st;
}

// "<selector> = value" for a WHEN of a simple CASE: the selector is the nameless variable
// the interpreter gives its value, which no written name can reach.
ExprPtr selectorEquals(ExprPtr value, Pos selectorPos) {
    auto selector = std::make_unique<Expr>();
    selector->kind = ExprKind::Column;
    selector->pos = selectorPos;
    // One empty part, not an empty list: this is the nameless variable. CASE x WHEN 1 thus becomes
    // the test "" = 1, and the selector expression itself is not copied into each branch.
    selector->name.parts.emplace_back();
    auto test = std::make_unique<Expr>();
    test->kind = ExprKind::Binary;
    // Read before value is moved below. The test points at the WHEN value and the selector at the
    // CASE operand.
    test->pos = value->pos;
    test->text.push_back('=');
    test->args.push_back(std::move(selector));
    test->args.push_back(std::move(value));
    return test;
}

}  // namespace

// hasDeclare says that the caller has already consumed DECLARE. With a label in front the word
// comes after the label, so it is looked for here instead. The closing semicolon is left to the
// caller.
std::unique_ptr<PlBlock> Parser::block(bool hasDeclare) {
    DepthGuard guard(*this);
    auto blk = std::make_unique<PlBlock>();
    if (peekSymbol("<") && peekSymbol("<", 1)) {
        advance();
        advance();
        blk->label = identifier();
        expectSymbol(">");
        expectSymbol(">");
        if (acceptWord("DECLARE"))
            hasDeclare = true;
    }
    if (hasDeclare)
        declarations(*blk);
    expectWord("BEGIN");
    // Nested blocks, loops and IFs consume their own END, so the END that stops this list belongs
    // to this block.
    blk->body = plStatements({"END", "EXCEPTION"});
    // An empty body is an error that names the token found; a block that does nothing needs a NULL
    // statement.
    if (blk->body.empty())
        fail(errors::plsMessage<103>(peek().text));
    if (acceptWord("EXCEPTION")) {
        while (acceptWord("WHEN")) {
            PlHandler handler;
            // WHEN a OR b THEN gives one handler with two exception names. Its body runs up to the
            // next WHEN or the block's END.
            do {
                handler.exceptions.push_back(qualifiedName().joined());
            } while (acceptWord("OR"));
            expectWord("THEN");
            handler.body = plStatements({"END", "WHEN"});
            blk->handlers.push_back(std::move(handler));
        }
    }
    expectWord("END");
    if (peekIdentifier())
        advance();  // END label
    return blk;
}

// Reads statements until one of the words stands where a statement would begin. The word is not
// consumed, so the caller can see which one ended the list. The list may be empty, and callers
// that forbid this check it themselves. An END inside a CASE expression is no problem, since
// expression() has consumed it by then.
std::vector<PlStatementPtr> Parser::plStatements(
    std::initializer_list<std::string_view> terminators) {
    std::vector<PlStatementPtr> list;
    for (;;) {
        // Tested first, so a list whose terminator is missing ends in an error instead of asking
        // for statements past the end of the input.
        if (atEnd())
            unexpected();
        for (std::string_view word : terminators) {
            if (peekWord(word))
                return list;
        }
        list.push_back(plStatement());
    }
}

// Chooses the statement by its first words and falls back to a call or an assignment. Branches
// that use peekWord() leave the word for the method they call, while those with acceptWord()
// finish the statement here.
PlStatementPtr Parser::plStatement() {
    DepthGuard guard(*this);
    Pos pos = position();
    std::string label;
    if (peekSymbol("<") && peekSymbol("<", 1)) {
        // The label <<a>> takes five tokens, two opening signs, the name and two closing signs, so
        // offset 5 is the first word after it. For a block nothing is consumed yet, because
        // block() reads the label itself.
        if (peekWord("DECLARE", 5) || peekWord("BEGIN", 5)) {
            auto st = makeStatement(PlStatement::Kind::Block, pos);
            st->block = block(false);
            expectSymbol(";");
            return st;
        }
        advance();
        advance();
        label = identifier();
        expectSymbol(">");
        expectSymbol(">");
    }
    if (acceptWord("NULL")) {
        expectSymbol(";");
        return makeStatement(PlStatement::Kind::Null, pos);
    }
    if (peekWord("IF"))
        return ifStatement();
    if (peekWord("CASE"))
        return caseStatement(label);
    if (peekWord("LOOP"))
        return loopStatement(label);
    if (peekWord("FOR"))
        return forStatement(label);
    if (peekWord("WHILE"))
        return whileStatement(label);
    if (peekWord("EXIT") || peekWord("CONTINUE")) {
        // advance() consumes the word and its text picks the kind, so this must be its single call
        // here.
        auto st = makeStatement(
            advance().text == "EXIT" ? PlStatement::Kind::Exit : PlStatement::Kind::Continue, pos);
        // In EXIT WHEN x > 1 the word WHEN starts the condition and must not be taken as a loop
        // label.
        if (peekIdentifier() && !peekWord("WHEN"))
            st->label = advance().text;
        if (acceptWord("WHEN"))
            st->value = expression();
        expectSymbol(";");
        return st;
    }
    if (acceptWord("RAISE")) {
        auto st = makeStatement(PlStatement::Kind::Raise, pos);
        // A bare RAISE leaves the name empty; in PL/SQL that raises the current exception again.
        if (!peekSymbol(";"))
            st->exceptionName = qualifiedName().joined();
        expectSymbol(";");
        return st;
    }
    if (acceptWord("RETURN")) {
        auto st = makeStatement(PlStatement::Kind::Return, pos);
        if (!peekSymbol(";"))
            st->value = expression();
        expectSymbol(";");
        return st;
    }
    if (peekWord("BEGIN") || peekWord("DECLARE")) {
        auto st = makeStatement(PlStatement::Kind::Block, pos);
        // DECLARE is consumed here and reported to block(), while BEGIN stays unread because
        // block() expects it.
        bool hasDeclare = acceptWord("DECLARE");
        st->block = block(hasDeclare);
        expectSymbol(";");
        return st;
    }
    if (peekWord("EXECUTE") && peekWord("IMMEDIATE", 1))
        return executeImmediate();
    // OPEN, FETCH and CLOSE count as cursor statements only with a name after them. Something like
    // close(1) or open := 1 goes on to callOrAssignment().
    if ((peekWord("OPEN") || peekWord("FETCH") || peekWord("CLOSE")) && peekIdentifier(1))
        return cursorStatement();
    static constexpr std::string_view sqlStarts[] = {"SELECT", "INSERT", "UPDATE",   "DELETE",
                                                     "MERGE",  "COMMIT", "ROLLBACK", "SAVEPOINT"};
    for (std::string_view word : sqlStarts) {
        if (peekWord(word))
            return sqlStatement(word);
    }
    return callOrAssignment();
}

// The word is compared only for SELECT, which has to stay unread because query() starts with it.
// The other branches consume their word before handing over to the SQL parser, whose methods begin
// after it.
PlStatementPtr Parser::sqlStatement(std::string_view word) {
    Pos pos = position();
    auto st = makeStatement(PlStatement::Kind::Sql, pos);
    st->sql = std::make_unique<Statement>();
    Statement& sql = *st->sql;
    sql.pos = pos;
    if (word == "SELECT") {
        sql.kind = Statement::Kind::Select;
        sql.select = query();
        // A SELECT used as a statement must have somewhere to put its row. The INTO is looked for
        // in the first query block.
        if (sql.select->blocks.front()->into.empty()) {
            fail(errors::plsMessage<428>());
        }
    } else if (acceptWord("INSERT")) {
        sql.kind = Statement::Kind::Insert;
        sql.insert = insertStatement();
    } else if (acceptWord("UPDATE")) {
        sql.kind = Statement::Kind::Update;
        sql.update = updateStatement();
    } else if (acceptWord("DELETE")) {
        sql.kind = Statement::Kind::Delete;
        sql.del = deleteStatement();
    } else if (acceptWord("MERGE")) {
        sql.kind = Statement::Kind::Merge;
        sql.merge = mergeStatement();
    } else if (acceptWord("COMMIT")) {
        acceptWord("WORK");
        sql.kind = Statement::Kind::Commit;
    } else if (acceptWord("ROLLBACK")) {
        acceptWord("WORK");
        // ROLLBACK, ROLLBACK WORK, ROLLBACK TO a and ROLLBACK WORK TO SAVEPOINT a are all read
        // here. TO is what turns it into a rollback to a savepoint.
        if (acceptWord("TO")) {
            acceptWord("SAVEPOINT");
            sql.kind = Statement::Kind::RollbackToSavepoint;
            sql.savepointName = identifier();
        } else {
            sql.kind = Statement::Kind::Rollback;
        }
    } else {
        // SAVEPOINT is the one word of sqlStarts left at this point, so it is skipped untested. A
        // word added to that list needs a branch of its own above, or it would be read as a
        // savepoint.
        advance();
        sql.kind = Statement::Kind::Savepoint;
        sql.savepointName = identifier();
    }
    // RETURNING ... INTO of a single-row INSERT ... VALUES, UPDATE or DELETE.
    const bool returns = sql.kind == Statement::Kind::Update ||
                         sql.kind == Statement::Kind::Delete ||
                         (sql.kind == Statement::Kind::Insert && !sql.insert->values.empty());
    // For other statements, INSERT ... SELECT included, RETURNING is not consumed and the
    // semicolon check below rejects it.
    if (returns && acceptWord("RETURNING")) {
        do {
            sql.returning.push_back(expression());
        } while (acceptSymbol(","));
        expectWord("INTO");
        st->into = intoList();
    }
    expectSymbol(";");
    return st;
}

// EXECUTE IMMEDIATE text [INTO targets] [USING [IN | OUT | IN OUT] value, ...]
PlStatementPtr Parser::executeImmediate() {
    auto st = makeStatement(PlStatement::Kind::ExecuteImmediate, position());
    // Skips EXECUTE and IMMEDIATE, both already checked by plStatement().
    advance();
    advance();
    st->value = expression();
    if (acceptWord("INTO"))
        st->into = intoList();
    if (acceptWord("USING")) {
        do {
            // The mode is read before its value, one for each, so argModes[i] belongs to args[i].
            st->argModes.push_back(parameterMode());
            st->args.push_back(expression());
        } while (acceptSymbol(","));
    }
    expectSymbol(";");
    return st;
}

// OPEN c [(arguments)], FETCH c INTO targets, CLOSE c.
PlStatementPtr Parser::cursorStatement() {
    Pos pos = position();
    const std::string word = advance().text;
    auto st = makeStatement(word == "OPEN"    ? PlStatement::Kind::Open
                            : word == "FETCH" ? PlStatement::Kind::Fetch
                                              : PlStatement::Kind::Close,
                            pos);
    // Only OPEN may carry arguments. FETCH and CLOSE take the bare name, so a parenthesis after it
    // is an error.
    if (st->kind == PlStatement::Kind::Open)
        cursorReference(*st);
    else
        st->cursorName = identifier();
    if (st->kind == PlStatement::Kind::Fetch) {
        expectWord("INTO");
        st->into = intoList();
    }
    expectSymbol(";");
    return st;
}

// A cursor's name and, when written, the arguments of its parameters: c(1, p_grupo => 'A').
void Parser::cursorReference(PlStatement& st) {
    // Start and position are taken before the name is consumed, because functionCall() begins at
    // the parenthesis and gets both from its caller. Without parentheses the argument lists stay
    // empty.
    const std::size_t start = pos_;
    const Pos pos = position();
    st.cursorName = identifier();
    if (peekSymbol("(")) {
        ExprPtr call = functionCall(Name{{st.cursorName}}, pos, start);
        callArguments(*call, st);
    }
}

// Targets keep their written order. Each is read by primary(), which takes a single term, so a
// USING or a semicolon after the last one is left for the caller.
std::vector<ExprPtr> Parser::intoList() {
    std::vector<ExprPtr> into;
    do {
        into.push_back(primary());
    } while (acceptSymbol(","));
    return into;
}

// Both forms start with a name, so the first term is read before it is known which one this is; a
// := after it makes it an assignment.
PlStatementPtr Parser::callOrAssignment() {
    Pos pos = position();
    const std::size_t start = pos_;
    ExprPtr target = primary();
    const std::string targetText = sourceText(start);
    if (acceptSymbol(":=")) {
        // A target with arguments, such as f(1) := 2, was read as a Function node and is refused
        // with its source text in the message.
        if (target->kind != ExprKind::Column && target->kind != ExprKind::Bind) {
            fail(errors::plsMessage<363>(targetText));
        }
        auto st = makeStatement(PlStatement::Kind::Assign, pos);
        st->target = std::move(target);
        st->value = expression();
        expectSymbol(";");
        return st;
    }
    // A call without parentheses, p;, was read as a column, so both kinds are accepted and the
    // name is taken from the node either way.
    if (target->kind != ExprKind::Function && target->kind != ExprKind::Column)
        unexpected();
    auto st = makeStatement(PlStatement::Kind::Call, pos);
    st->callee = std::move(target->name);
    callArguments(*target, *st);
    expectSymbol(";");
    return st;
}

// The arguments of a call written as an expression, positional and named (p => v).
void Parser::callArguments(Expr& call, PlStatement& st) {
    // Fills two lists of equal length, with an empty name for a positional argument: c(1, p_grupo
    // => 'A') gives args 1, 'A' and names "", p_grupo. The values are moved out, so the call node
    // must not be used for its arguments afterwards.
    for (auto& arg : call.args) {
        if (arg->kind == ExprKind::Binary && arg->text == "=>") {
            st.argNames.push_back(arg->args[0]->text);
            st.args.push_back(std::move(arg->args[1]));
        } else {
            st.argNames.emplace_back();
            st.args.push_back(std::move(arg));
        }
    }
}

// conditions[i] guards branches[i], and the ELSE part is kept apart. IF a THEN x; ELSIF b THEN y;
// ELSE z; END IF; gives conditions a, b, branches x, y and elseBranch z, so an ELSIF adds no
// nesting.
PlStatementPtr Parser::ifStatement() {
    auto st = makeStatement(PlStatement::Kind::If, position());
    expectWord("IF");
    st->conditions.push_back(expression());
    expectWord("THEN");
    st->branches.push_back(plStatements({"ELSIF", "ELSE", "END"}));
    for (;;) {
        if (acceptWord("ELSIF")) {
            st->conditions.push_back(expression());
            expectWord("THEN");
            st->branches.push_back(plStatements({"ELSIF", "ELSE", "END"}));
        } else if (acceptWord("ELSE")) {
            st->elseBranch = plStatements({"END"});
        } else {
            break;
        }
    }
    expectWord("END");
    expectWord("IF");
    expectSymbol(";");
    return st;
}

// CASE [selector] WHEN ... THEN statements ... [ELSE statements] END CASE [label]
PlStatementPtr Parser::caseStatement(std::string label) {
    auto st = makeStatement(PlStatement::Kind::Case, position());
    st->label = std::move(label);
    expectWord("CASE");
    // With WHEN directly after CASE there is no selector, value stays null and each WHEN holds a
    // full condition.
    if (!peekWord("WHEN"))
        st->value = expression();
    // Unlike the branches of an IF, those of a CASE may not be empty. As ELSE goes through this
    // check too, an empty elseBranch means that no ELSE was written.
    auto branch = [&](std::initializer_list<std::string_view> terminators) {
        auto statements = plStatements(terminators);
        if (statements.empty())
            fail(errors::plsMessage<103>(peek().text));
        return statements;
    };
    while (acceptWord("WHEN")) {
        ExprPtr test = expression();
        // Either way conditions[i] ends up as a complete test for branches[i]. With a selector,
        // CASE x WHEN 1 is stored as a comparison of the nameless variable with 1.
        st->conditions.push_back(st->value ? selectorEquals(std::move(test), st->value->pos)
                                           : std::move(test));
        expectWord("THEN");
        st->branches.push_back(branch({"WHEN", "ELSE", "END"}));
    }
    if (st->conditions.empty())
        fail(errors::plsMessage<103>(peek().text));
    if (acceptWord("ELSE"))
        st->elseBranch = branch({"END"});
    // The statement closes with END CASE, where a CASE expression closes with END alone.
    expectWord("END");
    expectWord("CASE");
    if (peekIdentifier())
        advance();
    expectSymbol(";");
    return st;
}

// Shared by LOOP, WHILE and FOR. It reads from the word LOOP through the final semicolon, so its
// callers must not expect one themselves.
std::vector<PlStatementPtr> Parser::loopBody() {
    expectWord("LOOP");
    auto body = plStatements({"END"});
    expectWord("END");
    expectWord("LOOP");
    if (peekIdentifier())
        advance();
    expectSymbol(";");
    return body;
}

PlStatementPtr Parser::loopStatement(std::string label) {
    auto st = makeStatement(PlStatement::Kind::Loop, position());
    st->label = std::move(label);
    st->body = loopBody();
    return st;
}

// The condition ends at LOOP by itself, since that word is no operator, and loopBody() then
// consumes it.
PlStatementPtr Parser::whileStatement(std::string label) {
    auto st = makeStatement(PlStatement::Kind::While, position());
    st->label = std::move(label);
    expectWord("WHILE");
    st->value = expression();
    st->body = loopBody();
    return st;
}

// "c(...) LOOP" ahead, a cursor with arguments, where "f(...) .." would be a range.
bool Parser::cursorCallBeforeLoop() const {
    // Offset 0 is the cursor's name, so its parenthesis would be at offset 1. The method only
    // peeks and consumes nothing.
    if (!peekSymbol("(", 1))
        return false;
    int depth = 0;
    for (std::size_t ahead = 1; peek(ahead).kind != TokenKind::End; ++ahead) {
        // For c(f(1), 2) LOOP the depth goes 1, 2, 1, 0, and the word after the last parenthesis
        // decides. In f(1) .. 10 that token is the range sign, so the answer is false.
        if (peekSymbol("(", ahead)) {
            ++depth;
        } else if (peekSymbol(")", ahead) && --depth == 0) {
            return peekWord("LOOP", ahead + 1);
        }
    }
    return false;
}

PlStatementPtr Parser::forStatement(std::string label) {
    Pos pos = position();
    expectWord("FOR");
    std::string variable = identifier();
    expectWord("IN");
    PlStatementPtr st;
    // Three forms are told apart by looking ahead: a query in parentheses, a cursor name before
    // LOOP, and otherwise a range. The range has to come last because its bounds may also start
    // with a parenthesis or a name.
    if (peekSymbol("(") && (peekWord("SELECT", 1) || peekWord("WITH", 1))) {
        st = makeStatement(PlStatement::Kind::ForQuery, pos);
        advance();
        st->query = query();
        expectSymbol(")");
    } else if (peekIdentifier() && (peekWord("LOOP", 1) || cursorCallBeforeLoop())) {
        // The same kind as for a written query, but with cursorName set and query left null.
        st = makeStatement(PlStatement::Kind::ForQuery, pos);
        cursorReference(*st);
    } else {
        st = makeStatement(PlStatement::Kind::ForRange, pos);
        st->reverse = acceptWord("REVERSE");
        // The bounds are read at the additive level, so 1 .. n + 1 works while a comparison or AND
        // is not taken in. low and high keep their written order with REVERSE as well.
        st->low = additive();
        expectSymbol("..");
        st->high = additive();
    }
    // These parts are the same for all three forms. The body is read last, since it follows the
    // header in the text.
    st->label = std::move(label);
    st->loopVariable = std::move(variable);
    st->body = loopBody();
    return st;
}

}  // namespace db::sql
