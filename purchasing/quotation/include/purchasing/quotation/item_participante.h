// A participant's quoted item (ZEVRA_MAT.COTACAO_COMPRA_MATERIAL) as the item pivot holds it:
// its column manifest (database/schema/ZEVRA_MAT/cotacao_compra_material.columns) says which
// fields each participant has, which the buyer types and which a write-back stores; each
// participant's fields and components carry its suffix.
#pragma once

#include <string>
#include <vector>

#include "database/column_manifest.h"

namespace purchasing {

// The suffix of participant n's fields and components: "_3".
std::string Sufixo(int n);

// The field of a column in the pivot (without the suffix), which its write also binds.
std::string CampoDoItem(const database::ManifestColumn& coluna);

// The columns a participant shows, in their order: every one the manifest's query reads but
// the item and the participant a row belongs to.
const std::vector<const database::ManifestColumn*>& ColunasDoItem();

// The stored columns a write-back of a participant's row stores.
const std::vector<const database::ManifestColumn*>& ColunasGravadasDoItem();

}  // namespace purchasing
