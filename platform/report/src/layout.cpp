// The layout pass (layout.h). Positions are points from the page's top-left corner; a band's
// elements are resolved into page operations when the band is drawn, so hooks that change an
// element for one row do not affect rows already placed.
#include "layout.h"

#include <algorithm>
#include <map>

#include "canvas.h"
#include "gui_check.h"
#include "report/report_error.h"
#include "rtl/strings.h"

namespace report::detail {

namespace {

// Tolerance in points for comparing positions, so that rounding in sums of heights does not push a
// band that just fits to the next page.
constexpr double kEpsilon = 0.01;

// The row a group footer shows: the group's last row, kept before the source moves on.
class RowSnapshot : public RowReader {
  public:
    // Copies each field's value and display text at once, because the source moves on before the
    // footer prints. Keys are in upper case, so a lookup ignores the case of the field name.
    explicit RowSnapshot(const RowSource& source) {
        for (const std::string& field : source.FieldNames()) {
            values_.emplace(rtl::UpperCase(field),
                            std::make_pair(source.Value(field), source.DisplayText(field)));
        }
    }
    data::Variant Value(const std::string& field) const override { return Find(field).first; }
    std::string DisplayText(const std::string& field) const override { return Find(field).second; }

  private:
    const std::pair<data::Variant, std::string>& Find(const std::string& field) const {
        auto it = values_.find(rtl::UpperCase(field));
        if (it == values_.end()) {
            throw EReportError("field '" + field + "' not found");
        }
        return it->second;
    }
    std::map<std::string, std::pair<data::Variant, std::string>> values_;
};

// Where an element prints on this row: its top moved down by the growth of the stretching
// elements above it, and its height as it needs it.
struct Placed {
    const Element* element;
    double top;
    double height;
};

// What Measure hands to Draw. With print false the band is left out and takes no room.
struct Measured {
    bool print = false;
    double height = 0;
    std::vector<Placed> elements;  // in drawing order
};

bool Overlap(double a, double aWidth, double b, double bWidth) {
    // Edges that only touch do not overlap: 0 to 50 and 50 to 100 are beside each other.
    return a < b + bWidth && b < a + aWidth;
}

// Elements below a stretching one that share some of its width move down by its growth, and
// so do those below them: a memo at y 10, 12 high, that needs 36 moves a line at y 24 to 48,
// while a text beside the memo stays where it is.
void ShiftBelowStretched(std::vector<Placed>& placed) {
    std::vector<Placed*> byTop;
    for (Placed& p : placed) {
        byTop.push_back(&p);
    }
    // Going by design position from the top down, the elements above have their final place before
    // those below them ask for it.
    std::stable_sort(byTop.begin(), byTop.end(), [](const Placed* a, const Placed* b) {
        return a->element->Bounds().y < b->element->Bounds().y;
    });
    for (std::size_t i = 0; i < byTop.size(); ++i) {
        const Rect& below = byTop[i]->element->Bounds();
        for (std::size_t j = 0; j < i; ++j) {
            const Rect& above = byTop[j]->element->Bounds();
            const double growth = byTop[j]->height - above.height;
            if (above.Bottom() <= below.y + kEpsilon &&
                Overlap(above.x, above.width, below.x, below.width)) {
                // The shift of the element above is included, so growth passes down a chain. Of
                // several elements above, the largest shift counts and not the sum: 10 and 24 give
                // 24.
                const double moved = byTop[j]->top - above.y + std::max(growth, 0.0);
                byTop[i]->top = std::max(byTop[i]->top, below.y + moved);
            }
        }
    }
}

void ReplaceAll(QString& text, const char* token, int value) {
    text.replace(QLatin1String(token), QString::number(value));
}

}  // namespace

// One pass over the whole report. Bands are placed at y_, which runs from top_ to bottom_; a band
// that does not fit closes the page and opens the next. Without a sink the pass only counts pages,
// with one it delivers them. Run is meant to be called once per object, since the counters start
// at their initial values.
class LayoutRun {
  public:
    LayoutRun(Report& report, PageSink* sink, const std::vector<int>* finalCounts,
              rtl::TDateTime moment)
        : report_(report), sink_(sink), finalCounts_(finalCounts), moment_(moment) {}

    void Run();
    int PageCount() const { return pageNumber_; }
    const std::vector<int>& SegmentCounts() const { return segmentCounts_; }

  private:
    // Null when the main detail has no source; a field in a page header then needs a source of its
    // own.
    const RowReader* MainRow() const { return report_.Detail().Source(); }
    bool Final() const { return sink_ != nullptr; }

