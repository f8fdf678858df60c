// The editing states and their events, in the class library's order:
//   Insert/Append: BeforeInsert, BeforeScroll, (state insert) OnNewRecord, AfterInsert,
//                  AfterScroll; what OnNewRecord sets does not count as a change, so a row
//                  left without further edits is cancelled, not posted, by a scroll.
//   Edit:   BeforeEdit, (state edit) AfterEdit; on an empty dataset Edit inserts.
//   Post:   (data sources write their controls) BeforePost, required fields, the write,
//           OnPostError on a database error, AfterPost.
//   Cancel: BeforeCancel, AfterCancel.   Delete: BeforeDelete, BeforeScroll, the write,
//           OnDeleteError, AfterDelete, AfterScroll.
#include <algorithm>

#include "data/dataset.h"
#include "dataset_internal.h"

namespace data {

using detail::Cell;
using detail::CellRef;
using detail::RowChange;

bool TDataSet::CanModify() const {
    return Active() && !ReadOnlyData();
}

// Runs the operation until it succeeds or the handler gives up. Any action other than daFail and
// daAbort starts it again from the beginning, so an operation passed here must leave its data as
// it was when it throws.
void TDataSet::CheckOperation(const std::function<void()>& operation,
                              const TDataSetErrorEvent& onError) {
    for (;;) {
        try {
            operation();
            return;
        } catch (const rtl::EAbort&) {
            // An abort goes straight to the caller; the error handler is not asked.
            throw;
        } catch (const rtl::EDatabaseError& error) {
            // Without a handler, or with one that leaves the action alone, the original exception
            // goes on to the caller.
            TDataAction action = TDataAction::daFail;
            if (onError) {
                onError(*this, error, action);
            }
            if (action == TDataAction::daFail) {
                throw;
            }
            if (action == TDataAction::daAbort) {
                rtl::Abort();
            }
        }
    }
}

void TDataSet::UpdateRecord() {
    if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert) {
        Error("O conjunto de dados não está em edição nem em inclusão");
    }
    NotifyDataSources(TDataEvent::deUpdateRecord);
}

// Brings the dataset out of editing before something that moves or reloads records. After it
// returns normally, row positions read earlier may be stale, since Post can insert and reorder
// rows.
void TDataSet::CheckBrowseMode() {
    CheckActive();
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert) {
        // Must come before modified_ is tested: the data sources may write values still held in
        // their controls, and WriteCell then sets the flag.
        UpdateRecord();
        if (modified_) {
            Post();
        } else {
            Cancel();
        }
    }
}

void TDataSet::Edit() {
    CheckActive();
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert) {
        return;
    }
    if (RecordCount() == 0) {
        Insert();
        return;
    }
    if (!CanModify()) {
        Error("Não é possível alterar um conjunto de dados somente leitura");
    }
    {
        Operation operation(*this);
        Fire(BeforeEdit);
        // The row is copied into the edit buffer while the dataset still browses, so a failure
        // here leaves the state unchanged. A retry starts by clearing the buffer.
        CheckOperation(
            [&] {
                const std::uint8_t* row = store_->rows[store_->CurrentId()];
                store_->edit.clear();
                for (int i = 0; i < store_->layout.Count(); ++i) {
                    store_->edit.push_back(store_->layout.CellAt(row, i));
                }
            },
            OnEditError);
    }
    // Set only once the buffer holds a cell for each layout slot, as field reads may turn to the
    // buffer from here on.
    store_->editing = true;
    SetState(TDataSetState::dsEdit);
    NotifyDataSources(TDataEvent::deRecordChange);
    FireAfter(AfterEdit);
}

void TDataSet::Insert() {
    BeginInsertAppend(false);
}

void TDataSet::Append() {
    BeginInsertAppend(true);
}

// Prepares an empty edit buffer and remembers where the new row will go. Neither rows nor order
// changes until InternalPost, so giving up the insert needs no row removed.
void TDataSet::BeginInsertAppend(bool append) {
    CheckActive();
    CheckBrowseMode();
    if (!CanModify()) {
        Error("Não é possível alterar um conjunto de dados somente leitura");
    }
    {
        Operation operation(*this);
        Fire(BeforeInsert);
        Fire(BeforeScroll);
    }
    int count = static_cast<int>(store_->order.size());
    // Insert puts the new row before the current one, Append after the last. With three rows and
    // the cursor at 1, Insert gives 1 and Append gives 3. The cursor itself stays, so that Cancel
    // returns to the former row.
    store_->insertAt = append || store_->cursor < 0 ? count : store_->cursor;
    store_->edit.assign(store_->layout.Count(), Cell{});
    store_->editing = true;
    bof_ = eof_ = false;
    SetState(TDataSetState::dsInsert);
    // Comes before OnNewRecord so that the handler starts from the new, empty record.
    CurrentChanged();
    try {
        Operation operation(*this);
        Fire(OnNewRecord);
    } catch (...) {
        // A failing OnNewRecord drops the insert and goes back to browsing on the former row, then
        // passes the exception on.
        store_->editing = false;
        store_->edit.clear();
        bof_ = eof_ = store_->order.empty();
        SetState(TDataSetState::dsBrowse);
        CurrentChanged();
        throw;
    }
    modified_ = false;
    NotifyDataSources(TDataEvent::deDataSetChange);
    // AfterScroll follows only if FireAfter returned true for AfterInsert.
    if (FireAfter(AfterInsert)) {
        FireAfter(AfterScroll);
    }
}

