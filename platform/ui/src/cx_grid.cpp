// The grid control draws its view in a QTableView with a band strip over it and a footer strip
// under it; the footer's texts sit under their columns and are worked out once the event loop
// is idle, so a burst of changes sums the rows once. The band captions span their columns.
// The grid control draws its view in a QTableView with a footer strip under it; the footer's
// texts sit under their columns and are worked out once the event loop is idle, so a burst of
// changes sums the rows once. The mouse over the cells and the vertical scroll bar go to the
// view's events, in the control's coordinates.
#include "ui/cx_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "dataset_rows.h"
#include "qt/cell_editor.h"
#include "qt/grid_view.h"
#include "qt/guarded.h"
#include "qt/keys.h"
#include "qt/peer.h"

namespace ui {

namespace {

// A frame holding the band strip, the table, which takes the keyboard, and the footer strip.
std::unique_ptr<Peer> MakeGridPeer() {
    // The frame's children are told apart later by object name, so the names set here have to
    // match the ones Widgets looks up. The locked label is a child of the frame but stays out of
    // the layout: it takes no room and can be laid over the table by BeginUpdate. The band and
    // footer strips start hidden, and the layout gives a hidden strip no height.
    auto* frame = new QWidget;
    auto* bands = new QWidget;
    bands->setObjectName(QStringLiteral("bands"));
    auto* table = new QTableView;
    auto* footer = new QWidget;
    footer->setObjectName(QStringLiteral("footer"));
    auto* locked = new QLabel(frame);
    locked->setObjectName(QStringLiteral("locked"));
    locked->setAlignment(Qt::AlignCenter);
    locked->setAutoFillBackground(true);
    locked->hide();
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bands);
    layout->addWidget(table);
    layout->addWidget(footer);
    bands->setFixedHeight(20);
    bands->hide();
    footer->setFixedHeight(20);
    footer->hide();
    // The table is handed over as the input widget, and Widgets casts that widget back to
    // QTableView. Another kind of input widget here would break that cast.
    return std::make_unique<Peer>(frame, table);
}

}  // namespace

// The Qt side of the grid: pointers to the widgets MakeGridPeer built, the label pools of the two
// strips, and the GridView that joins the active view to the table. The GridView exists exactly
// while a view is active, so ViewLaidOut can test it for null.
class TcxGrid::Widgets {
  public:
    explicit Widgets(const Peer& peer)
        : table(static_cast<QTableView*>(peer.Input())),
          bands(peer.Widget()->findChild<QWidget*>(QStringLiteral("bands"))),
          footer(peer.Widget()->findChild<QWidget*>(QStringLiteral("footer"))),
          locked(peer.Widget()->findChild<QLabel*>(QStringLiteral("locked"))) {}
    // The cells, the titles and the footer: the mouse over any of them is over the grid.
    std::vector<QWidget*> MouseAreas() const {
        // Qt delivers the mouse events of a scrolling widget to its viewport, so the table and its
        // header are listed by their viewports. The band strip is not among the areas.
        return {table->viewport(), table->horizontalHeader()->viewport(), footer};
    }
    QTableView* table;
    QWidget* bands;
    QWidget* footer;
    QLabel* locked;
    // Both label lists are pools that grow to the largest number needed and do not shrink; labels
    // beyond the current need are hidden and used again later.
    std::vector<QLabel*> labels;
    std::vector<QLabel*> bandLabels;
    std::unique_ptr<GridView> view;
    // True from the moment a footer pass is queued until it starts, so that further changes queue
    // no second one.
    bool footerPending = false;
};

