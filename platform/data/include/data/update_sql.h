// TUpdateSQL: the statements that write a query's cached changes, one per kind of change.
// ":FIELD" takes the field's new value, ":OLD_FIELD" the value as read. A statement made
// only of comments and blanks runs nothing, so the change simply lives in the cache; an
// object whose statements are all empty keeps every edit local. The statements are plain
// line lists, read and replaced at run time.
#pragma once

#include <memory>
#include <string>

#include "data/data_types.h"
#include "rtl/string_list.h"

namespace data {

class TQuery;
class TDataSet;

class TUpdateSQL {
  public:
    explicit TUpdateSQL(std::string name = "");
    ~TUpdateSQL();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    rtl::TStringList& ModifySQL() { return modifySql_; }
    rtl::TStringList& InsertSQL() { return insertSql_; }
    rtl::TStringList& DeleteSQL() { return deleteSql_; }
    const rtl::TStringList& ModifySQL() const { return modifySql_; }
    const rtl::TStringList& InsertSQL() const { return insertSql_; }
    const rtl::TStringList& DeleteSQL() const { return deleteSql_; }
    rtl::TStringList& SQL(TUpdateKind kind);

    // The query whose rows it writes (set by TQuery::SetUpdateObject).
    TQuery* DataSet() const { return dataSet_; }
    void SetDataSet(TQuery* query);

    // Binds the statement of that kind from the dataset's current record, then runs it.
    void Apply(TUpdateKind kind);
    // Statement text with comments and blanks only: nothing to run.
    static bool IsEmptyStatement(const std::string& sql);

  private:
    std::string name_;
    rtl::TStringList modifySql_, insertSql_, deleteSql_;
    TQuery* dataSet_ = nullptr;
};

}  // namespace data
