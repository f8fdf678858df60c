// The checks before a purchase request is posted: one ordered table over an explicit context
// (the row being posted and what the editor shows), so that every save, whichever window
// starts it, passes the same rules. A failing check shows its message and stops the post.
#pragma once

#include <string>
#include <vector>

#include "data/dataset.h"
#include "rtl/datetime.h"

namespace purchasing {

struct ContextoChecagem {
    // The list query's row being posted.
    data::TDataSet& registro;
    // utiliza_baixa_solicit_compra = 1, as the browse window read it.
    bool utilizaBaixa = false;
    // What the editor shows: the unified chart, the classification box and two figures.
    bool planoContasUnificado = false;
    bool classificacaoVisivel = true;
    std::string solicitacoesPendentes = "0,00";
    std::string ordensPendentes = "0,00";

    // Carried from one check to a later one.
    int confirma = 0;
    rtl::TDateTime dataServidor = 0;
};

struct ChecagemSolicitacao {
    const char* nome;
    void (*executa)(ContextoChecagem& contexto);
};

// The fourteen checks in their order.
const std::vector<ChecagemSolicitacao>& ChecagensAntesDeGravar();

// Runs the checks in order; the first that fails has shown its message and raises rtl::EAbort.
void Q_Solicitacao_CompraBeforePost(ContextoChecagem& contexto);

// Copies APROVADO of the stored request into the row, keeping an approval or refusal made
// elsewhere since the request was opened.
void atualizaAprovacaoSolicitacaoCompra(data::TDataSet& registro);

// A figure as the editor shows it reads as nothing pending.
bool FiguraZerada(const std::string& figura);

}  // namespace purchasing