void TDataSet::CheckRequiredFields() const {
    for (const auto& field : fields_.fields_) {
        // Read-only fields are exempt, since WriteCell would refuse a value for them. Calculated
        // and lookup fields have no slot in the edit buffer and are skipped first.
        if (field->FieldKind() == TFieldKind::fkData && field->Required() && !field->ReadOnly() &&
            detail::IsNullCell(store_->edit[field->slot_])) {
            Error("O campo '" + field->DisplayLabel() + "' precisa ter um valor");
        }
    }
}

// Builds a fresh row from the edit buffer and puts it in place. In write-through mode the change
// is applied at once and undone in the store if that throws, so CheckOperation can run this again;
// otherwise the row is entered in the log. The edit buffer is left for Post to clear.
void TDataSet::InternalPost() {
    CheckRequiredFields();
    detail::RowWriter writer(store_->layout, store_->arena);
    writer.Begin();
    for (int i = 0; i < store_->layout.Count(); ++i) {
        writer.SetCell(i, store_->edit[i]);
    }
    std::uint8_t* row = writer.Finish();
    auto& rows = store_->rows;
    if (state_ == TDataSetState::dsInsert) {
        // A row's id is its index in rows, so a new row must go at the end and existing rows must
        // never shift.
        auto id = static_cast<std::uint32_t>(rows.size());
        rows.push_back(row);
        store_->SetChange(id, {nullptr, TUpdateStatus::usInserted, true});
        if (WritesThrough()) {
            try {
                // The row is already in rows but not yet in order, so the guard is what makes it
                // the one read through the fields while it is written.
                detail::ViewGuard view(*store_, id);
                ApplyChange(TUpdateKind::ukInsert);
            } catch (...) {
                // Takes the row and its change entry out again, leaving the id free for the next
                // attempt.
                rows.pop_back();
                store_->SetChange(id, {});
                throw;
            }
            store_->SetChange(id, {});
        } else {
            store_->log.push_back(id);
        }
        // Reached only after a successful write, so a refused row never appears among the visible
        // ones.
        store_->order.insert(store_->order.begin() + store_->insertAt, id);
        store_->cursor = store_->insertAt;
        return;
    }
    std::uint32_t id = store_->order[store_->cursor];
    // A copy of the entry before the write, used to restore it if the write fails.
    RowChange change = store_->ChangeOf(id);
    if (WritesThrough()) {
        std::uint8_t* before = rows[id];
        // The former row is kept as the original while ApplyChange runs, so old and new values are
        // both at hand.
        store_->SetChange(id, {before, change.status, change.visible});
        rows[id] = row;
        try {
            detail::ViewGuard view(*store_, id);
            ApplyChange(TUpdateKind::ukModify);
        } catch (...) {
            rows[id] = before;
            store_->SetChange(id, change);
            throw;
        }
        // Once written, the row needs no original any more; its status and visibility stay as they
        // were.
        store_->SetChange(id, {nullptr, change.status, change.visible});
        return;
    }
    // Only the first change to a stored row saves the original and adds a log entry. Posting the
    // same row twice keeps the first original and a single entry, and a row still marked inserted
    // remains an insert with its newer values.
    if (change.status == TUpdateStatus::usUnmodified) {
        store_->SetChange(id, {rows[id], TUpdateStatus::usModified, change.visible});
        store_->log.push_back(id);
    }
    rows[id] = row;
}

// The edit buffer is dropped only after the write has succeeded. If BeforePost or the write
// throws, the dataset is still editing and the values typed so far are kept.
void TDataSet::Post() {
    CheckActive();
    // Also refuses the call when the dataset is neither editing nor inserting.
    UpdateRecord();
    NotifyDataSources(TDataEvent::deCheckBrowseMode);
    {
        Operation operation(*this);
        Fire(BeforePost);
        CheckOperation([&] { InternalPost(); }, OnPostError);
    }
    store_->editing = false;
    store_->edit.clear();
    bof_ = eof_ = false;
    SetState(TDataSetState::dsBrowse);
    // New key values may move the row; the cursor follows it before the current record is
    // announced.
    RepositionByIndex();
    CurrentChanged();
    NotifyDataSources(TDataEvent::deDataSetChange);
    FireAfter(AfterPost);
}

