// Both data-aware edits hand their field work to one binding; what differs is the widget.
#include "ui/db_edit.h"

#include "db_edit_binding.h"

namespace ui {

TDBEdit::TDBEdit(TComponent* owner)
    : TCustomMaskEdit(owner),
      binding_(std::make_unique<EditFieldBinding>(*this, DataLink(), false)) {
    binding_->ShowField();
}

TDBEdit::~TDBEdit() = default;

void TDBEdit::SetReadOnly(bool readOnly) {
    TCustomMaskEdit::SetReadOnly(readOnly);
    if (binding_) {
        binding_->ApplyReadOnly();
    }
}

bool TDBEdit::DoEnter() {
    if (!DataLink().Modified()) {
        binding_->ShowField();
    }
    return TCustomMaskEdit::DoEnter();
}

bool TDBEdit::DoExit() {
    return RunHandler(this, [&] { binding_->UpdateRecord(); }) && TCustomMaskEdit::DoExit();
}

bool TDBEdit::KeyDown(Word& key, TShiftState shift) {
    return TCustomMaskEdit::KeyDown(key, shift) && (key == 0 || binding_->KeyDown(key));
}

bool TDBEdit::KeyPress(Char& key) {
    if (!TCustomMaskEdit::KeyPress(key)) {
        return false;
    }
    binding_->KeyPress(key);
    return true;
}

void TDBEdit::Change() {
    if (binding_) {
        binding_->Changed();
    }
    TCustomMaskEdit::Change();
}

void TDBEdit::Assign(const TComponent& source) {
    TCustomMaskEdit::Assign(source);
    AssignBinding(dynamic_cast<const TDBEdit&>(source));
}

TDBMemo::TDBMemo(TComponent* owner)
    : TCustomMemo(owner), binding_(std::make_unique<EditFieldBinding>(*this, DataLink(), true)) {
    binding_->ShowField();
}

TDBMemo::~TDBMemo() = default;

void TDBMemo::SetReadOnly(bool readOnly) {
    TCustomMemo::SetReadOnly(readOnly);
    if (binding_) {
        binding_->ApplyReadOnly();
    }
}

bool TDBMemo::DoExit() {
    return RunHandler(this, [&] { binding_->UpdateRecord(); }) && TCustomMemo::DoExit();
}

bool TDBMemo::KeyDown(Word& key, TShiftState shift) {
    return TCustomMemo::KeyDown(key, shift) && (key == 0 || binding_->KeyDown(key));
}

bool TDBMemo::KeyPress(Char& key) {
    if (!TCustomMemo::KeyPress(key)) {
        return false;
    }
    binding_->KeyPress(key);
    return true;
}

void TDBMemo::Change() {
    if (binding_) {
        binding_->Changed();
    }
    TCustomMemo::Change();
}

void TDBMemo::Assign(const TComponent& source) {
    TCustomMemo::Assign(source);
    AssignBinding(dynamic_cast<const TDBMemo&>(source));
}

}  // namespace ui
