// The layout engine: walks the bands and rows of a report and cuts the result into pages.
//
// One pass places bands top-down: page header, title (first page), column header, then per
// row the group headers whose break value changed, the detail and its sub-details, and after
// the row the footers of the groups that end; the summary follows the last row, the page
// footer closes every page at its bottom. A band that does not fit moves to a new page, and
// group headers move along with the row that follows them, so a header never ends a page.
// When a page count shows, a first pass only counts pages and the second draws them.
#pragma once

#include "page.h"
#include "report/report.h"

namespace report::detail {

class PageSink {
  public:
    virtual ~PageSink() = default;
    // After the report's BeforePrint hook, which may still change the page setup.
    virtual void Start(const Report& report) {}
    virtual void Page(PageContent& page) = 0;  // pages arrive in order, each once
};

// Fires the report's hooks, lays out, hands every page to the sink; returns the page count.
int LayoutReport(Report& report, PageSink& sink);

}  // namespace report::detail
