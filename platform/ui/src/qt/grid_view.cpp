/*
 * Shows a GridRows source in a QTableView and reports the user's picks, edits, title clicks and
 * column drags back to it. GridModel answers Qt from a cache of painted rows, which must be
 * dropped whenever the source changes. GridView connects the signals and sizes the columns in two
 * steps: Measure finds what the visible contents need, ApplyWidths shares out the viewport. While
 * the code itself moves the current cell or the widths, following_ is set, so the resulting
 * signals are not taken for the user's.
 */
#include "qt/grid_view.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <QTimer>

#include <rtl/exceptions.h>

#include "column_fit.h"
#include "data/fields.h"
#include "handler_scope.h"
#include "qt/grid_pick_list.h"
#include "qt/guarded.h"
#include "qt/peer.h"
#include "ui/application.h"

namespace ui {

namespace {

constexpr std::size_t kCachedRows = 512;

// Such colours hold no red, green and blue to convert; data() answers nothing for them, which
// leaves the colour to the view.
bool IsSystem(TColor color) {
    return (color & clSystemColor) == clSystemColor || color == clNone;
}

// The mark of a title whose column filters: a small funnel.
QPixmap FilterMark() {
    // Built on first use, as a pixmap needs the application object, and then shared by all titles.
    static const QPixmap mark = [] {
        QPixmap pixmap(10, 10);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x20, 0x40, 0x90));
        // Ten wide at the top, narrowing to a stem two wide, from 4 to 6, that ends at 9.
        const QPointF funnel[] = {{0, 1}, {10, 1}, {6, 5}, {6, 9}, {4, 9}, {4, 5}};
        painter.drawPolygon(funnel, 6);
        return pixmap;
    }();
    return mark;
}

}  // namespace

// The view's width changes: the columns are shared out over it again. A measure still to come
// runs before the rows are drawn, as they are read then anyway, so the first picture of the
// rows already has the widths fitted to them.
class GridView::ViewportEvents : public QObject {
  public:
    explicit ViewportEvents(GridView& view) : view_(view) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            view_.ApplyWidths();
            view_.MeasureSoon();
        } else if (event->type() == QEvent::Paint && view_.measurePending_) {
            view_.Measure();
        }
        // Only listens: each event goes on to the viewport.
        return false;
    }

  private:
    GridView& view_;
};

