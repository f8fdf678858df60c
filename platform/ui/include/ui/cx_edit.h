// The component pack's editors: each holds an EditValue (a variant; Null when empty) that the
// widget shows. The user's change asks CanChange first (a refusal shows the old value again),
// then fires OnChange and OnEditValueChanged; a value set by code fires them too when it
// differs. They are not TCustomEdits: code that tests for the class library's edits does not
// take them for one.
#pragma once

#include <data/variant.h>

#include "ui/custom_control.h"
#include "ui/field_data_link.h"

namespace ui {

class TcxControl : public TCustomControl {
    UI_CLASS(TcxControl, TCustomControl)
  protected:
    using TCustomControl::TCustomControl;
};

class TcxCustomEdit : public TcxControl {
    UI_CLASS(TcxCustomEdit, TcxControl)
  public:
    const data::Variant& EditValue() const { return editValue_; }
    void SetEditValue(const data::Variant& value);
    bool ReadOnly() const override { return readOnly_; }
    void SetReadOnly(bool readOnly);
    // Makes what the user typed the EditValue; raises when the text is no value.
    virtual void ValidateEdit() {}
    TNotifyEvent OnChange;
    TNotifyEvent OnEditValueChanged;
    void Assign(const TComponent& source) override;

  protected:
    TcxCustomEdit(TComponent* owner, std::unique_ptr<Peer> peer);
    // The widget reports the user's new value.
    void UserChanged(const data::Variant& value);
    virtual bool CanChange() { return !readOnly_; }
    // Runs after a change by the user took effect, before the events.
    virtual void ChangedByUser() {}
    // Shows a value in the widget.
    virtual void ShowValue(const data::Variant& value) = 0;
    // The widget takes no typing when read-only.
    virtual void ShowReadOnly(bool readOnly) = 0;

  private:
    void FireChange();
    data::Variant editValue_ = data::Variant::Null();
    bool readOnly_ = false;
};

// What the pack's data-aware editors share: the field's value shows as EditValue, the
// user's change puts the dataset in edit state, and the value reaches the field when the
// focus leaves or the dataset posts.
class CxFieldBinding {
  public:
    CxFieldBinding(TcxCustomEdit& edit, TFieldDataLink& link);
    bool CanChange() { return link_.Edit(); }
    void Changed() { link_.SetModified(); }
    // False when the field refused the value (the exception went to the application).
    bool UpdateRecord(TObject* sender);

  private:
    TcxCustomEdit& edit_;
    TFieldDataLink& link_;
};

// The data-aware form of a pack editor: TcxDBDateEdit is TcxDBEdit<TcxCustomDateEdit,
// kTcxDBDateEdit>, a class named "TcxDBDateEdit" whose parent is TcxCustomDateEdit.
template <class Editor, const char* Name>
class TcxDBEdit : public Editor, public DataAware {
  public:
    static const ClassInfo& StaticClass() {
        static const ClassInfo info{Name, &Editor::StaticClass()};
        return info;
    }
    const ClassInfo& Class() const override { return StaticClass(); }

    explicit TcxDBEdit(TComponent* owner) : Editor(owner), binding_(*this, DataLink()) {}
    bool DoExit() override { return binding_.UpdateRecord(this) && Editor::DoExit(); }
    void Assign(const TComponent& source) override {
        Editor::Assign(source);
        AssignBinding(dynamic_cast<const TcxDBEdit&>(source));
    }

  protected:
    bool CanChange() override { return Editor::CanChange() && binding_.CanChange(); }
    void ChangedByUser() override { binding_.Changed(); }

  private:
    CxFieldBinding binding_;
};

}  // namespace ui
