// Private structures of the translator, shared by its files: the typed SQL of an
// expression, the name scopes of a query, and the writer itself.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ast.h"
#include "catalog.h"
#include "db/routines.h"
#include "dialect.h"
#include "translator.h"

namespace db {

// An expression written as the store's SQL, with the Oracle type the server would give it.
struct Typed {
    std::string sql;
    ColumnInfo type;
    bool nullLiteral = false;
    bool stringLiteral = false;
    std::string literal;  // the value of a string literal
    // A whole number of at most this many digits in every row (an integer literal, a NUMBER(p)
    // column of a table, their sums, differences and products), 0 when not known: SQLite's own
    // integer arithmetic computes it exactly, without the decimal functions.
    int wholeDigits = 0;
    // Set on a whole number divided by an integer literal other than zero: its TRUNC as
    // SQLite's integer division, which truncates toward zero as TRUNC does.
    struct Whole {
        std::string sql;
        int digits = 0;
    };
    std::optional<Whole> truncated;

    // Of no type the translation knows (a bind), NULL aside.
    bool untyped() const { return type.type == OraType::Unknown && !nullLiteral; }
};

// The digits of a whole number that SQLite's 64-bit integers hold whatever its value (up to
// 18), 0 beyond them.
inline int wholeDigitsOf(int digits) {
    return digits > 0 && digits <= 18 ? digits : 0;
}

// One FROM item as the query sees it.
struct Source {
    std::string name;   // alias, or the table's own name
    std::string owner;  // table's schema, for SCHEMA.TABLE.COLUMN references
    std::string table;  // table's name
    bool aliased = false;
    std::vector<ColumnInfo> columns;
    bool hasRowid = false;
    // Set when the rows come through a derived table that renamed the columns: columnSql("N")
    // is then "$rows"."1.N" instead of "T"."N".
    std::string rowsAlias;
    std::string columnPrefix;
    std::string sqlName;  // what SQLite calls it, when not by name (RETURNING: the table)
    // A table's own rows, whose values were fitted to their columns' types when written.
    bool stored = false;
    std::string sqlAlias() const { return sqlName.empty() ? "\"" + name + "\"" : sqlName; }
    std::string columnSql(const std::string& column) const;
    std::string rowidSql(const Dialect& dialect) const;
};

// The clause of the query block being written, for what the server allows in it.
enum class Clause { Select, Where, GroupBy, Having };

struct Scope {
    std::vector<Source> sources;
    Scope* parent = nullptr;
    // Result column names of the block, for ORDER BY, which may name them.
    std::vector<std::string> outputNames;
    bool allowOutputNames = false;
    Clause clause = Clause::Select;
    bool sequencesAllowed = true;                 // NEXTVAL and CURRVAL
    std::string rowNumber = "0";                  // tells the rows apart for NEXTVAL
    std::string rownum = "row_number() OVER ()";  // ROWNUM in the select list and ORDER BY
};

// A WITH name visible to the query being written.
struct NamedQuery {
    std::string name;
    std::vector<ColumnInfo> columns;
};

struct Translator::Impl {
    const Catalog& catalog;
    const std::string& user;
    ExternalResolver& externals;
    Translation& out;
    const Dialect& dialect = fileDialect();

    int subqueryDepth = 0;
    bool singleRow = false;
    int derivedCount = 0;                    // numbers the derived tables the translation adds
    std::vector<NamedQuery> namedQueries{};  // innermost last
    // While the select list of a block with nested aggregates is written: the inner
    // aggregates, one grouped column each ("sum(X) AS \"$g1\"").
    std::vector<std::string>* groupValues = nullptr;
    // NEXTVAL of each sequence: how many places of the statement take it.
    std::map<std::string, int> sequencePlaces{};

    // After the statement is written: CURRVAL of a sequence the statement also takes NEXTVAL
    // of becomes a place of that NEXTVAL, so that it gives the row's number too.
    void finish();

