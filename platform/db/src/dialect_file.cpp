// The file's SQLite: dates as day numbers (REAL), numbers through the engine's decimal
// functions, parameters "?N", every schema's tables in the one file ("OWNER.NAME"), and the
// values only the session has through functions that call back into it.
#include <map>

#include "engine_limits.h"
#include "error_internal.h"
#include "translate_internal.h"

namespace db {
namespace {

// Builds the SQLite text for each place where the translator asks the dialect, by joining pieces
// of SQL that are already translated. Runs of operators or of || first become chain terms;
// groupedChain cuts them into groups and calls back for the text of one call, whose arguments are
// listed here. Where SQLite needs nothing special, the piece comes back unchanged or empty. No
// method keeps state, so one constant object serves every caller.
std::string joined(const std::vector<ChainTerm>& terms) {
    std::string out;
    for (const ChainTerm& t : terms)
        out += (out.empty() ? "" : ", ") + t.sql;
    return out;
}

class FileDialect final : public Dialect {
  public:
    std::string parameter(std::size_t number, const ColumnInfo&) const override {
        return "?" + std::to_string(number);
    }
    std::size_t bareParameter(const std::string& sql) const override {
        // A single "?" is too short to carry a number, and "?1 + ?2" fails on its first character
        // that is no digit; "?12" gives 12.
        if (sql.size() < 2 || sql[0] != '?' ||
            sql.find_first_not_of("0123456789", 1) != std::string::npos) {
            return 0;
        }
        return std::stoul(sql.substr(1));
    }
    // parameter() adds no cast here, so a parameter standing alone is always a bare one.
    std::size_t loneParameter(const std::string& sql) const override { return bareParameter(sql); }
    std::string table(const CatalogTable& table) const override { return table.sqliteName(); }
    std::string returningTarget(const CatalogTable& table) const override {
        return table.sqliteName();
    }
    std::string rowid(const std::string& source) const override {
        // SQLite's rowid is an integer; the cast hands it on as text.
        return "CAST(" + source + ".rowid AS TEXT)";
    }
    std::optional<std::string> sequenceValue(const std::string&, bool) const override {
        return std::nullopt;
    }
    std::optional<std::string> sessionValue(SessionValue value) const override {
        switch (value) {
            case SessionValue::Sysdate:
                return "ora_sysdate()";
            case SessionValue::User:
                return "ora_user()";
            case SessionValue::Uid:
                return "ora_uid()";
            case SessionValue::None:
                break;
        }
        // None has no SQL text, so it leaves the switch and ends here, as would a value without a
        // case.
        throw errors::internalError({"translation", "session value"});
    }
    bool callsClient() const override { return true; }

    std::string dateLiteral(double dayNumber) const override {
        // The ".0" makes the literal a REAL, as dates are stored; without it SQLite would read an
        // integer. Only the whole day is written.
        return std::to_string(static_cast<long long>(dayNumber)) + ".0";
    }
    std::string emptyBlob() const override { return "zeroblob(0)"; }
    std::string truth(bool value) const override { return value ? "1" : "0"; }
    // A SQLite condition already is the number 1, 0 or NULL, and such a number can stand as a
    // condition, so neither direction needs a conversion.
    std::string conditionValue(const std::string& condition) const override { return condition; }
    std::string valueCondition(const std::string& value) const override { return value; }
    // OFFSET: SQLite takes the rows as they come.
    std::string rowLimit(const std::string& rows) const override {
        // SQLite reads a negative LIMIT as no limit, so the negative number that means all rows
        // needs no case of its own.
        return " LIMIT " + rows + " OFFSET 0";
    }
    std::string derivedAlias(const std::string&) const override { return {}; }
    std::string forUpdate(bool) const override { return {}; }
    // In SQLite a comma joins like any other join, from left to right, so the ON of a later LEFT
    // JOIN still sees the items before it.
    std::string crossJoin() const override { return ", "; }
    bool distinctAsGroups() const override { return false; }

