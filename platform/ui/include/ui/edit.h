// Single-line text edits. TCustomEdit is the base that code tests for every edit kind (memos
// and data edits are TCustomEdits too); OnChange fires for the user's typing and for text set
// by code.
#pragma once

#include "ui/win_control.h"

namespace ui {

class TCustomEdit : public TWinControl {
    UI_CLASS(TCustomEdit, TWinControl)
  public:
    std::string Text() const override;
    void SetText(const std::string& text) override;
    bool ReadOnly() const override { return readOnly_; }
    virtual void SetReadOnly(bool readOnly);
    TEditCharCase CharCase() const { return charCase_; }
    void SetCharCase(TEditCharCase charCase);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int maxLength);
    void SelectAll();

    TNotifyEvent OnChange;
    void Assign(const TComponent& source) override;

  protected:
    TCustomEdit(TComponent* owner, std::unique_ptr<Peer> peer);
    explicit TCustomEdit(TComponent* owner);
    virtual void Change();

  private:
    bool readOnly_ = false;
    TEditCharCase charCase_ = TEditCharCase::ecNormal;
    int maxLength_ = 0;
};

class TEdit : public TCustomEdit {
    UI_CLASS(TEdit, TCustomEdit)
  public:
    explicit TEdit(TComponent* owner) : TCustomEdit(owner) {}
};

}  // namespace ui