// An event filter over the mouse areas that turns Qt's moves and releases into the view's
// OnMouseMove and OnMouseUp. It looks up the active view at each event, so it needs no change when
// another view is shown.
class TcxGrid::Mouse : public QObject {
  public:
    explicit Mouse(TcxGrid& grid) : grid_(grid) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool move = event->type() == QEvent::MouseMove;
        if ((!move && event->type() != QEvent::MouseButtonRelease) || grid_.view_ == nullptr) {
            return false;
        }
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The event's position is relative to the area under the mouse. Mapping it to the
        // control's frame gives the coordinates CellAt expects, so a handler can pass x and y
        // straight to GetHitTest.
        const QPoint at = static_cast<QWidget*>(watched)->mapTo(grid_.GetPeer().Widget(),
                                                                mouse->position().toPoint());
        const TShiftState shift = ShiftFromQt(mouse->modifiers());
        TcxGridTableView& view = *grid_.view_;
        if (move && view.OnMouseMove) {
            RunHandler(&grid_, [&] { view.OnMouseMove(&grid_, shift, at.x(), at.y()); });
        } else if (!move && view.OnMouseUp) {
            // A button other than right or middle is reported as the left one.
            const TMouseButton button = mouse->button() == Qt::RightButton ? TMouseButton::mbRight
                                        : mouse->button() == Qt::MiddleButton
                                            ? TMouseButton::mbMiddle
                                            : TMouseButton::mbLeft;
            RunHandler(&grid_, [&] { view.OnMouseUp(&grid_, button, shift, at.x(), at.y()); });
        }
        // False lets the event go on to the table, the header or the footer, so selecting,
        // resizing and editing work whether or not a handler ran.
        return false;
    }

  private:
    TcxGrid& grid_;
};

TcxGrid::TcxGrid(TComponent* owner) : TcxCustomGrid(owner, MakeGridPeer()) {
    widgets_ = std::make_unique<Widgets>(GetPeer());
    QObject::connect(widgets_->table->horizontalHeader(), &QHeaderView::sectionResized,
                     Guarded(this, [this] {
                         // Band captions and footer texts are both placed by the header's section
                         // positions, so a new column width moves both.
                         LayoutBands();
                         ViewDataChanged();
                     }));
    // The section positions LayoutBands reads are relative to the header's viewport and shift as
    // the table scrolls sideways.
    QObject::connect(widgets_->table->horizontalScrollBar(), &QScrollBar::valueChanged,
                     Guarded(this, [this] { LayoutBands(); }));
    mouse_ = std::make_unique<Mouse>(*this);
    // A double click lands on the cells, not on the control's frame.
    QObject::connect(widgets_->table, &QAbstractItemView::doubleClicked, [this] { DblClick(); });
    QObject::connect(widgets_->table->horizontalHeader(), &QHeaderView::sectionResized,
                     Guarded(this, [this] { ViewDataChanged(); }));
    QObject::connect(widgets_->table->verticalScrollBar(), &QScrollBar::valueChanged,
                     Guarded(this, [this] {
                         if (view_ != nullptr && view_->OnTopRecordIndexChanged) {
                             RunHandler(view_, [&] { view_->OnTopRecordIndexChanged(view_); });
                         }
                     }));
    for (QWidget* area : widgets_->MouseAreas()) {
        // Without tracking, Qt reports moves only while a button is held down.
        area->setMouseTracking(true);
        area->installEventFilter(mouse_.get());
    }
    SetBounds(0, 0, 250, 200);
}

TcxGrid::~TcxGrid() {
    // The view is let go first, while the table and the GridView still exist, because
    // SetActiveView works on both. It also clears the view's pointer back to this grid.
    SetActiveView(nullptr);
    for (QWidget* area : widgets_->MouseAreas()) {
        area->removeEventFilter(mouse_.get());
    }
}

// Gives the table's row and column under a point in the control's coordinates, or nothing outside
// the cells' viewport and on its blank part. The row is a view row, which may be a group row;
// GetHitTest turns it into a record.
std::optional<std::pair<int, int>> TcxGrid::CellAt(int x, int y) const {
    QWidget* viewport = widgets_->table->viewport();
    const QPoint at = viewport->mapFrom(GetPeer().Widget(), QPoint(x, y));
    if (!viewport->rect().contains(at)) {
        return std::nullopt;
    }
    const QModelIndex index = widgets_->table->indexAt(at);
    if (!index.isValid()) {
        return std::nullopt;
    }
    return std::make_pair(index.row(), index.column());
}

int TcxGrid::TopRow() const {
    // The scroll bar's value is read as a row number, which holds while the table scrolls by whole
    // rows. ScrollToRow relies on the same.
    return widgets_->table->verticalScrollBar()->value();
}

void TcxGrid::ScrollToRow(int row) {
    widgets_->table->verticalScrollBar()->setValue(row);
}

