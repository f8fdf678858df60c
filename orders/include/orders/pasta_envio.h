// The private folder of one send (mode 0700, "zevra-envio-4711-Ab3xYz" in the temporary
// folder), removed with everything in it when the send ends; a new one first removes those
// that sends killed meanwhile left behind. Each file goes into a numbered folder of its own
// under its base name, so two attachments of one name never overwrite each other and keep the
// name the supplier sees, and a name from data never leaves the folder.
#pragma once

#include <filesystem>
#include <string>

#include "db/value.h"

namespace orders {

class PastaEnvio {
  public:
    PastaEnvio();
    ~PastaEnvio();
    PastaEnvio(const PastaEnvio&) = delete;
    PastaEnvio& operator=(const PastaEnvio&) = delete;

    // The path of a new, empty place for the file; raises for a name that leaves no base name.
    std::string NovoArquivo(const std::string& nome);
    // Writes the bytes to a new place and answers its path.
    std::string Grava(const std::string& nome, const db::Bytes& conteudo);
    const std::filesystem::path& Caminho() const { return pasta_; }

  private:
    std::filesystem::path pasta_;
    int arquivos_ = 0;
};

}  // namespace orders
