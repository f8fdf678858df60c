// The quotation editor's "Excluir Solicitação": asks, lets the user choose one of the material's
// requests when they form several groups, and releases them from the process.
#pragma once

namespace purchasing {

// What a removal did, for the editor to follow it on its pivot.
enum class RemocaoSolicitacao {
    Recusada,             // the user said No: nothing changed
    MaterialRemovido,     // the material left the process with its quotation rows
    SolicitacaoLiberada,  // one of several groups went; the material's rows stay
    NadaEscolhido,        // several groups, none chosen in the lookup
};

// Removes the requests of the material from the quotation's process.
RemocaoSolicitacao ExcluiSolicitacaoCotacao(double idCotacaoCompra, double codigoMaterial);

}  // namespace purchasing
