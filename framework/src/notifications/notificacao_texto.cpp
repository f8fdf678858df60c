/*
 * Builds two kinds of display text for notifications: message bodies with their tag variables
 * filled in, and file sizes in readable units.
 */
#include "framework/notificacao_texto.h"

#include <filesystem>

#include "rtl/number_format.h"
#include "rtl/strings.h"

namespace framework {

namespace {

struct Unidade {
    std::int64_t bytes;
    const char* formato;
};

constexpr Unidade kUnidades[] = {
    {1073741824, "#.## Gb"},
    {1048576, "#.## Mb"},
    {1024, "#.## Kb"},
};

}  // namespace

std::string SubstituiVariavelMensagem(const NamedObjects<TTag>& tags, const std::string& texto) {
    std::string resultado = texto;
    // Each tag works on the previous result, so a value that contains a later tag's variable is
    // expanded too.
    for (const auto& entry : tags) {
        resultado = rtl::StringReplace(resultado, entry.object->variavel.ToString(),
                                       entry.object->valor.ToString(),
                                       rtl::rfReplaceAll | rtl::rfIgnoreCase);
    }
    return resultado;
}

std::string FormataTamanhoArquivo(std::int64_t tamanho) {
    for (const Unidade& unidade : kUnidades) {
        // Strictly greater, so 1024 stays in bytes while 1536 gives 1536 / 1024 = 1.5 in Kb; the
        // table must run from largest to smallest.
        if (tamanho > unidade.bytes)
            return rtl::FormatFloat(
                unidade.formato, static_cast<double>(tamanho) / static_cast<double>(unidade.bytes));
    }
    return rtl::FormatFloat("#.## bytes", static_cast<double>(tamanho));
}

// Yields -1 for a directory, a missing path or a failed size query.
std::int64_t TamanhoArquivoBytes(const std::string& caminho) {
    std::error_code erro;
    if (!std::filesystem::is_regular_file(caminho, erro))
        return -1;
    const std::uintmax_t tamanho = std::filesystem::file_size(caminho, erro);
    return erro ? -1 : static_cast<std::int64_t>(tamanho);
}

std::string getTamanhoArquivoFormatado(const std::string& caminho) {
    return FormataTamanhoArquivo(TamanhoArquivoBytes(caminho));
}

}  // namespace framework
