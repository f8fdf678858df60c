// The peer's event filter is where Qt's events become the toolkit's: focus arriving in a
// control goes to its form's focus protocol, keys go to the form's key dispatcher, and a
// key that the dispatcher swallows never reaches the widget.
#include "qt/peer.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "handler_scope.h"
#include "qt/keys.h"
#include "ui/form.h"
#include "ui/menus.h"

namespace ui {

QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}

QFont ToQFont(const TFont& font) {
    QFont qfont(ToQString(font.Name));
    qfont.setPointSize(font.Size > 0 ? font.Size : 8);
    qfont.setBold(font.Style & fsBold);
    qfont.setItalic(font.Style & fsItalic);
    qfont.setUnderline(font.Style & fsUnderline);
    qfont.setStrikeOut(font.Style & fsStrikeOut);
    return qfont;
}

std::string FromQString(const QString& text) {
    return text.toStdString();
}

Qt::Alignment ToQtAlignment(TAlignment alignment) {
    switch (alignment) {
        case TAlignment::taRightJustify:
            return Qt::AlignRight | Qt::AlignVCenter;
        case TAlignment::taCenter:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        default:
            return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

Peer::Peer(QWidget* widget, QWidget* input) : widget_(widget), input_(input ? input : widget) {}

Peer::~Peer() {
    delete widget_.data();
}

void Peer::SetGeometry(int left, int top, int width, int height) {
    widget_->setGeometry(left, top, width, height);
}

void Peer::Attach(TControl* control) {
    control_ = control;
    widget_->installEventFilter(this);
    if (input_ != widget_) {
        input_->installEventFilter(this);
    }
}

void Peer::AddFocusPart(QWidget* part) {
    part->installEventFilter(this);
}

QWidget* Peer::KeyboardWidget() const {
    QWidget* part = input_->focusProxy();
    return part != nullptr ? part : input_;
}

// An event whose handling failed is swallowed: the widget does not act on a key or a close
// request that its handler refused.
bool Peer::eventFilter(QObject* watched, QEvent* event) {
    bool swallowed = false;
    return !RunFromEventLoop(control_, [&] { swallowed = Filter(watched, event); }) || swallowed;
}

bool Peer::Filter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::FocusIn:
            // Besides the widget and the input, the filter watches only the focus parts.
            if (watched != widget_ && watched != input_) {
                input_->setFocusProxy(static_cast<QWidget*>(watched));
            }
            if (auto* control = dynamic_cast<TWinControl*>(control_)) {
                if (TCustomForm* form = control->GetParentForm()) {
                    form->FocusArrived(control);
                }
            }
            return false;
        case QEvent::KeyPress:
            // Once, where the key arrives: one a part ignores travels on to the group's box.
            return watched == KeyboardWidget() && FilterKey(event);
        case QEvent::ContextMenu:
            if (control_->PopupMenu() != nullptr) {
                const QPoint at = static_cast<QContextMenuEvent*>(event)->globalPos();
                control_->PopupMenu()->Popup(at.x(), at.y());
                return true;
            }
            return false;
        case QEvent::MouseButtonDblClick:
            control_->DblClick();
            return false;
        case QEvent::MouseButtonRelease:
            if (clickOnMouse_ && watched == widget_ && control_->Enabled() &&
                static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                control_->Click();
            }
            return false;
        case QEvent::Resize:
        case QEvent::Move:
            if (watched == widget_) {
                const QRect r = widget_->geometry();
                control_->BoundsChangedByWidget(r.x(), r.y(), r.width(), r.height());
            }
            return false;
        default:
            return false;
    }
}

bool Peer::FilterKey(QEvent* event) {
    auto* control = dynamic_cast<TWinControl*>(control_);
    TCustomForm* form = control ? control->GetParentForm() : nullptr;
    if (form == nullptr) {
        return false;
    }
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    Word key = VirtualKeyFromQt(keyEvent->key());
    const TShiftState shift = ShiftFromQt(keyEvent->modifiers());
    if (key != 0 && form->DispatchKeyDown(control, key, shift)) {
        return true;
    }
    Char ch = CharOfKeyEvent(*keyEvent);
    return ch != 0 && form->DispatchKeyPress(control, ch);
}

}  // namespace ui
