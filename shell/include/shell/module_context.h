// What the layers a module links need to know of that module. Each module links its own copy of
// these static layers, so the installed context is always the module's own; the module fills one
// and installs it at its first export, before it makes any window.
//
// The code the modules share is one copy, configured by a small profile that each module sets.
// The defaults are Quintoral_2's; a module sets where it differs. Quintoral_3 opens its own
// session on "DBXConnection", with company 0, binds values with their own type, has
// BuscaValor answer text and queues notifications dated by the day, an unreadable file failing
// the attachment (modules/quintoral_3/src/module_shell.cpp); it installs no language
// dispatcher, so its windows stay Portuguese.
#pragma once

#include <string>
#include <utility>

#include "data/database.h"
#include "lang/language_dispatcher.h"

namespace shell {

// How the module reaches the database.
enum class ConnectionKind {
    // DBSync attaches the module's connection to the host's own session; every NUMBER column
    // is a float field.
    HostSession,
    // DBSyncXE opens a session of the module's own from the host's parameter text; NUMBER
    // columns are typed by their precision and scale (data::TNumberMapping::ByPrecision).
    OwnSession,
};

// How the routine library hands a value of the caller to a statement.
enum class ValueBinding {
    AsText,   // its text in the module's format ("dd/mm/yyyy", decimal comma); the server
              // converts it to the column's type
    OwnType,  // the value with its own type
};

struct ModuleProfile {
    // Names the module's settings file (NAME.ini), which holds the database role's password.
    std::string moduleName = "Quintoral_2";
    // The database name that every query of the module gives (matched without regard to case).
    std::string databaseName = "Data_Base";
    ConnectionKind connection = ConnectionKind::HostSession;
    // The company of a connection that the module opens itself when its parameters name none.
    double defaultCompany = 1;
    // BuscaValor's key and InsereClausulaIn's value.
    ValueBinding valueBinding = ValueBinding::AsText;
    // BuscaValor answers the column's value as text (15 as "15") rather than as its value.
    bool lookupAnswersText = false;
    // The notification writer (framework/notificacao_fila.h): a queued message's creation date
    // is the day alone (TRUNC(SYSDATE)) rather than the moment.
    bool notificationDayOnly = false;
    // The notification writer reports a file it cannot read as a failed attachment ("Erro ao
    // gerar Anexo Notificação") rather than as a failed notification.
    bool unreadableFileIsAttachmentError = false;
};

struct ModuleContext : ModuleProfile {
    ModuleContext() = default;
    explicit ModuleContext(ModuleProfile profile) : ModuleProfile(std::move(profile)) {}
    virtual ~ModuleContext() = default;

    // The translated windows link their tables here; none leaves every window in Portuguese.
    lang::TsiLangDispatcher* languages = nullptr;
};

// Installs the context, owned by the module; null removes it.
void SetModuleContext(ModuleContext* context);
// The installed context; raises when no module has installed one.
ModuleContext& Module();
// The installed context or null, for code that may run after the module removed it.
ModuleContext* InstalledModule();

// How the module's connection types NUMBER columns, by its kind.
data::TNumberMapping NumberMappingOf(ConnectionKind connection);

}  // namespace shell
