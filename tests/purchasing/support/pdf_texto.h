// The text of a PDF file as pdftotext lays it out, for reading reports back.
#pragma once

#include <cstdio>
#include <string>

inline std::string PdfTexto(const std::string& pdf) {
    std::string text;
    if (FILE* tool = popen(("pdftotext -layout '" + pdf + "' -").c_str(), "r")) {
        char buffer[4096];
        while (std::size_t n = fread(buffer, 1, sizeof buffer, tool))
            text.append(buffer, n);
        pclose(tool);
    }
    return text;
}
