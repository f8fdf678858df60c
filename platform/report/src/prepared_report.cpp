// Kept pages and page images. An image is drawn at the asked resolution on white; monochrome
// images are thresholded to one bit per pixel, as slip pictures are.
#include "report/prepared_report.h"

#include <cmath>

#include "painter.h"
#include "picture_data.h"
#include "prepared_pages.h"
#include "report/report.h"
#include "report/report_error.h"

namespace report {

namespace {

// Sizes the image from the page in points: 595 by 842 at 144 dpi has scale 2 and gives 1190 by
// 1684 pixels.
QImage RenderImage(const detail::PageContent& page, const ImageOptions& options) {
    if (options.dpi <= 0 || options.dpi > 2400) {
        throw EReportError("a page image needs a resolution between 1 and 2400 dpi");
    }
    const double scale = options.dpi / 72.0;
    QImage image(static_cast<int>(std::lround(page.width * scale)),
                 static_cast<int>(std::lround(page.height * scale)), QImage::Format_RGB32);
    // Must be set before painting, since PaintPage takes its scale from the image's own
    // resolution. For 300 dpi this is 11811 dots per metre, which Qt turns back into 300.
    const int dotsPerMeter = static_cast<int>(std::lround(options.dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A new QImage holds uninitialised pixels, so the background has to be filled first.
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is copied or converted.
        QPainter painter(&image);
        detail::PaintPage(painter, page);
    }
    if (options.crop) {
        const Rect& c = *options.crop;
        // The crop is in points, and toAlignedRect rounds outward so partly covered pixels stay:
        // 20.6 to 30.6 becomes 20 to 31.
        image = image.copy(QRectF(c.x * scale, c.y * scale, c.width * scale, c.height * scale)
                               .toAlignedRect()
                               .intersected(image.rect()));
    }
    if (options.monochrome) {
        image = image.convertToFormat(QImage::Format_Mono,
                                      Qt::MonoOnly | Qt::ThresholdDither | Qt::AvoidDither);
    }
    return image;
}

}  // namespace

// The whole layout runs here, hooks included; later calls read just the kept pages and setup.
PreparedReport::PreparedReport(Report& report) : pages_(std::make_unique<detail::PreparedPages>()) {
    detail::LayoutReport(report, *pages_);
}

PreparedReport::~PreparedReport() = default;
// Moving takes pages_ away, so the source may afterwards only be destroyed or assigned to.
PreparedReport::PreparedReport(PreparedReport&&) noexcept = default;
PreparedReport& PreparedReport::operator=(PreparedReport&&) noexcept = default;

int PreparedReport::PageCount() const {
    return static_cast<int>(pages_->pages.size());
}
double PreparedReport::PageWidth() const {
    return pages_->setup.Width();
}
double PreparedReport::PageHeight() const {
    return pages_->setup.Height();
}

Picture PreparedReport::PageImage(int index, const ImageOptions& options) const {
    // The index counts from 0 but the message from 1: index 5 of a five-page report is reported as
    // page 6.
    if (index < 0 || index >= PageCount()) {
        throw EReportError("page " + std::to_string(index + 1) +
                           " does not exist; the report has " + std::to_string(PageCount()) +
                           " pages");
    }
    return detail::PictureData::Wrap(RenderImage(pages_->pages[index], options));
}

}  // namespace report
