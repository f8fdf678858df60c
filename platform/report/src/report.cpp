/*
 * Holds the paper geometry of a report and the tree of its bands. PageSetup stores the paper
 * upright and lets the orientation swap the sides when they are read. Report owns the page-level
 * bands in a list and the detail band as a member. Searches over the whole report first flatten
 * both into one list, going down through groups and sub-details.
 */
#include "report/report.h"

#include <algorithm>

#include "report/report_error.h"

namespace report {

namespace {

struct PaperDimensions {
    PaperSize paper;
    double width, height;  // portrait, points
};

// A custom size has no entry here, so SetPaper throws for it and SetCustomSize is the way to set
// one.
constexpr PaperDimensions kPapers[] = {
    {PaperSize::A4, Mm(210), Mm(297)},       {PaperSize::A5, Mm(148), Mm(210)},
    {PaperSize::A3, Mm(297), Mm(420)},       {PaperSize::Letter, Inch(8.5), Inch(11)},
    {PaperSize::Legal, Inch(8.5), Inch(14)},
};

bool IsPageBand(BandKind kind) {
    switch (kind) {
        case BandKind::Title:
        case BandKind::PageHeader:
        case BandKind::ColumnHeader:
        case BandKind::Summary:
        case BandKind::PageFooter:
            return true;
        default:
            return false;
    }
}

// Adds the band itself, then group headers and footers, its own header and footer, and last its
// sub-details in depth. This is a search order, not the printing order. The pointers are borrowed
// from the report.
void CollectBands(Band& band, std::vector<Band*>& out) {
    out.push_back(&band);
    if (auto* data = dynamic_cast<DataBand*>(&band)) {
        for (const auto& group : data->Groups()) {
            out.push_back(&group->Header());
            out.push_back(&group->Footer());
        }
        if (Band* header = data->HeaderIfAny()) {
            out.push_back(header);
        }
        if (Band* footer = data->FooterIfAny()) {
            out.push_back(footer);
        }
    }
    for (const auto& sub : band.SubDetails()) {
        CollectBands(*sub, out);
    }
}

}  // namespace

void PageSetup::SetPaper(PaperSize paper) {
    // The fields change only on a match, so a refused paper leaves the earlier size in place.
    for (const PaperDimensions& known : kPapers) {
        if (known.paper == paper) {
            paper_ = paper;
            width_ = known.width;
            height_ = known.height;
            return;
        }
    }
    throw EReportError("a custom paper size needs its width and height");
}

void PageSetup::SetCustomSize(double width, double height) {
    if (width <= 0 || height <= 0) {
        throw EReportError("a paper size must be positive");
    }
    paper_ = PaperSize::Custom;
    // The smaller side becomes the width: 300 by 200 is stored as 200 by 300. A wide sheet comes
    // from the orientation, not from the order of the arguments.
    width_ = std::min(width, height);
    height_ = std::max(width, height);
}

// A4 in landscape returns the stored 297 mm side here and 210 mm from Height.
double PageSetup::Width() const {
    return orientation_ == Orientation::Portrait ? width_ : height_;
}

double PageSetup::Height() const {
    return orientation_ == Orientation::Portrait ? height_ : width_;
}

Report::Report() : detail_(BandKind::Detail, "Detail") {}
Report::~Report() = default;

// The bands are held through pointers, so the returned reference stays valid when the list grows.
Band& Report::AddBand(BandKind kind, std::string name) {
    if (!IsPageBand(kind)) {
        throw EReportError("band '" + name +
                           "': group, detail and sub-detail bands belong to a data band");
    }
    bands_.push_back(std::make_unique<Band>(kind, std::move(name)));
    return *bands_.back();
}

std::vector<Band*> Report::Bands(BandKind kind) const {
    std::vector<Band*> out;
    for (const auto& band : bands_) {
        if (band->Kind() == kind) {
            out.push_back(band.get());
        }
    }
    return out;
}

std::vector<Band*> Report::AllBands() {
    std::vector<Band*> out;
    for (const auto& band : bands_) {
        CollectBands(*band, out);
    }
    CollectBands(detail_, out);
    return out;
}

// The first match wins, with page bands searched before the detail band. The cast is needed
// because AllBands is not const; the walk itself changes nothing.
Element* Report::FindElement(const std::string& name) const {
    for (Band* band : const_cast<Report*>(this)->AllBands()) {
        if (Element* element = band->Find(name)) {
            return element;
        }
    }
    return nullptr;
}

}  // namespace report
