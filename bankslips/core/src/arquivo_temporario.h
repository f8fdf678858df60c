// The file a write goes to before it replaces its target: beside the target, named after it with
// a random suffix ("CB.REM.1a2b3c4d~"), and locked while its writer lives, so that the partial
// file of a writer that was killed can be told from one still being written and removed by the
// next write into the folder.
#pragma once

#include <string>
#include <string_view>

namespace bankslips {

class ArquivoTemporario {
  public:
    // Created exclusively, with the permissions of a file written in place (0666 less the
    // umask); when it cannot be, Substitui answers false.
    explicit ArquivoTemporario(const std::string& destino);
    ArquivoTemporario(const ArquivoTemporario&) = delete;
    ArquivoTemporario& operator=(const ArquivoTemporario&) = delete;
    // Removes the file unless it replaced the target.
    ~ArquivoTemporario();

    // Writes the whole content, syncs it to disk and renames it over the target, still locked;
    // false when any of it fails.
    bool Substitui(std::string_view conteudo);

  private:
    std::string destino_;
    std::string caminho_;
    int descritor_ = -1;
};

// Removes from the target's folder the files that writers killed before their rename left: every
// regular file named as a temporary file is ("<name>.<eight hexadecimal digits>~") that no
// living writer holds locked. What cannot be removed is left; the target itself is never taken.
void RemoveTemporariosAbandonados(const std::string& destino);

}  // namespace bankslips
