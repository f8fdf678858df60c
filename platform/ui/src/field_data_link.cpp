// The field is looked up again whenever the dataset opens, closes or changes its layout, so a
// control bound before its dataset opened finds its field then.
#include "ui/field_data_link.h"

#include "field_caption.h"

namespace ui {

void TFieldDataLink::SetFieldName(const std::string& name) {
    if (name != fieldName_) {
        fieldName_ = name;
        BindField();
    }
}

bool TFieldDataLink::CanModify() const {
    return field_ != nullptr && !field_->ReadOnly() && DataSet()->CanModify();
}

// Switches the dataset to edit mode only if the data source has AutoEdit; otherwise true comes
// back only when it is already editing.
bool TFieldDataLink::Edit() {
    if (!CanModify()) {
        return false;
    }
    if (!Editing() && DataSource()->AutoEdit()) {
        DataSet()->Edit();
    }
    return Editing();
}

void TFieldDataLink::Reset() {
    ShowField();
    modified_ = false;
}

// If OnUpdateData throws, modified_ stays set, so the typing still counts as pending.
void TFieldDataLink::UpdateRecord() {
    if (modified_ && field_ != nullptr && OnUpdateData) {
        OnUpdateData();
    }
    modified_ = false;
}

void TFieldDataLink::ActiveChanged() {
    BindField();
}

void TFieldDataLink::LayoutChanged() {
    BindField();
}

// A null field stands for the whole record, so it refreshes whatever field is bound.
void TFieldDataLink::RecordChanged(data::TField* field) {
    if (field == nullptr || field == field_) {
        ShowField();
        modified_ = false;
    }
}

void TFieldDataLink::EditingChanged() {
    if (OnEditingChange) {
        OnEditingChange();
    }
}

void TFieldDataLink::UpdateData() {
    UpdateRecord();
}

// The caption is kept because there may be no field yet; BindField applies it to the one it finds.
void TFieldDataLink::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    NameFieldByCaption(field_, caption_);
}

// field_ is set before the callbacks so that they see the new field, and any unwritten typing
// stops counting as modified.
void TFieldDataLink::BindField() {
    field_ = Active() && !fieldName_.empty() ? DataSet()->FindField(fieldName_) : nullptr;
    NameFieldByCaption(field_, caption_);
    EditingChanged();
    ShowField();
    modified_ = false;
}

void TFieldDataLink::ShowField() {
    if (OnDataChange) {
        OnDataChange();
    }
}

}  // namespace ui
