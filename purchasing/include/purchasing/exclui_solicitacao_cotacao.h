// The quotation editor's "Excluir Solicitação": asks, lets the user choose one of the material's
// requests when they form several groups, and releases them from the process.
#pragma once

namespace purchasing {

// Removes the requests of the material from the quotation's process; false when the user
// said No or chose nothing.
bool ExcluiSolicitacaoCotacao(double idCotacaoCompra, double codigoMaterial);

}  // namespace purchasing
