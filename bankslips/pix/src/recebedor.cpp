/*
 * Normalises and checks the PIX receiver's fields as they are set; a refused state or category
 * code raises before the assignment, so the former value stays.
 */
#include "bankslips/pix/recebedor.h"

#include <algorithm>
#include <array>

#include "bankslips/pix/pix_exception.h"
#include "bankslips/pix/texto_pix.h"
#include "rtl/strings.h"

namespace pix {

namespace {

constexpr std::array<std::string_view, 27> kUFs = {
    "AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
    "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

std::string TextoDoPayload(std::string_view texto, std::size_t tamanho) {
    // Accents go before the cut, so tamanho counts one byte per character; the cut can leave a
    // space at the end, hence the second trim.
    return rtl::TrimRight(rtl::Trim(TextoAscii(texto)).substr(0, tamanho));
}

}  // namespace

void TPixRecebedor::SetNome(std::string_view nome) {
    nome_ = TextoDoPayload(nome, kTamanhoNome);
}

void TPixRecebedor::SetCidade(std::string_view cidade) {
    cidade_ = TextoDoPayload(cidade, kTamanhoCidade);
}

void TPixRecebedor::SetUF(std::string_view uf) {
    const std::string valor = rtl::Trim(uf);
    // An empty state is accepted and clears the field; the match is exact, so "pr" is refused.
    if (!valor.empty() && std::find(kUFs.begin(), kUFs.end(), valor) == kUFs.end())
        throw EPixError("UF inválida: " + valor);
    uf_ = valor;
}

void TPixRecebedor::SetCEP(std::string_view cep) {
    cep_ = SomenteDigitos(cep);
}

void TPixRecebedor::SetCodCategoriaComerciante(std::int32_t mcc) {
    // Zero passes although it is outside the range; 99 is refused and 100 accepted.
    if (mcc != 0 && (mcc < 100 || mcc > 9999))
        throw EPixError("MCC fora da Faixa, 0100-9999");
    mcc_ = mcc;
}

}  // namespace pix
