// Files as bytes, for the tests of the banks' files: what a run wrote, what a test puts in place,
// and the hand-made golden files (tests/bankslips/golden), which a run only ever reads.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace bankslips {

inline std::string Bytes(const std::string& caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>()};
}

inline void GravaBytes(const std::string& caminho, std::string_view bytes) {
    std::ofstream(caminho, std::ios::binary) << bytes;
}

// The path of a golden file; a missing one fails the test that asks for it.
inline std::string Golden(std::string_view nome) {
    const std::string caminho = std::string(ZV_BANKSLIPS_GOLDEN_DIR) + "/" + std::string(nome);
    EXPECT_TRUE(std::filesystem::is_regular_file(caminho)) << "missing golden file " << caminho;
    return caminho;
}

// The file's records, each line without its CR LF; a line not ended by CR LF fails the test.
inline std::vector<std::string> Registros(const std::string& bytes) {
    std::vector<std::string> registros;
    std::size_t inicio = 0;
    while (inicio < bytes.size()) {
        const std::size_t fim = bytes.find("\r\n", inicio);
        if (fim == std::string::npos) {
            ADD_FAILURE() << "a line without CR LF at byte " << inicio;
            break;
        }
        registros.push_back(bytes.substr(inicio, fim - inicio));
        inicio = fim + 2;
    }
    return registros;
}

// The text of a record's positions `de` to `ate` (from 1, inclusive), as the layouts count them.
inline std::string Posicoes(const std::string& registro, int de, int ate) {
    return registro.substr(static_cast<std::size_t>(de - 1),
                           static_cast<std::size_t>(ate - de + 1));
}

inline bool SoBrancos(const std::string& registro, int de, int ate) {
    return Posicoes(registro, de, ate).find_first_not_of(' ') == std::string::npos;
}

}  // namespace bankslips
