// The server's PostgreSQL 15: NUMBER is `numeric` and DATE `timestamp(0)`, computed with the
// server's own operators; parameters "$N"; a schema of the server per owner; text columns
// in the "C" collation, which compares bytes as the file does. The engine's functions that the
// server has (schema zevra_engine) keep their names; the session's own values are parameters.
#include <charconv>

#include "error_internal.h"
#include "rtl/datetime.h"
#include "rtl/unicode.h"
#include "translate_internal.h"

namespace db {
namespace {

std::string quotedSequence(const std::string& qualified) {
    const std::size_t dot = qualified.find('.');
    return quoteIdentifier(qualified.substr(0, dot)) + "." +
           quoteIdentifier(qualified.substr(dot + 1));
}

std::string timestampLiteral(double dayNumber) {
    const rtl::DateTimeParts p = rtl::DecodeDateTime(dayNumber);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "'%04d-%02d-%02d %02d:%02d:%02d'::timestamp(0)", p.year,
                  p.month, p.day, p.hour, p.minute, p.second);
    return buffer;
}

// A date moved by a number of days, rounded to the second as a DATE keeps it, within the
// years 1 to 9999 (ORA-01841 beyond).
std::string movedDate(const std::string& date, const std::string& days) {
    return "zevra_engine.checked_date(CAST(" + date + " + make_interval(secs => " + days +
           " * 86400) AS timestamp(0)))";
}

// Whether a value written to a text column of a length may be longer: a literal longer than
// it, or a value of no length known to fit.
bool mayNotFit(const Typed& value, const ColumnInfo& column) {
    const bool text = column.type == OraType::Varchar2 || column.type == OraType::Char;
    if (!text || column.size <= 0)
        return false;
    if (value.stringLiteral)
        return rtl::Utf8Length(value.literal) > static_cast<std::size_t>(column.size);
    const bool fits = (value.type.type == OraType::Varchar2 || value.type.type == OraType::Char) &&
                      value.type.size > 0 && value.type.size <= column.size;
    return !fits;
}

class ServerDialect : public Dialect {
  public:
    // A parameter of a known type says so: a number bound as bigint must not divide as one.
    std::string parameter(std::size_t number, const ColumnInfo& type) const override {
        const std::string p = "$" + std::to_string(number);
        switch (type.type) {
            case OraType::Number:
                return p + "::numeric";
            case OraType::Date:
                return p + "::timestamp(0)";
            case OraType::Varchar2:
            case OraType::Char:
            case OraType::Clob:
                return p + "::text";
            case OraType::Blob:
                return p + "::bytea";
            default:
                return p;
        }
    }
    std::size_t bareParameter(const std::string& sql) const override {
        if (sql.size() < 2 || sql[0] != '$' ||
            sql.find_first_not_of("0123456789", 1) != std::string::npos) {
            return 0;
        }
        return std::stoul(sql.substr(1));
    }
    std::size_t loneParameter(const std::string& sql) const override {
        const std::size_t cast = sql.find("::");
        if (cast == std::string::npos)
            return bareParameter(sql);
        const std::string type = sql.substr(cast + 2);
        const bool typed =
            type == "numeric" || type == "timestamp(0)" || type == "text" || type == "bytea";
        return typed ? bareParameter(sql.substr(0, cast)) : 0;
    }
    // A global temporary table is each session's own, in its temporary schema.
    std::string table(const CatalogTable& table) const override {
        if (table.kind == CatalogTable::Kind::Temporary)
            return "pg_temp." + table.sqliteName();
        return quoteIdentifier(table.owner) + "." + quoteIdentifier(table.name);
    }
    std::string returningTarget(const CatalogTable&) const override { return {}; }
    std::string rowid(const std::string& source) const override {
        return "CAST(" + source + ".ctid AS text)";
    }
    std::optional<std::string> sequenceValue(const std::string& sequence,
                                             bool next) const override {
        return std::string(next ? "nextval('" : "currval('") + quotedSequence(sequence) + "')";
    }
    std::optional<std::string> sessionValue(SessionValue) const override { return std::nullopt; }
    bool callsClient() const override { return false; }

    std::string dateLiteral(double dayNumber) const override { return timestampLiteral(dayNumber); }
    std::string emptyBlob() const override { return "'\\x'::bytea"; }
    std::string truth(bool value) const override { return value ? "true" : "false"; }
    std::string conditionValue(const std::string& condition) const override {
        return "CAST(" + condition + " AS integer)";
    }
    std::string valueCondition(const std::string& value) const override {
        return "(" + value + " = 1)";
    }
    // A negative number of rows is all of them; LIMIT NULL is no limit.
    std::string rowLimit(const std::string& rows) const override {
        if (rows.starts_with("-"))
            return {};
        if (rows.find_first_not_of("0123456789") == std::string::npos)
            return " LIMIT " + rows;
        return " LIMIT NULLIF(GREATEST(" + rows + ", -1), -1)";
    }
    std::string derivedAlias(const std::string& name) const override {
        return " AS " + quoteIdentifier(name);
    }
    std::string forUpdate(bool nowait) const override {
        return nowait ? " FOR UPDATE NOWAIT" : " FOR UPDATE";
    }
    // A comma binds looser than JOIN, so the ON of a LEFT JOIN would not see the items
    // before the comma.
    std::string crossJoin() const override { return " CROSS JOIN "; }
    bool distinctAsGroups() const override { return true; }

