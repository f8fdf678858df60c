#include "readback.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <sstream>

namespace report_test {

namespace {

std::string Quote(const std::string& path) {
    return "'" + path + "'";
}

}  // namespace

std::string Run(const std::string& command) {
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

std::string PdfText(const std::string& pdf) {
    return Run("pdftotext -layout " + Quote(pdf) + " -");
}

std::string PdfPageText(const std::string& pdf, int page) {
    const std::string p = std::to_string(page);
    return Run("pdftotext -layout -f " + p + " -l " + p + " " + Quote(pdf) + " -");
}

int PdfPageCount(const std::string& pdf) {
    const std::string line = LineWith(Run("pdfinfo " + Quote(pdf)), "Pages:");
    return line.empty() ? -1 : std::stoi(line.substr(line.find(':') + 1));
}

std::string PdfPageSize(const std::string& pdf) {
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
