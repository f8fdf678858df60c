// Switching the dispatcher's language re-applies every registered table.
#include "lang/language_dispatcher.h"

#include <algorithm>

#include <ui/dialogs.h>

#include "lang/translation_table.h"

namespace lang {

namespace {

// Keeps the active language and passes each change to the registered tables in the order they
// registered. This pointer, shared by all dispatchers, marks the one that drives the dialogs.
const TsiLangDispatcher* dialogsDispatcher = nullptr;

}  // namespace

TsiLangDispatcher::TsiLangDispatcher() {
    dialogsDispatcher = this;
    ui::SetDialogLanguage(activeLanguage_);
}

TsiLangDispatcher::~TsiLangDispatcher() {
    // An older dispatcher going away leaves the dialogs alone. When the driving one goes, they
    // return to Portuguese and no earlier dispatcher takes over.
    if (dialogsDispatcher == this) {
        dialogsDispatcher = nullptr;
        ui::SetDialogLanguage(langPortuguese);
    }
}

void TsiLangDispatcher::SetActiveLanguage(int language) {
    activeLanguage_ = language;
    if (dialogsDispatcher == this) {
        ui::SetDialogLanguage(language);
    }
    // Apply must not register or unregister a table, which would invalidate this loop.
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
