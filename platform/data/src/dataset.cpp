// Opening and closing, fields bound to columns, the cursor and the notifications to data
// sources. Editing is in dataset_state.cpp, the change log in cached_updates.cpp, searching
// in dataset_locate.cpp.
#include "data/dataset.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "data/data_source.h"
#include "dataset_internal.h"
#include "record_store.h"
#include "rtl/ascii.h"

namespace data {

using detail::CellRef;
using detail::RecordStore;

// Runs the life of a dataset. SetActive creates the store, has OpenCursor fill it with the help of
// BeginLoad, sets the cursor and only then enters dsBrowse; closing takes this down again. First,
// Last and MoveBy set the cursor together with bof_ and eof_, then recalculate fields, notify the
// data sources and fire AfterScroll, in that order. Each opening and closing raises generation_,
// which tells the code after an event whether the handler opened or closed the dataset.
TDataSet::TDataSet(std::string name) : name_(std::move(name)) {
    fields_.owner_ = this;
}

TDataSet::~TDataSet() {
    // SetDataSet(nullptr) erases the source from dataSources_, so the loop walks a copy.
    for (TDataSource* source : std::vector<TDataSource*>(dataSources_)) {
        source->SetDataSet(nullptr);
    }
}

// The dataset's name is the program's, not the user's: the message stands alone.
void TDataSet::Error(const std::string& message) const {
    throw EDatabaseError(message);
}

void TDataSet::CheckActive() const {
    if (!Active()) {
        Error("Não é possível executar esta operação com o conjunto de dados fechado");
    }
}

void TDataSet::CheckNotBusy(const char* what) const {
    if (busy_ > 0) {
        Error(std::string("Não é possível ") + what +
              " durante uma operação do próprio conjunto de dados");
    }
}

void TDataSet::Fire(const TDataSetNotifyEvent& event) {
    if (event) {
        event(*this);
    }
}

bool TDataSet::FireAfter(const TDataSetNotifyEvent& event) {
    // If AfterOpen closes the dataset, the count goes from, say, 5 to 6 and the result is false,
    // so SetActive leaves out AfterScroll. A caller must not touch the store after false.
    std::uint64_t generation = generation_;
    Fire(event);
    return generation == generation_;
}

TField& TDataSet::AddField(std::unique_ptr<TField> field) {
    if (Active()) {
        Error("Não é possível acrescentar um campo a um conjunto de dados aberto");
    }
    if (fields_.FindField(field->FieldName())) {
        Error("Nome de campo repetido: '" + field->FieldName() + "'");
    }
    field->dataSet_ = this;
    // Marks the field as the program's: it survives closing, while fields made by BeginLoad are
    // deleted.
    field->persistent_ = true;
    fields_.fields_.push_back(std::move(field));
    return *fields_.fields_.back();
}

void TDataSet::SetActive(bool active) {
    if (active == Active()) {
        return;
    }
    CheckNotBusy(active ? "abrir o conjunto de dados" : "fechar o conjunto de dados");
    if (active) {
        {
            Operation operation(*this);
            Fire(BeforeOpen);
            store_ = std::make_unique<RecordStore>();
            try {
                OpenCursor();
            } catch (...) {
                // A failed opening leaves no trace: fields created for it and the half-filled
                // store go, so the next attempt starts as the first did.
                std::erase_if(fields_.fields_, [](const auto& f) { return !f->persistent_; });
                store_.reset();
                throw;
            }
        }
        ++generation_;
        // The cursor and calculated fields must be ready before SetState, whose notification lets
        // controls read the current row.
        ResetCursorAfterLoad();
        SetState(TDataSetState::dsBrowse);
        if (FireAfter(AfterOpen)) {
            FireAfter(AfterScroll);
        }
        return;
    }
    {
        Operation operation(*this);
        Fire(BeforeClose);
    }
    // Called while the store and the fields still exist.
    CloseCursor();
    ++generation_;
    modified_ = false;
    // These lists hold plain pointers to fields, some of which are deleted just below.
    indexFields_.clear();
    blobFields_.clear();
    std::erase_if(fields_.fields_, [](const auto& f) { return !f->persistent_; });
    store_.reset();
    SetState(TDataSetState::dsInactive);
    FireAfter(AfterClose);
}

std::vector<int> TDataSet::BeginLoad(const std::vector<ColumnDef>& columns) {
    // On the first load the state is still dsInactive. A reload of an open dataset keeps the
    // fields it has, since controls may hold them.
    bool reloading = Active();
    auto isData = [](const TField& f) { return f.FieldKind() == TFieldKind::fkData; };
    // One data field added by the program is enough to stop fields being created from columns;
    // columns without a field are then left unread.
    bool persistentData = std::any_of(fields_.fields_.begin(), fields_.fields_.end(),
                                      [&](auto& f) { return f->persistent_ && isData(*f); });
    if (!reloading && !persistentData) {
        std::vector<std::unique_ptr<TField>> created;
        for (const ColumnDef& column : columns) {
            if (fields_.FindField(column.name)) {
                continue;  // a calculated field of that name hides the column
            }
            auto field = CreateField(column.type, column.name, column.size);
            field->SetRequired(column.required);
            field->dataSet_ = this;
            field->persistent_ = false;
            created.push_back(std::move(field));
        }
        // Put in front, so the columns' fields come before the calculated ones added by the
        // program.
        fields_.fields_.insert(fields_.fields_.begin(), std::make_move_iterator(created.begin()),
                               std::make_move_iterator(created.end()));
    }
    std::vector<detail::Storage> storage;
    int calcSlots = 0;
    blobFields_.clear();
    for (auto& field : fields_.fields_) {
        if (field->IsBlob()) {
            blobFields_.push_back(static_cast<TBlobField*>(field.get()));
        }
        // Data fields and the others are numbered apart, the first into the row layout, the second
        // into store_->calc. A data field, a calculated one and another data field get slots 0, 0
        // and 1, so a slot means nothing without the field's kind.
        if (isData(*field)) {
            field->slot_ = static_cast<int>(storage.size());
            storage.push_back(detail::StorageOf(field->DataType()));
        } else {
            field->slot_ = calcSlots++;
        }
    }
    const std::size_t dataSlots = storage.size();
    store_->layout = detail::RowLayout(std::move(storage));
    store_->calc.assign(calcSlots, {});
    // Each column finds the first field of its name, as FindField does; a client dataset's
    // hundreds of columns through one map instead of a search each.
    constexpr std::size_t kSearchedColumns = 32;
    const bool many = columns.size() > kSearchedColumns;
    std::unordered_map<std::string, TField*> firstOfName;
    std::vector<bool> slotRead(many ? dataSlots : 0, false);
    if (many) {
        for (auto& field : fields_.fields_) {
            // emplace does not replace an existing entry, so the first field of a name wins here
            // too.
            firstOfName.emplace(rtl::ascii::Upper(field->FieldName()), field.get());
        }
    }
    std::vector<int> slots;
    for (const ColumnDef& column : columns) {
        TField* field = nullptr;
        if (!many) {
            field = fields_.FindField(column.name);
        } else if (const auto found = firstOfName.find(rtl::ascii::Upper(column.name));
                   found != firstOfName.end()) {
            field = found->second;
        }
        // The result runs parallel to the columns, with -1 for one that has no data field: with ID
        // as the only field, the columns ID and NAME give 0 and -1.
        slots.push_back(field && isData(*field) ? field->slot_ : -1);
        if (many && slots.back() >= 0) {
            slotRead[slots.back()] = true;
        }
    }
    for (auto& field : fields_.fields_) {
        if (!isData(*field)) {
            continue;
        }
        const bool read = many ? slotRead[field->slot_]
                               : std::find(slots.begin(), slots.end(), field->slot_) != slots.end();
        // The reverse check: a column may go without a field, but a data field without a column
        // would have no value, so the load fails.
        if (!read) {
            Error("Campo '" + field->FieldName() + "' não encontrado");
        }
    }
    return slots;
}

void TDataSet::ResetCursorAfterLoad() {
    // Loading grew these by appending; the spare capacity is given back before the dataset is
    // used.
    store_->rows.shrink_to_fit();
    store_->order.shrink_to_fit();
    store_->cursor = store_->order.empty() ? -1 : 0;
    bof_ = true;
    eof_ = store_->order.empty();
    SortByIndex();
    // Last, because the calculated fields depend on which row is current.
    CurrentChanged();
}

void TDataSet::SetState(TDataSetState state) {
    if (state_ == state) {
        return;
    }
    bool activeChanged =
        (state_ == TDataSetState::dsInactive) != (state == TDataSetState::dsInactive);
    state_ = state;
    // Every change of state starts unmodified, so entering edit does not inherit the flag of the
    // edit before.
    modified_ = false;
    if (activeChanged && disableCount_ > 0) {
        // Controls hold this dataset's fields, which opening and closing replace: they rebind
        // now even with controls disabled, or a repaint would read freed fields.
        changedWhileDisabled_ = true;
        // Goes past the check in NotifyDataSources that would hold the event back. The flag stays
        // set, so EnableControls still sends its full refresh later.
        DeliverToDataSources(TDataEvent::deUpdateState, nullptr);
        return;
    }
    NotifyDataSources(TDataEvent::deUpdateState);
}

void TDataSet::NotifyDataSources(TDataEvent event, TField* field) {
    // deUpdateRecord passes even with controls disabled: it asks them to hand over what was typed,
    // and dropping it would lose that input.
    if (disableCount_ > 0 && event != TDataEvent::deUpdateRecord) {
        changedWhileDisabled_ = true;
        return;
    }
    if (!dataSources_.empty()) {  // a dataset walked by code is not shown
        DeliverToDataSources(event, field);
    }
}

void TDataSet::DeliverToDataSources(TDataEvent event, TField* field) {
    if (dataSources_.empty()) {
        return;  // a dataset walked by code, not shown
    }
    for (TDataSource* source : std::vector<TDataSource*>(dataSources_)) {
        source->DataEvent(event, field);
    }
}

void TDataSet::DisableControls() {
    ++disableCount_;
}

void TDataSet::EnableControls() {
    // The order of the tests matters: a call without a matching DisableControls stops at the first
    // and cannot take the count below 0. After two disables the first enable goes from 2 to 1 and
    // returns; the second reaches 0 and refreshes.
    if (disableCount_ == 0 || --disableCount_ > 0 || !changedWhileDisabled_) {
        return;
    }
    // Cleared before notifying, so a handler that disables and enables controls again does not
    // repeat the refresh. Two events stand for however many were held back.
    changedWhileDisabled_ = false;
    NotifyDataSources(TDataEvent::deUpdateState);
    NotifyDataSources(TDataEvent::deDataSetChange);
}

int TDataSet::RecordCount() const {
    return Active() ? static_cast<int>(store_->order.size()) : 0;
}

int TDataSet::RecNo() const {
    if (!Active() || state_ == TDataSetState::dsInsert) {
        return 0;
    }
    // Counts from 1. An empty dataset has cursor -1 and so gives 0, as a closed one does.
    return store_->cursor + 1;
}

void TDataSet::SetRecNo(int recNo) {
    CheckActive();
    // From record 3 to record 7 is a move of 4. A number beyond the last record stops there and
    // sets eof_, as in any move.
    MoveBy(recNo - RecNo());
}

void TDataSet::First() {
    CheckActive();
    CheckBrowseMode();
    {
        Operation operation(*this);
        Fire(BeforeScroll);
    }
    // Without rows the cursor is -1 and both bof_ and eof_ are true, so a loop on Eof does not
    // start.
    store_->cursor = store_->order.empty() ? -1 : 0;
    bof_ = true;
    eof_ = store_->order.empty();
    CurrentChanged();
    NotifyDataSources(TDataEvent::deDataSetChange);
    FireAfter(AfterScroll);
}

void TDataSet::Last() {
    CheckActive();
    CheckBrowseMode();
    {
        Operation operation(*this);
        Fire(BeforeScroll);
    }
    // With no rows, 0 - 1 gives the -1 that stands for no current row.
    store_->cursor = static_cast<int>(store_->order.size()) - 1;
    eof_ = true;
    bof_ = store_->order.empty();
    CurrentChanged();
    NotifyDataSources(TDataEvent::deDataSetChange);
    FireAfter(AfterScroll);
}

int TDataSet::MoveBy(int distance) {
    CheckActive();
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert) {
        CheckBrowseMode();
    }
    {
        Operation operation(*this);
        Fire(BeforeScroll);
    }
    // Counted only now, because leaving edit mode and the BeforeScroll handler can both change the
    // rows.
    int count = static_cast<int>(store_->order.size());
    int from = store_->cursor;
    int to = from;
    if (distance > 0 && !eof_) {
        bof_ = false;
        to = from + distance;
        // eof_ is set by trying to pass the last row, not by reaching it, which lets a loop on Eof
        // visit that row. With 3 rows and the cursor at 2, a step of 1 gives 3, is put back to 2
        // and sets eof_; the result is 0 and no scroll is notified, though AfterScroll still
        // fires.
        if (to >= count) {
            to = count - 1;
            eof_ = true;
        }
    } else if (distance < 0 && !bof_) {
        eof_ = false;
        to = from + distance;
        // The mirror case: from cursor 1, a move of -3 gives -2, which becomes 0 with bof_ set,
        // and the result is -1, the distance really moved.
        if (to < 0) {
            to = count > 0 ? 0 : -1;
            bof_ = true;
        }
    }
    if (to != from) {
        store_->cursor = to;
        CurrentChanged();
        NotifyDataSources(TDataEvent::deDataSetScroll);
    }
    FireAfter(AfterScroll);
    return to - from;
}

