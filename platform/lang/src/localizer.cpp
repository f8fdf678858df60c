// The translation file is read as UTF-8; blank lines and lines starting with ';' are skipped.
#include "lang/localizer.h"

#include <algorithm>
#include <fstream>

#include <rtl/exceptions.h>

namespace lang {

namespace {

// Reads the translation file into one text map per language and looks texts up in the selected
// one. Loading replaces the earlier languages but keeps the selected index, fitted to the new
// count. A lookup that finds nothing gives the caller's own text back.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

void TcxLocalizer::LoadFromFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        throw rtl::Exception("Cannot open the translation file " + path);
    }
    // Cleared only once the file is open, so a failed open keeps the texts already loaded.
    languages_.clear();
    std::string line;
    while (std::getline(file, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == ';') {
            continue;
        }
        if (line.front() == '[' && line.back() == ']') {
            languages_.push_back({line.substr(1, line.size() - 2), {}});
            continue;
        }
        const auto equals = line.find('=');
        // Entries before the first section are dropped. The first '=' splits the line, so "A=b=c"
        // stores "b=c" under A, and a repeated id keeps its last text.
        if (equals != std::string::npos && !languages_.empty()) {
            languages_.back().texts[Trim(line.substr(0, equals))] = line.substr(equals + 1);
        }
    }
    // Fits the old selection to the new file: index 2 becomes 1 when only two languages remain.
    SetLanguageIndex(languageIndex_);
}

const std::string& TcxLocalizer::LanguageName(int index) const {
    if (index < 0 || index >= LanguageCount()) {
        throw rtl::Exception("Language index out of bounds (" + std::to_string(index) + ")");
    }
    return languages_[static_cast<std::size_t>(index)].name;
}

void TcxLocalizer::SetLanguageIndex(int index) {
    // With no languages loaded the count less one is -1, so nothing is selected.
    languageIndex_ = index < 0 ? -1 : std::min(index, LanguageCount() - 1);
}

std::string TcxLocalizer::Translate(const std::string& textId, const std::string& fallback) const {
    if (!Active || languageIndex_ < 0) {
        return fallback;
    }
    const auto& texts = languages_[static_cast<std::size_t>(languageIndex_)].texts;
    const auto it = texts.find(textId);
    return it == texts.end() ? fallback : it->second;
}

}  // namespace lang
