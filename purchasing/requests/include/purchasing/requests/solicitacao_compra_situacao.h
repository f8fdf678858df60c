// The situations of a purchase request as the request list filters and colours them: the
// situation block of the list's statement, with and without write-off, and the colour of a row.
#pragma once

#include <string>

#include "data/dataset.h"
#include "data/query.h"
#include "ui/types.h"

namespace purchasing {

// The situation check boxes, in the list's initial state.
struct SituacoesSolicitacao {
    bool aguardando = true;
    bool aprovada = true;
    bool naoAprovada = false;
    bool emCompra = true;
    bool comprada = false;
    // Only with write-off in use.
    bool baixada = false;
};

// The condition on the view's rows (alias S) by the flags AGUARDANDO, APROVADA, NAO_APROVADA,
// EM_COMPRA, COMPRADA and, with write-off in use, BAIXADA ('S' or 'N').
std::string CondicaoSituacoes(bool utilizaBaixa);
void LigaSituacoes(data::TQuery& query, const SituacoesSolicitacao& situacoes, bool utilizaBaixa);

// The text colour of a request row, the first rule that applies; clWindowText is the grid's
// own drawing.
ui::TColor CorDaSolicitacao(const data::TDataSet& linha, bool utilizaBaixa, bool selecionada);

inline constexpr ui::TColor kCorAguardando = 0x800080;  // purple
inline constexpr ui::TColor kCorAprovada = 0x008000;    // green

}  // namespace purchasing
