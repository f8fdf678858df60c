// TQuery: a dataset whose rows come from SQL held as lines that code edits one by one.
// Changing the SQL closes the query and parses its parameters again, keeping the values of
// parameters whose names remain. Changes are written by an update object (TUpdateSQL) or by
// statements generated from UpdateTableName and the fields' provider flags; with cached
// updates they wait in the log, without them each post and delete is written at once; a
// query with neither is read-only. With a DataSource, parameters not bound by code take
// the master's field of the same name, and the query re-opens when the master scrolls.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/data_source.h"
#include "data/database.h"
#include "data/dataset.h"
#include "data/params.h"
#include "data/result_row.h"
#include "rtl/string_list.h"

namespace data {

namespace detail {
class UpdateStatements;
}

class TUpdateSQL;

// Lines of SQL that tell their owner when they change.
class TSqlLines {
  public:
    explicit TSqlLines(std::function<void()> changed) : changed_(std::move(changed)) {}

    int Count() const { return lines_.Count(); }
    const std::string& operator[](int index) const { return lines_[index]; }
    const rtl::TStringList& Lines() const { return lines_; }
    std::string Text() const { return lines_.Text(); }

    void SetText(std::string_view text);
    void Assign(const rtl::TStringList& lines);
    void Add(const std::string& line);
    void Insert(int index, const std::string& line);
    void Delete(int index);
    void SetStrings(int index, const std::string& line);
    void Clear();

  private:
    rtl::TStringList lines_;
    std::function<void()> changed_;
};

class TQuery : public TDataSet {
  public:
    explicit TQuery(std::string name = "");
    ~TQuery() override;

    const std::string& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(std::string name);
    void SetDatabase(TDatabase* database);
    // The database set, else the one registered under DatabaseName.
    TDatabase& Database() const;

    TSqlLines& SQL() { return sql_; }
    const TSqlLines& SQL() const { return sql_; }
    // The statement as the database receives it.
    const std::string& Text() const { return parsed_.text; }

    TParams& Params() { return params_; }
    int ParamCount() const { return params_.Count(); }
    TParam& ParamByName(std::string_view name) { return params_.ParamByName(name); }

    void Prepare();
    void UnPrepare();
    bool Prepared() const { return statement_ != nullptr; }
    // Runs a statement or block that returns no rows; output parameters take their values.
    void ExecSQL();
    // Runs the closed query with its parameters bound as Open binds them and hands each row to
    // `each` as the statement reads it, loading none: for code that builds its own table from
    // the cells (TComputedRows). The query stays closed.
    void ForEachRow(const std::function<void(const TResultRow&)>& each);
    std::int64_t RowsAffected() const { return rowsAffected_; }

    // Master-detail.
    TDataSource* DataSource() const { return masterLink_.DataSource(); }
    void SetDataSource(TDataSource* source) { masterLink_.SetDataSource(source); }

    TUpdateSQL* UpdateObject() const { return updateObject_; }
    void SetUpdateObject(TUpdateSQL* updateObject);
    const std::string& UpdateTableName() const { return updateTableName_; }
    void SetUpdateTableName(std::string table) { updateTableName_ = std::move(table); }

    // Reads the current row again from the database, found by the key fields (a ";" list;
    // empty: the fields flagged pfInKey) within this query's own statement, and puts it in
    // place with no change pending. False, and nothing changed, when the row is gone.
    bool RefreshRecord(const std::string& keyFields = "");

    // Called by a database that goes away.
    void ForgetDatabase(const TDatabase& database);

  protected:
    void OpenCursor() override;
    void CloseCursor() override;
    void ApplyChange(TUpdateKind kind) override;
    void BeginApply() override;
    void EndApply() override;
    bool ReadOnlyData() const override;
    bool WritesThrough() const override { return !CachedUpdates(); }

  private:
    friend class TUpdateSQL;
    class MasterLink : public TDataLink {
      public:
        explicit MasterLink(TQuery& query) : query_(query) {}

      protected:
        void ActiveChanged() override { query_.MasterChanged(); }
        void RecordChanged(TField* field) override;
        void CheckBrowseMode() override {}

      private:
        TQuery& query_;
    };

    void SqlChanged();
    void MasterChanged();
    void BindParams(db::Statement& statement);
    void ReadOutputs(db::Statement& statement);
    void ApplyGenerated(TUpdateKind kind);
    // Runs a statement that writes the change of the record the fields show: one of those
    // prepared for the changes being applied, else one prepared for this change alone.
    void RunUpdate(const std::string& sql, const std::function<void(TParam&)>& bind);

    std::string databaseName_;
    TDatabase* database_ = nullptr;
    TDatabase* usedDatabase_ = nullptr;  // where the query registered itself
    TSqlLines sql_;
    ParsedSql parsed_;
    TParams params_;
    std::unique_ptr<db::Statement> statement_;
    std::int64_t rowsAffected_ = 0;
    MasterLink masterLink_;
    TUpdateSQL* updateObject_ = nullptr;
    std::string updateTableName_;
    std::unique_ptr<detail::UpdateStatements> applying_;  // while ApplyUpdates runs
};

}  // namespace data