void TDataSet::CurrentChanged() {
    for (TBlobField* blob : blobFields_) {
        // The flag concerns the row just left and would otherwise carry over to the new one.
        blob->SetModified(false);
    }
    if (!store_->calc.empty()) {
        CalculateFields();
    }
}

void TDataSet::ForRecord(int recNo, const std::function<void()>& action) {
    CheckActive();
    if (recNo < 1 || recNo > RecordCount()) {
        Error("Registro " + std::to_string(recNo) + " não encontrado");
    }
    // The guard shows another row to the field reads without moving the cursor, so no scroll
    // events fire and controls stay where they are. recNo counts from 1, the order from 0.
    detail::ViewGuard view(*store_, store_->order[recNo - 1]);
    // The store holds calculated values for one row at a time. They are set aside, worked out for
    // the visited row and put back on both ways out; otherwise the current row would show the
    // other's results.
    std::vector<detail::Cell> calc = store_->calc;
    try {
        CalculateFields();
        action();
    } catch (...) {
        store_->calc = std::move(calc);
        throw;
    }
    store_->calc = std::move(calc);
}

CellRef TDataSet::ReadOldCell(const TField& field) const {
    // Calculated fields have no value as read, and neither does a row still being inserted.
    if (!store_ || field.FieldKind() != TFieldKind::fkData ||
        (store_->ShowsEdit() && state_ == TDataSetState::dsInsert)) {
        return {};
    }
    const std::int64_t id = store_->CurrentId();
    if (id < 0) {
        return {};
    }
    const detail::RowChange change = store_->ChangeOf(id);
    // A posted insert was never read either, so its old values are empty, and ValueChanged
    // compares against that.
    if (change.status == TUpdateStatus::usInserted) {
        return {};
    }
    // Only a changed row carries an original; for any other, the stored row is itself the value as
    // read.
    return store_->layout.RefAt(change.original ? change.original : store_->rows[id], field.slot_);
}

}  // namespace data