    bool decimalFunctions() const override { return true; }
    bool typesUntypedWhenRun() const override { return false; }
    std::string arithmetic(const std::string& op, const std::string& a,
                           const std::string& b) const override {
        static const std::map<std::string, std::string> kOperators = {
            {"+", "ora_add"}, {"-", "ora_sub"}, {"*", "ora_mul"}, {"/", "ora_div"}};
        // An operator outside these four makes at() throw std::out_of_range instead of giving
        // wrong text.
        return kOperators.at(op) + "(" + a + ", " + b + ")";
    }
    std::string numberChain(const std::vector<std::string>& terms,
                            const std::vector<std::string>& operators) const override {
        // There must be at least one term, and one operator fewer than terms. The first term has
        // no operator before it, so its own stays empty.
        std::vector<ChainTerm> chain{{terms.front(), ""}};
        for (std::size_t i = 1; i < terms.size(); ++i)
            chain.push_back({terms[i], operators[i - 1]});
        return groupedChain(chain, [](const std::vector<ChainTerm>& group) {
            std::string ops;
            // Starts at the second term, since the operators stand between the terms of the group:
            // a - b + c becomes ora_chain('-+', a, b, c).
            for (std::size_t i = 1; i < group.size(); ++i)
                ops += group[i].op;
            return "ora_chain('" + ops + "', " + joined(group) + ")";
        });
    }
    // SQLite's own minus overflows on the least integer; the server's has no edge.
    std::string negative(const std::string& number) const override {
        return "ora_sub(0, " + number + ")";
    }
    // One ora_date_add for as many steps as SQLite takes in one call.
    std::string addDays(const std::string& date,
                        const std::vector<std::string>& days) const override {
        std::string sql = date;
        const auto group = static_cast<std::size_t>(limits::kChainGroup);
        // Each further group wraps the call before it, so the days are still added in their order.
        // With groups of two, the days 1, 2 and 3 would give ora_date_add(ora_date_add(d, 1, 2),
        // 3). No days leave the date as it is. The group size must be above zero, or the loop
        // would not advance.
        for (std::size_t first = 0; first < days.size(); first += group) {
            std::string call = "ora_date_add(" + sql;
            for (std::size_t i = first; i < std::min(first + group, days.size()); ++i)
                call += ", " + days[i];
            sql = call + ")";
        }
        return sql;
    }
    std::string dayDifference(const std::string& a, const std::string& b) const override {
        return "ora_date_diff(" + a + ", " + b + ")";
    }
    // NULL counts as empty text, so ora_concat of ora_concat is one concatenation; numbers
    // become text inside it.
    std::string concat(const std::vector<Typed>& parts) const override {
        std::vector<ChainTerm> terms;
        for (const Typed& part : parts) {
            // A date is just a REAL day number to SQLite, so it has to become text here, where its
            // type is still known; inside ora_concat it would look like any number. The "||" only
            // marks the term as a link of the chain and is not written into the call.
            terms.push_back(
                {part.type.type == OraType::Date ? Translator::Impl::asText(part) : part.sql,
                 terms.empty() ? "" : "||"});
        }
        return groupedChain(terms, [](const std::vector<ChainTerm>& group) {
            return "ora_concat(" + joined(group) + ")";
        });
    }
    std::string nullTested(const std::string& value) const override { return value; }
    std::string nullSafeEqual(const std::string& a, const std::string& b) const override {
        // IS answers 1 for two NULLs and 0 for one, where = would give NULL.
        return a + " IS " + b;
    }
    std::string exactAggregate(const std::string& name) const override { return "ora_" + name; }
    // ora_listagg gathers the values with their keys and sorts them at the end.
    std::string listagg(const std::string& value, const std::string& separator,
                        const std::string& directions,
                        const std::vector<std::string>& keys) const override {
        // The keys follow as separate arguments, and the directions say how to read them, two
        // letters for each: 'ALDF' sorts the first key ascending with NULLs last, the second
        // descending with NULLs first.
        std::string sql =
            "ora_listagg(" + value + ", " + separator + ", " + quoteLiteral(directions);
        for (const std::string& key : keys)
            sql += ", " + key;
        return sql + ")";
    }
    std::string someTrue(const std::string& comparison) const override {
        // Comparisons are 1, 0 or NULL and max skips NULLs, so one true row is enough for 1. No
        // rows at all give NULL.
        return "max(" + comparison + ")";
    }
    std::string someNotTrue(const std::string& comparison) const override {
        // One false row brings min down to 0, which NOT turns into 1. For rows of 1, 0 and NULL
        // both this and someTrue give 1.
        return "NOT min(" + comparison + ")";
    }
    std::string singleRow(const std::string& value) const override {
        return "ora_single_row(" + value + ")";
    }
    std::string storeValue(const Typed& value, const CatalogColumn& column,
                           const std::string&) const override {
        // The column is passed by its number alone; its type and length do not appear in the text.
        return "ora_store(" + value.sql + ", " + std::to_string(column.storeId) + ")";
    }
};

}  // namespace

const Dialect& fileDialect() {
    // Made at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const FileDialect dialect;
    return dialect;
}

}  // namespace db
