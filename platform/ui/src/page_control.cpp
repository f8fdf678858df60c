// A page control is a QTabWidget whose pages are the sheets' widgets; a refused change by the
// user puts the previous page back.
#include "ui/page_control.h"

#include <QTabWidget>

#include "qt/guarded.h"
#include "qt/peer.h"

namespace ui {

namespace {

// The cast holds because the constructor gives each page control a peer around a QTabWidget.
QTabWidget* TabsOf(const TControl& control) {
    return static_cast<QTabWidget*>(control.GetPeer().Widget());
}

class TabSheetPeer : public Peer {
  public:
    TabSheetPeer() : Peer(new QWidget) {}
    void SetText(const std::string& text) override {
        if (auto* tabs = Tabs()) {
            tabs->setTabText(tabs->indexOf(Widget()), ToQString(text));
        }
    }

  private:
    // Climbs through the parents instead of taking the first one, as QTabWidget keeps its pages in
    // an inner stacked widget. Null while the sheet is in no page control; SetText then does
    // nothing, and SetParent hands the caption to addTab later.
    QTabWidget* Tabs() const {
        for (QWidget* w = Widget()->parentWidget(); w != nullptr; w = w->parentWidget()) {
            if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
                return tabs;
            }
        }
        return nullptr;
    }
};

}  // namespace

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner, std::make_unique<TabSheetPeer>()) {
    SetTabStop(false);
}

TPageControl* TTabSheet::PageControl() const {
    return dynamic_cast<TPageControl*>(Parent());
}

void TTabSheet::SetPageControl(TPageControl* pageControl) {
    SetParent(pageControl);
}

void TTabSheet::SetParent(TWinControl* parent) {
    // Must come before the base call: PageControl() reads Parent(), which still names the old
    // control here.
    if (TPageControl* old = PageControl()) {
        QTabWidget* tabs = TabsOf(*old);
        tabs->removeTab(tabs->indexOf(GetPeer().Widget()));
    }
    TWinControl::SetParent(parent);
    if (auto* pageControl = dynamic_cast<TPageControl*>(parent)) {
        // The first tab added becomes current by itself and raises currentChanged; the flag keeps
        // the user's handlers out of it.
        pageControl->changingByCode_ = true;
        TabsOf(*pageControl)->addTab(GetPeer().Widget(), ToQString(Caption()));
        pageControl->changingByCode_ = false;
        pageControl->shownIndex_ = TabsOf(*pageControl)->currentIndex();
    }
}

// Counts hidden tabs too, and is -1 for a sheet without a page control.
int TTabSheet::PageIndex() const {
    TPageControl* pageControl = PageControl();
    return pageControl ? TabsOf(*pageControl)->indexOf(GetPeer().Widget()) : -1;
}

void TTabSheet::SetTabVisible(bool visible) {
    tabVisible_ = visible;
    if (TPageControl* pageControl = PageControl()) {
        TabsOf(*pageControl)->setTabVisible(PageIndex(), visible);
    }
}

TPageControl::TPageControl(TComponent* owner)
    : TCustomTabControl(owner, std::make_unique<Peer>(new QTabWidget)) {
    SetTabStop(true);
    // The signal comes after the tab has switched, so a refusal has to switch back. With page 0
    // shown and a click on tab 2, index is 2; if OnChanging clears allow, page 0 returns,
    // shownIndex_ stays 0 and OnChange does not run.
    QObject::connect(
        TabsOf(*this), &QTabWidget::currentChanged, Guarded(this, [this](int index) {
            if (changingByCode_ || index == shownIndex_) {
                return;
            }
            bool allow = true;
            if (OnChanging && (!RunHandler(this, [&] { OnChanging(this, allow); }) || !allow)) {
                changingByCode_ = true;
                TabsOf(*this)->setCurrentIndex(shownIndex_);
                changingByCode_ = false;
                return;
            }
            // Set before OnChange: a handler that calls SetActivePageIndex stores its own index,
            // which a later assignment here would overwrite.
            shownIndex_ = index;
            if (OnChange) {
                RunHandler(this, [&] { OnChange(this); });
            }
        }));
}

// The sheets go after this object: removing their tabs changes no page of the user's.
TPageControl::~TPageControl() {
    // The connected lambda uses this object's members, so it must be gone before they are.
    QObject::disconnect(TabsOf(*this), &QTabWidget::currentChanged, nullptr, nullptr);
}

int TPageControl::PageCount() const {
    return TabsOf(*this)->count();
}

// Matches by widget, since tab order and control order need not agree. An index out of range gives
// a null widget, which no sheet has, so the answer is null.
TTabSheet* TPageControl::Pages(int index) const {
    QWidget* page = TabsOf(*this)->widget(index);
    for (int i = 0; i < ControlCount(); ++i) {
        auto* sheet = dynamic_cast<TTabSheet*>(Controls(i));
        if (sheet != nullptr && sheet->GetPeer().Widget() == page) {
            return sheet;
        }
    }
    return nullptr;
}

TTabSheet* TPageControl::ActivePage() const {
    return Pages(TabsOf(*this)->currentIndex());
}

void TPageControl::SetActivePage(TTabSheet* page) {
    SetActivePageIndex(page ? page->PageIndex() : -1);
}

int TPageControl::ActivePageIndex() const {
    return TabsOf(*this)->currentIndex();
}

void TPageControl::SetActivePageIndex(int index) {
    changingByCode_ = true;
    TabsOf(*this)->setCurrentIndex(index);
    changingByCode_ = false;
    // Read back, as QTabWidget ignores an index it does not have: with three pages, asking for 7
    // leaves the current page, and shownIndex_ must name that one.
    shownIndex_ = TabsOf(*this)->currentIndex();
}

}  // namespace ui
