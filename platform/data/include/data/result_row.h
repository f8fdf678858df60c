// The current row of a query run by TQuery::ForEachRow, read where the statement holds it: for
// code that computes a table of its own from a statement's cells (TComputedRows) and so needs
// no dataset of the statement's rows. Valid only inside the call that hands it over.
#pragma once

#include <string>

namespace db {
class Statement;
struct CellView;
}  // namespace db

namespace data {

class TResultRow {
  public:
    explicit TResultRow(const db::Statement& statement) : statement_(statement) {}

    int ColumnCount() const;
    // As the statement names the column (upper case unless its alias was quoted).
    const std::string& ColumnName(int column) const;
    bool IsNull(int column) const;
    // As a float field of the column reads it: 0 when Null.
    double AsFloat(int column) const;
    // The column where the statement holds it, until the next row.
    db::CellView Cell(int column) const;

  private:
    const db::Statement& statement_;
};

}  // namespace data
