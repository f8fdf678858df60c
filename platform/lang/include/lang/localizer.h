// The grid pack's localizer: its own texts (by text id) in the languages of a translation
// file ("traducaodevexpress.ini"). The file is an INI file with one section per language, in
// file order, each line "TextId=text"; the language index counts sections from 0.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace lang {

class TcxLocalizer {
  public:
    // Raises when the file cannot be read.
    void LoadFromFile(const std::string& path);
    int LanguageCount() const { return static_cast<int>(languages_.size()); }
    const std::string& LanguageName(int index) const;
    int LanguageIndex() const { return languageIndex_; }
    // An index beyond the file's languages selects the last one; -1 selects none.
    void SetLanguageIndex(int index);
    bool Active = false;
    // The text of the id in the selected language, or `fallback` when inactive or missing.
    std::string Translate(const std::string& textId, const std::string& fallback) const;

  private:
    struct Language {
        std::string name;
        std::map<std::string, std::string> texts;
    };
    std::vector<Language> languages_;
    int languageIndex_ = -1;
};

}  // namespace lang
