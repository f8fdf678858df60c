// Control properties are kept on the control and pushed to the widget as they change; the
// widget reports back only what the user changes (its size when a window is resized).
#include "ui/control.h"

#include <QApplication>
#include <QCursor>
#include <QFont>
#include <QPalette>

#include "qt/peer.h"
#include "ui/form.h"
#include "ui/menus.h"
#include "ui/win_control.h"

namespace ui {

namespace {

QColor ToQColor(TColor color) {
    // The lowest byte is red and the third one blue: 0xFF8000 gives red 0, green 128, blue 255.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

Qt::CursorShape ToQtCursor(TCursor cursor) {
    switch (cursor) {
        case crHourGlass:
            return Qt::WaitCursor;
        case crHandPoint:
            return Qt::PointingHandCursor;
        case crIBeam:
            return Qt::IBeamCursor;
        case crNo:
            return Qt::ForbiddenCursor;
        default:
            return Qt::ArrowCursor;
    }
}

}  // namespace

TControl::TControl(TComponent* owner, std::unique_ptr<Peer> peer)
    : TComponent(owner), peer_(std::move(peer)) {
    // The peer must not be null. The size starts as the widget's own, so the stored bounds agree
    // with it before anyone calls SetBounds.
    peer_->Attach(this);
    const QRect r = peer_->Widget()->geometry();
    width_ = r.width();
    height_ = r.height();
}

TControl::~TControl() {
    // Takes the control off its parent's list while its peer still exists; SetParent needs the
    // widget.
    SetParent(nullptr);
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) {
        return;
    }
    if (parent_ != nullptr) {
        parent_->RemoveControl(this);
    }
    parent_ = parent;
    QWidget* widget = peer_->Widget();
    if (parent_ != nullptr) {
        parent_->InsertControl(this);
        widget->setParent(parent_->GetPeer().ClientArea());
        // Qt hides a widget and resets its position when its parent changes, so the stored bounds
        // and visibility are pushed again. The parent lays out its children only after that.
        widget->setGeometry(left_, top_, width_, height_);
        widget->setVisible(visible_);
        parent_->Realign();
    } else if (widget->parentWidget() != nullptr && !widget->isWindow()) {
        // A widget without a parent is a window of its own to Qt, so it is hidden before it is
        // detached. One that is a window already is left as it is.
        widget->hide();
        widget->setParent(nullptr);
    }
}

void TControl::SetVisible(bool visible) {
    if (visible == visible_) {
        return;
    }
    visible_ = visible;
    // Without a parent only the flag is stored, and SetParent applies it later; showing the widget
    // now would open it as a separate window.
    if (parent_ != nullptr) {
        peer_->Widget()->setVisible(visible);
        parent_->Realign();
    }
}

bool TControl::Showing() const {
    // Goes by the stored flags up the parent chain, not by what Qt has on the screen, so one
    // hidden ancestor is enough for false.
    for (const TControl* c = this; c != nullptr; c = c->parent_) {
        if (!c->visible_) {
            return false;
        }
    }
    return true;
}

void TControl::SetEnabled(bool enabled) {
    enabled_ = enabled;
    peer_->Widget()->setEnabled(enabled);
}

void TControl::SetText(const std::string& text) {
    text_ = text;
    peer_->SetText(text);
}

void TControl::SetHint(const std::string& hint) {
    hint_ = hint;
    // The hint is kept even while it is not to be shown, so SetShowHint can bring it back by
    // passing it through here again.
    peer_->Widget()->setToolTip(showHint_ ? ToQString(hint) : QString());
}

void TControl::SetShowHint(bool showHint) {
    showHint_ = showHint;
    SetHint(hint_);
}

void TControl::SetFont(const TFont& font) {
    font_ = font;
    QWidget* widget = peer_->Widget();
    widget->setFont(ToQFont(font));
    QPalette palette = widget->palette();
    // A system colour holds no red, green and blue to convert, so the palette's text colours stay
    // as they are.
    if ((font.Color & clSystemColor) != clSystemColor) {
        palette.setColor(QPalette::WindowText, ToQColor(font.Color));
        palette.setColor(QPalette::Text, ToQColor(font.Color));
    }
    widget->setPalette(palette);
}

void TControl::SetColor(TColor color) {
    color_ = color;
    QWidget* widget = peer_->Widget();
    // The button face and menu colours grey a locked edit as the class library does; the
    // other system colours are the style's own look, whatever colour was set before.
    const bool face = color == clBtnFace || color == clMenu;
    if (!face && ((color & clSystemColor) == clSystemColor || color == clNone)) {
        // This flag is set only where a colour is filled in below, so here it tells whether there
        // is a colour to undo.
        if (widget->autoFillBackground()) {
            // Back to the inherited background; the font's colour stays.
            const QPalette current = widget->palette();
            QPalette inherited;
            if (current.isBrushSet(QPalette::Active, QPalette::Text))
                inherited.setColor(QPalette::Text, current.color(QPalette::Text));
            widget->setPalette(inherited);
            widget->setAutoFillBackground(false);
        }
        return;
    }
    const QColor fill = face ? QApplication::palette().color(QPalette::Button) : ToQColor(color);
    QPalette palette = widget->palette();
    // Qt paints plain widgets with Window and entry fields with Base; setting both makes the fill
    // show on either kind.
    palette.setColor(QPalette::Window, fill);
    palette.setColor(QPalette::Base, fill);
    widget->setPalette(palette);
    // Without this a child widget lets its parent's background show through, whatever its Window
    // colour.
    widget->setAutoFillBackground(true);
}

void TControl::SetCursor(TCursor cursor) {
    cursor_ = cursor;
    peer_->Widget()->setCursor(QCursor(ToQtCursor(cursor)));
}

void TControl::SetBounds(int left, int top, int width, int height) {
    // Compared before the fields are overwritten; afterwards the sizes would always be equal.
    const bool resized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    // Comes after the fields are stored, so that when the widget reports this change,
    // BoundsChangedByWidget finds nothing new and does not run OnResize.
    peer_->SetGeometry(left, top, width, height);
    if (parent_ != nullptr) {
        parent_->Realign();
    }
    // The widget's resize event finds these bounds stored already, so a container resized by
    // code lays out its own children here.
    if (auto* container = dynamic_cast<TWinControl*>(this); container && resized) {
        container->Realign();
    }
}

void TControl::BoundsChangedByWidget(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) {
        return;
    }
    // A mere move is stored and no more, since the children are placed relative to this control.
    const bool resized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (resized) {
        if (auto* container = dynamic_cast<TWinControl*>(this)) {
            // The children are laid out before the handler runs, so OnResize finds them in their
            // new places.
            container->Realign();
        }
        Resize();
    }
}

