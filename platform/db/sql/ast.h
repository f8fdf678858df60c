// The syntax tree of the SQL and PL/SQL subset the engine accepts. One plain struct per
// construct, owned through unique_ptr; the translator walks it to write SQLite SQL and the
// block interpreter walks the PL/SQL part.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "db/types.h"

namespace db::sql {

struct Select;
struct Expr;
using ExprPtr = std::unique_ptr<Expr>;
using SelectPtr = std::unique_ptr<Select>;

struct Pos {
    int line = 1;
    int column = 1;
};

// A possibly qualified name: SCHEMA.TABLE, ALIAS.COLUMN, SCHEMA.PACKAGE.FUNCTION.
struct Name {
    std::vector<std::string> parts;
    std::string joined() const;  // parts joined by "."
    bool empty() const { return parts.empty(); }
};

// A column or variable type: VARCHAR2(30), NUMBER(15,2), DATE, or NAME%TYPE in blocks.
struct TypeSpec {
    std::string name;  // VARCHAR2, CHAR, NUMBER, INTEGER, DATE, BLOB, CLOB, BOOLEAN, ...
    int size = 0;
    int precision = 0;
    int scale = -1;
    bool hasPrecision = false;
    Name percentType;      // set for T.C%TYPE / V%TYPE
    bool rowType = false;  // T%ROWTYPE
};

enum class ExprKind {
    Number,  // text: the literal as written
    String,  // text: the literal's value
    Null,
    DateLiteral,  // DATE 'yyyy-mm-dd'; text: the date text
    Bind,         // text: parameter name
    Column,       // name: 1-3 parts; may turn out to be a function, sequence or variable
    Star,         // COUNT(*)
    Unary,        // text: "-", "+", "NOT", "PRIOR"
    Binary,       // text: "=", "<>", "<", ">", "<=", ">=", "=>" (a named argument)
    Chain,        // args joined by operators, one level's: AND; OR; + - ||; * /
    Function,     // name; args; distinct; over
    Case,         // operand (optional), whens/thens in args pairs, elseExpr
    Subquery,     // scalar sub-query
    Exists,       // subquery; negated
    InList,       // args[0] IN (args[1..]); negated
    InSubquery,   // args[0] (or a row of args) IN (subquery); negated
    CompareAny,   // args[0] <text> ANY (args[1..]) or (subquery); SOME is ANY
    CompareAll,   // args[0] <text> ALL (args[1..]) or (subquery)
    Between,      // args[0] BETWEEN args[1] AND args[2]; negated
    Like,         // args[0] LIKE args[1] [ESCAPE args[2]]; negated
    IsNull,       // args[0] IS [NOT] NULL; negated
    Row,          // (a, b) on the left of IN
    Cast,         // CAST(args[0] AS castType)
    Attribute,    // PL/SQL cursor attributes: SQL%ROWCOUNT, SQL%FOUND, SQL%NOTFOUND; name, text
};

struct OrderItem {
    ExprPtr expr;
    bool descending = false;
    std::optional<bool> nullsFirst;
};

struct WindowSpec {
    std::vector<ExprPtr> partitionBy;
    std::vector<OrderItem> orderBy;
    std::string frame;  // "ROWS BETWEEN ..." as written, upper-cased
};

struct Expr {
    ExprKind kind = ExprKind::Null;
    Pos pos;
    std::string text;
    Name name;
    std::vector<ExprPtr> args;
    // Chain: the operator before each argument after the first, left to right (a + b - c is
    // [a, b, c] with ["+", "-"]), so that a long run stays as shallow as one term.
    std::vector<std::string> operators;
    ExprPtr caseOperand;
    ExprPtr elseExpr;
    SelectPtr subquery;
    std::unique_ptr<WindowSpec> over;
    std::vector<OrderItem> withinGroup;  // LISTAGG(...) WITHIN GROUP (ORDER BY ...)
    TypeSpec castType;
    bool negated = false;
    bool outerJoin = false;  // COLUMN(+)
    bool distinct = false;   // COUNT(DISTINCT x)
    bool hasParens = false;  // a function name written with "()" (or with arguments)
    std::string sourceText;  // the expression as written, for result column names
};

// FROM items: a table or view, a derived table, or an ANSI join of two items.
struct TableRef {
    enum class Kind { Table, Subquery, Join } kind = Kind::Table;
    Name table;
    SelectPtr subquery;
    std::string alias;
    // Join
    std::string joinType;  // "INNER", "LEFT", "RIGHT", "FULL", "CROSS"
    std::unique_ptr<TableRef> left, right;
    ExprPtr on;
    std::vector<std::string> usingColumns;
    Pos pos;
};
using TableRefPtr = std::unique_ptr<TableRef>;

struct SelectItem {
    ExprPtr expr;        // null for * and T.*
    Name starQualifier;  // T.* (empty parts for a plain *)
    bool star = false;
    std::string alias;  // as the client sees it: upper case unless quoted
    std::string sourceText;
};

struct QueryBlock {
    bool distinct = false;
    std::vector<SelectItem> items;
    std::vector<ExprPtr> into;  // PL/SQL SELECT ... INTO targets
    std::vector<TableRefPtr> from;
    ExprPtr where;
    std::vector<ExprPtr> groupBy;
    ExprPtr having;
    SelectPtr parenthesized;  // "( SELECT ... )" standing as one member of a compound
    bool forUpdate = false;
    bool nowait = false;  // FOR UPDATE NOWAIT
};

// WITH NAME [(columns)] AS (query): a sub-query named for the query that follows.
struct CommonTable {
    std::string name;
    std::vector<std::string> columns;
    SelectPtr query;
};

// A query: its WITH names, blocks joined by UNION [ALL], INTERSECT, MINUS, then ORDER BY.
struct Select {
    std::vector<CommonTable> with;
    std::vector<std::unique_ptr<QueryBlock>> blocks;
    std::vector<std::string> setOps;  // between blocks: "UNION", "UNION ALL", "INTERSECT", "MINUS"
    std::vector<OrderItem> orderBy;
    Pos pos;
};

struct SetClause {
    std::vector<std::string> columns;  // one, or several for (a, b) = (SELECT ...)
    ExprPtr value;                     // an expression, or a Subquery expression for rows
};

struct Insert {
    Name table;
    std::string alias;
    std::vector<std::string> columns;
    std::vector<std::vector<ExprPtr>> values;  // one row
    SelectPtr select;
};

struct Update {
    Name table;
    std::string alias;
    std::vector<SetClause> sets;
    ExprPtr where;
};

struct Delete {
    Name table;
    std::string alias;
    ExprPtr where;
};

struct Merge {
    Name table;
    std::string alias;
    TableRefPtr source;
    ExprPtr on;
    std::vector<SetClause> matchedSets;
    ExprPtr matchedWhere;
    std::vector<std::string> insertColumns;
    std::vector<ExprPtr> insertValues;
    ExprPtr insertWhere;
    bool hasMatched = false;
    bool hasNotMatched = false;
};

// What a foreign key does with the children of a deleted parent row.
enum class DeleteRule { NoAction, Cascade, SetNull };

struct ColumnDef {
    std::string name;
    TypeSpec type;
    ExprPtr defaultValue;
    std::string defaultText;  // the default as written
    bool notNull = false;
    bool primaryKey = false;
    bool unique = false;
    std::string constraintName;  // of the inline constraint, when named
    Name references;
    std::string referencesColumn;
    DeleteRule onDelete = DeleteRule::NoAction;
    ExprPtr check;
};

struct TableConstraint {
    std::string name;
    char kind = 'P';  // P primary, U unique, R foreign key, C check
    std::vector<std::string> columns;
    Name refTable;
    std::vector<std::string> refColumns;
    DeleteRule onDelete = DeleteRule::NoAction;
    ExprPtr check;
    std::string checkText;
};

struct CreateTable {
    Name table;
    std::vector<ColumnDef> columns;
    std::vector<TableConstraint> constraints;
    bool globalTemporary = false;
    bool onCommitDelete = false;  // ON COMMIT DELETE ROWS
    SelectPtr asSelect;
    std::vector<std::string> columnNames;  // CREATE TABLE T (A, B) AS SELECT ...
};

struct CreateView {
    Name view;
    bool orReplace = false;
    std::vector<std::string> columns;
    SelectPtr select;
    std::string selectText;  // the query as written
};

struct CreateSequence {
    Name sequence;
    double start = 1;
    double increment = 1;
    std::optional<double> minValue, maxValue;
    bool cycle = false;
};

struct CreateIndex {
    Name index;
    Name table;
    std::vector<std::string> columns;
    bool unique = false;
};

struct Drop {
    std::string objectType;  // TABLE, VIEW, SEQUENCE, INDEX
    Name name;
};

struct Truncate {
    Name table;
};

struct AlterTableAdd {
    Name table;
    std::vector<ColumnDef> columns;
    std::vector<TableConstraint> constraints;
};

// ---- PL/SQL ----

// GRANT privileges ON object TO grantees; ON SCHEMA grants on every object of the schema.
struct Grant {
    std::vector<std::string> privileges;  // as written: "SELECT", "SELECT ANY TABLE", "ALL"
    bool onSchema = false;
    Name object;  // the schema, with onSchema
    std::vector<std::string> grantees;
};

struct PlStatement;
using PlStatementPtr = std::unique_ptr<PlStatement>;
struct PlBlock;

// A parameter of a cursor or a local subprogram: p [IN | OUT | IN OUT] type [DEFAULT value].
struct PlParameter {
    std::string name;
    ParamMode mode = ParamMode::In;
    TypeSpec type;
    ExprPtr defaultValue;
    Pos pos;
};

struct PlDeclaration {
    enum class Kind { Variable, Exception, Cursor, Function, Procedure } kind = Kind::Variable;
    std::string name;
    TypeSpec type;  // a variable's; a function's result
    bool constant = false;
    bool notNull = false;
    ExprPtr initial;
    SelectPtr cursorQuery;
    std::optional<int> errorCode;     // an exception's SQLCODE, bound by PRAGMA EXCEPTION_INIT
    std::vector<PlParameter> params;  // of a cursor, function or procedure
    std::unique_ptr<PlBlock> body;    // of a function or procedure; none when declared forward
    Pos pos;
};

struct PlHandler {
    std::vector<std::string> exceptions;  // NO_DATA_FOUND, DUP_VAL_ON_INDEX, OTHERS, a user name
    std::vector<PlStatementPtr> body;
};

struct PlBlock {
    std::string label;
    std::vector<PlDeclaration> declarations;
    std::vector<PlStatementPtr> body;
    std::vector<PlHandler> handlers;
};

struct Statement;

struct PlStatement {
    enum class Kind {
        Null,
        Assign,    // target := value
        Call,      // procedure call: name(args) with named arguments in argNames
        If,        // conditions[i] / branches[i]; elseBranch
        Loop,      // LOOP body END LOOP
        While,     // WHILE condition LOOP body
        ForRange,  // FOR var IN [REVERSE] low..high LOOP
        ForQuery,  // FOR rec IN (select) LOOP  /  FOR rec IN cursor[(args)] LOOP
        Exit,      // EXIT [WHEN condition]
        Continue,
        Raise,  // RAISE [name]
        Return,
        Sql,               // an embedded SQL statement (DML, SELECT INTO, COMMIT, ROLLBACK, ...)
        Block,             // nested BEGIN ... END
        ExecuteImmediate,  // value: the text; into; args with argModes (USING)
        // value: the selector, none when searched; conditions[i]: the WHEN tests, for a
        // selector "<selector> = value" through the nameless variable that holds it
        Case,
        Open,   // OPEN cursorName [(args)]
        Fetch,  // FETCH cursorName INTO into
        Close,  // CLOSE cursorName
    } kind = Kind::Null;
    Pos pos;
    ExprPtr target;  // Assign target (a Column expression naming the variable)
    ExprPtr value;   // Assign value, Exit/While condition, Return value, Execute text
    Name callee;
    std::vector<ExprPtr> args;
    std::vector<std::string> argNames;  // "" for positional arguments
    std::vector<ParamMode> argModes;    // of EXECUTE IMMEDIATE's USING arguments
    std::vector<ExprPtr> into;          // targets of FETCH, EXECUTE IMMEDIATE and RETURNING
    std::vector<ExprPtr> conditions;
    std::vector<std::vector<PlStatementPtr>> branches;
    std::vector<PlStatementPtr> elseBranch;
    std::vector<PlStatementPtr> body;
    std::string loopVariable;
    bool reverse = false;
    ExprPtr low, high;
    SelectPtr query;
    std::string cursorName;
    std::string exceptionName;
    std::unique_ptr<Statement> sql;
    std::unique_ptr<PlBlock> block;
    std::string label;
};

// ---- a whole statement ----

struct Statement {
    enum class Kind {
        Select,
        Insert,
        Update,
        Delete,
        Merge,
        CreateTable,
        CreateView,
        CreateSequence,
        CreateIndex,
        Drop,
        AlterTableAdd,
        Truncate,
        Comment,  // COMMENT ON ...: accepted and ignored
        Commit,
        Rollback,
        SetRole,
        Block,
        Savepoint,
        RollbackToSavepoint,
        Grant,
    } kind = Kind::Select;
    Pos pos;
    SelectPtr select;
    std::unique_ptr<Insert> insert;
    std::unique_ptr<Update> update;
    std::unique_ptr<Delete> del;
    std::unique_ptr<Merge> merge;
    std::unique_ptr<CreateTable> createTable;
    std::unique_ptr<CreateView> createView;
    std::unique_ptr<CreateSequence> createSequence;
    std::unique_ptr<CreateIndex> createIndex;
    std::unique_ptr<Drop> drop;
    std::unique_ptr<AlterTableAdd> alterTable;
    std::unique_ptr<Truncate> truncate;
    std::unique_ptr<Grant> grant;
    std::unique_ptr<PlBlock> block;
    std::vector<ExprPtr> returning;  // INSERT, UPDATE, DELETE ... RETURNING (in blocks)
    std::string roleName;  // SET ROLE name IDENTIFIED BY password; empty for SET ROLE NONE
    std::string rolePassword;
    std::string savepointName;
};

}  // namespace db::sql
