#include "qt/radio_buttons.h"

#include <QRadioButton>
#include <QSignalBlocker>

#include "qt/peer.h"

namespace ui {

RadioButtons::RadioButtons(Peer& box, std::function<void(int)> picked)
    : box_(box), layout_(new QGridLayout(box.Widget())) {
    // Tight margins, so that a one-row group fits the height of an edit; a title keeps its
    // own room above them.
    layout_->setContentsMargins(6, 1, 6, 1);
    layout_->setVerticalSpacing(2);
    QObject::connect(&group_, &QButtonGroup::idClicked, std::move(picked));
}

// The same items keep their buttons, so that a pick shown (the pack's group shows every pick)
// never frees the button being clicked or holding the focus.
void RadioButtons::Show(const std::vector<std::string>& captions, int columns, int checked) {
    if (captions != captions_ || columns != columns_) {
        Rebuild(captions, columns);
    }
    group_.setExclusive(false);  // so that none may show checked
    for (QAbstractButton* button : group_.buttons()) {
        const QSignalBlocker blocker(button);
        button->setChecked(group_.id(button) == checked);
    }
    group_.setExclusive(true);
    QWidget* input = box_.Input();
    if (!input->hasFocus() && !group_.buttons().isEmpty()) {
        QAbstractButton* entry = group_.button(checked);
        input->setFocusProxy(entry != nullptr ? entry : group_.buttons().front());
    }
}

void RadioButtons::Rebuild(const std::vector<std::string>& captions, int columns) {
    QWidget* input = box_.Input();
    const bool focused = input->focusProxy() != nullptr && input->hasFocus();
    input->setFocusProxy(nullptr);
    for (QAbstractButton* button : group_.buttons()) {
        group_.removeButton(button);
        delete button;
    }
    captions_ = captions;
    columns_ = columns;
    const int count = static_cast<int>(captions.size());
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        auto* button = new QRadioButton(ToQString(captions[static_cast<std::size_t>(i)]));
        group_.addButton(button, i);
        layout_->addWidget(button, rows > 0 ? i % rows : 0, rows > 0 ? i / rows : 0);
        box_.AddFocusPart(button);
    }
    if (focused && count > 0) {
        input->setFocusProxy(group_.buttons().front());
        input->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace ui
