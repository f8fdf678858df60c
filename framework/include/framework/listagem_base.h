// What both listings share: a report base with a column-header band and a detail band over a
// grid's dataset, filled column by column. Each column gets a bold caption on the header band,
// 10 units right of the rightmost caption, and a field of the same width below it. A column
// that would end beyond a portrait page turns the page to landscape (the title, the footer's
// date and page number go to the wider page's right); a column that still does not fit is left
// out.
#pragma once

#include <memory>
#include <string>

#include "framework/relatorio_default.h"
#include "report/dataset_rows.h"
#include "ui/component.h"

namespace framework {

class ListingReport : public ReportBase {
  public:
    report::Band* ColumnHeaderBand1 = nullptr;
    report::DataBand* DetailBand1 = nullptr;

    // Shows the listing under the title in a preview window of the owner, until it closes.
    void Mostra(ui::TComponent* owner, const std::string& title);

  protected:
    explicit ListingReport(bool ruleAboveFooter);

    // The report reads the dataset; false (and nothing changes) without one.
    bool UseDataSet(data::TDataSet* dataSet);
    // Adds one column, its width in screen units.
    void AdicionaColuna(const std::string& caption, const std::string& fieldName, int width,
                        report::HAlign captionAlignment, report::HAlign fieldAlignment);

  private:
    std::unique_ptr<report::DataSetRows> rows_;
    int columns_ = 0;
};

}  // namespace framework
