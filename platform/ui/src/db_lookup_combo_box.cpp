// The list is read once per change of the list dataset, row by row without moving its cursor,
// and kept as keys and texts; the widget is a non-editable QComboBox over the texts.
#include "ui/db_lookup_combo_box.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "qt/guarded.h"
#include "qt/peer.h"

namespace ui {

// Turns notifications from the list's dataset into a reload of the owning control. It is separate
// from DataLink(), which follows the field being edited.
class TDBLookupControl::ListLink : public data::TDataLink {
  public:
    explicit ListLink(TDBLookupControl& control) : control_(control) {}

  protected:
    void ActiveChanged() override { control_.ReloadList(); }
    void DataSetChanged() override { control_.ReloadList(); }
    void RecordChanged(data::TField* field) override {
        // A change to any named field rereads the whole list, whether or not it is the key or the
        // text field; a null field is ignored.
        if (field != nullptr) {
            control_.ReloadList();
        }
    }

  private:
    TDBLookupControl& control_;
};

TDBLookupControl::TDBLookupControl(TComponent* owner, std::unique_ptr<Peer> peer)
    : TCustomControl(owner, std::move(peer)), listLink_(std::make_unique<ListLink>(*this)) {
    DataLink().OnDataChange = [this] {
        // Without a field the key becomes Null, which RowOfKey maps to -1, so nothing is selected.
        // The list itself is not read again.
        keyValue_ = Field() ? Field()->Value() : data::Variant::Null();
        ShowList(texts_, RowOfKey(keyValue_));
    };
    SetColor(clWindow);
}

TDBLookupControl::~TDBLookupControl() = default;

data::TDataSource* TDBLookupControl::ListSource() const {
    return listLink_->DataSource();
}

void TDBLookupControl::SetListSource(data::TDataSource* source) {
    listLink_->SetDataSource(source);
    ReloadList();
}

void TDBLookupControl::SetKeyField(const std::string& name) {
    keyField_ = name;
    ReloadList();
}

void TDBLookupControl::SetListField(const std::string& name) {
    listField_ = name;
    ReloadList();
}

// The key is kept even when no row has it. The control then shows no selection, and a later
// ReloadList finds the row if it has arrived.
void TDBLookupControl::SetKeyValue(const data::Variant& value) {
    keyValue_ = value;
    ShowList(texts_, RowOfKey(value));
}

std::string TDBLookupControl::Text() const {
    const int row = RowOfKey(keyValue_);
    return row < 0 ? std::string() : texts_[static_cast<std::size_t>(row)];
}

// Null and empty keys match nothing, even a row whose own key is null. With duplicate keys the
// first row wins.
int TDBLookupControl::RowOfKey(const data::Variant& key) const {
    if (key.IsNull() || key.IsEmpty()) {
        return -1;
    }
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == key) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Fills keys_ and texts_ in step, so one row index serves both. An inactive list or an unknown
// field name leaves both empty, while keyValue_ survives and is looked up again at the end. Record
// numbers start at 1, row indexes at 0.
void TDBLookupControl::ReloadList() {
    keys_.clear();
    texts_.clear();
    data::TDataSet* list = listLink_->Active() ? listLink_->DataSet() : nullptr;
    data::TField* key = list ? list->FindField(keyField_) : nullptr;
    data::TField* text = list ? list->FindField(listField_) : nullptr;
    if (key != nullptr && text != nullptr) {
        for (int row = 1; row <= list->RecordCount(); ++row) {
            list->ForRecord(row, [&] {
                keys_.push_back(key->Value());
                texts_.push_back(text->DisplayText());
            });
        }
    }
    ShowList(texts_, RowOfKey(keyValue_));
}

void TDBLookupControl::RowPicked(int row) {
    // A copy, because setting the value can trigger a reload that clears keys_.
    const data::Variant key = keys_.at(static_cast<std::size_t>(row));
    if (DataSource() != nullptr) {
        if (readOnly_ || !DataLink().Edit()) {
            // The widget already shows the user's pick, so a refused edit has to put the old row
            // back.
            ShowList(texts_, RowOfKey(keyValue_));
            return;
        }
        Field()->SetValue(key);
    } else {
        SetKeyValue(key);
    }
    Click();
}

void TDBLookupControl::Assign(const TComponent& source) {
    TCustomControl::Assign(source);
    const auto& other = dynamic_cast<const TDBLookupControl&>(source);
    // The field names are copied before the list source is set, so the reload it triggers already
    // reads the right fields.
    keyField_ = other.keyField_;
    listField_ = other.listField_;
    readOnly_ = other.readOnly_;
    SetListSource(other.ListSource());
    AssignBinding(other);
}

TDBLookupComboBox::TDBLookupComboBox(TComponent* owner)
    : TDBLookupControl(owner, std::make_unique<Peer>(new QComboBox)) {
    auto* box = static_cast<QComboBox*>(GetPeer().Widget());
    // QComboBox emits activated only for a choice by the user, so the setCurrentIndex call in
    // ShowList does not come back as a pick.
    QObject::connect(box, QOverload<int>::of(&QComboBox::activated), Guarded(this, [this](int row) {
                         if (row >= 0) {
                             RowPicked(row);
                         }
                     }));
    SetBounds(0, 0, 145, 21);
}

void TDBLookupComboBox::ShowList(const std::vector<std::string>& texts, int current) {
    auto* box = static_cast<QComboBox*>(GetPeer().Widget());
    const QSignalBlocker blocker(box);
    // With an unchanged row count the items are only given new texts instead of being removed and
    // added again. An index of -1 clears the selection.
    if (box->count() != static_cast<int>(texts.size())) {
        box->clear();
        for (const std::string& text : texts) {
            box->addItem(ToQString(text));
        }
    } else {
        for (int i = 0; i < box->count(); ++i) {
            box->setItemText(i, ToQString(texts[static_cast<std::size_t>(i)]));
        }
    }
    box->setCurrentIndex(current);
}

}  // namespace ui
