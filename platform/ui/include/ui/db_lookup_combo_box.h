// A lookup combo box: its list is the rows of a second dataset (ListSource), each shown by
// ListField and standing for its KeyField. Bound to a field, it shows the list row whose key
// is the field's value and a pick writes that key into the field at once (putting the
// dataset in edit state) and clicks; unbound, a pick only sets KeyValue and clicks. The list
// follows its dataset as it opens, closes and changes.
#pragma once

#include <memory>

#include <data/variant.h>

#include "ui/custom_control.h"
#include "ui/field_data_link.h"

namespace ui {

class TDBLookupControl : public TCustomControl, public DataAware {
    UI_CLASS(TDBLookupControl, TCustomControl)
  public:
    ~TDBLookupControl() override;
    data::TDataSource* ListSource() const;
    void SetListSource(data::TDataSource* source);
    const std::string& KeyField() const { return keyField_; }
    void SetKeyField(const std::string& name);
    const std::string& ListField() const { return listField_; }
    void SetListField(const std::string& name);
    const data::Variant& KeyValue() const { return keyValue_; }
    void SetKeyValue(const data::Variant& value);
    // The list text of the row KeyValue names; empty when none does.
    std::string Text() const override;
    bool ReadOnly() const override { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    void Assign(const TComponent& source) override;

  protected:
    TDBLookupControl(TComponent* owner, std::unique_ptr<Peer> peer);
    // The user picked list row `row` (0-based).
    void RowPicked(int row);
    // Shows the list and KeyValue in the widget.
    virtual void ShowList(const std::vector<std::string>& texts, int current) = 0;

  private:
    class ListLink;
    void ReloadList();
    int RowOfKey(const data::Variant& key) const;

    std::unique_ptr<ListLink> listLink_;
    std::string keyField_;
    std::string listField_;
    std::vector<data::Variant> keys_;
    std::vector<std::string> texts_;
    data::Variant keyValue_;
    bool readOnly_ = false;
};

class TDBLookupComboBox : public TDBLookupControl {
    UI_CLASS(TDBLookupComboBox, TDBLookupControl)
  public:
    explicit TDBLookupComboBox(TComponent* owner);

  protected:
    void ShowList(const std::vector<std::string>& texts, int current) override;
};

}  // namespace ui
