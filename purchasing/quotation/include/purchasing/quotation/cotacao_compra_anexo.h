// The one document a quotation participant carries (its ANEXO and NOME_ANEXO), attached,
// removed and opened from the participant's panel. Each action takes the panel's participant
// dataset (ID_COTACAO_COMPRA_FORNECEDOR, NOME_ANEXO), writes the row at once and leaves the
// dataset in edit, so that the shown name is stored with the participant's next save.
#pragma once

#include <string>

#include "data/dataset.h"

namespace purchasing {

// What the panel shows when the participant has no document.
inline constexpr const char* kSemAnexo = "Nenhum";

// Asks for a file and stores it as the participant's document, replacing the one it had. A
// failure is shown and the panel shows the name that is still stored.
void btnAdicDocumentoClick(data::TDataSet& participante);

// Stores the file as above, without asking; raises when the file cannot be read.
void AnexaArquivo(data::TDataSet& participante, const std::string& caminho);

// Removes the participant's document, asking nothing.
void btnExcDocumentoClick(data::TDataSet& participante);

// Opens the stored document with the desktop's default application; nothing without one.
void txtAnexoClick(data::TDataSet& participante);

}  // namespace purchasing
