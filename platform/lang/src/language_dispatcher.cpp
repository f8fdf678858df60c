// Switching the dispatcher's language re-applies every registered table.
#include "lang/language_dispatcher.h"

#include <algorithm>
#include <string_view>

#include <ui/dialogs.h>

#include "lang/translation_table.h"

namespace lang {

namespace {

struct DialogText {
    std::string_view name;  // the class library's, as the dialogs ask for it
    Texts texts;
};

const DialogText kDialogTexts[] = {
    {"Warning", {"Aviso", "Advertencia", "Warning"}},
    {"Error", {"Erro", "Error", "Error"}},
    {"Information", {"Informação", "Información", "Information"}},
    {"Confirm", {"Confirmação", "Confirmar", "Confirm"}},
    {"&Yes", {"&Sim", "&Sí", "&Yes"}},
    {"&No", {"&Não", "&No", "&No"}},
    {"OK", {"OK", "OK", "OK"}},
    {"Cancel", {"Cancelar", "Cancelar", "Cancel"}},
    {"&Abort", {"&Anular", "&Abortar", "&Abort"}},
    {"&Retry", {"&Repetir", "&Reintentar", "&Retry"}},
    {"&Ignore", {"&Ignorar", "&Ignorar", "&Ignore"}},
};

const TsiLangDispatcher* dialogsDispatcher = nullptr;

std::string DialogTextIn(int language, const std::string& name) {
    for (const DialogText& row : kDialogTexts) {
        if (row.name == name) {
            return row.texts.In(language);
        }
    }
    return name;
}

}  // namespace

TsiLangDispatcher::TsiLangDispatcher() {
    dialogsDispatcher = this;
    ui::SetDialogTextTranslator(
        [this](const std::string& name) { return DialogTextIn(activeLanguage_, name); });
}

TsiLangDispatcher::~TsiLangDispatcher() {
    if (dialogsDispatcher == this) {
        dialogsDispatcher = nullptr;
        ui::SetDialogTextTranslator(nullptr);
    }
}

void TsiLangDispatcher::SetActiveLanguage(int language) {
    activeLanguage_ = language;
    for (TsiLang* table : tables_) {
        table->Apply(language);
    }
}

void TsiLangDispatcher::Register(TsiLang* table) {
    if (std::find(tables_.begin(), tables_.end(), table) == tables_.end()) {
        tables_.push_back(table);
    }
}

void TsiLangDispatcher::Unregister(TsiLang* table) {
    std::erase(tables_, table);
}

}  // namespace lang
