// The change log of cached updates. A row enters the log at its first change and stays
// there until CommitUpdates: ApplyUpdates writes every logged change each time it runs, so
// a save that failed and was rolled back writes them all again on the next attempt.
//   Edit + Post of a read row: usModified, its values as read kept as the original.
//   Insert + Post: usInserted.  Delete of an inserted row: it leaves the log at once.
#include <algorithm>

#include "data/dataset.h"
#include "dataset_internal.h"

namespace data {

using detail::RowChange;

// ApplyUpdates walks the ids in the store's log and gives each to ApplyOneUpdate, which points the
// store at that row through a ViewGuard and calls OnUpdateRecord or, without a handler,
// ApplyChange. None of this removes entries from the log. CommitUpdates then makes the present
// values the new starting point, while CancelUpdates puts the originals back and rebuilds the
// visible order. Caching cannot be turned off while entries remain.
void TDataSet::SetCachedUpdates(bool on) {
    if (on == cachedUpdates_) {
        return;
    }
    if (Active() && UpdatesPending()) {
        Error("Não é possível desligar as atualizações em cache com alterações pendentes");
    }
    cachedUpdates_ = on;
}

bool TDataSet::UpdatesPending() const {
    return Active() && !store_->log.empty();
}

TUpdateStatus TDataSet::UpdateStatus() const {
    if (!Active()) {
        return TUpdateStatus::usUnmodified;
    }
    if (store_->ShowsEdit() && state_ == TDataSetState::dsInsert) {
        return TUpdateStatus::usInserted;
    }
    const std::int64_t id = store_->CurrentId();
    return id >= 0 ? store_->Status(id) : TUpdateStatus::usUnmodified;
}

void TDataSet::ApplyUpdates() {
    CheckActive();
    CheckNotBusy("gravar as alterações");
    CheckBrowseMode();
    Operation operation(*this);
    BeginApply();
    try {
        // The loop walks a copy of the ids, so a handler that changes the log cannot invalidate
        // the iteration.
        for (std::uint32_t id : std::vector<std::uint32_t>(store_->log)) {
            ApplyOneUpdate(id);
        }
    } catch (...) {
        EndApply();
        throw;
    }
    EndApply();
}

void TDataSet::ApplyOneUpdate(std::int64_t id) {
    // Indexed by the numeric value of the row's status, so the entries must stay in the order of
    // TUpdateStatus; a reordered enum would send a row to the wrong kind of statement.
    static constexpr TUpdateKind kKinds[] = {TUpdateKind::ukModify, TUpdateKind::ukModify,
                                             TUpdateKind::ukInsert, TUpdateKind::ukDelete};
    TUpdateKind kind = kKinds[static_cast<int>(store_->Status(id))];
    detail::ViewGuard view(*store_, id);
    for (;;) {
        // Reset on every pass: a handler that returns without choosing an action has failed. The
        // error is raised inside the try, so OnUpdateError is still asked about it.
        TUpdateAction action = TUpdateAction::uaFail;
        try {
            if (!OnUpdateRecord) {
                ApplyChange(kind);
                return;
            }
            OnUpdateRecord(*this, kind, action);
            if (action == TUpdateAction::uaFail) {
                Error("A gravação de um registro falhou");
            }
        } catch (const rtl::EAbort&) {
            // An abort ends the whole run at once, without OnUpdateError being asked.
            throw;
        } catch (const rtl::EDatabaseError& error) {
            action = TUpdateAction::uaFail;
            if (OnUpdateError) {
                OnUpdateError(*this, error, kind, action);
            }
            if (action == TUpdateAction::uaFail) {
                throw;
            }
        }
        if (action == TUpdateAction::uaAbort) {
            rtl::Abort();
        }
        // uaRetry goes round again with the same row in view. The other actions left here end this
        // row and let ApplyUpdates go on to the next.
        if (action != TUpdateAction::uaRetry) {
            return;
        }
    }
}

void TDataSet::ApplyChange(TUpdateKind) {}

bool TDataSet::ValueChanged(const TField& field) const {
    const detail::CellRef now = ReadCell(field);
    const detail::CellRef old = ReadOldCell(field);
    // Comparing kinds first makes a change from Null to 0 count as a change, although both read as
    // 0 through a float field. Null on both sides reaches the default branch and is unchanged.
    if (now.kind != old.kind) {
        return true;
    }
    switch (now.kind) {
        case detail::CellRef::Kind::Int:
            return now.i != old.i;
        case detail::CellRef::Kind::Real:
            return now.r != old.r;
        case detail::CellRef::Kind::Text:
            return now.s != old.s;
        default:
            return false;
    }
}

void TDataSet::CommitUpdates() {
    CheckActive();
    CheckNotBusy("confirmar as alterações");
    for (std::uint32_t id : store_->log) {
        RowChange change = store_->ChangeOf(id);
        if (change.status != TUpdateStatus::usDeleted) {
            change.status = TUpdateStatus::usUnmodified;
        }
        // Without an original, ReadOldCell takes the row's present values as the old ones, so the
        // next edit is measured from what was just committed.
        change.original = nullptr;
        store_->SetChange(id, change);
    }
    store_->log.clear();
}

void TDataSet::CancelUpdates() {
    CheckActive();
    CheckNotBusy("cancelar as alterações");
    Cancel();
    // The id is kept because the order is rebuilt below and the cursor, a position in it, would
    // then mean another row.
    std::int64_t current = store_->CurrentId();
    for (std::uint32_t id : store_->log) {
        RowChange change = store_->ChangeOf(id);
        if (change.status == TUpdateStatus::usInserted) {
            change.visible = false;
        } else {
            // Modified and deleted rows both come here, so each must have its original in the log
            // entry. Setting visible brings a deleted row back.
            store_->rows[id] = change.original;
            change.original = nullptr;
            change.visible = true;
        }
        change.status = TUpdateStatus::usUnmodified;
        store_->SetChange(id, change);
    }
    bool hadChanges = !store_->log.empty();
    store_->log.clear();
    if (!hadChanges) {
        return;
    }
    store_->order.clear();
    // Ids 0 to 3 with 1 deleted and 3 inserted give the order 0, 1, 2. This is id order;
    // SortByIndex then applies the index, if one is set.
    for (std::uint32_t id = 0; id < store_->rows.size(); ++id) {
        if (store_->Visible(id)) {
            store_->order.push_back(id);
        }
    }
    SortByIndex();
    auto found = std::find(store_->order.begin(), store_->order.end(), current);
    bool keep = current >= 0 && found != store_->order.end();
    // If the current row was an insert now cancelled, it is not found and the cursor goes to the
    // first row, or to -1 when none is left.
    store_->cursor =
        keep ? static_cast<int>(found - store_->order.begin()) : (store_->order.empty() ? -1 : 0);
    bof_ = !keep;
    eof_ = store_->order.empty();
    CurrentChanged();
    NotifyDataSources(TDataEvent::deDataSetChange);
}

}  // namespace data
