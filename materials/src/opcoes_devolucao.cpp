/*
 * Rules for the four return options of the parameters: which may be ticked together, and which
 * becomes the default for supplies and for raw material. The functions take a state and return a
 * new one, leaving the caller's untouched. With permiteAlterar on, the options are independent;
 * with it off, ticking one is refused while another is ticked, and an accepted tick sets both
 * defaults.
 */
#include "materials/opcoes_devolucao.h"

namespace materials {

namespace {

struct DadosOpcao {
    const char* codigo;
    const char* coluna;
    const char* legenda;
};

// The enum value is the index into this table, so its order has to follow the enum's.
constexpr std::array<DadosOpcao, 4> kDados = {{
    {"AB", "ABATIMENTO_TITULO_DEVOLUCAO", "Utiliza Abatimento de Título"},
    {"TR", "GERAR_TITULO_RECEBER", "Gerar Título Receber"},
    {"AD", "GERA_ADIANTAMENTO_DEVOLUCAO", "Gerar Adiantamento"},
    {"OC", "GERAR_OCORRENCIA", "Gerar Ocorrência"},
}};

const DadosOpcao& Dados(OpcaoDevolucao opcao) {
    return kDados[static_cast<int>(opcao)];
}

constexpr const char* kRecusaAbatimento =
    "Para marcar Utiliza Abatimento de Título o parâmetro Gerar Título Receber precisa estar "
    "desmarcado! Verifique!";

// "Para marcar X os parâmetros "A", "B" e "C" precisa estar desmarcado! Verifique!", the
// other three options in their order.
std::string RecusaDasOutras(OpcaoDevolucao opcao) {
    // The message uses three entries by position, so the list of options has to hold exactly three
    // besides the given one.
    std::vector<std::string> outras;
    for (OpcaoDevolucao outra : kOpcoesDevolucao) {
        if (outra != opcao)
            outras.push_back('"' + std::string(Dados(outra).legenda) + '"');
    }
    return "Para marcar " + std::string(Dados(opcao).legenda) + " os parâmetros " + outras[0] +
           ", " + outras[1] + " e " + outras[2] + " precisa estar desmarcado! Verifique!";
}

bool OutraMarcada(const EstadoDevolucao& estado, OpcaoDevolucao opcao) {
    for (OpcaoDevolucao outra : kOpcoesDevolucao) {
        if (outra != opcao && estado.Marcada(outra))
            return true;
    }
    return false;
}

}  // namespace

const char* CodigoDaOpcao(OpcaoDevolucao opcao) {
    return Dados(opcao).codigo;
}

const char* ColunaDaOpcao(OpcaoDevolucao opcao) {
    return Dados(opcao).coluna;
}

std::vector<std::string> EstadoDevolucao::CodigosOferecidos() const {
    std::vector<std::string> codigos;
    for (OpcaoDevolucao opcao : kOpcoesDevolucao) {
        if (Marcada(opcao))
            codigos.emplace_back(CodigoDaOpcao(opcao));
    }
    // Added last whatever is ticked, so the list offered is never empty.
    codigos.emplace_back(kCodigoSemDevolucao);
    return codigos;
}

ResultadoClique CliqueOpcaoDevolucao(const EstadoDevolucao& antes, OpcaoDevolucao opcao,
                                     bool marcada) {
    ResultadoClique resultado{antes, std::nullopt};
    EstadoDevolucao& estado = resultado.estado;
    const std::string codigo = CodigoDaOpcao(opcao);
    if (estado.permiteAlterar) {
        estado.Marca(opcao, marcada);
        // An unticked option can no longer be a default, so each default that named it is emptied;
        // a default naming another option stays.
        if (!marcada) {
            if (estado.padraoSuprimento == codigo)
                estado.padraoSuprimento.reset();
            if (estado.padraoMateriaPrima == codigo)
                estado.padraoMateriaPrima.reset();
        }
        return resultado;
    }
    // The refusal looks at the state before the click. If "TR" is ticked and "AD" is clicked, "AD"
    // stays unticked, "TR" and the defaults stay as they were, and the message names the other
    // three.
    if (marcada && OutraMarcada(antes, opcao)) {
        estado.Marca(opcao, false);
        resultado.recusa =
            opcao == OpcaoDevolucao::Abatimento ? kRecusaAbatimento : RecusaDasOutras(opcao);
        return resultado;
    }
    estado.Marca(opcao, marcada);
    // An accepted tick makes the option the default of both kinds: ticking "OC" sets both to "OC".
    if (marcada) {
        estado.padraoSuprimento = codigo;
        estado.padraoMateriaPrima = codigo;
    }
    return resultado;
}

// Turning the permission on ticks three options and leaves both defaults empty for a choice;
// turning it off unticks the same three. Ocorrencia keeps its tick in both cases.
EstadoDevolucao AplicaPermiteAlterar(const EstadoDevolucao& antes, bool permite) {
    EstadoDevolucao estado = antes;
    estado.permiteAlterar = permite;
    for (OpcaoDevolucao opcao :
         {OpcaoDevolucao::Adiantamento, OpcaoDevolucao::Abatimento, OpcaoDevolucao::TituloReceber})
        estado.Marca(opcao, permite);
    estado.padraoSuprimento.reset();
    if (!permite) {
        // After the three were unticked only Ocorrencia can still be found, so the default becomes
        // "OC" if it was ticked and stays empty if not.
        for (OpcaoDevolucao opcao : kOpcoesDevolucao) {
            if (estado.Marcada(opcao)) {
                estado.padraoSuprimento = CodigoDaOpcao(opcao);
                break;
            }
        }
    }
    // Copied last, so that both kinds end with the same default or with none.
    estado.padraoMateriaPrima = estado.padraoSuprimento;
    return estado;
}

}  // namespace materials