    // ---- expressions (translate_expr.cpp) ----
    Typed expr(const sql::Expr& e, Scope& scope);
    Typed column(const sql::Expr& e, Scope& scope);
    Typed function(const sql::Expr& e, Scope& scope);
    Typed builtin(const std::string& name, const sql::Expr& e, Scope& scope, bool& found);
    Typed routineCall(const RoutineDef& routine, const std::string& name, const sql::Expr* call,
                      Scope& scope);
    Typed binary(const sql::Expr& e, Scope& scope);
    // Chains of AND, OR, + - || and * / (translate_chains.cpp).
    Typed chain(const sql::Expr& e, Scope& scope);
    Typed numberChain(const Typed& first, const std::vector<std::string>& operators,
                      const std::vector<Typed>& operands);
    Typed dateSteps(const Typed& date, const std::vector<std::string>& operators,
                    const std::vector<Typed>& days);
    Typed concat(const std::vector<Typed>& parts);
    Typed arithmetic(const std::string& op, const Typed& a, const Typed& b);
    Typed caseExpr(const sql::Expr& e, Scope& scope);
    Typed external(const ExternalRef& ref);
    Typed externalCall(const ExternalCall& call, Scope& scope);
    // SYSDATE, USER or UID: the engine's function, or a parameter the session binds.
    Typed sessionValue(SessionValue value, OraType type);
    // A call the session makes before the statement runs (ClientCall), its value a parameter;
    // a routine's call whose arguments depend on the rows is asked per row (ora_client).
    Typed clientCall(ClientCall call, const std::vector<const sql::Expr*>& args,
                     const std::vector<std::string>& argumentSql, const ColumnInfo& type,
                     Scope& scope);
    // Whether no part of e depends on the row: no column of a query level, ROWID, ROWNUM or
    // sub-query (translate_rownum.cpp).
    bool sameForEveryRow(const sql::Expr& e, Scope& scope);
    std::string window(const sql::WindowSpec& w, Scope& scope);
    std::string orderItems(const std::vector<sql::OrderItem>& items, Scope& scope);
    std::string condition(const sql::Expr& e, Scope& scope) { return asCondition(expr(e, scope)); }
    // A block's BOOLEAN (a variable, a cursor attribute, a function's result) is the number
    // 1, 0 or NULL, which the server takes as a condition only compared.
    std::string asCondition(const Typed& t) const {
        return t.type.type == OraType::Number ? dialect.valueCondition(t.sql) : t.sql;
    }
    Typed listagg(const sql::Expr& e, Scope& scope);
    Typed groupedArgument(const sql::Expr& arg, Scope& scope);
    Typed sequence(const std::string& sequence, bool next, const Scope& scope);

    // Sub-queries in expressions (translate_subqueries.cpp).
    Typed scalarSubquery(const sql::Expr& e, Scope& scope);
    Typed quantified(const sql::Expr& e, Scope& scope);
    // Whether the WHERE conjuncts fix a primary or unique key of the block's one table.
    bool keyedToOneRow(const std::vector<const sql::Expr*>& where, Scope& scope);
    // The one value of a sub-query's column; ORA-01427 when it gives two rows.
    std::string singleRowValue(const std::string& sub, const std::string& column,
                               bool singleRow) const;

    // Conversions the server makes implicitly.
    static std::string asDate(const Typed& t);
    static std::string asNumber(const Typed& t);
    static std::string asText(const Typed& t);
    static void coerceForComparison(Typed& a, Typed& b);
    static Typed convertTo(const Typed& value, const ColumnInfo& type);

