// A tab control is a QTabBar; changes made by code are fenced off from OnChange.
#include "ui/tab_control.h"

#include <QTabBar>

#include "qt/guarded.h"
#include "qt/peer.h"

namespace ui {

namespace {

// Leaves the tabs, their texts and the current index to the QTabBar and keeps no list of its own.
// The bar emits currentChanged during the call that causes it, so the methods that change tabs
// raise changingByCode_ around that call and the handler then skips OnChange.
QTabBar* BarOf(const TControl& control) {
    return static_cast<QTabBar*>(control.GetPeer().Widget());
}

}  // namespace

TTabControl::TTabControl(TComponent* owner)
    : TCustomTabControl(owner, std::make_unique<Peer>(new QTabBar)) {
    SetTabStop(true);
    BarOf(*this)->setExpanding(false);
    QObject::connect(BarOf(*this), &QTabBar::currentChanged, Guarded(this, [this](int) {
                         if (!changingByCode_ && OnChange)
                             RunHandler(this, [&] { OnChange(this); });
                     }));
}

int TTabControl::TabCount() const {
    return BarOf(*this)->count();
}

void TTabControl::AddTab(const std::string& text) {
    changingByCode_ = true;
    // The first tab added to an empty bar becomes current, which emits the signal.
    BarOf(*this)->addTab(ToQString(text));
    changingByCode_ = false;
}

void TTabControl::ClearTabs() {
    changingByCode_ = true;
    // Removing the current tab selects another, so the signal may come several times in this loop.
    while (BarOf(*this)->count() > 0)
        BarOf(*this)->removeTab(0);
    changingByCode_ = false;
}

std::string TTabControl::TabText(int index) const {
    return BarOf(*this)->tabText(index).toStdString();
}

int TTabControl::TabIndex() const {
    return BarOf(*this)->currentIndex();
}

void TTabControl::SetTabIndex(int index) {
    changingByCode_ = true;
    // QTabBar ignores an index outside its tabs.
    BarOf(*this)->setCurrentIndex(index);
    changingByCode_ = false;
}

void TTabControl::SetFlatButtons(bool flat) {
    flatButtons_ = flat;
    BarOf(*this)->setDrawBase(!flat);
}

}  // namespace ui
