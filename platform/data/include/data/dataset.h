// TDataSet: the cursor over a set of rows, its states (inactive, browse, edit, insert and the
// calculated-fields state), its events in the class library's order and its log of cached
// changes. Queries and client datasets differ only in where rows come from and where changes
// go; everything a window sees of a dataset lives here.
//
// Events are std::function members with the sender first. An exception from a "before"
// event stops the operation and reaches the caller; rtl::EAbort stops it silently.
//
// Re-opening from inside an event: Open, Close, Refresh and the cached-update operations
// raise EDatabaseError when called while the dataset is inside one of its own operations
// (a "before" event, OnNewRecord, OnCalcFields, OnPostError, OnUpdateRecord, a field's
// OnValidate, ...), because the record being worked on would vanish under it; the exception
// stops that operation as any other would. From an "after" event (AfterOpen, AfterPost,
// AfterScroll, ...) the operation is complete and they run at once; the operation then fires
// none of its remaining events (an AfterInsert that re-opens the dataset gets no AfterScroll).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/data_types.h"
#include "data/fields.h"
#include "data/variant.h"

namespace data {

class TDataSource;

namespace detail {
struct RecordStore;
struct CellRef;
}  // namespace detail

using TDataSetNotifyEvent = std::function<void(TDataSet& sender)>;
using TDataSetErrorEvent =
    std::function<void(TDataSet& sender, const std::exception& error, TDataAction& action)>;
using TUpdateRecordEvent =
    std::function<void(TDataSet& sender, TUpdateKind kind, TUpdateAction& action)>;
using TUpdateErrorEvent = std::function<void(TDataSet& sender, const std::exception& error,
                                             TUpdateKind kind, TUpdateAction& action)>;

enum TLocateOption : std::uint8_t { loCaseInsensitive = 1, loPartialKey = 2 };
using TLocateOptions = std::uint8_t;

// What a dataset tells its data sources.
enum class TDataEvent {
    deFieldChange,
    deRecordChange,
    deDataSetChange,
    deDataSetScroll,
    deLayoutChange,
    deUpdateRecord,
    deUpdateState,
    deCheckBrowseMode,
};

// A row's identity, valid while the dataset stays open.
struct TBookmark {
    std::int64_t id = -1;
    bool operator==(const TBookmark&) const = default;
};

class TDataSet {
  public:
    explicit TDataSet(std::string name = "");
    TDataSet(const TDataSet&) = delete;
    TDataSet& operator=(const TDataSet&) = delete;
    virtual ~TDataSet();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Fields. Persistent fields are declared by code before opening; a dataset with
    // persistent data fields binds only those, otherwise every result column gets a field
    // ahead of the persistent calculated and lookup fields.
    TFields& Fields() { return fields_; }
    const TFields& Fields() const { return fields_; }
    int FieldCount() const { return fields_.Count(); }
    TField* FindField(std::string_view name) const { return fields_.FindField(name); }
    TField& FieldByName(std::string_view name) const { return fields_.FieldByName(name); }
    template <typename F, typename... Args>
    F& AddField(Args&&... args) {
        return static_cast<F&>(AddField(std::make_unique<F>(std::forward<Args>(args)...)));
    }
    TField& AddField(std::unique_ptr<TField> field);  // only while closed
    bool AutoCalcFields() const { return autoCalcFields_; }
    void SetAutoCalcFields(bool on) { autoCalcFields_ = on; }

    // Opening and state.
    bool Active() const { return state_ != TDataSetState::dsInactive; }
    void SetActive(bool active);
    void Open() { SetActive(true); }
    void Close() { SetActive(false); }
    TDataSetState State() const { return state_; }
    bool Modified() const { return modified_; }

    // The cursor.
    void First();
    void Last();
    void Next() { MoveBy(1); }
    void Prior() { MoveBy(-1); }
    int MoveBy(int distance);  // the distance moved
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    int RecordCount() const;
    bool IsEmpty() const { return RecordCount() == 0; }
    int RecNo() const;  // 1-based; 0 on an empty dataset or a row being inserted
    void SetRecNo(int recNo);
    TBookmark GetBookmark() const;
    bool BookmarkValid(const TBookmark& bookmark) const;
    void GotoBookmark(const TBookmark& bookmark);  // "Record not found" for a gone row
    bool Locate(const std::string& keyFields, const std::vector<Variant>& keyValues,
                TLocateOptions options = 0);
    bool Locate(const std::string& keyFields, const Variant& keyValue, TLocateOptions options = 0) {
        return Locate(keyFields, std::vector<Variant>{keyValue}, options);
    }
    // The result field of the first row matching the keys, Null when none; the cursor stays.
    Variant Lookup(const std::string& keyFields, const std::vector<Variant>& keyValues,
                   const std::string& resultField);
    // Runs action with row recNo (1-based) as the record the fields read, calculated fields
    // included, and puts the current record back: how a grid paints rows it is not on.
    void ForRecord(int recNo, const std::function<void()>& action);

