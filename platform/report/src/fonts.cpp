// Font mapping. The mapped families come from fonts-liberation2; when one is missing the
// report stops with a message instead of printing in whatever font the machine would
// substitute, which would move every text of the layout.
#include <QFontDatabase>
#include <QFontInfo>
#include <array>
#include <map>
#include <string_view>

#include "fonts_internal.h"
#include "gui_check.h"
#include "report/fonts.h"
#include "report/report_error.h"
#include "rtl/strings.h"

namespace report {

namespace {

constexpr std::string_view kSans = "Liberation Sans";
constexpr std::string_view kSerif = "Liberation Serif";
constexpr std::string_view kMono = "Liberation Mono";

struct FontAlias {
    std::string_view layoutName;  // upper case
    std::string_view family;
};

constexpr std::array kAliases = {
    FontAlias{"ARIAL", kSans},         FontAlias{"HELVETICA", kSans},
    FontAlias{"MS SANS SERIF", kSans}, FontAlias{"TAHOMA", kSans},
    FontAlias{"VERDANA", kSans},       FontAlias{"TIMES NEW ROMAN", kSerif},
    FontAlias{"TIMES", kSerif},        FontAlias{"COURIER NEW", kMono},
    FontAlias{"COURIER", kMono},       FontAlias{"LUCIDA CONSOLE", kMono},
};

void CheckInstalled(const QString& family) {
    static std::map<QString, bool> checked;
    auto [it, inserted] = checked.try_emplace(family, false);
    if (inserted) {
        it->second = QFontDatabase::families().contains(family);
    }
    if (!it->second) {
        throw EReportError("the font '" + family.toStdString() +
                           "' is not installed (package fonts-liberation2)");
    }
}

}  // namespace

std::string MappedFontFamily(const std::string& family) {
    const std::string upper = rtl::UpperCase(rtl::Trim(family));
    for (const FontAlias& alias : kAliases) {
        if (upper == alias.layoutName) {
            return std::string(alias.family);
        }
    }
    for (std::string_view liberation : {kSans, kSerif, kMono}) {
        if (upper == rtl::UpperCase(std::string(liberation))) {
            return std::string(liberation);
        }
    }
    return std::string(kSans);
}

namespace detail {

QFont MakeFont(const FontStyle& wanted) {
    RequireGuiApplication();
    const QString family = QString::fromStdString(MappedFontFamily(wanted.family));
    CheckInstalled(family);
    QFont font(family);
    font.setPointSizeF(wanted.size > 0 ? wanted.size : 8);
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    // Unhinted outlines scale exactly, so a text is as wide on screen as in the PDF; no
    // merging, so a missing glyph never pulls in another font.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    return font;
}

}  // namespace detail

}  // namespace report
