// Joining and leaving a quotation, headless: a supplier joins with the terms of its latest valid
// proposal, overridden by a contract in force for the material, and with that proposal's payment
// forms; a participant leaves with its item rows and payment forms, and the others are numbered
// 1..k again. Each runs in one short transaction, so a failure leaves nothing half done.
#pragma once

#include <optional>
#include <string>

#include "purchasing/quotation/solicitacao_cotacao.h"

namespace purchasing {

// The participant a supplier became: its row's id and its position.
struct ParticipanteInserido {
    double id = 0;
    int ordem = 0;
};

// Makes the supplier the next participant of the quotation with the rows of every material;
// the material chooses the contract whose terms it takes (0: none). Nothing when the supplier
// already participates.
std::optional<ParticipanteInserido> InsereParticipante(const ProcessoCotacao& processo,
                                                       double fornecedor, double material);

// A participant of the quotation by its position, as its panel shows it: the supplier's
// trade name, else its legal name.
struct Participante {
    double id = 0;
    double fornecedor = 0;
    std::string razaoSocialFornecedor;
};
std::optional<Participante> ParticipanteNaOrdem(double idCotacaoCompra, int ordem);

// Whether the participant won an item of the quotation.
bool ParticipanteVencedor(double idParticipante);

// Removes the participant with its item rows and payment forms and renumbers the others.
void ExcluiParticipanteCotacao(double idCotacaoCompra, double idParticipante);

}  // namespace purchasing
