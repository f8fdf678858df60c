// A supplier's ways of being paid, as an order's instalment takes one
// (ZEVRA_FIN.V_DADOS_FORMA_PAGAMENTO): the lookup's statement over the supplier's rows, the
// row the buyer chose read again, and whether its data can pay at all. A bank slip needs
// nothing more; a PIX by key (account type 3 with any key type but "05", which pays to the
// account data) needs its key; anything else the bank, agency, account and the account's digit
// (not the agency's).
#pragma once

#include <optional>
#include <string>

#include "data/variant.h"

namespace orders {

// The row's texts as stored (DadosBancariosIncompletos trims them).
struct DadosPagamento {
    std::string formaLancamento{};  // "B" bank slip
    std::string tipoConta{};        // "3" PIX
    std::string tipoChave{};        // "05" the account data as the key
    std::string chavePix{};
    std::string codigoBanco{};
    std::string agencia{};
    std::string conta{};
    std::string digitoConta{};
    std::string digitoAgencia{};  // never required
    // What the instalment copies: the way's name and its one line of data.
    std::string formaPagamento{};
    std::string dadosPagamentos{};
};

bool DadosBancariosIncompletos(const DadosPagamento& dados);

// The lookup's statement: the supplier's rows with the columns the buyer chooses by, the
// sequence 15th. The code is the supplier's number (none: no row).
std::string PesquisaDadosPagamento(const data::Variant& codigoFornecedor);

// The supplier's row of that sequence, both bound; none when there is no such row.
std::optional<DadosPagamento> LeDadosPagamento(const data::Variant& codigoFornecedor,
                                               const data::Variant& sequencial);

}  // namespace orders
