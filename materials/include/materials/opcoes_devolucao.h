// The financial options of a return (abatement, receivable title, advance, occurrence) and
// the two defaults that follow them: what a click on an option or on "Permite alterar
// Devolução Financeira" does to the options and the defaults, without any widget.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace materials {

enum class OpcaoDevolucao { Abatimento, TituloReceber, Adiantamento, Ocorrencia };

// In the order the rules walk them: "AB", "TR", "AD", "OC".
inline constexpr std::array<OpcaoDevolucao, 4> kOpcoesDevolucao = {
    OpcaoDevolucao::Abatimento, OpcaoDevolucao::TituloReceber, OpcaoDevolucao::Adiantamento,
    OpcaoDevolucao::Ocorrencia};

// The option's two-letter code and the column of its flag.
const char* CodigoDaOpcao(OpcaoDevolucao opcao);
const char* ColunaDaOpcao(OpcaoDevolucao opcao);

// The code always offered as a default, whatever is checked.
inline constexpr const char* kCodigoSemDevolucao = "SD";

struct EstadoDevolucao {
    std::array<bool, 4> marcadas{};  // by kOpcoesDevolucao's order
    bool permiteAlterar = false;
    std::optional<std::string> padraoSuprimento;
    std::optional<std::string> padraoMateriaPrima;

    bool Marcada(OpcaoDevolucao opcao) const { return marcadas[static_cast<int>(opcao)]; }
    void Marca(OpcaoDevolucao opcao, bool marcada) { marcadas[static_cast<int>(opcao)] = marcada; }
    // The codes the two defaults may take: the checked options in order, then "SD".
    std::vector<std::string> CodigosOferecidos() const;
};

// A click that just set the option to marcada. With one option only (changing not
// permitted), checking a second one is refused with its message and the state stays as it
// was, the option unchecked; otherwise the defaults follow the rule of the option.
struct ResultadoClique {
    EstadoDevolucao estado;
    std::optional<std::string> recusa;
};
ResultadoClique CliqueOpcaoDevolucao(const EstadoDevolucao& antes, OpcaoDevolucao opcao,
                                     bool marcada);

// "Permite alterar Devolução Financeira" set to permite: it turns the advance, abatement and
// receivable title on or off together (the occurrence keeps its state); the defaults are
// emptied when it is on, else they take the first option still checked.
EstadoDevolucao AplicaPermiteAlterar(const EstadoDevolucao& antes, bool permite);

}  // namespace materials
