// CREATE TABLE ... AS SELECT: the query gives the columns (names, Oracle types, NOT NULL where
// a column is taken as it stands) and the rows. One design decision: the columns are written
// out as declared ones and made by the one CREATE TABLE of declared columns, so both kinds of
// table get the same checks and dictionary rows; "AS SELECT ID, NOME FROM T" over
// ID NUMBER(5) NOT NULL and NOME VARCHAR2(10) makes (ID NUMBER(5) NOT NULL, NOME VARCHAR2(10)).
#include <algorithm>

#include "ddl_internal.h"
#include "error_internal.h"
#include "session_impl.h"
#include "translate_internal.h"

namespace db {
namespace {

// Text whose length the query cannot tell is stored as the longest VARCHAR2.
constexpr int kLongestVarchar2 = 4000;
constexpr int kRowidLength = 18;

sql::TypeSpec storedType(const ColumnInfo& column) {
    sql::TypeSpec type;
    auto text = [&](const char* name, int size) {
        type.name = name;
        type.hasPrecision = true;
        type.size = size > 0 ? size : kLongestVarchar2;
    };
    switch (column.type) {
        case OraType::Varchar2:
            text("VARCHAR2", column.size);
            break;
        case OraType::Char:
            text("CHAR", column.size);
            break;
        case OraType::Rowid:
            text("VARCHAR2", kRowidLength);
            break;
        case OraType::Number:
            type.name = "NUMBER";
            if (column.precision > 0) {
                type.hasPrecision = true;
                type.precision = column.precision;
                type.scale = std::max(column.scale, 0);
            }
            break;
        case OraType::Date:
            type.name = "DATE";
            break;
        case OraType::Blob:
            type.name = "BLOB";
            break;
        case OraType::Clob:
            type.name = "CLOB";
            break;
        case OraType::Unknown:  // a NULL with no type
            throw errors::oraError<1723>();
    }
    return type;
}

// A result column written as an expression needs an alias to be a column's name.
void requireColumnNames(const sql::Select& select) {
    const sql::QueryBlock& first = *select.blocks.front();
    if (first.parenthesized) {
        requireColumnNames(*first.parenthesized);
        return;
    }
    for (const auto& item : first.items) {
        if (!item.star && item.alias.empty() && item.expr->kind != sql::ExprKind::Column)
            throw errors::oraError<998>();
    }
}

}  // namespace

void createTableAsSelect(SessionImpl& session, const sql::CreateTable& ct) {
    BindNames binds;
    Translation out;
    // The server keeps the query as a definition does: SYSDATE its own clock.
    Translator::Impl impl{session.catalog(), session.user(), binds, out,
                          session.onServer() ? serverDefinitionDialect() : fileDialect()};
    std::vector<ColumnInfo> columns;
    const std::string select = impl.query(*ct.asSelect, nullptr, columns);
    if (!binds.names().empty())
        throw errors::oraError<1027>();
    if (ct.columnNames.empty()) {
        requireColumnNames(*ct.asSelect);
    } else if (ct.columnNames.size() != columns.size()) {
        throw errors::oraError<1730>();
    }
    sql::CreateTable declared;
    declared.table = ct.table;
    declared.globalTemporary = ct.globalTemporary;
    declared.onCommitDelete = ct.onCommitDelete;
    std::string names;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        sql::ColumnDef column;
        column.name = ct.columnNames.empty() ? columns[i].name : ct.columnNames[i];
        column.type = storedType(columns[i]);
        column.notNull = !columns[i].nullable;
        names += (i ? ", " : "") + quoteIdentifier(column.name);
        declared.columns.push_back(std::move(column));
    }
    const std::string table = createTable(session, declared);
    session.exec("INSERT INTO " + table + " (" + names + ") " + select);
}

}  // namespace db
