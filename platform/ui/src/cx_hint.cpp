// The hint is a frameless tool-tip window with a label; its line breaks are the text's own
// (a lone carriage return breaks a line too).
#include "ui/cx_hint.h"

#include <QLabel>
#include <QPointer>

#include "qt/grid_view.h"
#include "qt/peer.h"

namespace ui {

// The label has no Qt parent, so this class must delete it. QPointer turns null if the label is
// destroyed elsewhere, which keeps the later null checks and the delete valid.
class TcxHintStyleController::Window {
  public:
    QPointer<QLabel> label;
};

TcxHintStyleController::TcxHintStyleController(TComponent* owner)
    : TComponent(owner), window_(std::make_unique<Window>()) {}

TcxHintStyleController::~TcxHintStyleController() {
    // If no hint was ever shown the pointer is null, and the delete does nothing.
    delete window_->label.data();
}

void TcxHintStyleController::ShowHint(int x, int y, const std::string& text) {
    if (text.empty()) {
        HideHint();
        return;
    }
    // The label is created on the first show and reused after that; HideHint only hides it.
    if (window_->label == nullptr) {
        window_->label = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
        window_->label->setMargin(6);
    }
    QLabel* label = window_->label;
    const QColor back = ToQColor(Color);
    // A font colour with the clSystemColor bits set is shown as black; other colours are converted
    // as they are.
    const QColor fore =
        (Font.Color & clSystemColor) == clSystemColor ? QColor(Qt::black) : ToQColor(Font.Color);
    label->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid "
                                        "#808080; border-radius: %3px; }")
                             .arg(back.name(), fore.name())
                             .arg(Rounded ? 6 : 0));
    label->setFont(ToQFont(Font));
    QString shown = ToQString(text);
    // The pair must be replaced first: "a\r\nb" becomes "a\nb", while the other order would give
    // two breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
    label->setText(shown);
    // The size depends on style, font and text, so it is worked out after all three are set.
    label->adjustSize();
    label->move(x, y);
    label->show();
    // Keeps the caller's text, not the copy with changed line breaks.
    text_ = text;
    position_ = {x, y};
}

void TcxHintStyleController::HideHint() {
    if (window_->label != nullptr) {
        window_->label->hide();
    }
    text_.clear();
}

bool TcxHintStyleController::HintShown() const {
    return window_->label != nullptr && window_->label->isVisible();
}

void TcxHintStyleController::Assign(const TComponent& source) {
    TComponent::Assign(source);
    const auto& other = dynamic_cast<const TcxHintStyleController&>(source);
    HidePause = other.HidePause;
    Color = other.Color;
    Font = other.Font;
    Rounded = other.Rounded;
}

}  // namespace ui