void TcxGrid::SetActiveView(TcxGridTableView* view) {
    // The old view's rows drop their pointer to the GridView before it is destroyed. The new
    // GridView is then built before ShowIn and SetView, so that a layout asked for by the view
    // finds it ready. Passing null just detaches.
    if (view_ != nullptr) {
        view_->rows_->SetView(nullptr);
        view_->ShowIn(nullptr);
    }
    widgets_->view.reset();
    view_ = view;
    if (view_ != nullptr) {
        widgets_->view = std::make_unique<GridView>(*view_, widgets_->table);
        view_->ShowIn(this);
        view_->rows_->SetView(widgets_->view.get());
        ViewLaidOut();
    }
}

void TcxGrid::ViewLaidOut() {
    // A view may ask for a layout while no GridView is there; it is laid out when SetActiveView
    // ends.
    if (widgets_->view == nullptr) {
        return;
    }
    widgets_->view->ApplyOptions(view_->ShowHeader, true);
    widgets_->view->ApplyLayout();
    view_->rows_->FollowCursor(view_->FocusedColumnIndex());
    widgets_->footer->setVisible(view_->ShowFooter);
    // The strips come after ApplyLayout because their labels copy the column positions and widths
    // it leaves in the header.
    LayoutBands();
    ViewDataChanged();
}

// Puts one caption over each run of neighbouring visible columns that share a band. It depends on
// the view listing its columns in band order; a band split into two runs would get two captions.
void TcxGrid::LayoutBands() {
    const auto* banded = dynamic_cast<const TcxGridBandedTableView*>(view_);
    widgets_->bands->setVisible(banded != nullptr && !banded->Bands.empty());
    // isVisibleTo asks whether the strip would show once its parent does, so the bands are laid
    // out even before the window is on screen. The return also covers a view without bands, for
    // which banded is null below.
    if (!widgets_->bands->isVisibleTo(widgets_->bands->parentWidget())) {
        return;
    }
    const std::vector<int> shownBands = banded->ShownBands();
    const QHeaderView* header = widgets_->table->horizontalHeader();
    // The strip starts at the control's edge but the header starts inside the table's frame, so
    // the captions move right by the frame's width.
    const int offset = widgets_->table->frameWidth();
    auto& labels = widgets_->bandLabels;
    std::size_t used = 0;
    for (std::size_t first = 0; first < shownBands.size();) {
        std::size_t last = first;
        // With bands 0, 0, 1 the first run covers columns 0 and 1 and the second covers column 2.
        // For widths 80, 60 and 100, an unscrolled header and a frame width of 1, the captions
        // start at 1 and 141 and are 140 and 100 wide.
        while (last + 1 < shownBands.size() && shownBands[last + 1] == shownBands[first]) {
            ++last;
        }
        const auto band = static_cast<std::size_t>(shownBands[first]);
        if (used == labels.size()) {
            auto* label = new QLabel(widgets_->bands);
            label->setAlignment(Qt::AlignCenter);
            label->setFrameStyle(QFrame::Panel | QFrame::Raised);
            labels.push_back(label);
        }
        QLabel* label = labels[used++];
        const int left = header->sectionViewportPosition(static_cast<int>(first));
        const int right = header->sectionViewportPosition(static_cast<int>(last)) +
                          header->sectionSize(static_cast<int>(last));
        label->setGeometry(offset + left, 0, right - left, widgets_->bands->height());
        // A negative band index became a huge number in the cast above, so it fails this test like
        // one past the end and gets an empty caption.
        label->setText(band < banded->Bands.size() ? ToQString(banded->Bands[band].Caption)
                                                   : QString());
        label->show();
        first = last + 1;
    }
    for (std::size_t i = used; i < labels.size(); ++i) {
        labels[i]->hide();
    }
}

void TcxGrid::BeginUpdate() {
    // Calls nest, and the outermost one puts the text over the table. An empty LockedStateText
    // shows no cover.
    if (lockCount_++ == 0) {
        widgets_->locked->setText(ToQString(LockedStateText));
        widgets_->locked->setGeometry(widgets_->table->geometry());
        widgets_->locked->setVisible(!LockedStateText.empty());
        widgets_->locked->raise();
        // Painted at once, since a long update may keep the event loop from running until it is
        // over.
        widgets_->locked->repaint();
    }
}

