// A purchase request's files: stored whole from the workstation's disk, and written back to a
// private temporary folder to be opened with their program.
#pragma once

#include <string>

#include "data/query.h"
#include "data/variant.h"

namespace purchasing {

// Stores the file as a new attachment of the request under its name as the file system gives
// it, to be sent to suppliers, stamped with the connected user and the server's clock; false
// (nothing stored) when no such file exists. A file larger than the largest value the
// database stores is refused with a message naming both sizes, before it is read; a file that
// cannot be read raises a message naming it and why.
bool AdicionaAnexo(const data::Variant& ano, const data::Variant& numero,
                   const std::string& caminho);

// Writes the attachment's bytes to its base name inside the program's private temporary
// folder (framework/abre_arquivo.h), replacing a file of that name, and answers the path.
std::string GravaAnexoTemporario(const data::Variant& idAnexo, const std::string& nomeArquivo);

// Writes the cached edits or deletions of the attachment list at once, in their own
// transaction.
void GravaAnexos(data::TQuery& anexos);

}  // namespace purchasing
