// A bank's row of the bank table: its code, its name and what it answers when a batch asks it for
// a remittance or return file. A bank class states that row as its base, over the family that
// owns its slip rules (or ClasseBanco when it shares none), and writes only what is its own:
//   class TbsBanco275 final
//       : public Banco<FamiliaNossoNumeroAgenciaConta, "275", "Banco Real S.A.", Arquivos::Recusa>
//
// The answers are operations the class offers or not (the registry reads that from the class),
// so each is a base of its own:
// - Arquivos::Nenhum: GerarRemessa appends no line and answers false, so no file is written;
//   LerRetorno adds no slip and answers false.
// - Arquivos::Recusa: both raise "Geração de arquivo remessa não está disponível para o banco
//   275 - Banco Real S.A." and "Processamento de arquivo retorno não está disponível para o
//   banco 275 - Banco Real S.A."; Arquivos::RecusaRetornoDizRemessa says "arquivo remessa" in
//   the return's message too, as banks 347 and 604 do.
// - Arquivos::DoBanco: the bank writes and reads its own files, or offers neither operation
//   while they are not built.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "bankslips/core/registro_bancos.h"
#include "rtl/string_list.h"

namespace bankslips {

enum class Arquivos { Nenhum, Recusa, RecusaRetornoDizRemessa, DoBanco };

// A text as a template argument: Banco<..., "275", "Banco Real S.A.", ...>.
template <std::size_t N>
struct TextoFixo {
    constexpr TextoFixo(const char (&texto)[N]) { std::copy_n(texto, N, caracteres); }
    constexpr std::string_view Ver() const { return {caracteres, N - 1}; }
    char caracteres[N];
};

// Raises the refusal's message, naming the bank by its code and name.
[[noreturn]] void RecusaRemessa(std::string_view codigo, std::string_view nome);
[[noreturn]] void RecusaRetorno(std::string_view codigo, std::string_view nome, bool dizRemessa);

namespace detalhe {

template <class Familia, TextoFixo kCodigo, TextoFixo kNome>
class BancoNomeado : public Familia {
  public:
    std::string GetNomeBanco() const override { return std::string(kNome.Ver()); }

  protected:
    static constexpr std::string_view kCodigoBanco = kCodigo.Ver();
};

template <class Base, Arquivos kArquivos>
class RespostaArquivos : public Base {};

template <class Base>
class RespostaArquivos<Base, Arquivos::Nenhum> : public Base {
  public:
    bool GerarRemessa(TbsCobranca&, rtl::TStringList&) const override { return false; }
    bool LerRetorno(TbsCobranca&, const rtl::TStringList&) const override { return false; }
};

template <class Base, Arquivos kArquivos>
requires(kArquivos == Arquivos::Recusa ||
         kArquivos == Arquivos::RecusaRetornoDizRemessa) class RespostaArquivos<Base, kArquivos>
    : public Base {
  public:
    bool GerarRemessa(TbsCobranca&, rtl::TStringList&) const override {
        RecusaRemessa(Base::kCodigoBanco, this->GetNomeBanco());
    }
    bool LerRetorno(TbsCobranca&, const rtl::TStringList&) const override {
        RecusaRetorno(Base::kCodigoBanco, this->GetNomeBanco(),
                      kArquivos == Arquivos::RecusaRetornoDizRemessa);
    }
};

}  // namespace detalhe

template <class Familia, TextoFixo kCodigo, TextoFixo kNome, Arquivos kArquivos>
using Banco = detalhe::RespostaArquivos<detalhe::BancoNomeado<Familia, kCodigo, kNome>, kArquivos>;

}  // namespace bankslips
