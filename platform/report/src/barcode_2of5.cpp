// Interleaved 2 of 5: digits go in pairs, the first of a pair in the bars and the second in the
// spaces between them; each digit is five elements, two of them wide. Start: narrow bar,
// narrow space, narrow bar, narrow space. Stop: wide bar, narrow space, narrow bar.
// "12" -> bars of 1 (W N N N W) interleaved with spaces of 2 (N W N N W).
#include "canvas.h"
#include "report/elements.h"
#include "report/report_error.h"
#include "rtl/ascii.h"

namespace report {

namespace {

// Per digit, which of its five elements are wide.
constexpr const char* kPatterns[10] = {"nnwwn", "wnnnw", "nwnnw", "wwnnn", "nnwnw",
                                       "wnwnn", "nwwnn", "nnnww", "wnnwn", "nwnwn"};

}  // namespace

std::vector<std::pair<double, double>> Barcode2of5::Bars(const std::string& digits, double ratio,
                                                         double& totalUnits) {
    if (digits.empty() || digits.size() % 2 != 0) {
        throw EReportError("an Interleaved 2 of 5 code needs an even number of digits, not " +
                           std::to_string(digits.size()));
    }
    for (char c : digits) {
        if (!rtl::ascii::IsDigit(c)) {
            throw EReportError("an Interleaved 2 of 5 code takes digits only: '" + digits + "'");
        }
    }
    if (ratio < 2 || ratio > 3) {
        throw EReportError("the wide:narrow ratio of Interleaved 2 of 5 lies between 2 and 3");
    }
    std::vector<std::pair<double, double>> bars;
    double x = 0;
    auto bar = [&](double width) {
        bars.emplace_back(x, width);
        x += width;
    };
    auto space = [&](double width) { x += width; };
    bar(1);
    space(1);
    bar(1);
    space(1);
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const char* bars5 = kPatterns[digits[i] - '0'];
        const char* spaces5 = kPatterns[digits[i + 1] - '0'];
        for (int k = 0; k < 5; ++k) {
            bar(bars5[k] == 'w' ? ratio : 1);
            space(spaces5[k] == 'w' ? ratio : 1);
        }
    }
    bar(ratio);
    space(1);
    bar(1);
    totalUnits = x;
    return bars;
}

void Barcode2of5::Draw(detail::Canvas& canvas, const Rect& at) const {
    double totalUnits = 0;
    const auto bars = Bars(digits_, ratio_, totalUnits);
    const double unit = at.width / totalUnits;
    detail::BarsOp op;
    op.color = detail::ToQt(Color());
    op.bars.reserve(bars.size());
    for (const auto& [left, width] : bars) {
        op.bars.emplace_back(at.x + left * unit, at.y, width * unit, at.height);
    }
    canvas.Add(std::move(op));
}

}  // namespace report
