// QR codes through libqrencode in byte mode (UTF-8 text as it stands). Modules are drawn as
// squares, one filled rectangle per horizontal run of dark modules, so that neighbouring
// modules leave no seam between them at any resolution.
#include <qrencode.h>

#include <algorithm>
#include <memory>

#include "canvas.h"
#include "report/elements.h"
#include "report/report_error.h"

namespace report {

namespace {

QRecLevel ToLibrary(QrCode::Level level) {
    switch (level) {
        case QrCode::Level::L:
            return QR_ECLEVEL_L;
        case QrCode::Level::M:
            return QR_ECLEVEL_M;
        case QrCode::Level::Q:
            return QR_ECLEVEL_Q;
        case QrCode::Level::H:
            return QR_ECLEVEL_H;
    }
    return QR_ECLEVEL_M;
}

}  // namespace

void QrCode::Draw(detail::Canvas& canvas, const Rect& at) const {
    if (text_.empty()) {
        return;
    }
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(static_cast<int>(text_.size()),
                          reinterpret_cast<const unsigned char*>(text_.data()), 0,
                          ToLibrary(level_)),
        &QRcode_free);
    if (!code) {
        throw EReportError("the text of QR code '" + Name() + "' cannot be encoded (" +
                           std::to_string(text_.size()) + " bytes)");
    }
    const int modules = code->width;
    const int quiet = std::max(0, quietZone_);
    const double side = std::min(at.width, at.height);
    const double module = side / (modules + 2 * quiet);
    const double left = at.x + (at.width - side) / 2 + quiet * module;
    const double top = at.y + (at.height - side) / 2 + quiet * module;

    detail::BarsOp op;
    op.color = detail::ToQt(Color());
    for (int y = 0; y < modules; ++y) {
        const unsigned char* row = code->data + static_cast<std::size_t>(y) * modules;
        for (int x = 0; x < modules;) {
            if ((row[x] & 1) == 0) {
                ++x;
                continue;
            }
            int end = x;
            while (end < modules && (row[end] & 1) != 0) {
                ++end;
            }
            op.bars.emplace_back(left + x * module, top + y * module, (end - x) * module, module);
            x = end;
        }
    }
    canvas.Add(std::move(op));
}

}  // namespace report
