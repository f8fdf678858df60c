// Files of stored documents: a document opened with the desktop's default application (its
// bytes are written under their file's base name into a temporary folder private to this
// process, and that file is handed to the desktop's opener; ui::SetDocumentOpener replaces it
// in tests), and a file of the disk read whole to be stored.
#pragma once

#include <string>

#include "db/value.h"

namespace framework {

// The base name of a stored file name, without any folder (either slash); raises
// "Nome de arquivo inválido" for a name that leaves nothing, "." or "..".
std::string NomeBaseArquivo(const std::string& nome);

// Writes the bytes under the base name of the name into the private temporary folder
// (replacing a file of that name) and answers the written file's path.
std::string GravaArquivoTemporario(const std::string& nome, const db::Bytes& conteudo);

// Writes the bytes as above and opens the file; raises when the desktop could not open it.
void AbreArquivo(const std::string& nome, const db::Bytes& conteudo);

// The whole file of the workstation's disk that a user attaches. One that cannot be read
// raises a message naming the file and why ("Não foi possível ler o arquivo /x/a.pdf: sem
// permissão de leitura."); the database file this program has open is refused, since a
// descriptor of it closed outside the engine would drop the program's locks on it.
db::Bytes LeArquivo(const std::string& caminho);

}  // namespace framework
