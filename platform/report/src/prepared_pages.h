// The pages of a prepared report with what printing them again needs: the page setup they were
// laid out for and the title that names the print job.
#pragma once

#include <string>
#include <vector>

#include "layout.h"
#include "report/report.h"

namespace report::detail {

struct PreparedPages : PageSink {
    PageSetup setup;
    std::string title;
    std::vector<PageContent> pages;

    void Start(const Report& report) override {
        setup = report.Page();
        title = report.Title();
    }
    void Page(PageContent& page) override { pages.push_back(std::move(page)); }
};

}  // namespace report::detail
