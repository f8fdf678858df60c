/*
 * Provides the base for column listings: a heading band and a detail band filled one column at a
 * time. UseDataSet binds the rows, AdicionaColuna places columns from left to right, and Mostra
 * sets the title and opens the preview. The heading band itself records how far the columns reach,
 * so the order of the calls is the order on paper.
 */
#include "framework/listagem_base.h"

#include <algorithm>
#include <memory>

#include "report/preview_form.h"

namespace framework {

namespace {

using report::Screen;

constexpr double kGap = 10;
constexpr double kFirstLeft = 1;

double RightmostEdge(const report::Band& band) {
    double right = 0;
    for (const auto& element : band.Elements()) {
        right = std::max(right, element->Bounds().x + element->Bounds().width);
    }
    return right;
}

}  // namespace

ListingReport::ListingReport(bool ruleAboveFooter) : ReportBase(ruleAboveFooter) {
    QRLine1->SetVisible(false);
    if (ShapeRodape != nullptr) {
        ShapeRodape->SetVisible(false);
    }
    ColumnHeaderBand1 = &Report.AddBand(report::BandKind::ColumnHeader, "ColumnHeaderBand1");
    ColumnHeaderBand1->SetHeight(Screen(20));
    DetailBand1 = &Report.Detail();
    DetailBand1->SetHeight(Screen(17));
}

void ListingReport::Mostra(ui::TComponent* owner, const std::string& title) {
    QRLabel1->SetText(title);
    // The deleter calls Free, so the preview form is released even if Execute throws.
    std::unique_ptr<report::TPreviewForm, void (*)(report::TPreviewForm*)> preview(
        ui::CreateForm<report::TPreviewForm>(owner), [](report::TPreviewForm* p) { p->Free(); });
    preview->Execute(Report);
}

// The listing owns the row source and the band gets a raw pointer to it, so the listing must
// outlive the printing. Without a data set it returns false and changes nothing.
bool ListingReport::UseDataSet(data::TDataSet* dataSet) {
    if (dataSet == nullptr) {
        return false;
    }
    rows_ = std::make_unique<report::DataSetRows>(*dataSet);
    DetailBand1->SetSource(rows_.get());
    return true;
}

// Places a column 10 units after the rightmost heading: widths 100 and 80 give lefts 1 and 111. A
// column ending beyond the portrait width turns the page to landscape; one that still does not fit
// is removed from both bands. For example, an end at 800 exceeds 718 but fits the roughly 1046 of
// landscape A4.
void ListingReport::AdicionaColuna(const std::string& caption, const std::string& fieldName,
                                   int width, report::HAlign captionAlignment,
                                   report::HAlign fieldAlignment) {
    const double left = ColumnHeaderBand1->Elements().empty()
                            ? Screen(kFirstLeft)
                            : RightmostEdge(*ColumnHeaderBand1) + Screen(kGap);
    // The counter also advances for columns removed below, so element names are not reused.
    const std::string suffix = std::to_string(++columns_);

    auto& label = ColumnHeaderBand1->Add<report::Label>("QRLabelColuna" + suffix);
    label.SetText(caption);
    label.SetBounds(left, Screen(3), Screen(width), Screen(15));
    label.Font().bold = true;
    label.SetTransparent(true);
    label.SetAlignment(captionAlignment);

    auto& field = DetailBand1->Add<report::DataText>("QRDBTextColuna" + suffix);
    field.SetField(fieldName);
    field.SetBounds(left, Screen(1), Screen(width), Screen(15));
    field.SetAlignment(fieldAlignment);

    auto& page = Report.Page();
    const double end = left + Screen(width);
    if (end > page.PrintableWidth() && page.GetOrientation() == report::Orientation::Portrait) {
        SetOrientation(report::Orientation::Landscape);
    }
    if (end > page.PrintableWidth()) {
        ColumnHeaderBand1->Remove(label.Name());
        DetailBand1->Remove(field.Name());
    }
}

}  // namespace framework
