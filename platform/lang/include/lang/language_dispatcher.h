// The language dispatcher: one active language for the module (1 Portuguese, 2 Spanish,
// 3 English; any integer is accepted) and the translation tables of the open windows, which
// all switch at once when the active language changes. The message dialogs' captions and
// standard buttons follow the dispatcher made last, in every window (ui::SetDialogLanguage).
#pragma once

#include <vector>

namespace lang {

class TsiLang;

enum : int { langPortuguese = 1, langSpanish = 2, langEnglish = 3 };

class TsiLangDispatcher {
  public:
    TsiLangDispatcher();
    ~TsiLangDispatcher();
    TsiLangDispatcher(const TsiLangDispatcher&) = delete;
    TsiLangDispatcher& operator=(const TsiLangDispatcher&) = delete;

    int ActiveLanguage() const { return activeLanguage_; }
    void SetActiveLanguage(int language);

    // Called by the tables as they link to the dispatcher and as their windows go.
    void Register(TsiLang* table);
    void Unregister(TsiLang* table);
    int TableCount() const { return static_cast<int>(tables_.size()); }

  private:
    int activeLanguage_ = langPortuguese;
    std::vector<TsiLang*> tables_;
};

}  // namespace lang