    bool decimalFunctions() const override { return false; }
    bool typesUntypedWhenRun() const override { return true; }
    // The left operand as numeric: integer literals and bigint parameters would otherwise
    // divide as integers and overflow as integers.
    std::string arithmetic(const std::string& op, const std::string& a,
                           const std::string& b) const override {
        return "(CAST(" + a + " AS numeric) " + op + " " + b + ")";
    }
    std::string numberChain(const std::vector<std::string>& terms,
                            const std::vector<std::string>& operators) const override {
        std::string sql = terms.front();
        for (std::size_t i = 1; i < terms.size(); ++i)
            sql = arithmetic(operators[i - 1], sql, terms[i]);
        return sql;
    }
    std::string negative(const std::string& number) const override { return "(-" + number + ")"; }
    std::string addDays(const std::string& date,
                        const std::vector<std::string>& days) const override {
        std::string sql = date;
        for (const std::string& d : days)
            sql = movedDate(sql, d);
        return sql;
    }
    std::string dayDifference(const std::string& a, const std::string& b) const override {
        return "(EXTRACT(EPOCH FROM (" + a + " - " + b + ")) / 86400)";
    }
    // concat() skips NULLs and gives '' for none, which is NULL as a value of the engine.
    // Numbers and dates become text in the session's formats, a parameter of no known type
    // as its own text.
    std::string concat(const std::vector<Typed>& parts) const override {
        std::string list;
        for (const Typed& part : parts) {
            std::string text = Translator::Impl::asText(part);
            if (part.type.type == OraType::Unknown && !part.nullLiteral)
                text = "CAST(" + text + " AS text)";
            list += (list.empty() ? "" : ", ") + text;
        }
        return "NULLIF(concat(" + list + "), '')";
    }
    std::string nullTested(const std::string& value) const override {
        return bareParameter(value) ? "CAST(" + value + " AS text)" : value;
    }
    std::string nullSafeEqual(const std::string& a, const std::string& b) const override {
        return a + " IS NOT DISTINCT FROM " + b;
    }
    std::string exactAggregate(const std::string& name) const override { return name; }
    std::string listagg(const std::string& value, const std::string& separator,
                        const std::string& directions,
                        const std::vector<std::string>& keys) const override {
        std::string order;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            order += (i ? ", " : " ORDER BY ") + keys[i] +
                     (directions[2 * i] == 'D' ? " DESC" : " ASC") +
                     (directions[2 * i + 1] == 'F' ? " NULLS FIRST" : " NULLS LAST");
        }
        return "string_agg(" + value + ", coalesce(" + separator + ", '')" + order + ")";
    }
    std::string someTrue(const std::string& comparison) const override {
        return "bool_or(" + comparison + ")";
    }
    std::string someNotTrue(const std::string& comparison) const override {
        return "NOT bool_and(" + comparison + ")";
    }
    // The server raises its own error at a second row (ORA-01427 by its SQLSTATE).
    std::string singleRow(const std::string& value) const override { return value; }
    // Converted as the server converts implicitly; the column's type checks length and
    // precision and rounds to its scale. An empty blob is stored as NULL, as on the file.
    std::string storeValue(const Typed& value, const CatalogColumn& column,
                           const std::string& table) const override {
        const std::string converted = Translator::Impl::convertTo(value, column.info).sql;
        // The server's own refusal names no column; a bind is the session's to check.
        if (mayNotFit(value, column.info) && !bareParameter(value.sql)) {
            const std::size_t dot = table.find('.');
            const std::string name = errors::quotedName(table.substr(0, dot)) + "." +
                                     errors::quotedName(table.substr(dot + 1)) + "." +
                                     errors::quotedName(column.name);
            return "ora_fit_text(" + converted + ", " + std::to_string(column.info.size) + ", " +
                   quoteLiteral(name) + ")";
        }
        if (column.info.type != OraType::Blob)
            return converted;
        // Text written to a blob is its bytes, as the file keeps them.
        const OraType from = value.type.type;
        const bool text =
            from == OraType::Varchar2 || from == OraType::Char || from == OraType::Clob;
        return "NULLIF(" + (text ? "convert_to(" + converted + ", 'UTF8')" : converted) + ", " +
               emptyBlob() + ")";
    }
};

class ServerDefinitionDialect final : public ServerDialect {
  public:
    std::optional<std::string> sessionValue(SessionValue value) const override {
        switch (value) {
            case SessionValue::Sysdate:
                return "LOCALTIMESTAMP(0)";
            case SessionValue::User:
                return "current_setting('zevra.user')";
            case SessionValue::Uid:
                return "CAST(current_setting('zevra.uid') AS numeric)";
            case SessionValue::None:
                break;
        }
        throw errors::internalError({"translation", "session value"});
    }
};

}  // namespace

const Dialect& serverDialect() {
    static const ServerDialect dialect;
    return dialect;
}

const Dialect& serverDefinitionDialect() {
    static const ServerDefinitionDialect dialect;
    return dialect;
}

}  // namespace db
