/*
 * Runs command-line tools on finished PDFs, spreadsheets and images, and turns what they print
 * into values a test can compare. Everything goes through Run, which returns a command's standard
 * output; the PDF functions then cut lines or match words out of it. Nothing is cached between
 * calls, so each one starts its tool again and sees the file as it is then. SheetReader instead
 * does all its reading in the constructor: shared strings and number formats first, because the
 * cells refer to both by index, and later lookups use only its map.
 */
#include "readback.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <memory>
#include <regex>
#include <sstream>
#include <vector>

namespace report_test {

namespace {

// Single quotes make the shell take spaces and dollar signs literally. The path itself must not
// contain a single quote.
std::string Quote(const std::string& path) {
    return "'" + path + "'";
}

// The five entities the writer escapes.
std::string XmlText(std::string text) {
    // The ampersand must come last. Decoded first, "&amp;lt;" would become "&lt;" and then "<",
    // although the text meant is "&lt;".
    static const std::pair<const char*, const char*> kEntities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : kEntities) {
        // The search resumes one character after the replacement, so a decoded ampersand is not
        // read again: "&amp;amp;" ends as "&amp;".
        for (std::size_t at = text.find(entity); at != std::string::npos;
             at = text.find(entity, at + 1)) {
            text.replace(at, std::string(entity).size(), character);
        }
    }
    return text;
}

// The matches point into the text, which lives until this call ends even when it is a temporary. A
// callback must therefore copy whatever it wants to keep.
template <class Each>
void ForEachMatch(const std::string& text, const std::regex& pattern, Each each) {
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
         it != std::sregex_iterator(); ++it) {
        each(*it);
    }
}

}  // namespace

SheetReader::SheetReader(const std::string& xlsx) {
    std::vector<std::string> strings;
    // A string's position in the vector is the index the cells use. The pattern expects one plain
    // text element per entry; an entry it missed would shift all later indexes.
    ForEachMatch(SharedStringsXml(xlsx), std::regex("<si><t[^>]*>([^<]*)</t></si>"),
                 [&](const std::smatch& m) { strings.push_back(XmlText(m[1])); });
    const std::string styles = Run("unzip -p " + Quote(xlsx) + " xl/styles.xml");
    // Format 0 is built in and not declared in the styles, so it is entered by hand.
    std::map<std::string, std::string> codes = {{"0", "General"}};
    ForEachMatch(styles, std::regex("<numFmt numFmtId=\"(\\d+)\" formatCode=\"([^\"]*)\""),
                 [&](const std::smatch& m) { codes[m[1]] = XmlText(m[2]); });
    std::vector<std::string> formats;
    // Cells count their style index within cellXfs alone. The search is cut to that section
    // because xf elements also occur in cellStyleXfs and would shift the index.
    const std::size_t xfs = styles.find("<cellXfs");
    ForEachMatch(styles.substr(xfs, styles.find("</cellXfs>") - xfs),
                 std::regex("<xf numFmtId=\"(\\d+)\""),
                 [&](const std::smatch& m) { formats.push_back(codes[m[1]]); });
    // The groups are reference, style, type and value. For a cell B2 with s="1", t="s" and value
    // 4, the text is strings[4] and the format formats[1]. An index outside either list throws.
    ForEachMatch(
        SheetXml(xlsx),
        std::regex(
            "<c r=\"([A-Z]+\\d+)\"(?: s=\"(\\d+)\")?(?: t=\"(\\w+)\")?>(?:<v>([^<]*)</v>)?</c>"),
        [&](const std::smatch& m) {
            SheetCell cell{m[3].matched ? m[3].str() : "n", m[4], "General"};
            if (cell.kind == "s")
                cell.value = strings.at(std::stoul(cell.value));
            if (m[2].matched)
                cell.format = formats.at(std::stoul(m[2]));
            cells_[m[1]] = cell;
        });
    std::smatch sheet;
    const std::string workbook = Run("unzip -p " + Quote(xlsx) + " xl/workbook.xml");
    if (std::regex_search(workbook, sheet, std::regex("<sheet name=\"([^\"]*)\"")))
        sheetName_ = XmlText(sheet[1]);
}

SheetCell SheetReader::Cell(const std::string& reference) const {
    const auto it = cells_.find(reference);
    return it == cells_.end() ? SheetCell{} : it->second;
}

std::string Run(const std::string& command) {
    // The pipe is closed by its deleter on every way out. Error output is dropped, so it does not
    // mix with the text that gets parsed.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>/dev/null").c_str(), "r"),
                                               pclose);
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return "";
    }
    std::string out;
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) {
        out.append(buffer.data(), n);
    }
    return out;
}

std::vector<PdfWord> PdfWords(const std::string& pdf) {
    const std::string page = Run("pdftotext -bbox -f 1 -l 1 " + Quote(pdf) + " -");
    static const std::regex kWord(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">"
        "([^<]*)</word>");
    // Whatever the process's locale.
    auto number = [](const std::ssub_match& digits) {
        double value = 0;
        std::from_chars(&*digits.first, &*digits.first + digits.length(), value);
        return value;
    };
    std::vector<PdfWord> words;
    ForEachMatch(page, kWord, [&](const std::smatch& m) {
        // The tool gives xMin, yMin, xMax, but PdfWord wants left, right, top, hence groups 1, 3,
        // 2.
        words.push_back({XmlText(m[4]), number(m[1]), number(m[3]), number(m[2])});
    });
    return words;
}

std::string PdfText(const std::string& pdf) {
    return Run("pdftotext -layout " + Quote(pdf) + " -");
}

std::string PdfPageText(const std::string& pdf, int page) {
    const std::string p = std::to_string(page);
    return Run("pdftotext -layout -f " + p + " -l " + p + " " + Quote(pdf) + " -");
}

int PdfPageCount(const std::string& pdf) {
    const std::string line = LineWith(Run("pdfinfo " + Quote(pdf)), "Pages:");
    // -1 marks output without a page count, which no real document can have.
    return line.empty() ? -1 : std::stoi(line.substr(line.find(':') + 1));
}

std::string PdfPageSize(const std::string& pdf) {
    // "Page size:   595.28 x 841.89 pts (A4)" loses its label, then the leading spaces, then
    // everything from " pts" on.
    std::string line = LineWith(Run("pdfinfo " + Quote(pdf)), "Page size:");
    line = line.substr(line.find(':') + 1);
    line = line.substr(line.find_first_not_of(' '));
    return line.substr(0, line.find(" pts"));
}

std::string PdfFonts(const std::string& pdf) {
    return Run("pdffonts " + Quote(pdf));
}

std::string DecodeCodes(const std::string& png) {
    return Run("zbarimg --quiet " + Quote(png));
}

std::string SheetXml(const std::string& xlsx) {
    return Run("unzip -p " + Quote(xlsx) + " xl/worksheets/sheet1.xml");
}

std::string SharedStringsXml(const std::string& xlsx) {
    return Run("unzip -p " + Quote(xlsx) + " xl/sharedStrings.xml");
}

std::string LineWith(const std::string& text, const std::string& needle) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find(needle) != std::string::npos) {
            return line;
        }
    }
    return "";
}

}  // namespace report_test
