// The stored document written under its own name into a private temporary folder and opened.
#include "framework/abre_arquivo.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "rtl/exceptions.h"
#include "ui/shell_open.h"

namespace framework {

namespace {

// Made once with mode 0700, so that no other user can read or replace what is written there.
const std::filesystem::path& PastaPrivada() {
    static const std::filesystem::path pasta = [] {
        std::string modelo = (std::filesystem::temp_directory_path() / "zevra-XXXXXX").string();
        if (mkdtemp(modelo.data()) == nullptr)
            throw rtl::Exception("Não foi possível criar a pasta temporária em " + modelo);
        return std::filesystem::path(modelo);
    }();
    return pasta;
}

}  // namespace

std::string NomeBaseArquivo(const std::string& nome) {
    const std::size_t barra = nome.find_last_of("/\\");
    std::string base = barra == std::string::npos ? nome : nome.substr(barra + 1);
    if (base.empty() || base == "." || base == "..")
        throw rtl::Exception("Nome de arquivo inválido: \"" + nome + "\"");
    return base;
}

std::string GravaArquivoTemporario(const std::string& nome, const db::Bytes& conteudo) {
    const std::filesystem::path caminho = PastaPrivada() / NomeBaseArquivo(nome);
    std::ofstream arquivo(caminho, std::ios::binary | std::ios::trunc);
    arquivo.write(reinterpret_cast<const char*>(conteudo.data()),
                  static_cast<std::streamsize>(conteudo.size()));
    arquivo.close();
    if (!arquivo)
        throw rtl::Exception("Não foi possível gravar o arquivo " + caminho.string());
    return caminho.string();
}

void AbreArquivo(const std::string& nome, const db::Bytes& conteudo) {
    const std::string caminho = GravaArquivoTemporario(nome, conteudo);
    if (!ui::OpenDocument(caminho))
        throw rtl::Exception("Não foi possível abrir o arquivo " + caminho);
}

}  // namespace framework
