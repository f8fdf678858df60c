// The writer of the notification queue: rows of ZEVRA.NOTIFICACAO and ZEVRA.NOTIFICACAO_ANEXO
// that a sender outside the system delivers, and the recipients' new addresses.
#pragma once

#include "framework/notificacoes.h"

namespace framework {

// Queues each notification of the list in order: its attachments are those meant for every
// recipient or for its entity, whose file names, joined by "; ", become the value of its
// <LISTA_ANEXO> tag; subject and message get the entity's placeholder values. A notification
// row and its attachment rows are committed together (in a transaction started here when none
// is open, else under a savepoint of the open one, and committed once), so the sender never
// finds a message without its files. A notification that fails is undone, reported in an
// error box, and the writer goes on with the next. True only when the list is not empty and
// every notification was queued; failing to get a new id raises to the caller. The module's
// profile says whether the creation date keeps its time and how an unreadable file is
// reported. This is also Quintoral_3's writer (U_NotifyXE's notificar), which no window carries.
bool GravaNotificacoes(const TListaNotificacoes& lista);

// Stores each recipient address that the notification's entity does not have yet among its
// addresses of the process's type ("PE" for processes without one), lower-cased, each by a
// block that commits; an address that cannot be stored is skipped.
void RegistraEmailsEntidade(const TListaNotificacoes& lista);

}  // namespace framework
