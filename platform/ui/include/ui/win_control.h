// A windowed control: it holds child controls, takes the focus and the keyboard. The child
// order lists the non-windowed children first, then the windowed ones, each in the order
// they were placed; the tab order is a separate list of the windowed children.
#pragma once

#include <vector>

#include "ui/control.h"

namespace ui {

class TWinControl : public TControl {
    UI_CLASS(TWinControl, TControl)
  public:
    ~TWinControl() override;

    int ControlCount() const;
    TControl* Controls(int index) const;

    int TabOrder() const;
    void SetTabOrder(int order);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop);

    // Visible and enabled up to its form, and the form is visible and enabled.
    virtual bool CanFocus() const;
    bool Focused() const;
    // Raises when the control cannot take the focus; an exit check that refuses keeps the
    // focus where it was.
    void SetFocus();
    // Controls that show their own read-only state answer it; others are never read-only.
    virtual bool ReadOnly() const { return false; }

    // The windowed children in tab order, depth first: the order Tab and Enter follow.
    std::vector<TWinControl*> GetTabOrderList() const;
    // Lays out the aligned children in the client area (top, bottom, left, right, client).
    void Realign();
    // Runs after each layout (a scroll box fits its scrolled area to its children).
    virtual void Realigned() {}

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

    void Assign(const TComponent& source) override;

    // Firing methods for the focus and the keyboard, called by the form's dispatcher. The
    // answer is false when a handler raised.
    virtual bool DoEnter();
    virtual bool DoExit();
    virtual bool KeyDown(Word& key, TShiftState shift);
    virtual bool KeyPress(Char& key);
    bool KeyUp(Word& key, TShiftState shift);
    // A key the control answers before the window's shortcuts see it (a grid's Esc while its
    // row is being edited cancels the edit rather than closing the window).
    virtual bool TakesKeyFirst(Word, TShiftState) const { return false; }

  protected:
    using TControl::TControl;
    // Frees the child controls (a form does it before its own members go).
    void DestroyControls();

  private:
    friend class TControl;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);

    // Moves and stretches the children without alignment by their anchors.
    void FollowAnchors(int grownWidth, int grownHeight);

    std::vector<TControl*> controls_;
    std::vector<TWinControl*> tabList_;
    // The client size of the last layout; anchored children follow its changes.
    int laidOutWidth_ = -1;
    int laidOutHeight_ = -1;
    bool tabStop_ = true;
};

}  // namespace ui
