// The recursive-descent parser: Oracle SQL statements and anonymous PL/SQL blocks into the
// syntax tree of ast.h. Keywords are recognised by position, so a column named like a
// non-reserved keyword (DATA, NOME, TIPO, VALOR) parses as a name.
#pragma once

#include <string_view>

#include "ast.h"
#include "error_internal.h"
#include "token.h"

namespace db::sql {

// Parses one statement (a trailing ";" is allowed, and required after a block's END only
// as the block's own terminator). Throws db::OraError with the position on bad input.
std::unique_ptr<Statement> parseStatement(std::string_view text);
// The same, also giving the distinct bind names (":NAME", ":1" as "1") in order of first
// appearance, from the one tokenising.
std::unique_ptr<Statement> parseStatement(std::string_view text,
                                          std::vector<std::string>& bindNames);
// Parses a lone expression (a column default, for instance).
ExprPtr parseExpression(std::string_view text);

class Parser {
  public:
    Parser(std::string_view text, std::vector<Token> tokens);

    std::unique_ptr<Statement> statement();

    // Expressions and queries (parse_expr.cpp, parse_select.cpp)
    ExprPtr expression();
    SelectPtr query();

    // PL/SQL (parse_plsql.cpp)
    std::unique_ptr<PlBlock> block(bool hasDeclare);

    void expectEnd();

  private:
    std::string_view text_;
    std::vector<Token> tokens_;
    std::size_t pos_ = 0;
    int depth_ = 0;

    friend class DepthGuard;
    friend class LoopNesting;

    // token access (parser.cpp)
    const Token& peek(std::size_t ahead = 0) const;
    const Token& advance();
    bool atEnd() const { return peek().kind == TokenKind::End; }
    bool acceptWord(std::string_view word);
    bool acceptSymbol(std::string_view symbol);
    void expectWord(std::string_view word);
    void expectSymbol(std::string_view symbol);
    bool peekWord(std::string_view word, std::size_t ahead = 0) const;
    bool peekSymbol(std::string_view symbol, std::size_t ahead = 0) const;
    [[noreturn]] void fail(const errors::Message& detail) const;
    [[noreturn]] void failAt(const Token& token, const errors::Message& detail) const;
    [[noreturn]] void unexpected() const;
    std::string identifier();  // unquoted (upper-cased) or quoted
    bool peekIdentifier(std::size_t ahead = 0) const;
    Name qualifiedName();
    std::string sourceText(std::size_t fromToken) const;
    Pos position() const;
    void enter();
    void leave() { --depth_; }

    // expressions (parse_expr.cpp)
    ExprPtr chain(std::initializer_list<std::string_view> operators, ExprPtr (Parser::*term)());
    ExprPtr orExpr();
    ExprPtr andExpr();
    ExprPtr notExpr();
    ExprPtr comparison();
    ExprPtr quantified(std::string op, ExprPtr left, Pos pos);
    ExprPtr concatenation();
    ExprPtr additive();
    ExprPtr multiplicative();
    ExprPtr unary();
    ExprPtr primary();
    ExprPtr caseExpr();
    ExprPtr nameOrCall();
    ExprPtr castExpr();
    ExprPtr functionCall(Name name, Pos pos, std::size_t startToken);
    std::unique_ptr<WindowSpec> windowSpec();
    std::vector<OrderItem> orderList();

    // queries (parse_select.cpp)
    std::unique_ptr<QueryBlock> queryBlock();
    SelectItem selectItem();
    TableRefPtr tableReference();
    TableRefPtr tablePrimary();
    std::string optionalAlias();

    // DML and DDL (parse_dml.cpp, parse_ddl.cpp)
    std::unique_ptr<Insert> insertStatement();
    std::unique_ptr<Update> updateStatement();
    std::unique_ptr<Delete> deleteStatement();
    std::unique_ptr<Merge> mergeStatement();
    std::vector<SetClause> setClauses();
    void createStatement(Statement& statement);
    std::unique_ptr<CreateTable> createTable(bool globalTemporary);
    ColumnDef columnDefinition();
    TableConstraint tableConstraint(std::string name);
    DeleteRule deleteRule();  // ON DELETE CASCADE | SET NULL, when written
    TypeSpec typeSpec();
    std::unique_ptr<CreateSequence> createSequence();
    std::unique_ptr<CreateIndex> createIndex(bool unique);
    std::unique_ptr<CreateView> createView(bool orReplace);
    std::unique_ptr<AlterTableAdd> alterTable();
    std::unique_ptr<Truncate> truncateTable();
    std::unique_ptr<Grant> grantStatement();
    void skipToEnd();
    double signedNumber();

    // PL/SQL declarations (parse_plsql_declarations.cpp)
    void declarations(PlBlock& block);
    void variable(PlDeclaration& declaration);
    void exceptionInit(PlBlock& block);
    void subprogram(PlDeclaration& declaration);
    std::vector<PlParameter> parameters();
    ParamMode parameterMode();

    // PL/SQL statements (parse_plsql.cpp)
    std::vector<PlStatementPtr> plStatements(std::initializer_list<std::string_view> terminators);
    PlStatementPtr plStatement();
    PlStatementPtr ifStatement();
    PlStatementPtr caseStatement(std::string label);
    PlStatementPtr loopStatement(std::string label);
    PlStatementPtr forStatement(std::string label);
    bool cursorCallBeforeLoop() const;
    PlStatementPtr whileStatement(std::string label);
    PlStatementPtr cursorStatement();
    void cursorReference(PlStatement& st);
    PlStatementPtr executeImmediate();
    PlStatementPtr sqlStatement(std::string_view word);
    PlStatementPtr callOrAssignment();
    void callArguments(Expr& call, PlStatement& st);
    std::vector<ExprPtr> intoList();
    std::vector<PlStatementPtr> loopBody();
};

bool isReservedWord(std::string_view word);

// Counts nesting while a construct is parsed, so that absurdly deep input fails cleanly.
class DepthGuard {
  public:
    explicit DepthGuard(Parser& p) : p_(p) { p_.enter(); }
    ~DepthGuard() { p_.leave(); }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

  private:
    Parser& p_;
};

// Counts the levels a loop adds to the tree (each JOIN holds the joins before it), as nesting.
class LoopNesting {
  public:
    explicit LoopNesting(Parser& p) : p_(p) {}
    ~LoopNesting() {
        for (; levels_ > 0; --levels_)
            p_.leave();
    }
    void deeper() {
        p_.enter();
        ++levels_;
    }
    LoopNesting(const LoopNesting&) = delete;
    LoopNesting& operator=(const LoopNesting&) = delete;

  private:
    Parser& p_;
    int levels_ = 0;
};

}  // namespace db::sql
