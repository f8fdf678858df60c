// ZEVRA_MAT.PKG_COTACAO_COMPRA_FORNECEDOR.REORGANIZA_ORDEM(quotation): the participants left
// after a removal numbered 1..k again in their previous order (1, 3, 4 become 1, 2, 3).
// Going up from the first, each new number is below the old one and above those already
// given, so no two participants ever share a number on the way.
#include "purchase_process.h"
#include "purchase_routines.h"
#include "routine_tables.h"

namespace database {
namespace purchase {

db::Value reorganizaOrdem(db::Session& session, std::vector<db::Value>& args) {
    const Process process = processOfQuotation(session, args.at(0));
    auto renumber = session.prepare(
        "UPDATE ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR SET ORDEM = :ORDEM\n"
        " WHERE ID_COTACAO_COMPRA_FORNECEDOR = :ID");
    std::int64_t position = 0;
    for (const auto& row : rows(
             session,
             "SELECT ID_COTACAO_COMPRA_FORNECEDOR, ORDEM FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR\n"
             " WHERE ID_COTACAO_COMPRA = :1 ORDER BY ORDEM, ID_COTACAO_COMPRA_FORNECEDOR",
             {process.quotation})) {
        if (row[1].asInteger() == ++position)
            continue;
        renumber->bind("ORDEM", position);
        renumber->bind("ID", row[0]);
        renumber->execute();
    }
    return {};
}

}  // namespace purchase

std::vector<db::RoutineDef> pkgCotacaoCompraFornecedorRoutines() {
    using db::OraType;
    // clang-format off
    return {
        // name                                                    parameters                                    function  result            body
        {"ZEVRA_MAT.PKG_COTACAO_COMPRA_FORNECEDOR.REORGANIZA_ORDEM", {in("P_ID_COTACAO_COMPRA", OraType::Number)}, false,   OraType::Unknown, purchase::reorganizaOrdem},
    };
    // clang-format on
}

}  // namespace database
