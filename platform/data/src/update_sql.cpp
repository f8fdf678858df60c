// Update objects: binding ":FIELD" and ":OLD_FIELD" from the record being written and
// running the statement, which must touch exactly one row. A statement of comments only
// (the "/* inserido para permitir alterar */" kind) runs nothing.
#include "data/update_sql.h"

#include "data/query.h"

#include "rtl/ascii.h"
#include "rtl/strings.h"
#include "update_internal.h"

namespace data {

// Keeps a query's modify, insert and delete texts and runs them for its cached changes. The update
// object and its query point at each other, and SetDataSet and the destructor keep both links in
// step. Apply picks a text and hands RunUpdate a binder that fills parameters from the query's
// fields. UpdateStatements::Run calls a binder of that form for each parameter before it executes,
// and keeps its prepared queries by SQL text.
TUpdateSQL::TUpdateSQL(std::string name) : name_(std::move(name)) {}

TUpdateSQL::~TUpdateSQL() {
    if (dataSet_) {
        // The query would otherwise keep a pointer to a destroyed object.
        dataSet_->SetUpdateObject(nullptr);
    }
}

void TUpdateSQL::SetDataSet(TQuery* query) {
    if (dataSet_ == query) {
        return;
    }
    TQuery* previous = dataSet_;
    // Stored before the new query is told, so a SetDataSet(query) call coming back from it returns
    // at once.
    dataSet_ = query;
    // A query that has since been given another update object keeps that one.
    if (previous && previous->UpdateObject() == this) {
        previous->SetUpdateObject(nullptr);
    }
    if (dataSet_ && dataSet_->UpdateObject() != this) {
        dataSet_->SetUpdateObject(this);
    }
}

rtl::TStringList& TUpdateSQL::SQL(TUpdateKind kind) {
    switch (kind) {
        case TUpdateKind::ukModify:
            return modifySql_;
        case TUpdateKind::ukInsert:
            return insertSql_;
        default:
            return deleteSql_;
    }
}

bool TUpdateSQL::IsEmptyStatement(const std::string& sql) {
    ParsedSql parsed = ParseSql(sql);
    std::size_t i = 0;
    const std::string& text = parsed.text;
    while (i < text.size()) {
        if (rtl::ascii::IsSpace(text[i])) {
            ++i;
        } else if (text.compare(i, 2, "--") == 0) {
            std::size_t end = text.find('\n', i);
            i = end == std::string::npos ? text.size() : end;
        } else if (text.compare(i, 2, "/*") == 0) {
            std::size_t end = text.find("*/", i + 2);
            // An unclosed comment runs to the end of the text, which then counts as empty.
            i = end == std::string::npos ? text.size() : end + 2;
        } else {
            return false;
        }
    }
    return true;
}

void TUpdateSQL::Apply(TUpdateKind kind) {
    if (!dataSet_) {
        throw EDatabaseError("O objeto de atualização '" + name_ + "' não tem conjunto de dados");
    }
    dataSet_->RunUpdate(SQL(kind).Text(), [&](TParam& param) {
        // ":OLD_ANO" looks up the field ANO and binds its value as read; ":ANO" binds the current
        // one.
        bool old = rtl::StartsText("OLD_", param.Name());
        TField* field = dataSet_->FindField(old ? param.Name().substr(4) : param.Name());
        if (field) {
            param.SetDataType(field->DataType());
            param.SetValue(old ? field->OldValue() : field->Value());
        }
    });
}

namespace detail {

void UpdateStatements::Run(const std::string& sql, const std::function<void(TParam&)>& bind) {
    auto found = statements_.find(sql);
    if (found == statements_.end()) {
        std::unique_ptr<TQuery> made;
        if (!TUpdateSQL::IsEmptyStatement(sql)) {
            made = std::make_unique<TQuery>();
            made->SetDatabase(&database_);
            made->SQL().SetText(sql);
        }
        // A null entry is stored too, so a text of comments only is examined just once.
        found = statements_.emplace(sql, std::move(made)).first;
    }
    TQuery* statement = found->second.get();
    if (!statement) {
        return;
    }
    for (int i = 0; i < statement->ParamCount(); ++i) {
        bind(statement->Params()[i]);
    }
    statement->ExecSQL();
    // This runs after the statement has executed: with 0 or 2 rows the exception reports the count
    // but undoes nothing here.
    if (statement->RowsAffected() != 1) {
        throw EDatabaseError("A gravação falhou: o comando alterou " +
                             std::to_string(statement->RowsAffected()) + " registros em vez de 1");
    }
}

}  // namespace detail

}  // namespace data
