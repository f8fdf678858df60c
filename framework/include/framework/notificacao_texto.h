// The texts of a notification: placeholders filled per recipient and file sizes as the
// attachment list shows them.
#pragma once

#include <cstdint>
#include <string>

#include "framework/notificacoes.h"

namespace framework {

// The text with every occurrence of each tag's placeholder replaced by its value, tag by tag
// in list order, without regard to case.
std::string SubstituiVariavelMensagem(const NamedObjects<TTag>& tags, const std::string& texto);

// A size in bytes as "#.## Gb", "#.## Mb", "#.## Kb" or "#.## bytes": a unit is used only
// above one of it, so 1024 bytes are "1024 bytes" and 1048576 bytes "1024 Kb". The whole
// 64-bit size counts: files of 4 GiB and more are shown by their real size.
std::string FormataTamanhoArquivo(std::int64_t tamanho);

// The size of the file in bytes; -1 when there is no such file.
std::int64_t TamanhoArquivoBytes(const std::string& caminho);
std::string getTamanhoArquivoFormatado(const std::string& caminho);

}  // namespace framework
