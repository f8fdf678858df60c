// The IN-list scratch table ZEVRA.CLAUSULA_IN: a list of any length reaches an IN condition
// as the rows of one key, "IN (SELECT NUMERO FROM ZEVRA.CLAUSULA_IN WHERE CHAVE = 99)". A
// writer clears its key, inserts one row per element, then opens the query that reads the
// key. The rows belong to the session and are never committed by these routines.
#pragma once

#include "data/variant.h"

namespace shell {

// Deletes the list of the key.
void LimpaClausulaIn(int chave);

// Adds one element to the key's list, in the column its kind belongs to: the numbers
// (Smallint, Integer, Single, Double, Currency, Byte) in NUMERO, dates in DATA, ANSI and
// Unicode strings in CARACTER. Any other kind (Null, Empty, Boolean, OLE string and the
// other integer kinds) raises "Tipo de dado inválido!" before anything is sent. The value
// travels as the module's profile binds values (BindValue, zevra_query.h): as its text in the
// module's format ("dd/mm/yyyy", decimal comma), which the server converts, or with its own
// type.
void InsereClausulaIn(int chave, const data::Variant& valor);

}  // namespace shell
