// Private structures of the translator, shared by its files: the typed SQL of an
// expression, the name scopes of a query, and the writer itself.
#pragma once

#include <string>
#include <vector>

#include "ast.h"
#include "catalog.h"
#include "db/routines.h"
#include "translator.h"

namespace db {

// An expression written as SQLite SQL, with the Oracle type the server would give it.
struct Typed {
    std::string sql;
    ColumnInfo type;
    bool nullLiteral = false;
    bool stringLiteral = false;
    std::string literal;  // the value of a string literal
};

// One FROM item as the query sees it.
struct Source {
    std::string name;   // alias, or the table's own name
    std::string owner;  // table's schema, for SCHEMA.TABLE.COLUMN references
    std::string table;  // table's name
    bool aliased = false;
    std::vector<ColumnInfo> columns;
    bool hasRowid = false;
    std::string sqlAlias() const { return "\"" + name + "\""; }
};

struct Scope {
    std::vector<Source> sources;
    Scope* parent = nullptr;
    // Result column names of the block, for ORDER BY, which may name them.
    std::vector<std::string> outputNames;
    bool allowOutputNames = false;
    // WHERE conditions may use ROWNUM only as the LIMIT we lift out of them.
};

struct Translator::Impl {
    const Catalog& catalog;
    const std::string& user;
    ExternalResolver& externals;
    Translation& out;

    // ---- expressions (translate_expr.cpp) ----
    Typed expr(const sql::Expr& e, Scope& scope);
    Typed column(const sql::Expr& e, Scope& scope);
    Typed function(const sql::Expr& e, Scope& scope);
    Typed builtin(const std::string& name, const sql::Expr& e, Scope& scope, bool& found);
    Typed routineCall(const RoutineDef& routine, const std::string& name, const sql::Expr* call,
                      Scope& scope);
    Typed binary(const sql::Expr& e, Scope& scope);
    static Typed arithmetic(const std::string& op, const Typed& a, const Typed& b);
    Typed caseExpr(const sql::Expr& e, Scope& scope);
    Typed external(const ExternalRef& ref);
    std::string window(const sql::WindowSpec& w, Scope& scope);
    std::string orderItems(const std::vector<sql::OrderItem>& items, Scope& scope);
    std::string condition(const sql::Expr& e, Scope& scope) { return expr(e, scope).sql; }

    // Conversions the server makes implicitly.
    static std::string asDate(const Typed& t);
    static std::string asNumber(const Typed& t);
    static std::string asText(const Typed& t);
    static void coerceForComparison(Typed& a, Typed& b);
    static Typed convertTo(const Typed& value, const ColumnInfo& type);

    // ---- queries (translate_query.cpp) ----
    // Writes a whole query; columns receives its result columns.
    std::string query(const sql::Select& select, Scope* parent, std::vector<ColumnInfo>& columns);
    std::string block(const sql::QueryBlock& block, Scope* parent, std::vector<ColumnInfo>& columns,
                      const std::vector<sql::OrderItem>* orderBy, std::string* orderSql);
    void addSource(const sql::TableRef& ref, Scope& scope, Scope* parent, std::string& fromSql);
    Source tableSource(const sql::Name& name, const std::string& alias, sql::Pos pos);
    int sourceOf(const sql::Expr& column, Scope& scope);

    // ---- DML (translate_dml.cpp) ----
    void insert(const sql::Insert& insert);
    void update(const sql::Update& update);
    void remove(const sql::Delete& del);
    void merge(const sql::Merge& merge);
    const CatalogTable& dmlTarget(const sql::Name& name, sql::Pos pos);
    std::string storeValue(const Typed& value, const CatalogColumn& column);
    std::vector<std::string> setList(const std::vector<sql::SetClause>& sets,
                                     const CatalogTable& table, Scope& scope);
    std::string defaultValue(const CatalogColumn& column, Scope& scope);
};

// Output name of a select item without alias: a column's name, else the expression's text
// in upper case without blanks, as the server names it.
std::string outputName(const sql::SelectItem& item);
std::string quoteIdentifier(const std::string& name);
std::string quoteLiteral(const std::string& text);

}  // namespace db