    void CollectAggregates();
    void BeginSegment();
    void OpenPage(bool columnHeaders);
    void ClosePage();
    void NewPage();
    void PlaceColumnHeaders();

    Measured Measure(Band& band, const RowReader* row);
    void Draw(Band& band, const RowReader* row, const Measured& measured, double y);
    bool PlaceFlow(Band& band, const RowReader* row);
    void PlaceFixed(Band& band, const RowReader* row);
    void Hold();

    void RunSubDetails(Band& band, const RowReader* row);
    void RunData(DataBand& band, const RowReader* context);
    void GroupHeader(Group& group, const RowReader* row, bool firstRow, bool mainDetail);
    void PlaceSummary(Band& band);

    Report& report_;
    PageSink* sink_;
    const std::vector<int>* finalCounts_;
    rtl::TDateTime moment_;
    FontCache fonts_;

    PageContent page_;
    bool open_ = false;
    double y_ = 0;
    double top_ = 0;     // where content starts below the headers
    double bottom_ = 0;  // where the page footer starts
    int pageNumber_ = 0;
    int pageInSegment_ = 0;
    int segment_ = -1;
    std::vector<int> segmentCounts_;

    // The group or sub-detail headers placed last that have no row below them yet: where their
    // operations begin in the page and where they begin on the paper. An index is kept because the
    // list of operations may reallocate as it grows.
    struct Held {
        bool active = false;
        std::size_t firstOp = 0;
        double y = 0;
    } held_;

