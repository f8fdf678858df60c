// TDataSource joins a dataset to whatever shows or follows it. Data-aware controls and
// master-detail queries hold a TDataLink on a data source, never the dataset itself: the
// link hears that the dataset opened or closed, scrolled, changed a record or a field,
// changed state, and is asked to write its pending text into the fields before a post.
// Nothing here knows a window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/dataset.h"

namespace data {

class TDataSource;

class TDataLink {
  public:
    TDataLink() = default;
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;
    virtual ~TDataLink();

    TDataSource* DataSource() const { return dataSource_; }
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const;
    // The dataset is there, open, and the data source enabled.
    bool Active() const;
    bool Editing() const;

  protected:
    virtual void ActiveChanged() {}
    virtual void DataSetChanged() { RecordChanged(nullptr); }
    virtual void DataSetScrolled() { DataSetChanged(); }
    virtual void RecordChanged(TField*) {}
    virtual void EditingChanged() {}
    virtual void LayoutChanged() { DataSetChanged(); }
    virtual void UpdateData() {}
    virtual void CheckBrowseMode() {}

  private:
    friend class TDataSource;
    void DataEvent(TDataEvent event, TField* field);
    void StateChanged();

    TDataSource* dataSource_ = nullptr;
    bool active_ = false;
    bool editing_ = false;
};

using TDataSourceNotifyEvent = std::function<void(TDataSource& sender)>;
using TDataChangeEvent = std::function<void(TDataSource& sender, TField* field)>;

class TDataSource {
  public:
    explicit TDataSource(std::string name = "");
    TDataSource(const TDataSource&) = delete;
    TDataSource& operator=(const TDataSource&) = delete;
    ~TDataSource();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* dataSet);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Whether a control may put a browsed record into edit; off, only a record already being
    // inserted or edited takes typing.
    bool AutoEdit() const { return autoEdit_; }
    void SetAutoEdit(bool autoEdit) { autoEdit_ = autoEdit; }
    // Inactive without a dataset or while disabled.
    TDataSetState State() const;

    // A field changed (field set), or the record, the rows or the layout (field null).
    TDataChangeEvent OnDataChange;
    TDataSourceNotifyEvent OnStateChange;
    // Before a post: controls write their pending text into the fields.
    TDataSourceNotifyEvent OnUpdateData;

  private:
    friend class TDataSet;
    friend class TDataLink;
    void DataEvent(TDataEvent event, TField* field);
    void NotifyState();

    std::string name_;
    TDataSet* dataSet_ = nullptr;
    bool enabled_ = true;
    bool autoEdit_ = true;
    TDataSetState lastState_ = TDataSetState::dsInactive;
    std::vector<TDataLink*> links_;
};

}  // namespace data
