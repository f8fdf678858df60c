// The panels are sunken labels in a row, rebuilt whenever the panels change.
#include "ui/status_bar.h"

#include <QHBoxLayout>
#include <QLabel>

#include <rtl/exceptions.h>

#include "qt/peer.h"

namespace ui {

namespace {

// Draws a bar from stored panels or, in simple mode, from one stored text. The setters change the
// fields and then call Redraw, which throws the old labels away and makes new ones, so no pointer
// to a label may be kept across a change.
QLabel* SunkenLabel(const std::string& text) {
    auto* label = new QLabel(ToQString(text));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

}  // namespace

TStatusBar::TStatusBar(TComponent* owner)
    : TWinControl(owner, std::make_unique<Peer>(new QWidget)) {
    auto* layout = new QHBoxLayout(GetPeer().Widget());
    layout->setContentsMargins(0, 1, 0, 1);
    layout->setSpacing(2);
    SetTabStop(false);
    SetBounds(0, 0, 200, 19);
    SetAlign(TAlign::alBottom);
}

void TStatusBar::SetPanels(const std::vector<TStatusPanel>& panels) {
    panels_ = panels;
    Redraw();
}

void TStatusBar::SetPanelText(int index, const std::string& text) {
    if (index < 0 || index >= static_cast<int>(panels_.size())) {
        throw rtl::Exception("List index out of bounds (" + std::to_string(index) + ")");
    }
    panels_[static_cast<std::size_t>(index)].Text = text;
    Redraw();
}

void TStatusBar::SetSimplePanel(bool simple) {
    simplePanel_ = simple;
    Redraw();
}

void TStatusBar::SetSimpleText(const std::string& text) {
    simpleText_ = text;
    Redraw();
}

void TStatusBar::Redraw() {
    QLayout* layout = GetPeer().Widget()->layout();
    // takeAt returns null once the layout is empty, which ends the loop. It hands over the layout
    // item alone; the label is still a child of the bar and would stay on screen if it were not
    // deleted too.
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The panels stay stored, so leaving simple mode brings them back.
    if (simplePanel_) {
        layout->addWidget(SunkenLabel(simpleText_));
        return;
    }
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        QLabel* label = SunkenLabel(panels_[i].Text);
        // The last panel has no fixed width and takes what is left: in a bar 200 wide, widths 100,
        // 50 and 80 with two gaps of 2 leave it 46, and its 80 is not used.
        if (i + 1 < panels_.size()) {
            label->setFixedWidth(panels_[i].Width);
        }
        layout->addWidget(label);
    }
}

void TStatusBar::Assign(const TComponent& source) {
    TWinControl::Assign(source);
    const auto& other = dynamic_cast<const TStatusBar&>(source);
    panels_ = other.panels_;
    simplePanel_ = other.simplePanel_;
    simpleText_ = other.simpleText_;
    Redraw();
}

}  // namespace ui
