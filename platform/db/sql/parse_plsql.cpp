// Anonymous PL/SQL blocks: declarations, the statements the modules' blocks use, exception
// handlers. Embedded SQL statements reuse the SQL grammar and end at their ";".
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

}  // namespace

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
    blk->body = plStatements({"END", "EXCEPTION"});
    if (blk->body.empty())
        fail(errors::plsMessage<103>(peek().text));
    if (acceptWord("EXCEPTION")) {
        while (acceptWord("WHEN")) {
            PlHandler handler;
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

void Parser::declarations(PlBlock& blk) {
    while (!peekWord("BEGIN") && !atEnd()) {
        PlDeclaration decl;
        decl.pos = position();
        if (acceptWord("PRAGMA")) {
            skipToEnd();
            expectSymbol(";");
            continue;
        }
        if (acceptWord("CURSOR")) {
            decl.kind = PlDeclaration::Kind::Cursor;
            decl.name = identifier();
            expectWord("IS");
            decl.cursorQuery = query();
            expectSymbol(";");
            blk.declarations.push_back(std::move(decl));
            continue;
        }
        decl.name = identifier();
        if (acceptWord("EXCEPTION")) {
            decl.kind = PlDeclaration::Kind::Exception;
            expectSymbol(";");
            blk.declarations.push_back(std::move(decl));
            continue;
        }
        decl.constant = acceptWord("CONSTANT");
        decl.type = typeSpec();
        if (peekWord("NOT") && peekWord("NULL", 1)) {
            advance();
            advance();
            decl.notNull = true;
        }
        if (acceptSymbol(":=") || acceptWord("DEFAULT"))
            decl.initial = expression();
        expectSymbol(";");
        blk.declarations.push_back(std::move(decl));
    }
}

std::vector<PlStatementPtr> Parser::plStatements(
    std::initializer_list<std::string_view> terminators) {
    std::vector<PlStatementPtr> list;
    for (;;) {
        if (atEnd())
            unexpected();
        for (std::string_view word : terminators) {
            if (peekWord(word))
                return list;
        }
        list.push_back(plStatement());
    }
}

PlStatementPtr Parser::plStatement() {
    DepthGuard guard(*this);
    Pos pos = position();
    std::string label;
    if (peekSymbol("<") && peekSymbol("<", 1)) {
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
    if (peekWord("LOOP"))
        return loopStatement(label);
    if (peekWord("FOR"))
        return forStatement(label);
    if (peekWord("WHILE"))
        return whileStatement(label);
    if (peekWord("EXIT") || peekWord("CONTINUE")) {
        auto st = makeStatement(
            advance().text == "EXIT" ? PlStatement::Kind::Exit : PlStatement::Kind::Continue, pos);
        if (peekIdentifier() && !peekWord("WHEN"))
            st->label = advance().text;
        if (acceptWord("WHEN"))
            st->value = expression();
        expectSymbol(";");
        return st;
    }
    if (acceptWord("RAISE")) {
        auto st = makeStatement(PlStatement::Kind::Raise, pos);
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
        bool hasDeclare = acceptWord("DECLARE");
        st->block = block(hasDeclare);
        expectSymbol(";");
        return st;
    }
    if (peekWord("EXECUTE") && peekWord("IMMEDIATE", 1)) {
        advance();
        advance();
        auto st = makeStatement(PlStatement::Kind::ExecuteImmediate, pos);
        st->value = expression();
        if (acceptWord("USING")) {
            do {
                acceptWord("IN");
                st->args.push_back(expression());
            } while (acceptSymbol(","));
        }
        expectSymbol(";");
        return st;
    }
    static constexpr std::string_view sqlStarts[] = {"SELECT", "INSERT", "UPDATE",   "DELETE",
                                                     "MERGE",  "COMMIT", "ROLLBACK", "SAVEPOINT"};
    for (std::string_view word : sqlStarts) {
        if (!peekWord(word))
            continue;
        auto st = makeStatement(PlStatement::Kind::Sql, pos);
        st->sql = std::make_unique<Statement>();
        Statement& sql = *st->sql;
        sql.pos = pos;
        if (word == "SELECT") {
            sql.kind = Statement::Kind::Select;
            sql.select = query();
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
            if (acceptWord("TO")) {
                acceptWord("SAVEPOINT");
                sql.kind = Statement::Kind::RollbackToSavepoint;
                sql.savepointName = identifier();
            } else {
                sql.kind = Statement::Kind::Rollback;
            }
        } else {
            advance();
            sql.kind = Statement::Kind::Savepoint;
            sql.savepointName = identifier();
        }
        expectSymbol(";");
        return st;
    }
    return callOrAssignment();
}

PlStatementPtr Parser::callOrAssignment() {
    Pos pos = position();
    const std::size_t start = pos_;
    ExprPtr target = primary();
    const std::string targetText = sourceText(start);
    if (acceptSymbol(":=")) {
        if (target->kind != ExprKind::Column && target->kind != ExprKind::Bind) {
            fail(errors::plsMessage<363>(targetText));
        }
        auto st = makeStatement(PlStatement::Kind::Assign, pos);
        st->target = std::move(target);
        st->value = expression();
        expectSymbol(";");
        return st;
    }
    if (target->kind != ExprKind::Function && target->kind != ExprKind::Column)
        unexpected();
    auto st = makeStatement(PlStatement::Kind::Call, pos);
    st->callee = std::move(target->name);
    for (auto& arg : target->args) {
        if (arg->kind == ExprKind::Binary && arg->text == "=>") {
            st->argNames.push_back(arg->args[0]->text);
            st->args.push_back(std::move(arg->args[1]));
        } else {
            st->argNames.emplace_back();
            st->args.push_back(std::move(arg));
        }
    }
    expectSymbol(";");
    return st;
}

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

PlStatementPtr Parser::whileStatement(std::string label) {
    auto st = makeStatement(PlStatement::Kind::While, position());
    st->label = std::move(label);
    expectWord("WHILE");
    st->value = expression();
    st->body = loopBody();
    return st;
}

PlStatementPtr Parser::forStatement(std::string label) {
    Pos pos = position();
    expectWord("FOR");
    std::string variable = identifier();
    expectWord("IN");
    PlStatementPtr st;
    if (peekSymbol("(") && (peekWord("SELECT", 1) || peekWord("WITH", 1))) {
        st = makeStatement(PlStatement::Kind::ForQuery, pos);
        advance();
        st->query = query();
        expectSymbol(")");
    } else if (peekIdentifier() && peekWord("LOOP", 1)) {
        st = makeStatement(PlStatement::Kind::ForQuery, pos);
        st->cursorName = advance().text;
    } else {
        st = makeStatement(PlStatement::Kind::ForRange, pos);
        st->reverse = acceptWord("REVERSE");
        st->low = additive();
        expectSymbol("..");
        st->high = additive();
    }
    st->label = std::move(label);
    st->loopVariable = std::move(variable);
    st->body = loopBody();
    return st;
}

}  // namespace db::sql
