// Both data-aware edits hand their field work to one binding; what differs is the widget.
#include "ui/db_edit.h"

#include "db_edit_binding.h"

namespace ui {

template <class Widget, bool kMultiLine>
DataAwareEdit<Widget, kMultiLine>::DataAwareEdit(TComponent* owner)
    : Widget(owner), binding_(std::make_unique<EditFieldBinding>(*this, DataLink(), kMultiLine)) {
    // Fills the widget and its read-only state at once, without waiting for the link's first
    // notification.
    binding_->ShowField();
}

template <class Widget, bool kMultiLine>
DataAwareEdit<Widget, kMultiLine>::~DataAwareEdit() = default;

template <class Widget, bool kMultiLine>
void DataAwareEdit<Widget, kMultiLine>::SetReadOnly(bool readOnly) {
    Widget::SetReadOnly(readOnly);
    if (binding_) {
        // The base call has just set the widget from this flag alone; the binding then adds
        // whether the field can be modified, so it must run second.
        binding_->ApplyReadOnly();
    }
}

template <class Widget, bool kMultiLine>
bool DataAwareEdit<Widget, kMultiLine>::DoExit() {
    // The pending text is written before the base exit runs, and a write that fails in RunHandler
    // skips that exit.
    return RunHandler(this, [&] { binding_->UpdateRecord(); }) && Widget::DoExit();
}

template <class Widget, bool kMultiLine>
bool DataAwareEdit<Widget, kMultiLine>::KeyDown(Word& key, TShiftState shift) {
    // A key the widget has already zeroed counts as handled and never reaches the binding.
    return Widget::KeyDown(key, shift) && (key == 0 || binding_->KeyDown(key));
}

template <class Widget, bool kMultiLine>
bool DataAwareEdit<Widget, kMultiLine>::KeyPress(Char& key) {
    if (!Widget::KeyPress(key)) {
        return false;
    }
    binding_->KeyPress(key);
    return true;
}

template <class Widget, bool kMultiLine>
void DataAwareEdit<Widget, kMultiLine>::Change() {
    if (binding_) {
        binding_->Changed();
    }
    Widget::Change();
}

template <class Widget, bool kMultiLine>
void DataAwareEdit<Widget, kMultiLine>::Assign(const TComponent& source) {
    Widget::Assign(source);
    AssignBinding(dynamic_cast<const DataAwareEdit&>(source));
}

// The member templates are defined in this source file, so other units can link only against the
// instantiations listed here.
template class DataAwareEdit<TCustomMaskEdit, false>;
template class DataAwareEdit<TCustomMemo, true>;

bool TDBEdit::DoEnter() {
    // ShowField picks display or edit text by focus, so entering reloads it. Unsaved typing would
    // be overwritten, hence the test.
    if (!DataLink().Modified()) {
        Binding().ShowField();
    }
    return TCustomMaskEdit::DoEnter();
}

}  // namespace ui
