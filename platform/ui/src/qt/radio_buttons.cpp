#include "qt/radio_buttons.h"

#include <QRadioButton>
#include <QSignalBlocker>

#include "qt/peer.h"

namespace ui {

RadioButtons::RadioButtons(QWidget* box, std::function<void(int)> picked)
    : layout_(new QGridLayout(box)) {
    // Tight margins, so that a one-row group fits the height of an edit; a title keeps its
    // own room above them.
    layout_->setContentsMargins(6, 1, 6, 1);
    layout_->setVerticalSpacing(2);
    QObject::connect(&group_, &QButtonGroup::idClicked, std::move(picked));
}

void RadioButtons::Show(const std::vector<std::string>& captions, int columns, int checked) {
    for (QAbstractButton* button : group_.buttons()) {
        group_.removeButton(button);
        delete button;
    }
    const int count = static_cast<int>(captions.size());
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        auto* button = new QRadioButton(ToQString(captions[static_cast<std::size_t>(i)]));
        group_.addButton(button, i);
        layout_->addWidget(button, rows > 0 ? i % rows : 0, rows > 0 ? i / rows : 0);
        const QSignalBlocker blocker(button);
        button->setChecked(i == checked);
    }
}

}  // namespace ui
