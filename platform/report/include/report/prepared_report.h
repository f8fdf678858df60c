// A report laid out once and kept page by page: what a preview pages through, and the source
// of page images (a page rendered at a resolution, optionally monochrome and cropped).
#pragma once

#include <memory>
#include <optional>

#include "report/picture.h"
#include "report/units.h"

namespace report {

class Report;

namespace detail {
struct PreparedPages;
}

struct ImageOptions {
    double dpi = 96;
    bool monochrome = false;
    std::optional<Rect> crop;  // in points on the page
};

class PreparedReport {
  public:
    explicit PreparedReport(Report& report);  // lays out all pages
    ~PreparedReport();
    PreparedReport(PreparedReport&&) noexcept;
    PreparedReport& operator=(PreparedReport&&) noexcept;

    int PageCount() const;
    double PageWidth() const;  // points
    double PageHeight() const;
    Picture PageImage(int index, const ImageOptions& options = {}) const;  // 0-based

    // The kept pages, for the engine's devices.
    const detail::PreparedPages& Pages() const { return *pages_; }

  private:
    std::unique_ptr<detail::PreparedPages> pages_;
};

}  // namespace report