    // ---- queries (translate_query.cpp) ----
    // Writes a whole query; columns receives its result columns. singleRow tells afterwards
    // whether the query just written gives at most one row.
    std::string query(const sql::Select& select, Scope* parent, std::vector<ColumnInfo>& columns);
    // A query inside another statement part (an expression, a FROM item, a WITH name).
    std::string subquery(const sql::Select& select, Scope* parent,
                         std::vector<ColumnInfo>& columns);
    // orderBy is null for a member of a compound query.
    std::string block(const sql::QueryBlock& block, Scope* parent, std::vector<ColumnInfo>& columns,
                      const std::vector<sql::OrderItem>* orderBy);
    std::string withPrefix(const sql::Select& select, Scope* parent);
    const NamedQuery* namedQuery(const sql::Name& name) const;
    std::string fromClause(const sql::QueryBlock& block, Scope& scope, Scope* parent,
                           std::vector<const sql::Expr*>& where);
    std::string takenRows(Scope& scope, const std::string& rowsSql, bool numbered);
    std::string selectList(const sql::QueryBlock& block, Scope& scope,
                           std::vector<ColumnInfo>& columns, std::vector<std::string>& names);
    void addSource(const sql::TableRef& ref, Scope& scope, Scope* parent, std::string& fromSql);
    Source tableSource(const sql::Name& name, const std::string& alias, sql::Pos pos);
    int sourceOf(const sql::Expr& column, Scope& scope);
    // Takes the ROWNUM conditions out of the WHERE conjuncts: the SQL of the number of rows
    // they let through (negative for all), or empty when there are none.
    std::string rownumLimit(std::vector<const sql::Expr*>& where, Scope& scope,
                            std::optional<long long>& constant);

    // ---- grouped queries (translate_grouping.cpp) ----
    // ORA-00979 / ORA-00937 for a column of the block outside the groups.
    void checkGrouped(const sql::QueryBlock& block, const std::vector<sql::OrderItem>* orderBy,
                      Scope& scope, bool nested);
    bool sameExpr(const sql::Expr& a, const sql::Expr& b, Scope& scope);
    // SELECT DISTINCT sorts only by what it selects: ORA-01791 otherwise.
    void checkDistinctOrder(const sql::QueryBlock& block,
                            const std::vector<sql::OrderItem>& orderBy, Scope& scope);
    std::size_t groupedStart(const sql::Expr& x, const sql::Expr& group, Scope& scope);

    // ---- DML (translate_dml.cpp) ----
    void insert(const sql::Insert& insert);
    void update(const sql::Update& update);
    void remove(const sql::Delete& del);
    void merge(const sql::Merge& merge);
    void returning(const sql::Statement& statement);
    // The table the statement writes, on which the session must hold the privileges.
    const CatalogTable& dmlTarget(const sql::Name& name, unsigned privileges);
    std::string storeValue(const Typed& value, const CatalogColumn& column);
    // value, or the parameter that checks it for the column as it is bound; added: the value
    // added its parameter.
    std::string storedParameter(const Typed& value, const CatalogColumn& column, bool added);
    std::vector<std::string> setList(const std::vector<sql::SetClause>& sets,
                                     const CatalogTable& table, Scope& scope);
    std::string defaultValue(const CatalogColumn& column, Scope& scope);
};

// One term of a chain of operators, with the operator before it (empty for the first).
struct ChainTerm {
    std::string sql;
    std::string op;
};
// The terms in groups of limits::kChainGroup, each written by write as one self-contained
// expression: the shape SQLite's parser and expression depth take (translate_chains.cpp).
std::string groupedChain(std::vector<ChainTerm> terms,
                         const std::function<std::string(const std::vector<ChainTerm>&)>& write);

// Conditions joined by AND or OR in groups that SQLite's expression depth allows.
std::string logicalChain(const std::vector<std::string>& conditions, const std::string& op);

// Calls f for e and, while f returns true, for the expressions inside it (arguments, CASE
// parts, window and WITHIN GROUP keys); sub-queries are not entered.
void visit(const sql::Expr& e, const std::function<bool(const sql::Expr&)>& f);
// Whether a part of e (e itself included) passes the test.
bool contains(const sql::Expr& e, bool (*test)(const sql::Expr&));
bool isAggregateFunction(const std::string& name);
// COUNT(...), SUM(...), LISTAGG(...) and the like, without OVER.
bool isAggregateCall(const sql::Expr& e);
bool containsAggregate(const sql::Expr& e);
// MAX(SUM(X)): an aggregate whose argument holds another.
bool isNestedAggregate(const sql::Expr& e);
bool isRownum(const sql::Expr& e);

// Output name of a select item without alias: a column's name, else the expression's text
// in upper case without blanks, as the server names it.
std::string outputName(const sql::SelectItem& item);
std::string quoteIdentifier(const std::string& name);
std::string quoteLiteral(const std::string& text);

}  // namespace db
