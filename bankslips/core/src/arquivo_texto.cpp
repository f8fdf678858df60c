/*
 * Converts text between UTF-8, as it is held in memory, and the bytes of text files, which are
 * written in Windows-1252 and read in whichever encoding their first bytes show. Writing encodes
 * every line into one buffer before the target is replaced, so a character with no Windows-1252
 * byte stops it with the target untouched. Reading loads the whole file, looks for a byte-order
 * mark and splits the converted text into lines.
 */
#include "bankslips/core/arquivo_texto.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>

#include "bankslips/core/erro_boleto.h"
#include "bankslips/core/textos.h"
#include "rtl/file_replacement.h"
#include "rtl/unicode.h"

namespace bankslips {

namespace {

// Bytes 80 to 9F; the undefined 81, 8D, 8F, 90 and 9D keep their own number.
constexpr std::array<char32_t, 32> kFaixa80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CaractereDoByte(unsigned char byte) {
    // Outside 80 to 9F the byte is its own code point: E7 gives U+00E7, while 80 takes entry 0,
    // U+20AC.
    return byte >= 0x80 && byte <= 0x9F ? kFaixa80[byte - 0x80] : byte;
}

// The byte of a code point, or -1 when Windows-1252 has none.
int ByteDoCaractere(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<int>(c);
    }
    // The table read backwards: U+20AC at index 0 gives 0x80. The undefined bytes are in it under
    // their own numbers, so they survive a round trip.
    for (std::size_t i = 0; i < kFaixa80.size(); ++i) {
        if (kFaixa80[i] == c) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

std::string CodigoDoCaractere(char32_t c) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "U+%04X", static_cast<unsigned>(c));
    return texto;
}

// UTF-16 after its byte-order mark; a surrogate without its partner reads as U+FFFD.
std::string DeUtf16(std::string_view bytes, bool bigEndian, const std::string& caminho) {
    // An even size is what lets `unidade` read bytes[i + 1] unchecked.
    if (bytes.size() % 2 != 0) {
        throw EBoleto("O arquivo " + caminho +
                      " começa com a marca de UTF-16 mas tem um número ímpar de bytes");
    }
    auto unidade = [&](std::size_t i) -> char32_t {
        // Through unsigned char, as a signed char of 80 or more would set the high bits of the
        // unit.
        const auto primeiro = static_cast<unsigned char>(bytes[i]);
        const auto segundo = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (primeiro << 8) | segundo : (segundo << 8) | primeiro;
    };
    auto alta = [](char32_t u) { return u >= 0xD800 && u <= 0xDBFF; };
    auto baixa = [](char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; };
    std::u32string caracteres;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const char32_t u = unidade(i);
        // Each half carries ten bits above 0x10000: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
        // U+1F600. The size test keeps a high half at the very end from reading past it.
        if (alta(u) && i + 2 < bytes.size() && baixa(unidade(i + 2))) {
            caracteres += 0x10000 + ((u - 0xD800) << 10) + (unidade(i + 2) - 0xDC00);
            i += 2;
        } else {
            caracteres += alta(u) || baixa(u) ? 0xFFFD : u;
        }
    }
    return rtl::Utf8Encode(caracteres);
}

// ASCII, which every record a bank class writes is, has the same bytes in both.
void AcrescentaEmWindows1252(std::string& bytes, std::string_view texto) {
    if (SoAscii(texto)) {
        bytes.append(texto);
        return;
    }
    for (const char32_t c : rtl::Utf8Decode(texto)) {
        const int byte = ByteDoCaractere(c);
        // What was appended before the bad character stays in `bytes`; both callers drop their
        // buffer when this throws.
        if (byte < 0) {
            throw EBoleto("O caractere " + CodigoDoCaractere(c) + " não existe em Windows-1252");
        }
        bytes += static_cast<char>(byte);
    }
}

}  // namespace

std::string ParaWindows1252(std::string_view texto) {
    std::string bytes;
    // Enough without growing: a character takes one byte here and at least one in UTF-8.
    bytes.reserve(texto.size());
    AcrescentaEmWindows1252(bytes, texto);
    return bytes;
}

// Runs of ASCII bytes are copied whole; only the other bytes go through the table and UTF-8.
std::string DeWindows1252(std::string_view bytes) {
    std::string texto;
    texto.reserve(bytes.size());
    const auto naoAscii = [](char c) { return static_cast<unsigned char>(c) >= 0x80; };
    for (auto de = bytes.begin(); de != bytes.end();) {
        const auto ate = std::find_if(de, bytes.end(), naoAscii);
        texto.append(de, ate);
        if (ate != bytes.end()) {
            const char32_t c = CaractereDoByte(static_cast<unsigned char>(*ate));
            texto += rtl::Utf8Encode(std::u32string_view(&c, 1));
            de = ate + 1;
        } else {
            de = ate;
        }
    }
    return texto;
}

void GravaArquivoTexto(const std::string& caminho, const rtl::TStringList& linhas) {
    std::size_t tamanho = 0;
    for (int i = 0; i < linhas.Count(); ++i) {
        // Two more for the CR LF that ends each line, the last one included.
        tamanho += linhas[i].size() + 2;
    }
    std::string conteudo;
    conteudo.reserve(tamanho);
    for (int i = 0; i < linhas.Count(); ++i) {
        // Only here is the line's position known, so the message gains the path and the line
        // number, counted from 1.
        try {
            AcrescentaEmWindows1252(conteudo, linhas[i]);
        } catch (const EBoleto& e) {
            throw EBoleto("Não foi possível gravar o arquivo " + caminho + ": linha " +
                          std::to_string(i + 1) + ": " + e.Message());
        }
        conteudo += "\r\n";
    }
    try {
        rtl::ReplaceFile(caminho, conteudo);
    } catch (const rtl::Exception&) {
        throw EBoleto("Não foi possível gravar o arquivo " + caminho);
    }
}

rtl::TStringList LeArquivoTexto(const std::string& caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    if (!arquivo) {
        throw EBoleto("Não foi possível abrir o arquivo " + caminho);
    }
    std::string bytes;
    std::array<char, 1 << 16> bloco;
    // The last read usually comes up short and fails, yet its bytes count: 70000 bytes arrive as
    // 65536 and then 4464, which gcount() still reports.
    while (arquivo.read(bloco.data(), bloco.size()) || arquivo.gcount() > 0) {
        bytes.append(bloco.data(), static_cast<std::size_t>(arquivo.gcount()));
    }
    // Reaching the end sets eof and fail but not bad, so this catches only a real read error.
    if (arquivo.bad()) {
        throw EBoleto("Não foi possível ler o arquivo " + caminho);
    }
    const std::string_view conteudo = bytes;
    rtl::TStringList linhas;
    // The marks are tested first because their bytes are also valid Windows-1252 characters; the
    // mark itself is left out of the text.
    if (conteudo.starts_with("\xEF\xBB\xBF")) {
        linhas.SetText(conteudo.substr(3));
    } else if (conteudo.starts_with("\xFF\xFE") || conteudo.starts_with("\xFE\xFF")) {
        linhas.SetText(DeUtf16(conteudo.substr(2), conteudo[0] == '\xFE', caminho));
    } else if (SoAscii(conteudo)) {
        linhas.SetText(conteudo);  // the same text in Windows-1252 and UTF-8
    } else {
        // UTF-8 beyond ASCII is recognised only by its mark; without one the bytes are read as
        // Windows-1252.
        linhas.SetText(DeWindows1252(conteudo));
    }
    return linhas;
}

}  // namespace bankslips
