// The commitment of a distribution row: which commitments an item may be charged to, in the
// variant its application type and the chart of accounts decide, the check when the field is
// left, its warning, and the lookup's list of the same commitments.
#pragma once

#include <string>

#include "data/variant.h"

namespace directorders {

enum class VarianteEmpenho {
    // Direct application: the commitments the material's group allows.
    AplicacaoDireta,
    // A stock item under the unified chart: the company's leaf accounts seen by finance.
    EstoquePlanoUnificado,
    // A stock item otherwise: the financial commitments of the user's cost objects.
    EstoqueFuncionario,
};

VarianteEmpenho VarianteDoEmpenho(const std::string& tipoAplicacao, int planoContasUnificado);

struct ContextoEmpenho {
    VarianteEmpenho variante;
    int empresa;
    // The item's material, whose group the direct application reads.
    data::Variant codigoMaterial;
};

// The active commitment of the code, accepted by the variant.
bool EmpenhoAceito(const ContextoEmpenho& contexto, const data::Variant& codigo);
const char* MensagemEmpenhoRecusado(VarianteEmpenho variante);
// The lookup's statement: description and code, by description.
std::string PesquisaEmpenhoSql(const ContextoEmpenho& contexto);

}  // namespace directorders