// Red is in the lowest byte: 0x336699 gives red 0x99, green 0x66 and blue 0x33.
QColor ToQColor(TColor color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

int GridModel::rowCount(const QModelIndex& parent) const {
    // A table has no rows below a cell, so a valid parent has none.
    return parent.isValid() ? 0 : rows_.RowCount();
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_.ShownColumnCount();
}

// Qt asks for rows while it paints, where no message box may open: a row that cannot be read
// is drawn blank and what it raised is reported once the painting is over.
TGridPaintedRow GridModel::PaintedOrBlank(int row) const {
    try {
        return rows_.PaintRow(row);
    } catch (const std::exception& e) {
        // The text is copied, as the exception is gone by the time the timer fires.
        QTimer::singleShot(0, [message = std::string(e.what())] {
            Application().HandleException(nullptr, rtl::Exception(message));
        });
    }
    TGridPaintedRow blank;
    const auto columns = static_cast<std::size_t>(std::max(rows_.ShownColumnCount(), 0));
    // All three lists get one entry for each shown column, since data() checks the column against
    // texts alone before it reads the other two. A check of -1 means no check box.
    blank.texts.assign(columns, std::string());
    blank.styles.assign(columns, TGridCellStyle());
    blank.checks.assign(columns, -1);
    return blank;
}

// The reference lasts only until the cache is cleared or the row is dropped from it, so callers
// must not keep it.
const TGridPaintedRow& GridModel::Row(int row) const {
    // Cached texts were made under the formats of their time; a new value here makes them stale.
    if (cachedFormats_ != data::FormatChanges()) {
        cache_.clear();
        cachedFormats_ = data::FormatChanges();
    }
    auto it = cache_.find(row);
    if (it == cache_.end()) {
        // Bounds the memory while scrolling: with 512 rows held, the next new one empties the
        // cache and starts it again.
        if (cache_.size() >= kCachedRows) {
            cache_.clear();
        }
        // A blank row is cached too, so a row that fails is not read and reported again at each
        // repaint.
        it = cache_.emplace(row, PaintedOrBlank(row)).first;
    }
    return it->second;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const TGridPaintedRow& row = Row(index.row());
    const auto column = static_cast<std::size_t>(index.column());
    // The row may have been painted with fewer columns than Qt now asks for.
    if (column >= row.texts.size()) {
        return {};
    }
    const TGridCellStyle& style = row.styles[column];
    const bool check = row.checks[column] >= 0;
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            // A check-box cell shows its box alone, without the text.
            return check ? QVariant() : QVariant(ToQString(row.texts[column]));
        case Qt::CheckStateRole:
            return check ? QVariant(row.checks[column] ? Qt::Checked : Qt::Unchecked) : QVariant();
        case Qt::TextAlignmentRole:
            // A group row's text spans the columns, so the first column's alignment does not apply
            // to it.
            if (row.group >= 0) {
                return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
            }
            return QVariant::fromValue(ToQtAlignment(rows_.ColumnAlignment(index.column())));
        case Qt::BackgroundRole:
            // The mark wins over the cell's own colours, here and for the text.
            if (row.marked) {
                return QColor(Qt::darkBlue);
            }
            return IsSystem(style.Color) ? QVariant() : QVariant(ToQColor(style.Color));
        case Qt::ForegroundRole:
            if (row.marked) {
                return QColor(Qt::white);
            }
            return IsSystem(style.Font.Color) ? QVariant() : QVariant(ToQColor(style.Font.Color));
        case Qt::FontRole:
            return ToQFont(style.Font);
        default:
            return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only column titles are answered; the row header is hidden.
    if (orientation != Qt::Horizontal || section >= rows_.ShownColumnCount()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return ToQString(rows_.ColumnCaption(section));
    }
    if (role == Qt::ToolTipRole && !rows_.ColumnHint(section).empty()) {
        return ToQString(rows_.ColumnHint(section));
    }
    if (role == Qt::DecorationRole && rows_.ColumnFiltered(section)) {
        return FilterMark();
    }
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Group rows can be selected but neither edited nor ticked.
    if (!index.isValid() || Row(index.row()).group >= 0) {
        return flags;
    }
    // A button cell opens its editor for the button also where its text is read-only.
    if (rows_.CellHasButton(index.column())) {
        flags |= Qt::ItemIsEditable;
    } else if (!rows_.CellReadOnly(index.column())) {
        const bool check = Row(index.row()).checks[static_cast<std::size_t>(index.column())] >= 0;
        // Never both: a click on a check box toggles it, and no text editor opens there.
        flags |= check ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    }
    return flags;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    bool written = false;
    RunFromEventLoop(nullptr, [&] {
        if (role == Qt::CheckStateRole) {
            // Only the position is passed, not the new state; the rows work out the toggle
            // themselves.
            written = rows_.CellToggled(index.row(), index.column());
        } else if (role == Qt::EditRole) {
            written = rows_.CellEdited(index.row(), index.column(), FromQString(value.toString()));
        }
    });
    return written;
}

void GridModel::Reset() {
    beginResetModel();
    // Cleared before the reset ends, as the view may read the new rows from then on.
    cache_.clear();
    endResetModel();
}

// For new contents in the same shape: the view keeps its spans, current cell and open editor. With
// no rows or no columns there is no corner cell to name, so nothing is sent.
void GridModel::Refresh() {
    cache_.clear();
    const int rows = rowCount({});
    const int columns = columnCount({});
    if (rows > 0 && columns > 0) {
        emit dataChanged(index(0, 0), index(rows - 1, columns - 1));
    }
}

bool GridModel::IsGroupRow(int row) const {
    // The range is checked first, as Row() would ask the source to paint any number given.
    return row >= 0 && row < rowCount({}) && Row(row).group >= 0;
}

void GridModel::RowChanged(int row) {
    cache_.erase(row);
    if (row >= 0 && row < rowCount({})) {
        // With no columns the last one would be -1; the maximum keeps it at 0.
        emit dataChanged(index(row, 0), index(row, std::max(columnCount({}) - 1, 0)));
    }
}

GridView::GridView(GridRows& rows, QTableView* table)
    : rows_(rows),
      table_(table),
      model_(rows),
      pickList_(std::make_unique<PickListDelegate>(rows, nullptr)),
      tableDelegate_(table->itemDelegate()),
      viewportEvents_(std::make_unique<ViewportEvents>(*this)) {
    // Must precede the connections below: setModel creates the selection model they attach to.
    table_->setModel(&model_);
    table_->setItemDelegate(pickList_.get());
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(19);
    // Whole rows, as the class library's grids scroll: the scroll position is the top row.
    table_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    table_->horizontalHeader()->setSectionsClickable(true);
    // The current column's title keeps its weight, so no title is cut by turning bold.
    table_->horizontalHeader()->setHighlightSections(false);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    connections_.push_back(
        QObject::connect(table_->selectionModel(), &QItemSelectionModel::currentChanged,
                         Guarded(nullptr, [this](const QModelIndex& current) {
                             // Only moves by the user are reported; ShowCurrent sets following_
                             // around its own.
                             if (!following_ && current.isValid()) {
                                 rows_.RowPicked(current.row(), current.column());
                             }
                         })));
    connections_.push_back(QObject::connect(
        table_, &QAbstractItemView::pressed, Guarded(nullptr, [this](const QModelIndex&) {
            rows_.RowClicked(QGuiApplication::keyboardModifiers() & Qt::ControlModifier);
        })));
    connections_.push_back(QObject::connect(
        table_, &QAbstractItemView::clicked, Guarded(nullptr, [this](const QModelIndex& index) {
            if (!index.isValid()) {
                return;
            }
            if (model_.IsGroupRow(index.row())) {
                rows_.GroupClicked(index.row());
            } else if (rows_.CellHasButton(index.column())) {
                table_->edit(index);  // a click shows the cell's button
            }
        })));
    connections_.push_back(
        QObject::connect(&model_, &QAbstractItemModel::modelReset, Guarded(nullptr, [this] {
            // After a reset the group rows and the columns may be others, so the spans are laid
            // anew.
            ApplySpans();
            MeasureSoon();
        })));
    connections_.push_back(
        QObject::connect(table_->horizontalHeader(), &QHeaderView::sectionClicked,
                         Guarded(nullptr, [this](int section) { rows_.TitleClicked(section); })));
    connections_.push_back(
        QObject::connect(table_->horizontalHeader(), &QHeaderView::sectionResized,
                         Guarded(nullptr, [this](int section, int, int size) {
                             // Widths set by ApplyWidths also raise this signal and must not be
                             // stored as the user's.
                             if (!following_ && section < rows_.ShownColumnCount()) {
                                 rows_.ColumnResized(section, size);
                             }
                         })));
    table_->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connections_.push_back(
        QObject::connect(table_->horizontalHeader(), &QWidget::customContextMenuRequested,
                         Guarded(nullptr, [this](const QPoint& at) { ShowFilterMenu(at); })));
    // On the viewport, not the table: the rows are painted there, and its width is what the
    // columns share.
    table_->viewport()->installEventFilter(viewportEvents_.get());
}

void GridView::ShowFilterMenu(const QPoint& at) {
    QHeaderView* header = table_->horizontalHeader();
    const int column = header->logicalIndexAt(at);
    // Beyond the last title the header answers -1.
    if (column < 0 || column >= rows_.ShownColumnCount()) {
        return;
    }
    const std::vector<std::string> choices = rows_.ColumnFilterChoices(column);
    if (choices.empty()) {
        return;
    }
    auto* menu = new QMenu(header);
    menu->setObjectName(QStringLiteral("filterMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // No value stands for every row, so it cannot be confused with a choice whose text is empty.
    QObject::connect(
        menu->addAction(QString::fromUtf8(kFilterEveryRow)), &QAction::triggered,
        Guarded(nullptr, [this, column](bool) { rows_.ColumnFilterChosen(column, std::nullopt); }));
    menu->addSeparator();
    for (const std::string& choice : choices) {
        QObject::connect(menu->addAction(ToQString(choice)), &QAction::triggered,
                         Guarded(nullptr, [this, column, choice](bool) {
                             rows_.ColumnFilterChosen(column, choice);
                         }));
    }
    menu->popup(header->mapToGlobal(at));
}

// The signals are cut before the model is taken away, so the change is not reported to the rows.
// Model and delegate are removed only if they are still this object's, as the table may have been
// given others.
GridView::~GridView() {
    table_->viewport()->removeEventFilter(viewportEvents_.get());
    for (const QMetaObject::Connection& connection : connections_) {
        QObject::disconnect(connection);
    }
    if (table_->model() == &model_) {
        table_->setModel(nullptr);
    }
    if (table_->itemDelegate() == pickList_.get()) {
        table_->setItemDelegate(tableDelegate_);
    }
}

void GridView::ApplySpans() {
    table_->clearSpans();
    // Stored before the early return, as Refresh compares it with the current group rows to see
    // whether a reset is needed.
    spannedRows_ = rows_.GroupRows();
    const int columns = rows_.ShownColumnCount();
    // A single column has nothing to span.
    if (columns < 2) {
        return;
    }
    for (int row : spannedRows_) {
        table_->setSpan(row, 0, 1, columns);
    }
}

// Resets only when the row count or the group rows differ from what the table shows. Ten rows that
// stay ten with the same groups are just drawn again, which keeps an open editor.
void GridView::Refresh() {
    // A reset hides the open editor, whose focus then moves on and picks another row.
    if (model_.rowCount({}) != table_->verticalHeader()->count() ||
        rows_.GroupRows() != spannedRows_) {
        model_.Reset();
    } else {
        model_.Refresh();
    }
    MeasureSoon();
}

// Follows the source's current row, so the move must not go back to it as a pick by the user. A
// negative row means there is none.
void GridView::ShowCurrent(int row, int column) {
    following_ = true;
    if (row < 0) {
        table_->selectionModel()->clearCurrentIndex();
    } else {
        const QModelIndex index = model_.index(row, column);
        table_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        table_->scrollTo(index);
    }
    following_ = false;
}

void GridView::ApplyLayout() {
    following_ = true;
    model_.Reset();
    following_ = false;
    // The measured widths are kept by column position and no longer fit the new columns; declared
    // widths serve until the next measure.
    needed_.clear();
    ApplyWidths();
    MeasureSoon();
}

void GridView::ApplyWidths() {
    const int columns = rows_.ShownColumnCount();
    std::vector<int> declared;
    for (int i = 0; i < columns; ++i) {
        declared.push_back(rows_.ColumnWidth(i));
    }
    const std::vector<int> widths =
        FitColumnWidths(declared, needed_, table_->viewport()->width(), rows_.ColumnsFillWidth());
    following_ = true;
    for (int i = 0; i < columns; ++i) {
        // Expects one fitted width for each shown column.
        table_->horizontalHeader()->resizeSection(i, widths[static_cast<std::size_t>(i)]);
    }
    following_ = false;
}

void GridView::MeasureSoon() {
    // Several requests in one turn of the event loop lead to a single timer.
    if (measurePending_) {
        return;
    }
    measurePending_ = true;
    // The context object is owned by this view, so a timer still waiting when the view is
    // destroyed never fires.
    QTimer::singleShot(0, viewportEvents_.get(), Guarded(nullptr, [this] { Measure(); }));
}

// Looks only at the rows on screen, so the cost does not grow with the row count. A paint may run
// this ahead of the timer, which then measures once more and, finding the same widths, changes
// nothing.
void GridView::Measure() {
    measurePending_ = false;
    if (!table_->isVisible()) {
        return;  // the showing resizes the view, which measures again
    }
    const int rowCount = model_.rowCount({});
    // Without rows rowAt gives -1, and the maximum makes that 0.
    const int first = std::max(table_->rowAt(0), 0);
    const int shownLast = table_->rowAt(table_->viewport()->height() - 1);
    // No row at the bottom edge means the rows end above it: five rows of 19 fill 95 pixels of a
    // 200 high viewport, rowAt(199) is -1, and last becomes 4. Without rows last is -1 and the
    // loop below does not run.
    const int last = shownLast < 0 ? rowCount - 1 : shownLast;
    QStyleOptionViewItem option;
    option.initFrom(table_->viewport());
    option.font = table_->font();
    option.widget = table_;
    const QAbstractItemDelegate* delegate = table_->itemDelegate();
    const QHeaderView* header = table_->horizontalHeader();
    const int gridLine = table_->showGrid() ? 1 : 0;
    std::vector<int> needed;
    for (int column = 0; column < rows_.ShownColumnCount(); ++column) {
        // Hidden titles claim no room.
        int need = header->isHidden() ? 0 : header->sectionSizeHint(column);
        for (int row = first; row <= last; ++row) {
            // A group text runs across the columns and must not widen the first one.
            if (!model_.IsGroupRow(row)) {
                need = std::max(
                    need, delegate->sizeHint(option, model_.index(row, column)).width() + gridLine);
            }
        }
        needed.push_back(need);
    }
    // Applying widths repaints the view, so it is done only when a need has changed.
    if (needed != needed_) {
        needed_ = std::move(needed);
        ApplyWidths();
    }
}

void GridView::ApplyOptions(bool titles, bool rowSelect) {
    table_->horizontalHeader()->setVisible(titles);
    table_->setSelectionBehavior(rowSelect ? QAbstractItemView::SelectRows
                                           : QAbstractItemView::SelectItems);
}

}  // namespace ui