    // Editing.
    bool CanModify() const;
    void Insert();
    void Append();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    void Refresh();
    // Posts an edit with changes, cancels one without; nothing in browse state.
    void CheckBrowseMode();
    // Asks the data sources to write their controls' pending text into the fields.
    void UpdateRecord();

    // Controls.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }

    // Cached updates: changes stay in a log until ApplyUpdates writes them (in whatever
    // transaction is open; a failure raises and keeps the log) and CommitUpdates forgets
    // them. CancelUpdates puts every row back as it was read, in the order it was read.
    bool CachedUpdates() const { return cachedUpdates_; }
    void SetCachedUpdates(bool on);
    bool UpdatesPending() const;
    void ApplyUpdates();
    void CommitUpdates();
    void CancelUpdates();
    TUpdateStatus UpdateStatus() const;  // of the current record
    // Replaces the current record's data values in place by those of the source's current
    // record, by field position, and leaves no change pending for it: a row read again.
    void ReplaceCurrentRecord(const TDataSet& source);

    // Dataset events, in the order the class library fires them.
    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    TDataSetNotifyEvent BeforeRefresh, AfterRefresh;
    TDataSetNotifyEvent OnNewRecord, OnCalcFields;
    TDataSetErrorEvent OnPostError, OnEditError, OnDeleteError;
    TUpdateRecordEvent OnUpdateRecord;
    TUpdateErrorEvent OnUpdateError;

  protected:
    // What a kind of dataset supplies. OpenCursor defines the fields (DefineField) and loads
    // the rows (AppendRow) between BeginLoad and the end of the call.
    virtual void OpenCursor() = 0;
    virtual void CloseCursor() {}
    // Writes the change of the record that the fields show now; the default keeps it local.
    virtual void ApplyChange(TUpdateKind kind);
    // Bracket the changes that ApplyUpdates writes, so that what they share is made once.
    virtual void BeginApply() {}
    virtual void EndApply() {}
    // Whether a data field's value differs from the one read, compared as stored (a text
    // byte by byte, not by the language's order, in which "a" and "A" also differ).
    bool ValueChanged(const TField& field) const;
    // Whether rows may be changed at all, and whether a post is written at once (no cache).
    virtual bool ReadOnlyData() const { return false; }
    virtual bool WritesThrough() const { return false; }
    // Re-reads the rows for Refresh; the default re-opens the cursor.
    virtual void RefreshCursor();

    // For OpenCursor and RefreshCursor: matches or creates a field for every column and
    // returns each column's slot in the packed row (-1 for a column no field binds).
    struct ColumnDef {
        std::string name;
        TFieldType type;
        int size;
        bool required;
    };
    std::vector<int> BeginLoad(const std::vector<ColumnDef>& columns);
    detail::RecordStore& Store() { return *store_; }
    const detail::RecordStore& Store() const { return *store_; }
    // Puts every row back in the order given by comparing the index fields (none: the order
    // the rows were read).
    void SetIndexFields(const std::vector<TField*>& fields);
    void NotifyDataSources(TDataEvent event, TField* field = nullptr);
    void DeliverToDataSources(TDataEvent event, TField* field);
    [[noreturn]] void Error(const std::string& message) const;
    void CheckActive() const;

  private:
    friend class TField;
    friend class TDataSource;
    class Operation;

    void Fire(const TDataSetNotifyEvent& event);
    bool FireAfter(const TDataSetNotifyEvent& event);  // false when the event re-opened it
    void CheckNotBusy(const char* what) const;
    void SetState(TDataSetState state);
    void BeginInsertAppend(bool append);
    void InternalPost();
    void CheckRequiredFields() const;
    void CheckOperation(const std::function<void()>& operation, const TDataSetErrorEvent& onError);
    void ApplyOneUpdate(std::int64_t id);
    void CalculateFields();
    void CurrentChanged();
    void SortByIndex();
    void RepositionByIndex();
    void ResetCursorAfterLoad();

    detail::CellRef ReadCell(const TField& field) const;
    detail::CellRef ReadOldCell(const TField& field) const;
    void WriteCell(TField& field, const detail::CellRef& cell);
    bool FindRecord(const std::vector<TField*>& fields, const std::vector<Variant>& values,
                    TLocateOptions options, int& position);

    std::string name_;
    TFields fields_;
    std::unique_ptr<detail::RecordStore> store_;
    TDataSetState state_ = TDataSetState::dsInactive;
    bool modified_ = false;
    bool bof_ = true;
    bool eof_ = true;
    bool cachedUpdates_ = false;
    bool autoCalcFields_ = true;
    int disableCount_ = 0;
    bool changedWhileDisabled_ = false;
    int busy_ = 0;
    std::uint64_t generation_ = 0;  // counts opens and closes
    std::vector<TDataSource*> dataSources_;
    std::vector<TField*> indexFields_;
    std::vector<TBlobField*> blobFields_;  // their modified flags reset with each record
};

}  // namespace data
