// The link a data-aware control holds on one field of a data source's dataset. It tells the
// control when to show the field again (the record moved or the field changed), when the
// dataset entered or left editing, and when to write its pending text (before a post, or
// when the focus leaves). Writing happens only when the control marked itself Modified.
#pragma once

#include <functional>
#include <string>

#include <data/data_source.h>

namespace ui {

class TFieldDataLink : public data::TDataLink {
  public:
    const std::string& FieldName() const { return fieldName_; }
    void SetFieldName(const std::string& name);
    // The bound field, or none while the dataset is closed or has no such field.
    data::TField* Field() const { return field_; }
    // The field can take a value now, or could after Edit: dataset and field writable.
    bool CanModify() const;
    // Puts the dataset in edit state when it can; false when the field cannot be changed.
    bool Edit();
    bool Modified() const { return modified_; }
    // The control's value differs from the field's; the next UpdateRecord writes it.
    void SetModified() { modified_ = true; }
    // Drops the pending value and shows the field again.
    void Reset();
    // Writes the pending value into the field when there is one.
    void UpdateRecord();

    // The caption the user knows the field by (a label's), for a field without a label.
    void SetCaption(std::string caption);

    std::function<void()> OnDataChange;
    std::function<void()> OnUpdateData;
    std::function<void()> OnEditingChange;

  protected:
    void ActiveChanged() override;
    void RecordChanged(data::TField* field) override;
    void EditingChanged() override;
    void LayoutChanged() override;
    void UpdateData() override;

  private:
    void BindField();
    void ShowField();

    std::string fieldName_;
    std::string caption_;
    data::TField* field_ = nullptr;
    bool modified_ = false;
};

}  // namespace ui

namespace ui {

// What every data-aware control offers: the data source and field it shows. The control
// answers the link's notifications; the link is its only tie to the dataset.
class DataAware {
  public:
    DataAware() = default;
    DataAware(const DataAware&) = delete;
    DataAware& operator=(const DataAware&) = delete;
    virtual ~DataAware() = default;

    data::TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(data::TDataSource* source) { link_.SetDataSource(source); }
    const std::string& DataField() const { return link_.FieldName(); }
    void SetDataField(const std::string& name) { link_.SetFieldName(name); }
    data::TField* Field() const { return link_.Field(); }
    TFieldDataLink& DataLink() { return link_; }

  protected:
    void AssignBinding(const DataAware& other) {
        SetDataField(other.DataField());
        SetDataSource(other.DataSource());
    }

  private:
    TFieldDataLink link_;
};

}  // namespace ui
