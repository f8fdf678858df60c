/*
 * Tells whether the current record of a dataset holds unsaved changes, stopping at the first
 * changed field. A missing or closed dataset counts as unchanged.
 */
#include "shell/zevra_record.h"

#include "data/dataset.h"
#include "data/fields.h"

namespace shell {
namespace {

bool FieldChanged(const data::TField& field, data::TDataSetState state) {
    // Blobs are judged by their modified flag in every state, without comparing contents.
    if (auto* blob = dynamic_cast<const data::TBlobField*>(&field))
        return blob->Modified();
    switch (state) {
        case data::TDataSetState::dsEdit:
            // Compared as text, so values that differ only in type but read the same count as
            // equal.
            return data::VarToStr(field.NewValue()) != data::VarToStr(field.OldValue());
        case data::TDataSetState::dsInsert:
            // A new record has no earlier values to compare with, so any filled field counts,
            // including one filled by a default.
            return !field.IsNull();
        default:
            return false;
    }
}

}  // namespace

bool RegistroAlterado(const data::TDataSet* dataSet) {
    if (!dataSet || !dataSet->Active())
        return false;
    data::TDataSetState state = dataSet->State();
    // A record being inserted is current even in an empty dataset.
    if (dataSet->IsEmpty() && state != data::TDataSetState::dsInsert)
        return false;
    const data::TFields& fields = dataSet->Fields();
    for (int i = 0; i < fields.Count(); ++i) {
        if (FieldChanged(fields[i], state))
            return true;
    }
    return false;
}

}  // namespace shell
