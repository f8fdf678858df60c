// Applying a language sets each listed property by its component's name; names are looked up
// on the window at each switch, so components made after the table are covered too.
#include "lang/translation_table.h"

#include <rtl/exceptions.h>
#include <ui/control.h>
#include <ui/cx_grid.h>
#include <ui/dialogs.h>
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

namespace {

// The active window's tables give the dialogs' captions and buttons; without a row the class
// library's text stays.
std::string TranslateDialogText(const ui::TCustomForm* window, const std::string& text) {
    if (window == nullptr)
        return text;
    for (int i = 0; i < window->ComponentCount(); ++i) {
        if (const auto* table = dynamic_cast<const TsiLang*>(window->Components(i))) {
            if (const std::string* translated = table->DialogText(text))
                return *translated;
        }
    }
    return text;
}

}  // namespace

TsiLang::TsiLang(ui::TComponent* window) : ui::TComponent(window), window_(window) {
    static const bool installed = (ui::SetDialogTextTranslator(TranslateDialogText), true);
    (void)installed;
}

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

void TsiLang::AddDialogText(const std::string& original, Texts texts) {
    dialogTexts_.push_back({original, std::move(texts)});
}

const std::string* TsiLang::DialogText(const std::string& original) const {
    for (const StringEntry& entry : dialogTexts_) {
        if (entry.key == original)
            return &entry.texts.In(language_);
    }
    return nullptr;
}

void TsiLang::AddProperty(const std::string& component, TranslatedProperty property, Texts texts) {
    properties_.push_back({component, property, std::move(texts)});
}

void TsiLang::AddString(const std::string& key, Texts texts) {
    strings_.push_back({key, std::move(texts)});
}

void TsiLang::Apply(int language) {
    language_ = language;
    for (const PropertyEntry& entry : properties_) {
        ui::TComponent* target = ui::SameName(entry.component, window_->Name())
                                     ? window_
                                     : window_->FindComponent(entry.component);
        if (target != nullptr) {
            SetProperty(target, entry.property, entry.texts.In(language));
        }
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
