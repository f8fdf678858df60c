// The stock figures of a purchase request's material.
#include "purchasing/requests/solicitacao_compra_estoque.h"

#include <cmath>

#include "purchasing/common/consulta.h"
#include "purchasing/requests/statements.h"
#include "rtl/number_format.h"
#include "shell/zevra_lookups.h"

namespace purchasing {

namespace {

// Reads the stock figures of the request row's material in one query and formats them for display.
// Empty codes are sent as 0, so a row still being filled in can be queried too. A missing or zero
// material skips the query, and an empty result gives the same default figures.
data::Variant NumeroOuZero(const data::TField& campo) {
    return campo.IsNull() ? data::Variant(0.0) : data::Variant(campo.AsFloat());
}

}  // namespace

FigurasEstoque LeFigurasEstoque(const data::TDataSet& registro) {
    const data::TField& material = registro.FieldByName("CODIGO_MATERIAL");
    if (material.IsNull() || material.AsFloat() == 0)
        return {};
    const data::TField& data = registro.FieldByName("DATA");
    // The whole part of a date value is the day, so 45000.75 becomes 45000 and the time of day is
    // dropped. An empty DATA falls back to the server's date.
    const double dia = std::floor(data.IsNull() ? shell::DataServidor() : data.AsDateTime());
    const auto q =
        Consulta(requests::statements::EstoqueDaSolicitacao,
                 {{"MATERIAL", material.AsFloat()},
                  {"ALMOXARIFADO", NumeroOuZero(registro.FieldByName("CODIGO_ALMOXARIFADO"))},
                  {"EMPRESA", NumeroOuZero(registro.FieldByName("CODIGO_EMPRESA"))},
                  {"DATA", data::Variant::FromDate(dia)},
                  {"ANO", NumeroOuZero(registro.FieldByName("ANO_SOLICITACAO"))},
                  {"NUMERO", NumeroOuZero(registro.FieldByName("NUMERO_SOLICITACAO"))}});
    if (q->IsEmpty())
        return {};
    auto figura = [&](const char* coluna) { return q->FieldByName(coluna).AsFloat(); };
    // The values fill FigurasEstoque by position, so this order has to follow the order of its
    // members.
    return {figura("ATUAL"),        figura("MINIMO"),       figura("MAXIMO"),
            figura("MES_ATUAL"),    figura("MES_ANTERIOR"), figura("CONSUMO_MEDIO"),
            figura("SOLICITACOES"), figura("ORDENS"),       figura("PRECO")};
}

// The mask forces one whole digit and two decimals: 0.5 keeps its leading zero and ends in 50.
std::string FormataFigura(double valor) {
    return rtl::FormatFloat("###,##0.00", valor);
}

}  // namespace purchasing
