// The statements of the status window's lookups that follow the filters, as the shared lookup
// window takes them: SQL text, from the drawer (statements/pesquisas.sql). The filters they depend
// on reach the text only as whole numbers and as dates written by the program, never as a field's
// text.
#pragma once

#include <cstdint>
#include <string>

#include "rtl/datetime.h"

namespace orderstatus {

// The filters as they stand when a lookup opens; 0 is any.
struct FiltrosPesquisa {
    std::int64_t empresa = 0;
    std::int64_t fornecedor = 0;
    std::int64_t material = 0;
    std::int64_t notaEntrada = 0;
    std::int64_t ano = 0;  // of the order or of the requisitions
    rtl::TDateTime dataInicial = 0;
    rtl::TDateTime dataFinal = 0;
};

// The receipts entered in the period, of the supplier and the company: "Chave", "Nota Entrada",
// "Série", "Data", "Fornecedor", "Razão Social".
std::string PesquisaNotasEntrada(const FiltrosPesquisa& filtros);
// The orders of the supplier, year and company the user may see, those delivered by the
// receipt number when one is set: "Número", "Ano".
std::string PesquisaOrdensCompra(const FiltrosPesquisa& filtros);
// The requisitions of the material, company and year the user may see: "Número Solicitação",
// "Ano".
std::string PesquisaSolicitacoes(const FiltrosPesquisa& filtros);

}  // namespace orderstatus
