/*
 * Keeps an edit's value apart from what its widget shows, and ties that value to a dataset field.
 * Values set by code or by the field enter through SetEditValue, the user's through UserChanged,
 * which asks CanChange first. The binding works both ways: a data change sets the edit's value,
 * and an update of the record writes the value back.
 */
#include "ui/cx_edit.h"

#include "qt/peer.h"

namespace ui {

TcxCustomEdit::TcxCustomEdit(TComponent* owner, std::unique_ptr<Peer> peer)
    : TcxControl(owner, std::move(peer)) {
    SetColor(clWindow);
    SetBounds(0, 0, 121, 21);
}

void TcxCustomEdit::SetEditValue(const data::Variant& value) {
    // The type is compared as well, so a value of another type that compares equal still counts as
    // a change.
    const bool differs = value.Type() != editValue_.Type() || value != editValue_;
    editValue_ = value;
    // Shown even when nothing differs, as the box may hold half-typed text.
    ShowValue(value);
    if (differs) {
        FireChange();
    }
}

void TcxCustomEdit::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    ShowReadOnly(readOnly);
}

void TcxCustomEdit::UserChanged(const data::Variant& value) {
    if (!CanChange()) {
        // The change was refused, so the box goes back to the value kept.
        ShowValue(editValue_);
        return;
    }
    editValue_ = value;
    ShowValue(value);  // CanChange may have shown the field again on entering edit state
    ChangedByUser();
    FireChange();
}

void TcxCustomEdit::FireChange() {
    if (OnChange) {
        RunHandler(this, [&] { OnChange(this); });
    }
    if (OnEditValueChanged) {
        RunHandler(this, [&] { OnEditValueChanged(this); });
    }
}

void TcxCustomEdit::Assign(const TComponent& source) {
    TcxControl::Assign(source);
    const auto& other = dynamic_cast<const TcxCustomEdit&>(source);
    SetReadOnly(other.readOnly_);
    OnChange = other.OnChange;
    OnEditValueChanged = other.OnEditValueChanged;
}

CxFieldBinding::CxFieldBinding(TcxCustomEdit& edit, TFieldDataLink& link)
    : edit_(edit), link_(link) {
    link_.OnDataChange = [this] {
        // A link without a field shows as null.
        edit_.SetEditValue(link_.Field() ? link_.Field()->Value() : data::Variant::Null());
    };
    link_.OnUpdateData = [this] {
        // Validation can throw, which leaves the field unwritten, and can take in typed text
        // first, so EditValue is read only afterwards.
        edit_.ValidateEdit();
        link_.Field()->SetValue(edit_.EditValue());
    };
}

bool CxFieldBinding::UpdateRecord(TObject* sender) {
    return RunHandler(sender, [&] { link_.UpdateRecord(); });
}

}  // namespace ui