void TControl::SetAlignWithMargins(bool on) {
    alignWithMargins_ = on;
    if (parent_ != nullptr) {
        parent_->Realign();
    }
}

void TControl::SetMargins(const TMargins& margins) {
    margins_ = margins;
    // Margins count only while alignWithMargins_ is on. Until then they are just stored, and
    // SetAlignWithMargins lays the parent out when it is switched on.
    if (parent_ != nullptr && alignWithMargins_) {
        parent_->Realign();
    }
}

void TControl::SetAlign(TAlign align) {
    align_ = align;
    if (parent_ != nullptr) {
        parent_->Realign();
    }
}

TCustomForm* TControl::GetParentForm() const {
    const TControl* top = this;
    while (top->parent_ != nullptr) {
        top = top->parent_;
    }
    // Null when the topmost control is not a form, as for a control not yet placed on one. A form
    // without a parent returns itself.
    return dynamic_cast<TCustomForm*>(const_cast<TControl*>(top));
}

TPoint TControl::ClientToScreen(TPoint point) const {
    // The point is measured from the client area, not from the control's outer corner.
    const QPoint screen = peer_->ClientArea()->mapToGlobal(QPoint(point.X, point.Y));
    return {screen.x(), screen.y()};
}

void TControl::Click() {
    if (OnClick) {
        RunHandler(this, [&] { OnClick(this); });
    }
}

void TControl::DblClick() {
    if (OnDblClick) {
        RunHandler(this, [&] { OnDblClick(this); });
    }
}

void TControl::Resize() {
    if (OnResize) {
        RunHandler(this, [&] { OnResize(this); });
    }
}

void TControl::Notification(TComponent* component) {
    // The menu is not owned here, so the pointer is dropped when the menu goes. The call comes
    // from ~TComponent, when the derived parts are gone already: compare the pointer, but do not
    // use the component through it.
    if (component == popupMenu_) {
        popupMenu_ = nullptr;
    }
}

void TControl::Assign(const TComponent& source) {
    TComponent::Assign(source);
    // Throws std::bad_cast when the source is not a control. The parent is not copied, so the
    // caller has to place the copy.
    const auto& other = dynamic_cast<const TControl&>(source);
    SetBounds(other.left_, other.top_, other.width_, other.height_);
    SetAlign(other.align_);
    alignWithMargins_ = other.alignWithMargins_;
    margins_ = other.margins_;
    anchors_ = other.anchors_;
    SetText(other.Text());
    // Set before SetHint, which reads it to decide whether the tooltip is shown.
    showHint_ = other.showHint_;
    SetHint(other.hint_);
    SetFont(other.font_);
    SetColor(other.color_);
    SetCursor(other.cursor_);
    SetEnabled(other.enabled_);
    SetVisible(other.visible_);
    // Both controls then share one menu; it is not duplicated.
    popupMenu_ = other.popupMenu_;
    OnClick = other.OnClick;
    OnDblClick = other.OnDblClick;
    OnResize = other.OnResize;
}

}  // namespace ui
