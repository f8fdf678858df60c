// The bank registry: every bank's class under the name "TbsBanco" + its three-digit code
// ("TbsBanco341"). The core never names a bank: it looks the class up by that name and calls one
// of its six operations (slips/despacho_bancos.h), and a missing class or operation is reported
// with the message of the place that asked.
//
// A bank class derives from ClasseBanco and overrides the operations it offers; the operations
// it leaves to ClasseBanco are the ones it does not have. It holds no state: the operations see
// only their arguments. Each bank's file registers its class when the library is loaded, before
// any slip exists:
//   const RegistroBanco<TbsBanco341> kRegistro("TbsBanco341");
#pragma once

#include <bitset>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "rtl/string_list.h"

namespace bankslips {

class TbsTitulo;
struct TbsCobranca;

// The five texts a layout prints in the boxes whose contents the bank decides. The layout fills
// them before FormatarBoleto; a text the bank does not rewrite keeps what the layout put there.
struct TextosBoleto {
    std::string AgenciaCodigoCedente;
    std::string NossoNumero;
    std::string Carteira;
    std::string EspecieDocumento;
    std::string UsoBanco;
};

enum class OperacaoBanco {
    GetNomeBanco,
    CalcularDigitoNossoNumero,
    GetCampoLivreCodigoBarra,
    FormatarBoleto,
    GerarRemessa,
    LerRetorno,
};

class OperacoesBanco {
  public:
    bool Contem(OperacaoBanco operacao) const { return bits_.test(Bit(operacao)); }
    void Inclui(OperacaoBanco operacao) { bits_.set(Bit(operacao)); }

  private:
    static std::size_t Bit(OperacaoBanco operacao) { return static_cast<std::size_t>(operacao); }
    std::bitset<6> bits_;
};

class ClasseBanco {
  public:
    virtual ~ClasseBanco() = default;

    virtual std::string GetNomeBanco() const;
    virtual std::string CalcularDigitoNossoNumero(const TbsTitulo& titulo) const;
    // The 25 characters of positions 20 to 44 of the bar code.
    virtual std::string GetCampoLivreCodigoBarra(const TbsTitulo& titulo) const;
    // Rewrites the texts the layout prints; the slip is not changed.
    virtual void FormatarBoleto(const TbsTitulo& titulo, TextosBoleto& textos) const;
    // Appends the remittance file's lines; true when they are to be written.
    virtual bool GerarRemessa(TbsCobranca& cobranca, rtl::TStringList& linhas) const;
    // Adds a slip to the batch for every occurrence in the return file's lines.
    virtual bool LerRetorno(TbsCobranca& cobranca, const rtl::TStringList& linhas) const;
};

namespace detalhe {

template <class Membro>
struct ClasseDoMembro;
template <class R, class C, class... Argumentos>
struct ClasseDoMembro<R (C::*)(Argumentos...) const> {
    using Classe = C;
};

// The address of an operation taken through a bank class names the class that declares it last:
// ClasseBanco itself when neither the bank nor a base between them overrides it.
template <auto kOperacao>
constexpr bool kPropria =
    !std::is_same_v<typename ClasseDoMembro<decltype(kOperacao)>::Classe, ClasseBanco>;

}  // namespace detalhe

// The operations that Banco offers: those it, or a base between it and ClasseBanco, overrides.
template <class Banco>
OperacoesBanco OperacoesOferecidas() {
    static_assert(std::is_base_of_v<ClasseBanco, Banco>);
    OperacoesBanco oferecidas;
    auto inclui = [&](bool propria, OperacaoBanco operacao) {
        if (propria) {
            oferecidas.Inclui(operacao);
        }
    };
    inclui(detalhe::kPropria<&Banco::GetNomeBanco>, OperacaoBanco::GetNomeBanco);
    inclui(detalhe::kPropria<&Banco::CalcularDigitoNossoNumero>,
           OperacaoBanco::CalcularDigitoNossoNumero);
    inclui(detalhe::kPropria<&Banco::GetCampoLivreCodigoBarra>,
           OperacaoBanco::GetCampoLivreCodigoBarra);
    inclui(detalhe::kPropria<&Banco::FormatarBoleto>, OperacaoBanco::FormatarBoleto);
    inclui(detalhe::kPropria<&Banco::GerarRemessa>, OperacaoBanco::GerarRemessa);
    inclui(detalhe::kPropria<&Banco::LerRetorno>, OperacaoBanco::LerRetorno);
    return oferecidas;
}

struct ClasseRegistrada {
    std::string nome;
    std::unique_ptr<const ClasseBanco> classe;
    OperacoesBanco operacoes;
};

// Registers a class under its name; a name registered twice raises EBoleto.
void RegistraClasseBanco(std::string nome, std::unique_ptr<const ClasseBanco> classe,
                         OperacoesBanco operacoes);

template <class Banco>
struct RegistroBanco {
    explicit RegistroBanco(std::string nome) {
        RegistraClasseBanco(std::move(nome), std::make_unique<const Banco>(),
                            OperacoesOferecidas<Banco>());
    }
};

// The class registered under the name, or null.
const ClasseRegistrada* ProcuraClasseBanco(std::string_view nome);
// The names of every registered class, in order.
std::vector<std::string> ClassesBancoRegistradas();

}  // namespace bankslips
