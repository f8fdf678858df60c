// Applying a language sets each listed property by its component's name; names are looked up
// on the window at each switch, so components made after the table are covered too.
#include "lang/translation_table.h"

#include <rtl/exceptions.h>
#include <ui/control.h>
#include <ui/cx_grid.h>
#include <ui/form.h>
#include <ui/menus.h>

#include "lang/language_dispatcher.h"

namespace lang {

namespace {

void SetProperty(ui::TComponent* component, TranslatedProperty property, const std::string& text) {
    if (auto* control = dynamic_cast<ui::TControl*>(component)) {
        property == TranslatedProperty::Caption ? control->SetCaption(text)
                                                : control->SetHint(text);
    } else if (auto* item = dynamic_cast<ui::TMenuItem*>(component)) {
        if (property == TranslatedProperty::Caption) {
            item->SetCaption(text);
        } else {
            item->Hint = text;
        }
    } else if (auto* column = dynamic_cast<ui::TcxGridColumn*>(component)) {
        (property == TranslatedProperty::Caption ? column->Caption : column->HeaderHint) = text;
        column->GridView().Changed();
    }
}

}  // namespace

const std::string& Texts::In(int language) const {
    if (language == langSpanish && !spanish.empty()) {
        return spanish;
    }
    if (language == langEnglish && !english.empty()) {
        return english;
    }
    return portuguese;
}

TsiLang::TsiLang(ui::TComponent* window) : ui::TComponent(window), window_(window) {}

TsiLang::~TsiLang() {
    if (dispatcher_ != nullptr) {
        dispatcher_->Unregister(this);
    }
}

void TsiLang::SetDispatcher(TsiLangDispatcher* dispatcher) {
    if (dispatcher_ != nullptr) {
        dispatcher_->Unregister(this);
    }
    dispatcher_ = dispatcher;
    if (dispatcher_ != nullptr) {
        dispatcher_->Register(this);
        Apply(dispatcher_->ActiveLanguage());
    }
}

// A row added once the table follows a language shows in it at once: a descendant adds its
// rows after its base's table linked to the dispatcher (the quotation editor stayed
// Portuguese in a Spanish session).
void TsiLang::AddProperty(const std::string& component, TranslatedProperty property, Texts texts) {
    properties_.push_back({component, property, std::move(texts)});
    if (dispatcher_ != nullptr) {
        ApplyEntry(properties_.back());
    }
}

void TsiLang::AddString(const std::string& key, Texts texts) {
    strings_.push_back({key, std::move(texts)});
}

void TsiLang::Apply(int language) {
    language_ = language;
    for (const PropertyEntry& entry : properties_) {
        ApplyEntry(entry);
    }
}

void TsiLang::ApplyEntry(const PropertyEntry& entry) const {
    ui::TComponent* target = ui::SameName(entry.component, window_->Name())
                                 ? window_
                                 : window_->FindComponent(entry.component);
    if (target != nullptr) {
        SetProperty(target, entry.property, entry.texts.In(language_));
    }
}

std::string TsiLang::GetString(const std::string& key) const {
    for (const StringEntry& entry : strings_) {
        if (entry.key == key) {
            return entry.texts.In(language_);
        }
    }
    throw rtl::Exception("Translation string " + key + " not found");
}

}  // namespace lang
