// In-memory datasets.
#include "data/client_dataset.h"

#include <utility>

#include "dataset_internal.h"
#include "value_conversion.h"

namespace data {

// Fills a dataset that lives in memory only. OpenCursor takes its columns from the field
// definitions or, without any, from the data fields already added, has BeginLoad bind them to
// slots, and moves the waiting rows_ and computed_ into the store. Loading uses both up, so
// closing and opening again gives no rows, and EmptyDataSet works that way.
void TFieldDefs::Add(const std::string& name, TFieldType type, int size, bool required) {
    defs_.push_back({name, type, size, required});
}

TClientDataSet::TClientDataSet(std::string name) : TDataSet(std::move(name)) {
    SetCachedUpdates(true);
}

TClientDataSet::~TClientDataSet() {
    // Closed here rather than in the base destructor, where virtual calls would no longer reach
    // this class.
    Close();
}

void TClientDataSet::OpenCursor() {
    std::vector<ColumnDef> columns;
    for (int i = 0; i < fieldDefs_.Count(); ++i) {
        const TFieldDef& def = fieldDefs_[i];
        columns.push_back({def.name, def.dataType, def.size, def.required});
    }
    if (columns.empty()) {
        for (int i = 0; i < FieldCount(); ++i) {
            const TField& field = Fields()[i];
            if (field.FieldKind() == TFieldKind::fkData) {
                columns.push_back(
                    {field.FieldName(), field.DataType(), field.Size(), field.Required()});
            }
        }
    }
    if (columns.empty()) {
        Error("Não é possível criar um conjunto de dados sem a definição dos campos");
    }
    const std::vector<int> slots = BeginLoad(columns);
    std::vector<TFieldType> types;
    for (const ColumnDef& column : columns) {
        types.push_back(column.type);
    }
    const std::vector<detail::ColumnPacking> plan = detail::PackingPlan(slots, types);
    detail::AppendRows(std::exchange(rows_, {}), plan, types, Store());
    const TComputedRows computed = std::exchange(computed_, {});
    if (computed.Count() > 0) {
        // AppendTo indexes each computed row by the plan's column numbers without a check, so the
        // field count has to match the definitions before it runs.
        if (computed.FieldCount() != static_cast<int>(columns.size()))
            Error("As linhas calculadas não têm um valor por definição de campo");
        computed.AppendTo(plan, Store());
    }
    // The index names are looked up among the dataset's fields, so this has to follow BeginLoad,
    // which creates them when none were added beforehand.
    ApplyIndex();
}

void TClientDataSet::EmptyDataSet() {
    CheckActive();
    Cancel();
    Close();
    Open();
}

void TClientDataSet::SetIndexFieldNames(const std::string& names) {
    indexFieldNames_ = names;
    // While closed, the names are only kept; OpenCursor applies them.
    if (Active()) {
        ApplyIndex();
    }
}

void TClientDataSet::ApplyIndex() {
    std::vector<TField*> fields;
    for (const auto& name : detail::SplitFieldNames(indexFieldNames_)) {
        fields.push_back(&FieldByName(name));
    }
    SetIndexFields(fields);
}

void TClientDataSet::CopyRowsFrom(TDataSet& source) {
    source.CheckBrowseMode();
    TBookmark place = source.GetBookmark();
    DisableControls();
    try {
        for (source.First(); !source.Eof(); source.Next()) {
            Append();
            CopyFieldsByPosition(source, *this);
            Post();
        }
    } catch (...) {
        // Controls are enabled again on failure too, or the disable count would stay raised. The
        // source then remains on the row that failed, and rows already posted stay.
        EnableControls();
        throw;
    }
    EnableControls();
    if (source.BookmarkValid(place)) {
        source.GotoBookmark(place);
    }
}

void CopyFieldsByPosition(const TDataSet& source, TDataSet& target) {
    // Fields pair by position, not name, and the surplus on either side is ignored: with 5 source
    // fields and 3 target fields, the first 3 are copied. Calculated targets are passed over but
    // still use up their position.
    int count = std::min(source.FieldCount(), target.FieldCount());
    for (int i = 0; i < count; ++i) {
        TField& field = target.Fields()[i];
        if (field.FieldKind() == TFieldKind::fkData) {
            field.SetValue(source.Fields()[i].Value());
        }
    }
}

}  // namespace data