// Does nothing outside editing and inserting. The stored row was never touched, so clearing the
// buffer is enough to bring its values back.
void TDataSet::Cancel() {
    CheckActive();
    if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert) {
        return;
    }
    NotifyDataSources(TDataEvent::deCheckBrowseMode);
    {
        Operation operation(*this);
        Fire(BeforeCancel);
    }
    store_->editing = false;
    store_->edit.clear();
    if (state_ == TDataSetState::dsInsert) {
        // Starting the insert cleared both flags, so an empty dataset needs them set again.
        bof_ = eof_ = store_->order.empty();
    }
    SetState(TDataSetState::dsBrowse);
    CurrentChanged();
    NotifyDataSources(TDataEvent::deDataSetChange);
    FireAfter(AfterCancel);
}

void TDataSet::Delete() {
    CheckActive();
    if (state_ == TDataSetState::dsInsert) {
        // The row being inserted is not stored yet, so dropping the buffer is all there is to
        // delete.
        Cancel();
        return;
    }
    if (RecordCount() == 0) {
        Error("Não é possível executar esta operação com o conjunto de dados vazio");
    }
    if (!CanModify()) {
        Error("Não é possível alterar um conjunto de dados somente leitura");
    }
    NotifyDataSources(TDataEvent::deCheckBrowseMode);
    {
        Operation operation(*this);
        Fire(BeforeDelete);
        Fire(BeforeScroll);
        CheckOperation(
            [&] {
                // The row leaves order but stays in rows, which keeps the ids of the other rows
                // and their bookmarks valid.
                std::uint32_t id = store_->order[store_->cursor];
                RowChange change = store_->ChangeOf(id);
                if (WritesThrough()) {
                    detail::ViewGuard view(*store_, id);
                    ApplyChange(TUpdateKind::ukDelete);
                } else if (change.status == TUpdateStatus::usInserted) {
                    // The row was added since the last update and was never written, so its log
                    // entry goes and nothing is left to apply.
                    std::erase(store_->log, id);
                } else {
                    // A row changed earlier already has its original and its log entry; only an
                    // untouched one gets them here.
                    if (change.status == TUpdateStatus::usUnmodified) {
                        change.original = store_->rows[id];
                        store_->log.push_back(id);
                    }
                    change.status = TUpdateStatus::usDeleted;
                }
                change.visible = false;
                store_->SetChange(id, change);
                store_->order.erase(store_->order.begin() + store_->cursor);
            },
            OnDeleteError);
    }
    store_->editing = false;
    store_->edit.clear();
    int count = static_cast<int>(store_->order.size());
    // The cursor stays in place and so shows the next row; after the last row it steps back.
    // Deleting position 2 of three rows leaves two and gives 1, and deleting the only row gives
    // -1.
    store_->cursor = std::min(store_->cursor, count - 1);
    bof_ = eof_ = count == 0;
    SetState(TDataSetState::dsBrowse);
    CurrentChanged();
    NotifyDataSources(TDataEvent::deDataSetChange);
    if (FireAfter(AfterDelete)) {
        FireAfter(AfterScroll);
    }
}

void TDataSet::Refresh() {
    CheckActive();
    CheckNotBusy("atualizar o conjunto de dados");
    CheckBrowseMode();
    // Checked after CheckBrowseMode, because posting the current edit may itself add a pending
    // change. Reloading replaces the whole store, and the log would go with it.
    if (UpdatesPending()) {
        Error("Não é possível atualizar um conjunto de dados com alterações pendentes");
    }
    {
        Operation operation(*this);
        Fire(BeforeRefresh);
        RefreshCursor();
    }
    NotifyDataSources(TDataEvent::deDataSetChange);
    FireAfter(AfterRefresh);
}

// Loads into a new store and keeps the old one until that has succeeded. On an exception the old
// store is swapped back, so the rows shown before remain.
void TDataSet::RefreshCursor() {
    // Read before the swap, while the old store still knows the position.
    int recNo = RecNo();
    auto fresh = std::make_unique<detail::RecordStore>();
    std::swap(store_, fresh);
    try {
        OpenCursor();
    } catch (...) {
        std::swap(store_, fresh);
        throw;
    }
    int count = static_cast<int>(store_->order.size());
    SortByIndex();
    // Returns to the same record number, not to the same record: number 7 with only five rows left
    // gives 5, so the cursor is 4.
    store_->cursor = count == 0 ? -1 : std::clamp(recNo, 1, count) - 1;
    bof_ = eof_ = count == 0;
    CurrentChanged();
}

