// What the translator writes differently for the two stores. The translator resolves names and
// infers types once; at each place where the text depends on the store it asks the dialect:
// the file's SQLite, with dates as day numbers and numbers through the engine's decimal
// functions (ora_add ...), or the server's PostgreSQL, with `timestamp(0)` and `numeric`
// computed natively. The file's text is the translator's from before the server existed,
// byte for byte:
//   d + 1     file: ora_date_add("T"."D", 1)       server: CAST("T"."D" + ... AS timestamp(0))
//   :n / 3    file: ora_div(ora_implicit_number(?1), 3)
//             server: (CAST(ora_implicit_number($1) AS numeric) / 3)
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "catalog.h"

namespace db {

struct Typed;
enum class SessionValue;

class Dialect {
  public:
    virtual ~Dialect() = default;

    // ---- parameters and names ----
    // Parameter number n (from 1), of the type the translation knows for it (or Unknown).
    virtual std::string parameter(std::size_t number, const ColumnInfo& type) const = 0;
    // The number of a parameter written bare by parameter(), 0 for any other text.
    virtual std::size_t bareParameter(const std::string& sql) const = 0;
    // The number of a parameter standing alone, bare or with the type the translation gave
    // it, 0 for any other text: a value written to a column so is checked as it is bound.
    virtual std::size_t loneParameter(const std::string& sql) const = 0;
    virtual std::string table(const CatalogTable& table) const = 0;
    // What RETURNING calls the target (empty: by its alias, as every other clause).
    virtual std::string returningTarget(const CatalogTable& table) const = 0;
    virtual std::string rowid(const std::string& source) const = 0;
    // NEXTVAL and CURRVAL as the store's own call, or nullopt where the session gives the
    // numbers (the file, through ora_nextval).
    virtual std::optional<std::string> sequenceValue(const std::string& sequence,
                                                     bool next) const = 0;
    // SYSDATE, USER or UID as the SQL text that reads it, or nullopt for a parameter that
    // the session binds.
    virtual std::optional<std::string> sessionValue(SessionValue value) const = 0;
    // Stored functions and a block's own functions called from the SQL text (ora_call,
    // ora_local); without, the session computes them before the statement runs.
    virtual bool callsClient() const = 0;

    // ---- literals and clauses ----
    virtual std::string dateLiteral(double dayNumber) const = 0;
    virtual std::string emptyBlob() const = 0;
    virtual std::string truth(bool value) const = 0;
    // A condition as the number 1, 0 or NULL.
    virtual std::string conditionValue(const std::string& condition) const = 0;
    // The number 1 or 0 (an engine function's answer) standing as a condition.
    virtual std::string valueCondition(const std::string& value) const = 0;
    // " LIMIT ..." for the rows a ROWNUM condition lets through: a number (negative for all)
    // or a call giving one.
    virtual std::string rowLimit(const std::string& rows) const = 0;
    // The alias a derived table must have, with its leading blank (empty where none must).
    virtual std::string derivedAlias(const std::string& name) const = 0;
    virtual std::string forUpdate(bool nowait) const = 0;
    // Between FROM items of a query whose outer joins name the items before them.
    virtual std::string crossJoin() const = 0;
    // DISTINCT of a sorted block as a GROUP BY of its columns' positions: the server sorts
    // DISTINCT rows only by selected expressions, grouped rows by what the groups compute.
    virtual bool distinctAsGroups() const = 0;

    // ---- values ----
    // Whole numbers of up to 18 digits computed with SQLite's integers, sums and averages
    // through the engine's decimal aggregates, long runs through ora_chain.
    virtual bool decimalFunctions() const = 0;
    // The store picks the overload of TRUNC, ROUND, + and - for an operand of no known type
    // (a bind) by the value bound: a date's or a number's.
    virtual bool typesUntypedWhenRun() const = 0;
    virtual std::string arithmetic(const std::string& op, const std::string& a,
                                   const std::string& b) const = 0;
    // Terms of one run of + and - (or * and /): operators[i] before terms[i + 1].
    virtual std::string numberChain(const std::vector<std::string>& terms,
                                    const std::vector<std::string>& operators) const = 0;
    virtual std::string negative(const std::string& number) const = 0;
    // The date with each number of days added in turn (subtracted ones written negative).
    virtual std::string addDays(const std::string& date,
                                const std::vector<std::string>& days) const = 0;
    virtual std::string dayDifference(const std::string& a, const std::string& b) const = 0;
    // || of the parts, NULL standing as empty text, and NULL when all are.
    virtual std::string concat(const std::vector<Typed>& parts) const = 0;
    virtual std::string nullSafeEqual(const std::string& a, const std::string& b) const = 0;
    // The operand of IS [NOT] NULL: a parameter of no known type needs one on the server.
    virtual std::string nullTested(const std::string& value) const = 0;
    // SUM or AVG ("sum", "avg"), exact.
    virtual std::string exactAggregate(const std::string& name) const = 0;
    // LISTAGG(value, separator) WITHIN GROUP (ORDER BY keys): directions has two letters per
    // key, A or D and F or L for the place of NULLs.
    virtual std::string listagg(const std::string& value, const std::string& separator,
                                const std::string& directions,
                                const std::vector<std::string>& keys) const = 0;
    // For a quantified comparison over the rows of a sub-query: whether one comparison is
    // true, and whether one is not.
    virtual std::string someTrue(const std::string& comparison) const = 0;
    virtual std::string someNotTrue(const std::string& comparison) const = 0;
    // The value of a scalar sub-query's one column, ORA-01427 at a second row.
    virtual std::string singleRow(const std::string& value) const = 0;
    // A value written to a column of a table (its qualified name, "OWNER.TABLE").
    virtual std::string storeValue(const Typed& value, const CatalogColumn& column,
                                   const std::string& table) const = 0;
};

// SQLite on the database file.
const Dialect& fileDialect();
// PostgreSQL 15, with the engine's functions installed in schema zevra_engine.
const Dialect& serverDialect();
// The server's, for the text the server keeps (views, checks, defaults), where no parameter
// can stand: SYSDATE is the server's clock, USER and UID the settings zevra.user and
// zevra.uid that the session makes at login.
const Dialect& serverDefinitionDialect();

}  // namespace db
