// Data sources pass the dataset's notifications to their links and events. A state change
// reaches a link as ActiveChanged (opened or closed) or EditingChanged (entered or left
// edit or insert), and the data source's OnStateChange.
#include "data/data_source.h"

#include <algorithm>

namespace data {

namespace {

// Keeps the registrations between dataset, data source and links in step on both sides, and
// carries events down through them. State changes take a path of their own, NotifyState and
// StateChanged, which compare with the last state seen so that only a real change is reported.
// Other events go from TDataSource::DataEvent to each link and then to the source's own handlers.
// Lists are copied before they are walked, because a handler may attach or detach.
bool IsEditing(TDataSetState state) {
    return state == TDataSetState::dsEdit || state == TDataSetState::dsInsert;
}

}  // namespace

TDataLink::~TDataLink() {
    // Takes the link out of the source's list, which would otherwise keep a dangling pointer.
    // Virtual calls made from here no longer reach a derived class's overrides.
    SetDataSource(nullptr);
}

void TDataLink::SetDataSource(TDataSource* source) {
    if (source == dataSource_) {
        return;
    }
    if (dataSource_) {
        std::erase(dataSource_->links_, this);
    }
    dataSource_ = source;
    if (dataSource_) {
        dataSource_->links_.push_back(this);
    }
    // Comes after both sides are updated, so the hooks already see the new source.
    StateChanged();
}

TDataSet* TDataLink::DataSet() const {
    return dataSource_ ? dataSource_->DataSet() : nullptr;
}

bool TDataLink::Active() const {
    return dataSource_ && dataSource_->State() != TDataSetState::dsInactive;
}

bool TDataLink::Editing() const {
    return dataSource_ && IsEditing(dataSource_->State());
}

void TDataLink::StateChanged() {
    bool active = Active();
    bool editing = Editing();
    if (active != active_) {
        // Stored before the hook runs, so that a nested StateChanged does not report the same
        // change twice. Going from dsBrowse to dsEdit calls only EditingChanged; from dsEdit to
        // dsInactive, ActiveChanged comes first and then EditingChanged.
        active_ = active;
        ActiveChanged();
    }
    if (editing != editing_) {
        editing_ = editing;
        EditingChanged();
    }
}

void TDataLink::DataEvent(TDataEvent event, TField* field) {
    switch (event) {
        case TDataEvent::deUpdateState:
            StateChanged();
            break;
        case TDataEvent::deFieldChange:
        case TDataEvent::deRecordChange:
            RecordChanged(field);
            break;
        case TDataEvent::deDataSetChange:
            DataSetChanged();
            break;
        case TDataEvent::deDataSetScroll:
            DataSetScrolled();
            break;
        case TDataEvent::deLayoutChange:
            LayoutChanged();
            break;
        case TDataEvent::deUpdateRecord:
            UpdateData();
            break;
        case TDataEvent::deCheckBrowseMode:
            CheckBrowseMode();
            break;
    }
}

TDataSource::TDataSource(std::string name) : name_(std::move(name)) {}

TDataSource::~TDataSource() {
    SetDataSet(nullptr);
    // Each call erases its link from links_, so the loop needs the copy.
    for (TDataLink* link : std::vector<TDataLink*>(links_)) {
        link->SetDataSource(nullptr);
    }
}

void TDataSource::SetDataSet(TDataSet* dataSet) {
    if (dataSet == dataSet_) {
        return;
    }
    if (dataSet_) {
        std::erase(dataSet_->dataSources_, this);
    }
    dataSet_ = dataSet;
    if (dataSet_) {
        dataSet_->dataSources_.push_back(this);
    }
    NotifyState();
}

void TDataSource::SetEnabled(bool enabled) {
    if (enabled != enabled_) {
        enabled_ = enabled;
        NotifyState();
    }
}

TDataSetState TDataSource::State() const {
    // A disabled source passes for a closed one, which is how SetEnabled makes the links go
    // inactive without touching the dataset.
    return dataSet_ && enabled_ ? dataSet_->State() : TDataSetState::dsInactive;
}

void TDataSource::NotifyState() {
    TDataSetState state = State();
    for (TDataLink* link : std::vector<TDataLink*>(links_)) {
        link->StateChanged();
    }
    // Replacing one browsing dataset by another leaves the state equal, so neither this event nor
    // the links' ActiveChanged fires.
    if (state != lastState_) {
        lastState_ = state;
        if (OnStateChange) {
            OnStateChange(*this);
        }
    }
}

void TDataSource::DataEvent(TDataEvent event, TField* field) {
    // Handled before the enabled check; a disabled source already reports dsInactive through
    // State, so nothing leaks to the links.
    if (event == TDataEvent::deUpdateState) {
        NotifyState();
        return;
    }
    if (!enabled_) {
        return;
    }
    for (TDataLink* link : std::vector<TDataLink*>(links_)) {
        link->DataEvent(event, field);
    }
    switch (event) {
        case TDataEvent::deFieldChange:
        case TDataEvent::deRecordChange:
        case TDataEvent::deDataSetChange:
        case TDataEvent::deDataSetScroll:
        case TDataEvent::deLayoutChange:
            if (OnDataChange) {
                // The event gets the field only for deFieldChange, while the links are passed it
                // as it came.
                OnDataChange(*this, event == TDataEvent::deFieldChange ? field : nullptr);
            }
            break;
        case TDataEvent::deUpdateRecord:
            if (OnUpdateData) {
                OnUpdateData(*this);
            }
            break;
        // deCheckBrowseMode ends here: the links have had it, and the source has no event for it.
        default:
            break;
    }
}

}  // namespace data