// Overwrites the current stored row with the source's current record, matching fields by position
// and not by name. Slots that get no source field keep their values. No edit events fire and
// nothing is entered in the log.
void TDataSet::ReplaceCurrentRecord(const TDataSet& source) {
    CheckActive();
    CheckBrowseMode();
    if (store_->cursor < 0) {
        Error("Não é possível executar esta operação com o conjunto de dados vazio");
    }
    const std::uint32_t id = store_->order[store_->cursor];
    // Views into the row as it was and into the source's record, which both outlive the write.
    std::vector<CellRef> values;
    for (int i = 0; i < store_->layout.Count(); ++i) {
        values.push_back(store_->layout.RefAt(store_->rows[id], i));
    }
    int count = std::min(FieldCount(), source.FieldCount());
    for (int i = 0; i < count; ++i) {
        TField& field = fields_[i];
        if (field.FieldKind() == TFieldKind::fkData) {
            values[field.slot_] = source.ReadCell(source.Fields()[i]);
        }
    }
    detail::RowWriter writer(store_->layout, store_->arena);
    writer.Begin();
    for (int i = 0; i < store_->layout.Count(); ++i) {
        writer.SetRef(i, values[i]);
    }
    store_->rows[id] = writer.Finish();
    RowChange change = store_->ChangeOf(id);
    // A modified row now counts as unmodified, so it leaves the log and loses its original. A row
    // marked inserted keeps that status and its log entry.
    if (change.status == TUpdateStatus::usModified) {
        std::erase(store_->log, id);
        store_->SetChange(id, {nullptr, TUpdateStatus::usUnmodified, change.visible});
    }
    CurrentChanged();
    NotifyDataSources(TDataEvent::deRecordChange);
}

// Recomputes the calculated and lookup fields of the record now shown. Lookups are filled first,
// so an OnCalcFields handler can use their values.
void TDataSet::CalculateFields() {
    if (store_->calc.empty()) {
        return;
    }
    // Cleared first so that nothing from the previous record remains in a field that gets no value
    // this time, or when there is no record at all.
    std::fill(store_->calc.begin(), store_->calc.end(), Cell{});
    if (store_->CurrentId() < 0 && !store_->ShowsEdit()) {
        return;
    }
    TDataSetState saved = state_;
    // In this state WriteCell takes values for calculated and lookup fields and refuses them for
    // data fields. The former state is put back on both ways out.
    state_ = TDataSetState::dsCalcFields;
    try {
        Operation operation(*this);
        for (auto& field : fields_.fields_) {
            if (field->FieldKind() != TFieldKind::fkLookup || !field->LookupDataSet()) {
                continue;
            }
            std::vector<Variant> keys;
            for (const auto& name : detail::SplitFieldNames(field->KeyFields())) {
                keys.push_back(FieldByName(name).Value());
            }
            field->SetValue(field->LookupDataSet()->Lookup(field->LookupKeyFields(), keys,
                                                           field->LookupResultField()));
        }
        Fire(OnCalcFields);
    } catch (...) {
        state_ = saved;
        throw;
    }
    state_ = saved;
}

// The order of steps for a data field matters: the value goes in, OnValidate may refuse it,
// calculated fields follow, and only then do OnChange and the data sources hear of it. Calculated
// fields take the short way, without marking the record modified or firing events.
void TDataSet::WriteCell(TField& field, const CellRef& cell) {
    CheckActive();
    bool calculated = field.FieldKind() != TFieldKind::fkData;
    if (calculated) {
        if (state_ != TDataSetState::dsCalcFields && !store_->editing) {
            Error("O conjunto de dados não está em edição nem em inclusão");
        }
        store_->calc[field.slot_] = detail::CellOf(cell, detail::StorageOf(field.DataType()));
        return;
    }
    if (!store_->ShowsEdit() || state_ == TDataSetState::dsCalcFields) {
        Error("O conjunto de dados não está em edição nem em inclusão");
    }
    if (field.ReadOnly()) {
        Error("O campo '" + field.DisplayLabel() + "' não pode ser alterado");
    }
    Cell& slot = store_->edit[field.slot_];
    // Kept so that a refused value can be undone.
    Cell previous = std::move(slot);
    // Stored before OnValidate runs, so a handler that reads the field sees the new value.
    slot = detail::CellOf(cell, store_->layout.StorageAt(field.slot_));
    if (field.OnValidate) {
        try {
            Operation operation(*this);
            field.OnValidate(field);
        } catch (...) {
            store_->edit[field.slot_] = std::move(previous);
            throw;
        }
    }
    modified_ = true;
    if (field.IsBlob()) {
        static_cast<TBlobField&>(field).SetModified(true);
    }
    if (autoCalcFields_) {
        // Done before OnChange, so that its handler reads calculated values that match the new
        // one.
        CalculateFields();
    }
    if (field.OnChange) {
        field.OnChange(field);
    }
    NotifyDataSources(TDataEvent::deFieldChange, &field);
}

}  // namespace data
