// What a template's copy of each data component carries; the dataset events through one
// table of member pointers.
#include "ui/data_components.h"

namespace ui {

namespace {

using data::TDataSet;

// These events share one handler type, so one loop can copy them. An event of this type that is
// missing here is not carried over to a template's copy.
constexpr data::TDataSetNotifyEvent TDataSet::*kNotifyEvents[] = {
    &TDataSet::BeforeOpen,   &TDataSet::AfterOpen,     &TDataSet::BeforeClose,
    &TDataSet::AfterClose,   &TDataSet::BeforeInsert,  &TDataSet::AfterInsert,
    &TDataSet::BeforeEdit,   &TDataSet::AfterEdit,     &TDataSet::BeforePost,
    &TDataSet::AfterPost,    &TDataSet::BeforeCancel,  &TDataSet::AfterCancel,
    &TDataSet::BeforeDelete, &TDataSet::AfterDelete,   &TDataSet::BeforeScroll,
    &TDataSet::AfterScroll,  &TDataSet::BeforeRefresh, &TDataSet::AfterRefresh,
    &TDataSet::OnNewRecord,  &TDataSet::OnCalcFields,
};
// A table of its own, because the error handlers have another type and cannot share an array with
// the ones above.
constexpr data::TDataSetErrorEvent TDataSet::*kErrorEvents[] = {
    &TDataSet::OnPostError,
    &TDataSet::OnEditError,
    &TDataSet::OnDeleteError,
};

// Replaces the target's handlers with the source's. An event without a handler in the source also
// loses its handler in the target.
void AssignDataSet(const TDataSet& source, TDataSet& target) {
    for (auto event : kNotifyEvents) {
        target.*event = source.*event;
    }
    for (auto event : kErrorEvents) {
        target.*event = source.*event;
    }
    // These two events are in neither table and are copied by name.
    target.OnUpdateRecord = source.OnUpdateRecord;
    target.OnUpdateError = source.OnUpdateError;
    target.SetAutoCalcFields(source.AutoCalcFields());
}

}  // namespace

void TUpdateSQL::Assign(const TComponent& source) {
    TComponent::Assign(source);
    // A source of another class makes the reference cast throw std::bad_cast; the base part has
    // been assigned by then.
    const auto& other = dynamic_cast<const TUpdateSQL&>(source);
    ModifySQL().Assign(other.ModifySQL());
    InsertSQL().Assign(other.InsertSQL());
    DeleteSQL().Assign(other.DeleteSQL());
}

void TQuery::Assign(const TComponent& source) {
    TComponent::Assign(source);
    const auto& other = dynamic_cast<const TQuery&>(source);
    SetDatabaseName(other.DatabaseName());
    // The statement's lines are copied, so later changes to one query's SQL list are made
    // separately from the other's.
    SQL().Assign(other.SQL().Lines());
    SetCachedUpdates(other.CachedUpdates());
    SetUpdateTableName(other.UpdateTableName());
    // The copy is linked to the same data source object as the original; no new one is made.
    SetDataSource(other.DataSource());
    AssignDataSet(other, *this);
}

void TClientDataSet::Assign(const TComponent& source) {
    TComponent::Assign(source);
    const auto& other = dynamic_cast<const TClientDataSet&>(source);
    // Field definitions and index names are taken over, but this method copies no records.
    FieldDefs() = other.FieldDefs();
    SetIndexFieldNames(other.IndexFieldNames());
    AssignDataSet(other, *this);
}

void TDataSource::Assign(const TComponent& source) {
    TComponent::Assign(source);
    const auto& other = dynamic_cast<const TDataSource&>(source);
    // Both data sources then refer to the same dataset, so a copy that needs its own must be
    // pointed to it afterwards.
    SetDataSet(other.DataSet());
    SetEnabled(other.Enabled());
    SetAutoEdit(other.AutoEdit());
    OnDataChange = other.OnDataChange;
    OnStateChange = other.OnStateChange;
    OnUpdateData = other.OnUpdateData;
}

}  // namespace ui
