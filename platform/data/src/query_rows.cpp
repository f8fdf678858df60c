// A query's rows handed over one by one as the statement reads them (TQuery::ForEachRow).
#include "data/query.h"
#include "data/result_row.h"
#include "db/session.h"
#include "value_conversion.h"

namespace data {

// Runs a query and lends each of its rows to a callback as a view over the live statement: the
// row's accessors read whatever row the statement stands on, so the single TResultRow shows a new
// row after each next().
int TResultRow::ColumnCount() const {
    return statement_.columnCount();
}

const std::string& TResultRow::ColumnName(int column) const {
    return statement_.column(column).name;
}

bool TResultRow::IsNull(int column) const {
    return Cell(column).kind == db::ValueKind::Null;
}

// Null reads as 0, so a caller that must tell it from a stored 0 asks IsNull first.
double TResultRow::AsFloat(int column) const {
    const db::CellView cell = Cell(column);
    return cell.kind == db::ValueKind::Null ? 0 : detail::RealOf(cell);
}

db::CellView TResultRow::Cell(int column) const {
    return statement_.cell(column);
}

void TQuery::ForEachRow(const std::function<void(const TResultRow&)>& each) {
    if (Active())
        Error("Não é possível ler as linhas de uma consulta aberta");
    Prepare();
    BindParams(*statement_);
    statement_->execute();
    if (!statement_->isQuery())
        Error("O comando não retorna linhas");
    const TResultRow row(*statement_);
    while (statement_->next())
        each(row);
}

}  // namespace data
