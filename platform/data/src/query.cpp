// Queries: SQL lines, parameters, reading rows and running statements, master-detail and
// the refresh of one record. Writing changes is in update_sql.cpp and update_table.cpp.
#include "data/query.h"

#include "data/update_sql.h"
#include "dataset_internal.h"
#include "rtl/strings.h"
#include "update_internal.h"
#include "value_conversion.h"

namespace data {

// Like every change to the lines, this calls changed_ once, which closes the query and parses the
// text again. Building a statement with ten Add calls does that ten times; SetText does it once.
void TSqlLines::SetText(std::string_view text) {
    lines_.SetText(text);
    changed_();
}

void TSqlLines::Assign(const rtl::TStringList& lines) {
    lines_.Clear();
    lines_.AddStrings(lines);
    changed_();
}

void TSqlLines::Add(const std::string& line) {
    lines_.Add(line);
    changed_();
}

void TSqlLines::Insert(int index, const std::string& line) {
    lines_.Insert(index, line);
    changed_();
}

void TSqlLines::Delete(int index) {
    lines_.Delete(index);
    changed_();
}

void TSqlLines::SetStrings(int index, const std::string& line) {
    lines_.SetStrings(index, line);
    changed_();
}

void TSqlLines::Clear() {
    lines_.Clear();
    changed_();
}

// The callback holds this, so a TQuery must stay at the same address for its whole life.
TQuery::TQuery(std::string name)
    : TDataSet(std::move(name)), sql_([this] { SqlChanged(); }), masterLink_(*this) {}

TQuery::~TQuery() {
    // Closing has to happen here, while the overrides of TQuery are still in force; once the base
    // destructor runs, CloseCursor of this class can no longer be reached.
    Close();
    SetUpdateObject(nullptr);
    if (usedDatabase_) {
        usedDatabase_->UnregisterDataSet(*this);
    }
}

void TQuery::SetDatabaseName(std::string name) {
    Close();
    UnPrepare();
    databaseName_ = std::move(name);
}

void TQuery::SetDatabase(TDatabase* database) {
    Close();
    UnPrepare();
    database_ = database;
}

// A database set by pointer wins over the name. The name is looked up on each call, so the result
// can differ from usedDatabase_ until the next Prepare.
TDatabase& TQuery::Database() const {
    if (database_) {
        return *database_;
    }
    if (TDatabase* found = TDatabase::Find(databaseName_)) {
        return *found;
    }
    Error("Banco de dados '" + databaseName_ + "' não encontrado");
}

// After this call the query holds no pointer to the given database. The statement is released
// first, while usedDatabase_ is still set. The query does not unregister itself here.
void TQuery::ForgetDatabase(const TDatabase& database) {
    if (usedDatabase_ == &database) {
        Close();
        UnPrepare();
        usedDatabase_ = nullptr;
    }
    if (database_ == &database) {
        database_ = nullptr;
    }
}

void TQuery::SqlChanged() {
    Close();
    UnPrepare();
    ParsedSql parsed = ParseSql(sql_.Text());
    TParams params;
    for (const auto& name : parsed.names) {
        params.CreateParam(TFieldType::ftUnknown, name, TParamType::ptInput);
    }
    // Parameters whose names survive the change of text keep their value, type and direction. The
    // list is then replaced, so a TParam reference obtained before the change must not be used
    // after it.
    params.AssignValues(params_);
    params_ = params;
    parsed_ = std::move(parsed);
}

void TQuery::Prepare() {
    // An existing statement is reused, so running again with other values only binds and executes.
    // Whatever changes the text or the database must call UnPrepare first.
    if (statement_) {
        return;
    }
    if (rtl::Trim(parsed_.text).empty()) {
        Error("Nenhum comando SQL informado");
    }
    TDatabase& database = Database();
    statement_ = database.Session().prepare(parsed_.text);
    // Registration follows the successful prepare, so a failure leaves the earlier registration
    // untouched. UnPrepare does not undo it, and preparing again on the same database does not
    // register twice.
    if (usedDatabase_ != &database) {
        if (usedDatabase_) {
            usedDatabase_->UnregisterDataSet(*this);
        }
        database.RegisterDataSet(*this);
        usedDatabase_ = &database;
    }
}

void TQuery::UnPrepare() {
    statement_.reset();
}

void TQuery::BindParams(db::Statement& statement) {
    TDataSet* master = masterLink_.DataSet();
    bool fromMaster = master && master->Active();
    for (int i = 0; i < params_.Count(); ++i) {
        TParam& param = params_[i];
        if (fromMaster && !param.Bound()) {
            param.AssignField(master->FieldByName(param.Name()));
            // AssignField marks the parameter as bound. Taking the mark off again lets the next
            // run fetch a fresh value from the master instead of keeping this one.
            param.SetBound(false);
        }
        // ParseSql wrote the names into the statement in upper case, so the lookup must use the
        // same form.
        int index = statement.paramIndex(rtl::AnsiUpperCase(param.Name()));
        if (index < 0) {
            continue;
        }
        switch (param.ParamType()) {
            case TParamType::ptOutput:
            case TParamType::ptResult:
                statement.setParamMode(index, db::ParamMode::Out);
                break;
            case TParamType::ptInputOutput:
                statement.setParamMode(index, db::ParamMode::InOut);
                break;
            default:
                statement.setParamMode(index, db::ParamMode::In);
        }
        statement.bind(index, detail::ToDbValue(param.Value(), param.DataType()));
    }
}

void TQuery::ReadOutputs(db::Statement& statement) {
    for (int i = 0; i < params_.Count(); ++i) {
        TParam& param = params_[i];
        TParamType type = param.ParamType();
        if (type == TParamType::ptOutput || type == TParamType::ptInputOutput ||
            type == TParamType::ptResult) {
            int index = statement.paramIndex(rtl::AnsiUpperCase(param.Name()));
            if (index >= 0) {
                // SetValue marks the parameter as bound, so the returned value is also what the
                // next run sends unless the caller sets another.
                param.SetValue(detail::FromDbValue(statement.outValue(index)));
            }
        }
    }
}

void TQuery::ExecSQL() {
    Prepare();
    BindParams(*statement_);
    statement_->execute();
    rowsAffected_ = statement_->rowsAffected();
    ReadOutputs(*statement_);
}

void TQuery::OpenCursor() {
    Prepare();
    BindParams(*statement_);
    statement_->execute();
    if (!statement_->isQuery()) {
        Error("O comando não retorna linhas");
    }
    TNumberMapping mapping = Database().NumberMapping();
    std::vector<ColumnDef> columns;
    for (int c = 0; c < statement_->columnCount(); ++c) {
        const db::ColumnInfo& info = statement_->column(c);
        columns.push_back({info.name, detail::FieldTypeOf(info, mapping), info.size, false});
    }
    std::vector<int> slots = BeginLoad(columns);
    std::vector<TFieldType> types;
    for (const ColumnDef& column : columns) {
        // The type of an existing field takes precedence over the one derived from the column, so
        // the rows are packed in the form that field expects to read.
        TField* field = FindField(column.name);
        types.push_back(field ? field->DataType() : column.type);
    }
    detail::ReadRows(*statement_, detail::PackingPlan(slots, types), Store());
}

// Nothing to release: OpenCursor has already read the rows into the store, and the statement is
// kept for the next opening.
void TQuery::CloseCursor() {}

// Data can be written only if there is somewhere for changes to go: the cache, an update object or
// a table name.
bool TQuery::ReadOnlyData() const {
    return !CachedUpdates() && !updateObject_ && updateTableName_.empty();
}

void TQuery::SetUpdateObject(TUpdateSQL* updateObject) {
    if (updateObject_ == updateObject) {
        return;
    }
    TUpdateSQL* previous = updateObject_;
    // The new pointer is stored before either object is told, so a call back into this method with
    // the same pointer ends at the test above instead of recursing.
    updateObject_ = updateObject;
    if (previous) {
        previous->SetDataSet(nullptr);
    }
    if (updateObject_) {
        updateObject_->SetDataSet(this);
    }
}

// The update object takes precedence over the table name when both are set.
void TQuery::ApplyChange(TUpdateKind kind) {
    if (updateObject_) {
        updateObject_->Apply(kind);
    } else if (!updateTableName_.empty()) {
        ApplyGenerated(kind);
    } else {
        Error("Não há objeto nem tabela de atualização para gravar a alteração");
    }
}

// Between BeginApply and EndApply, RunUpdate sends its statements through this one object; outside
// that span it creates a temporary one for each call.
void TQuery::BeginApply() {
    applying_ = std::make_unique<detail::UpdateStatements>(Database());
}

void TQuery::EndApply() {
    applying_.reset();
}

void TQuery::RunUpdate(const std::string& sql, const std::function<void(TParam&)>& bind) {
    if (applying_) {
        applying_->Run(sql, bind);
    } else {
        detail::UpdateStatements(Database()).Run(sql, bind);
    }
}

void TQuery::MasterLink::RecordChanged(TField* field) {
    // Only a notice without a field reopens the detail. A change to a single field of the master
    // does not.
    if (!field) {
        query_.MasterChanged();
    }
}

void TQuery::MasterChanged() {
    TDataSet* master = masterLink_.DataSet();
    if (!Active() || !master || !master->Active()) {
        return;
    }
    DisableControls();
    // A failed reopening must still undo DisableControls, or the controls would stay disabled
    // after the exception.
    try {
        Close();
        Open();
    } catch (...) {
        EnableControls();
        throw;
    }
    EnableControls();
}

bool TQuery::RefreshRecord(const std::string& keyFields) {
    CheckActive();
    CheckBrowseMode();
    if (IsEmpty()) {
        return false;
    }
    std::vector<TField*> keys;
    // Without explicit names the key is made of the fields flagged pfInKey.
    if (keyFields.empty()) {
        for (int i = 0; i < FieldCount(); ++i) {
            if (Fields()[i].ProviderFlags() & pfInKey) {
                keys.push_back(&Fields()[i]);
            }
        }
    } else {
        for (const auto& name : detail::SplitFieldNames(keyFields)) {
            keys.push_back(&FieldByName(name));
        }
    }
    if (keys.empty()) {
        Error("Não há campos chave para localizar o registro");
    }
    TQuery reread;
    reread.SetDatabase(&Database());
    // The original statement becomes a subquery, so its own conditions still apply. With keys ID
    // and LINE the ending is "WHERE ID = :REFRESH_KEY_1 AND LINE = :REFRESH_KEY_2".
    std::string sql = "SELECT * FROM ( " + sql_.Text() + " )";
    for (std::size_t k = 0; k < keys.size(); ++k) {
        sql += (k == 0 ? " WHERE " : " AND ") + keys[k]->FieldName() + " = :REFRESH_KEY_" +
               std::to_string(k + 1);
    }
    reread.SQL().SetText(sql);
    // The values from the last run are copied too, including those taken from a master, because
    // the temporary query has no master of its own.
    reread.Params().AssignValues(params_);
    for (std::size_t k = 0; k < keys.size(); ++k) {
        reread.ParamByName("REFRESH_KEY_" + std::to_string(k + 1)).AssignField(*keys[k]);
    }
    reread.Open();
    // The record no longer exists or no longer meets the query's conditions. The current record is
    // left as it was, and the caller learns of it from the false result.
    if (reread.IsEmpty()) {
        return false;
    }
    ReplaceCurrentRecord(reread);
    return true;
}

}  // namespace data
