// A window's translation table: texts per component property and strings by key (IDS_0, ...),
// each in Portuguese, Spanish and English. It belongs to its window (a base window's
// table covers the components its descendants inherit) and follows the dispatcher it links to. An
// empty cell, or a language outside 1-3, shows the Portuguese text.
#pragma once

#include <string>
#include <vector>

#include <ui/component.h>

namespace lang {

class TsiLangDispatcher;

enum class TranslatedProperty { Caption, Hint };

struct Texts {
    std::string portuguese;
    std::string spanish;
    std::string english;
    const std::string& In(int language) const;
};

class TsiLang : public ui::TComponent {
    UI_CLASS(TsiLang, ui::TComponent)
  public:
    explicit TsiLang(ui::TComponent* window);
    ~TsiLang() override;

    // Links to the dispatcher and takes its active language at once.
    void SetDispatcher(TsiLangDispatcher* dispatcher);
    TsiLangDispatcher* Dispatcher() const { return dispatcher_; }

    // `component` names a component of the window, or the window itself.
    void AddProperty(const std::string& component, TranslatedProperty property, Texts texts);
    void AddString(const std::string& key, Texts texts);

    int Language() const { return language_; }
    // Sets every listed text of the window in the given language.
    void Apply(int language);
    // Raises for a key the table does not hold.
    std::string GetString(const std::string& key) const;

  private:
    struct PropertyEntry {
        std::string component;
        TranslatedProperty property;
        Texts texts;
    };
    struct StringEntry {
        std::string key;
        Texts texts;
    };
    void ApplyEntry(const PropertyEntry& entry) const;

    ui::TComponent* window_;
    TsiLangDispatcher* dispatcher_ = nullptr;
    int language_ = 1;
    std::vector<PropertyEntry> properties_;
    std::vector<StringEntry> strings_;
};

}  // namespace lang