    std::vector<Group*> reprint_;  // headers of the main detail's current groups, to repeat
    std::map<const DataBand*, std::vector<AggregateText*>> accumulating_;
    std::map<const Group*, std::vector<AggregateText*>> resetByGroup_;
};

void LayoutRun::CollectAggregates() {
    for (Band* band : report_.AllBands()) {
        for (const auto& element : band->Elements()) {
            if (auto* aggregate = dynamic_cast<AggregateText*>(element.get())) {
                // The elements belong to the report and outlive the pass, so sums left by the
                // counting pass or an earlier run must be cleared before printing.
                aggregate->Reset();
                accumulating_[aggregate->Over()].push_back(aggregate);
                if (aggregate->ResetGroup() != nullptr) {
                    resetByGroup_[aggregate->ResetGroup()].push_back(aggregate);
                }
            }
        }
    }
}

void LayoutRun::Run() {
    report_.finalPass_ = Final();
    CollectAggregates();
    BeginSegment();
    // No column headers yet: on the first page they come below the title.
    OpenPage(false);
    for (Band* title : report_.Bands(BandKind::Title)) {
        PlaceFlow(*title, MainRow());
        RunSubDetails(*title, MainRow());
    }
    // The page's top stays below the page header: what follows the title on page 1 and does
    // not fit opens page 2, as on any page.
    if (pageNumber_ == 1) {
        // A title that ran over to a further page already has them there, as NewPage opens pages
        // with column headers.
        PlaceColumnHeaders();
    }
    RunData(report_.Detail(), nullptr);
    for (Band* summary : report_.Bands(BandKind::Summary)) {
        PlaceSummary(*summary);
    }
    ClosePage();
}

// Starts a stretch of pages numbered from 1. ClosePage reads segment_ for the page being finished,
// so a new segment may begin only between ClosePage and OpenPage.
void LayoutRun::BeginSegment() {
    segment_ = static_cast<int>(segmentCounts_.size());
    segmentCounts_.push_back(0);
    pageInSegment_ = 0;
}

void LayoutRun::OpenPage(bool columnHeaders) {
    const PageSetup& setup = report_.Page();
    page_.width = setup.Width();
    page_.height = setup.Height();
    page_.ops.clear();  // the room of the page before is kept: pages hold alike many operations
    open_ = true;
    ++pageNumber_;
    // Raised with each page, so after the run the entry holds the segment's total, which the
    // counting pass hands to the final one.
    segmentCounts_[segment_] = ++pageInSegment_;
    y_ = setup.GetMargins().top;
    bottom_ = setup.Height() - setup.GetMargins().bottom;
    for (Band* footer : report_.Bands(BandKind::PageFooter)) {
        if (footer->Visible()) {
            bottom_ -= footer->Height();
        }
    }
    for (Band* header : report_.Bands(BandKind::PageHeader)) {
        // Headers go through PlaceFixed, which does not check the room left; PlaceFlow could open
        // another page from within the opening of this one.
        PlaceFixed(*header, MainRow());
    }
    if (columnHeaders) {
        PlaceColumnHeaders();
    }
    top_ = y_;
}

void LayoutRun::PlaceColumnHeaders() {
    for (Band* header : report_.Bands(BandKind::ColumnHeader)) {
        PlaceFixed(*header, MainRow());
    }
}

void LayoutRun::ClosePage() {
    if (!open_) {
        return;
    }
    const PageSetup& setup = report_.Page();
    std::vector<std::pair<Band*, Measured>> footers;
    double height = 0;
    for (Band* footer : report_.Bands(BandKind::PageFooter)) {
        // Footers are resolved only when the page ends, so that their aggregates include the rows
        // placed on it.
        Measured measured = Measure(*footer, MainRow());
        if (measured.print) {
            height += measured.height;
            footers.emplace_back(footer, std::move(measured));
        }
    }
    // The footers are stacked to end at the bottom margin: on a page 842 high with a margin of 36,
    // footers of 20 and 10 start at 776 and 796.
    double y = setup.Height() - setup.GetMargins().bottom - height;
    for (auto& [footer, measured] : footers) {
        Draw(*footer, MainRow(), measured, y);
        y += measured.height;
    }

    // Without counts from an earlier pass the total is the number of pages so far, which is enough
    // when nothing prints it.
    const int pages = finalCounts_ != nullptr && segment_ < static_cast<int>(finalCounts_->size())
                          ? (*finalCounts_)[segment_]
                          : segmentCounts_[segment_];
    for (PageOp& op : page_.ops) {
        if (auto* text = std::get_if<TextOp>(&op); text != nullptr && text->pageText) {
            ReplaceAll(text->text, "{pages}", pages);
            ReplaceAll(text->text, "{page}", pageInSegment_);
            text->pageText = false;
        }
    }
    open_ = false;
    if (sink_ != nullptr) {
        // OpenPage clears and refills this same object, so a sink must be done with it, or have
        // its own copy, when the call returns.
        sink_->Page(page_);
    }
}

// A new page; group headers still waiting for their first row go along to it.
void LayoutRun::NewPage() {
    std::vector<PageOp> carried;
    double carriedFrom = 0, carriedHeight = 0;
    // Headers that already start at the page's top stay where they are, because the next page
    // would offer them no more room.
    if (held_.active && held_.y > top_ + kEpsilon) {
        carried.assign(std::make_move_iterator(page_.ops.begin() + held_.firstOp),
                       std::make_move_iterator(page_.ops.end()));
        // Cuts the moved operations off before ClosePage, or the headers would be printed on both
        // pages.
        page_.ops.resize(held_.firstOp);
        carriedFrom = held_.y;
        carriedHeight = y_ - held_.y;
    }
    const bool carrying = held_.active;
    ClosePage();
    OpenPage(true);
    if (carrying) {
        // The headers are still without a row, so the mark is set anew for the new page; the old
        // index belongs to a page that is gone.
        held_.firstOp = page_.ops.size();
        held_.y = y_;
        for (PageOp& op : carried) {
            // Headers that began at 700 and now begin at 100 are shifted by -600; the distances
            // between them remain.
            ShiftVertically(op, y_ - carriedFrom);
            page_.ops.push_back(std::move(op));
        }
        y_ += carriedHeight;
        return;
    }
    for (Group* group : reprint_) {
        PlaceFixed(group->Header(), MainRow());
    }
    // Content now starts below the repeated headers. Were top_ left above them, a row too tall for
    // the rest of the page would open page after page.
    top_ = y_;
}

Measured LayoutRun::Measure(Band& band, const RowReader* row) {
    // The row is set before the hook is called, so that the hook can look at it.
    band.SetRow(row);
    Measured measured;
    bool print = true;
    if (band.BeforePrint) {
        // The hook comes before visibility, heights and texts are read, so its changes count for
        // this row. It also runs in the counting pass; if it acted differently there, the page
        // total could be wrong.
        band.BeforePrint(band, print);
    }
    if (!print || !band.Visible()) {
        return measured;
    }
    measured.print = true;
    measured.height = band.Height();
    Canvas canvas(page_, row, moment_, fonts_);
    measured.elements.reserve(band.Elements().size());
    for (const auto& element : band.Elements()) {
        if (!element->Visible()) {
            continue;
        }
        measured.elements.push_back(
            Placed{element.get(), element->Bounds().y, element->PrintHeight(canvas)});
    }
    ShiftBelowStretched(measured.elements);
    // The band's bottom edge moves as an element below everything would, so the room below
    // the last element stays; what now ends lower still makes the band taller.
    for (const Placed& p : measured.elements) {
        const Rect& bounds = p.element->Bounds();
        const double moved = p.top - bounds.y;
        const double growth = std::max(p.height - bounds.height, 0.0);
        if (moved + growth > 0) {
            // A memo at 2, 12 high, that needs 36 in a band of 20 ends at 38, but the room below
            // it is kept as well: 20 + 24 makes the band 44 high.
            measured.height = std::max(measured.height, p.top + p.height);
            // An element designed to stick out of the band has no room below it to keep; only its
            // actual bottom counts.
            if (bounds.Bottom() <= band.Height() + kEpsilon) {
                measured.height = std::max(measured.height, band.Height() + moved + growth);
            }
        }
    }
    // Sorted only now, since the shifting goes by position. Elements of equal ZOrder keep the
    // order in which they were added.
    std::stable_sort(
        measured.elements.begin(), measured.elements.end(),
        [](const Placed& a, const Placed& b) { return a.element->ZOrder() < b.element->ZOrder(); });
    return measured;
}

void LayoutRun::Draw(Band& band, const RowReader* row, const Measured& measured, double y) {
    Canvas canvas(page_, row, moment_, fonts_);
    const double left = report_.Page().GetMargins().left;
    for (const auto& [element, top, height] : measured.elements) {
        const Rect& bounds = element->Bounds();
        element->Draw(canvas, Rect{left + bounds.x, y + top, bounds.width, height});
        if (auto* aggregate = dynamic_cast<const AggregateText*>(element);
            aggregate != nullptr && aggregate->Over() != &band) {
            // A total printed outside the band it adds up starts again from zero, so a page footer
            // shows the sum of its page. Inside its own band it carries on as a running total.
            const_cast<AggregateText*>(aggregate)->Reset();
        }
    }
    // Called in the final pass only, so whatever the hook does happens once for each printed band.
    if (Final() && band.AfterPrint) {
        band.AfterPrint(band);
    }
}

bool LayoutRun::PlaceFlow(Band& band, const RowReader* row) {
    Measured measured = Measure(band, row);
    if (!measured.print) {
        return false;
    }
    // At the top of a page the band is placed even if it is too tall, since a new page would not
    // help and the run would not end.
    if (y_ + measured.height > bottom_ + kEpsilon && y_ > top_ + kEpsilon) {
        NewPage();
    }
    if (auto* data = dynamic_cast<DataBand*>(&band); data != nullptr && row != nullptr) {
        // The row is added after a possible page change, so the footer of the page just closed
        // does not include it, and before drawing, so a running total in the band does. A
        // suppressed band has returned above and adds nothing.
        for (AggregateText* aggregate : accumulating_[data]) {
            aggregate->Accumulate(*row);
        }
    }
    Draw(band, row, measured, y_);
    y_ += measured.height;
    return true;
}

void LayoutRun::PlaceFixed(Band& band, const RowReader* row) {
    Measured measured = Measure(band, row);
    if (measured.print) {
        Draw(band, row, measured, y_);
        y_ += measured.height;
    }
}

void LayoutRun::Hold() {
    // Only the first header sets the mark; nested headers that follow join the same block and move
    // together.
    if (!held_.active) {
        held_ = Held{true, page_.ops.size(), y_};
    }
}

void LayoutRun::RunSubDetails(Band& band, const RowReader* row) {
    for (const auto& sub : band.SubDetails()) {
        RunData(*sub, row);
    }
}

void LayoutRun::GroupHeader(Group& group, const RowReader* row, bool firstRow, bool mainDetail) {
    if (!firstRow && (group.StartNewPage() || group.ResetPageNumbers())) {
        // The mark points into the page about to close, so headers waiting there stay on it.
        held_.active = false;
        ClosePage();
        if (group.ResetPageNumbers()) {
            BeginSegment();
        }
        OpenPage(true);
    }
    for (AggregateText* aggregate : resetByGroup_[&group]) {
        aggregate->Reset();
    }
    Hold();
    PlaceFlow(group.Header(), row);
    // The group joins the repeated headers only after its header is placed; a page change during
    // that placement would otherwise print it twice. Sub-detail groups are left out, as NewPage
    // repeats headers with the main detail's row.
    if (mainDetail && group.ReprintHeader() &&
        std::find(reprint_.begin(), reprint_.end(), &group) == reprint_.end()) {
        reprint_.push_back(&group);
    }
}

// Prints the rows of one data band and, for each, its sub-details, which come back here with that
// row as context. Without a source the band prints once, for the context row.
void LayoutRun::RunData(DataBand& band, const RowReader* context) {
    RowSource* source = band.Source();
    if (source == nullptr) {
        PlaceFlow(band, context);
        held_.active = false;
        RunSubDetails(band, context);
        return;
    }
    // Begins again at the first row, because a sub-detail runs once for each row above it and the
    // final pass repeats the counting pass. Without rows, neither header nor footer prints.
    source->First();
    if (source->Eof()) {
        return;
    }
    const bool mainDetail = &band == &report_.Detail();
    const auto& groups = band.Groups();
    const std::size_t levels = groups.size();
    auto breakValues = [&] {
        std::vector<data::Variant> keys;
        for (const auto& group : groups) {
            keys.push_back(source->Value(group->BreakField()));
        }
        return keys;
    };
    if (Band* header = band.HeaderIfAny()) {
        // Keeps the header together with the first row, as for group headers.
        Hold();
        PlaceFlow(*header, source);
    }
    std::vector<data::Variant> keys = breakValues();
    // The first row opens the groups of all levels, from the outermost inwards.
    std::size_t changed = 0;
    bool firstRow = true;
    while (!source->Eof()) {
        for (std::size_t level = changed; level < levels; ++level) {
            GroupHeader(*groups[level], source, firstRow, mainDetail);
        }
        if (PlaceFlow(band, source)) {
            // Only a row that really printed releases the waiting headers; after a suppressed row
            // they still wait for the next one.
            held_.active = false;
        }
        RunSubDetails(band, source);

        std::unique_ptr<RowSnapshot> last;
        if (levels > 0) {
            // Must be taken before Next, since the footers below print when the source is already
            // on the following row.
            last = std::make_unique<RowSnapshot>(*source);
        }
        source->Next();
        // At the end of the data this stays 0, so the groups of all levels are closed.
        changed = 0;
        if (!source->Eof()) {
            const std::vector<data::Variant> next = breakValues();
            changed = levels;
            for (std::size_t level = 0; level < levels; ++level) {
                if (next[level] != keys[level]) {
                    // A change closes its level and those inside it: from (A, 1) to (B, 1) the
                    // outer level changes, so the inner group ends too, although its value is the
                    // same.
                    changed = level;
                    break;
                }
            }
            keys = next;
        }
        // Footers go from the innermost group outwards: with two levels and changed at 0, level is
        // 1 and then 0 in the body.
        for (std::size_t level = levels; level-- > changed;) {
            PlaceFlow(groups[level]->Footer(), last.get());
            if (mainDetail) {
                // Removed after the footer is placed, so that a footer that moves to a new page
                // still has its group's header repeated above it.
                std::erase(reprint_, groups[level].get());
            }
        }
        firstRow = false;
    }
    if (Band* footer = band.FooterIfAny()) {
        PlaceFlow(*footer, source);
    }
}

void LayoutRun::PlaceSummary(Band& band) {
    if (!report_.SummaryAtBottom()) {
        PlaceFlow(band, MainRow());
        RunSubDetails(band, MainRow());
        return;
    }
    Measured measured = Measure(band, MainRow());
    if (measured.print) {
        if (y_ + measured.height > bottom_ + kEpsilon && y_ > top_ + kEpsilon) {
            NewPage();
        }
        // Puts the summary on the page footer, or right below the content if that reaches lower:
        // with bottom_ at 800 and a height of 60 it starts at 740.
        y_ = std::max(y_, bottom_ - measured.height);
        Draw(band, MainRow(), measured, y_);
        y_ += measured.height;
    }
    RunSubDetails(band, MainRow());
}

int LayoutReport(Report& report, PageSink& sink) {
    RequireGuiApplication();
    // Taken once, so that both passes and each page print the same time.
    const rtl::TDateTime moment = report.PrintMoment().value_or(rtl::Now());
    if (report.BeforePrint) {
        // Runs before the elements are searched for page totals, so it may still change them.
        report.BeforePrint(report);
    }
    sink.Start(report);
    bool countPages = false;
    for (Band* band : report.AllBands()) {
        for (const auto& element : band->Elements()) {
            if (auto* value = dynamic_cast<const SystemValue*>(element.get())) {
                countPages = countPages || value->NeedsPageCount();
            }
        }
    }
    std::vector<int> counts;
    if (countPages) {
        // A full layout without a sink, to learn the number of pages in each segment. It moves the
        // data sources and calls the bands' BeforePrint hooks like the final pass.
        LayoutRun counting(report, nullptr, nullptr, moment);
        counting.Run();
        counts = counting.SegmentCounts();
    }
    LayoutRun run(report, &sink, countPages ? &counts : nullptr, moment);
    run.Run();
    if (report.AfterPrint) {
        report.AfterPrint(report);
    }
    return run.PageCount();
}

}  // namespace report::detail
