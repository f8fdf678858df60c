// A control: a component that shows on a window. Its parent (where it shows) is separate
// from its owner (who frees it). Properties live here and reach the Qt widget through the
// control's peer, so code reads back exactly what it set.
#pragma once

#include <memory>
#include <string>

#include "ui/component.h"
#include "ui/events.h"
#include "ui/types.h"

namespace ui {

class Peer;
class TWinControl;
class TCustomForm;
class TPopupMenu;

class TControl : public TComponent {
    UI_CLASS(TControl, TComponent)
  public:
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* parent);

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible and every parent up to the top window visible too.
    bool Showing() const;

    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);

    // Caption and Text are one property, as in the class library; "&" marks the accelerator.
    const std::string& Caption() const { return text_; }
    void SetCaption(const std::string& caption) { SetText(caption); }
    virtual std::string Text() const { return text_; }
    virtual void SetText(const std::string& text);

    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool showHint);

    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
    void SetTop(int top) { SetBounds(left_, top, width_, height_); }
    void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
    void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
    void SetBounds(int left, int top, int width, int height);
    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);
    // TAnchorKind bits; a control without alignment follows its parent's resizing by them.
    unsigned Anchors() const { return anchors_; }
    void SetAnchors(unsigned anchors) { anchors_ = anchors; }

    // With AlignWithMargins an aligned control keeps its margins free around it.
    struct TMargins {
        int Left = 3, Top = 3, Right = 3, Bottom = 3;
    };
    bool AlignWithMargins() const { return alignWithMargins_; }
    void SetAlignWithMargins(bool on);
    const TMargins& Margins() const { return margins_; }
    void SetMargins(const TMargins& margins);

    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }

    // A point of the control's client area in screen coordinates.
    TPoint ClientToScreen(TPoint point) const;

    // The form this control shows on (the control itself for a form), or none.
    TCustomForm* GetParentForm() const;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnResize;

    void Assign(const TComponent& source) override;

    // The toolkit's link to the Qt widget; windows never need it.
    Peer& GetPeer() const { return *peer_; }

  protected:
    TControl(TComponent* owner, std::unique_ptr<Peer> peer);

    // Firing methods: each runs its handler through the toolkit's exception wrapper.
    virtual void Click();
    virtual void DblClick();
    void Resize();

    void Notification(TComponent* component) override;

  private:
    friend class TWinControl;
    friend class Peer;
    void BoundsChangedByWidget(int left, int top, int width, int height);

    std::unique_ptr<Peer> peer_;
    TWinControl* parent_ = nullptr;
    bool visible_ = true;
    bool enabled_ = true;
    std::string text_;
    std::string hint_;
    bool showHint_ = false;
    TFont font_;
    TColor color_ = clBtnFace;
    TCursor cursor_ = crDefault;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    TAlign align_ = TAlign::alNone;
    unsigned anchors_ = akLeft | akTop;
    TPopupMenu* popupMenu_ = nullptr;
    bool alignWithMargins_ = false;
    TMargins margins_;
};

// A control without a window of its own in the class library (labels, speed buttons,
// bevels, images): it never takes the focus.
class TGraphicControl : public TControl {
    UI_CLASS(TGraphicControl, TControl)
  protected:
    using TControl::TControl;
};

}  // namespace ui