void TcxGrid::EndUpdate() {
    // A call without a matching BeginUpdate is ignored, so the count stays at zero or above.
    if (lockCount_ > 0 && --lockCount_ == 0) {
        widgets_->locked->hide();
    }
}

// Queues one pass over the footer texts for when the event loop runs next. Ten changes in a row
// find footerPending set after the first, so the sums are worked out once.
void TcxGrid::ViewDataChanged() {
    if (view_ == nullptr || !view_->ShowFooter || widgets_->footerPending) {
        return;
    }
    widgets_->footerPending = true;
    QPointer<QWidget> footer = widgets_->footer;
    QTimer::singleShot(0, footer, Guarded(this, [this] {
                           // Cleared before the texts are worked out, so a change that comes in
                           // meanwhile can queue another pass. The view is tested again because it
                           // may have been detached since the timer was set.
                           widgets_->footerPending = false;
                           if (view_ == nullptr) {
                               return;
                           }
                           auto& labels = widgets_->labels;
                           while (static_cast<int>(labels.size()) < view_->VisibleColumnCount()) {
                               labels.push_back(new QLabel(widgets_->footer));
                           }
                           const QHeaderView* header = widgets_->table->horizontalHeader();
                           for (std::size_t i = 0; i < labels.size(); ++i) {
                               const int column = static_cast<int>(i);
                               const bool shown = column < view_->VisibleColumnCount();
                               labels[i]->setVisible(shown);
                               if (shown) {
                                   labels[i]->setGeometry(header->sectionViewportPosition(column),
                                                          0, header->sectionSize(column),
                                                          widgets_->footer->height());
                                   labels[i]->setText(ToQString(view_->FooterText(column)));
                               }
                           }
                       }));
}

bool TcxGrid::TakesKeyFirst(Word key, TShiftState shift) const {
    return view_ != nullptr && DataSetRows::CancelsEdit(view_->DataSet(), key, shift);
}

bool TcxGrid::KeyDown(Word& key, TShiftState shift) {
    if (!TcxCustomGrid::KeyDown(key, shift)) {
        return false;
    }
    if (TakesKeyFirst(key, shift)) {
        // The key is cleared before Cancel runs, so it counts as used even if Cancel fails.
        key = 0;
        return RunHandler(this, [&] { view_->DataSet()->Cancel(); });
    }
    // Enter moves to another cell only if the view asks for it and has a visible column; otherwise
    // the key is left as it is for the caller.
    if (key != VK_RETURN || view_ == nullptr || !view_->GoToNextCellOnEnter ||
        view_->VisibleColumnCount() == 0) {
        return true;
    }
    key = 0;
    return RunHandler(this, [&] {
        view_->SetFocusedColumnIndex(
            view_->rows_->NextCell(view_->FocusedColumnIndex(), view_->VisibleColumnCount()));
    });
}

void TcxGrid::Notification(TComponent* component) {
    TcxCustomGrid::Notification(component);
    // A view being destroyed has already detached itself in its destructor, while its rows still
    // existed; view_ is null by then and this test fails.
    if (component == view_) {
        SetActiveView(nullptr);
    }
}

void TcxGridLevel::SetGrid(TcxGrid* grid) {
    grid_ = grid;
}

void TcxGridLevel::SetGridView(TcxGridTableView* view) {
    view_ = view;
    // The view reaches the grid here and not in SetGrid, so the grid has to be set first. A null
    // view is stored but leaves the grid showing what it had.
    if (grid_ != nullptr && view_ != nullptr) {
        grid_->SetActiveView(view_);
    }
}

void TcxGridLevel::Assign(const TComponent& source) {
    TComponent::Assign(source);
    // A source of another type makes the cast throw. The two pointers are copied without
    // activating the view in the grid.
    const auto& other = dynamic_cast<const TcxGridLevel&>(source);
    grid_ = other.grid_;
    view_ = other.view_;
}

bool TcxGrid::DoExit() {
    // An open cell editor is committed before the focus leaves. If that fails, the inherited
    // DoExit is not run and the result is false.
    return RunHandler(this,
                      [&] { CommitCellEditor(QApplication::focusWidget(), GetPeer().Widget()); }) &&
           TcxCustomGrid::DoExit();
}

}  // namespace ui
