// The orders of a closed process and their comparison; see fechamento_ordens.h.
#include "purchasing/quotation/fechamento_ordens.h"

#include "purchasing/common/consulta.h"
#include "purchasing/quotation/statements.h"

namespace purchasing {

namespace sql = quotation::statements;

namespace {}  // namespace

// Le() reads ano_ and numero_, so both must be declared before lidas_ in the class: members are
// initialised in declaration order.
OrdensFechamento::OrdensFechamento(data::Variant anoProcesso, data::Variant numeroProcesso)
    : ano_(std::move(anoProcesso)), numero_(std::move(numeroProcesso)), lidas_(Le()) {}

// Reads the orders again and compares the lists in sequence, so an added, missing, altered or
// moved state counts as a change. The first reading is kept as the baseline.
bool OrdensFechamento::Mudaram() const {
    return Le() != lidas_;
}

std::vector<std::string> OrdensFechamento::Le() const {
    std::vector<std::string> ordens;
    for (auto q = Consulta(sql::EstadoDasOrdensDoProcesso, {{"ANO", ano_}, {"NUMERO", numero_}});
         !q->Eof(); q->Next())
        ordens.push_back(q->FieldByName("ESTADO").AsString());
    return ordens;
}

}  // namespace purchasing
