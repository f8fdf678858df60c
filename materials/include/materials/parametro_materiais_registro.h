// The parameter row as the list window's query holds it, made from the column manifest of
// ZEVRA_MAT.PARAMETRO_MATERIAIS: the statements, the field definitions and the values a new
// row starts with. No widget here, so the rules are tested on a bare query.
#pragma once

#include <string>
#include <vector>

#include "data/dataset.h"
#include "data/fields.h"
#include "data/query.h"
#include "data/update_sql.h"

namespace materials {

// The list of the companies the session may see, in company order, and the insert, the
// update (which moves the key, found by the old one) and the delete of the update object.
void DefineComandosParametros(data::TQuery& Parametros, data::TUpdateSQL& Atualizacao);

// After each opening: the derived columns in no write and, but for the few the editor edits,
// read-only; and the display formats.
void DefineCamposParametros(data::TDataSet& Parametros);

// The new row being inserted gets the id, then every number and flag, the letters and short
// texts, and last the six message texts, each as the manifest gives it.
void PreencheNovoParametro(data::TDataSet& Parametros, double id);

// The stored row's columns that the update writes, as text, read now from the table; none
// when no row has the id.
std::vector<std::string> ValoresGravados(const data::Variant& id);

// Writes a derived column, read-only to the controls, and leaves it read-only again.
void DefineColunaDerivada(data::TField& campo, const data::Variant& valor);

}  // namespace materials
