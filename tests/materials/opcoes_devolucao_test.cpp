// The financial options of a return and their two defaults, as a table of clicks: the veto of
// a second option when changing is not permitted, the defaults that follow a click, and the
// switch that turns three options on or off together.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "materials/opcoes_devolucao.h"

namespace {

using materials::AplicaPermiteAlterar;
using materials::CliqueOpcaoDevolucao;
using materials::EstadoDevolucao;
using materials::OpcaoDevolucao;

using Padrao = std::optional<std::string>;

// Options as "AB TR AD OC" flags.
EstadoDevolucao Estado(std::array<bool, 4> marcadas, bool permite, Padrao suprimento,
                       Padrao materiaPrima) {
    // The flags go in by position, so {false, true, false, false} means only TR is checked.
    EstadoDevolucao estado;
    estado.marcadas = marcadas;
    estado.permiteAlterar = permite;
    // An empty Padrao stands for a combo without a default. Both defaults come in by value, so
    // moving them here spares a second copy of the string.
    estado.padraoSuprimento = std::move(suprimento);
    estado.padraoMateriaPrima = std::move(materiaPrima);
    return estado;
}

// One row of the table: the state before, the click with the value it asks for, and everything
// that must hold afterwards.
struct Clique {
    const char* caso;
    EstadoDevolucao antes;
    OpcaoDevolucao opcao;
    bool marcada;
    std::array<bool, 4> marcadasDepois;
    Padrao suprimento;
    Padrao materiaPrima;
    // Vectors compare element by element, so the order counts: the codes of the checked options in
    // flag order, then "SD", which is the whole list when nothing is checked.
    std::vector<std::string> oferecidos;
    // The full text of the veto, or nothing when the click goes through. A vetoed row expects the
    // same flags and defaults it started with.
    Padrao recusa;
};

TEST(OpcoesDevolucao, EachClickLeavesTheOptionsAndDefaultsTheRulesSay) {
    // The first five rows run with changing forbidden, the last two with it permitted. Traced for
    // the sixth: AB, TR and AD are on with defaults "AD" and "AB"; unchecking AD empties the
    // supply default because it named AD, keeps "AB" for raw material, and leaves AB, TR and SD on
    // offer.
    const std::vector<Clique> casos = {
        {"one option only: a second one is vetoed with the abatement's own text",
         Estado({false, true, false, false}, false, "TR", "TR"),
         OpcaoDevolucao::Abatimento,
         true,
         {false, true, false, false},
         "TR",
         "TR",
         {"TR", "SD"},
         "Para marcar Utiliza Abatimento de Título o parâmetro Gerar Título Receber precisa estar "
         "desmarcado! Verifique!"},
        {"the receivable title's veto names the other three options",
         Estado({true, false, false, false}, false, "AB", "AB"),
         OpcaoDevolucao::TituloReceber,
         true,
         {true, false, false, false},
         "AB",
         "AB",
         {"AB", "SD"},
         "Para marcar Gerar Título Receber os parâmetros \"Utiliza Abatimento de Título\", "
         "\"Gerar Adiantamento\" e \"Gerar Ocorrência\" precisa estar desmarcado! Verifique!"},
        {"the advance's veto is of the same kind",
         Estado({false, false, false, true}, false, "OC", "OC"),
         OpcaoDevolucao::Adiantamento,
         true,
         {false, false, false, true},
         "OC",
         "OC",
         {"OC", "SD"},
         "Para marcar Gerar Adiantamento os parâmetros \"Utiliza Abatimento de Título\", \"Gerar "
         "Título Receber\" e \"Gerar Ocorrência\" precisa estar desmarcado! Verifique!"},
        {"one option only: the option checked alone becomes both defaults",
         Estado({false, false, false, false}, false, std::nullopt, std::nullopt),
         OpcaoDevolucao::Ocorrencia,
         true,
         {false, false, false, true},
         "OC",
         "OC",
         {"OC", "SD"},
         std::nullopt},
        {"one option only: unchecking keeps the defaults the combos show",
         Estado({false, false, false, true}, false, "OC", "OC"),
         OpcaoDevolucao::Ocorrencia,
         false,
         {false, false, false, false},
         "OC",
         "OC",
         {"SD"},
         std::nullopt},
        {"changing permitted: unchecking empties only the default that named the option",
         Estado({true, true, true, false}, true, "AD", "AB"),
         OpcaoDevolucao::Adiantamento,
         false,
         {true, true, false, false},
         std::nullopt,
         "AB",
         {"AB", "TR", "SD"},
         std::nullopt},
        {"changing permitted: checking another option keeps both defaults",
         Estado({true, false, false, false}, true, "AB", "SD"),
         OpcaoDevolucao::Ocorrencia,
         true,
         {true, false, false, true},
         "AB",
         "SD",
         {"AB", "OC", "SD"},
         std::nullopt},
    };
    // Each row brings its own starting state, so rows can be added, removed or reordered without
    // touching the others.
    for (const Clique& c : casos) {
        SCOPED_TRACE(c.caso);
        // The click works on a const state and hands back a new one together with the veto, so the
        // expected values are compared with the returned state and not with c.antes.
        const auto resultado = CliqueOpcaoDevolucao(c.antes, c.opcao, c.marcada);
        EXPECT_EQ(resultado.estado.marcadas, c.marcadasDepois);
        EXPECT_EQ(resultado.estado.padraoSuprimento, c.suprimento);
        EXPECT_EQ(resultado.estado.padraoMateriaPrima, c.materiaPrima);
        EXPECT_EQ(resultado.estado.CodigosOferecidos(), c.oferecidos);
        EXPECT_EQ(resultado.recusa, c.recusa);
    }
}

TEST(OpcoesDevolucao, PermittingTurnsThreeOptionsOnAndForbiddingLeavesTheOccurrenceAsDefault) {
    // The starting point has OC as the one checked option and as both defaults, which lets the
    // next step show that permitting empties a default even though its option stays checked.
    const EstadoDevolucao soOcorrencia = Estado({false, false, false, true}, false, "OC", "OC");
    const EstadoDevolucao permitido = AplicaPermiteAlterar(soOcorrencia, true);
    // The parentheses keep the commas inside the braces from being read as separators of macro
    // arguments.
    EXPECT_EQ(permitido.marcadas, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(permitido.padraoSuprimento, std::nullopt);
    EXPECT_EQ(permitido.padraoMateriaPrima, std::nullopt);

    // Going back from all four flags, AB, TR and AD go off and OC stays. As the single option
    // left, it fills both defaults, which were empty until here.
    const EstadoDevolucao proibido = AplicaPermiteAlterar(permitido, false);
    EXPECT_EQ(proibido.marcadas, (std::array<bool, 4>{false, false, false, true}));
    EXPECT_EQ(proibido.padraoSuprimento, "OC");
    EXPECT_EQ(proibido.padraoMateriaPrima, "OC");

    // Without OC among the checked options, forbidding leaves none: only "SD" is offered, and the
    // supply default "AD" is emptied along with its option.
    const EstadoDevolucao semOcorrencia =
        AplicaPermiteAlterar(Estado({true, true, true, false}, true, "AD", "AB"), false);
    EXPECT_EQ(semOcorrencia.CodigosOferecidos(), std::vector<std::string>{"SD"});
    EXPECT_EQ(semOcorrencia.padraoSuprimento, std::nullopt);
}

}  // namespace
