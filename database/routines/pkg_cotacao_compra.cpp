// ZEVRA_MAT.PKG_COTACAO_COMPRA: the texts the quotation list shows of a process's purchase
// orders, in order-number order, entries separated by "; ", NULL for a process without
// orders. CONCATENA_ORDEM_COMPRA names each order, "2026/41; 2026/42"; CONCATENA_PENDENCIAS_OC
// adds its supplier and what it waits for,
// "2026/41 - Moinho Campos Gerais - Aguardando Aprovação". BUSCA_PENDENCIAS_OC, the pending
// issues of one order, is in order_pending_issues.cpp; the routines that write the purchase
// (winners, orders) are in quotation_winners.cpp and purchase_orders.cpp.
#include <string>

#include "db/session.h"
#include "order_texts.h"
#include "purchase_routines.h"
#include "routine_tables.h"

namespace database {
namespace {

constexpr const char* kPackage = "ZEVRA_MAT.PKG_COTACAO_COMPRA";

// The situation of an order, the first that holds.
constexpr const char* kPending =
    "O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA || ' - '\n"
    "       || NVL(F.NOME_FANTASIA, F.RAZAO_SOCIAL) || ' - '\n"
    "       || CASE WHEN O.DATA_BAIXA IS NOT NULL THEN 'Baixada'\n"
    "               WHEN EXISTS (SELECT 1 FROM ZEVRA_MAT.ORDEM_COMPRA_ENTREGUE E\n"
    "                             WHERE E.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
    "                               AND E.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA)\n"
    "                 THEN CASE WHEN EXISTS (SELECT 1 FROM ZEVRA_MAT.ITEM_COMPRA I\n"
    "                                         WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
    "                                           AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA\n"
    "                                           AND I.QUANTIDADE_RECEBIDA < I.QUANTIDADE)\n"
    "                           THEN 'Recebida Parcialmente' ELSE 'Recebida' END\n"
    "               WHEN O.ENVIADA = 1 THEN 'Aguardando Recebimento'\n"
    "               WHEN O.APROVADO = 'S' THEN 'Aprovada'\n"
    "               WHEN O.APROVADO = 'N' THEN 'Reprovada'\n"
    "               ELSE 'Aguardando Aprovação' END";

// The statement of the process's orders, each written by `entry` (an SQL expression over O,
// the order, and F, its supplier), in order-number order. The key holds no NULL, so NULLS
// FIRST changes nothing but lets the process's index give that order without a sort.
std::string ordersStatement(const std::string& entry) {
    return "SELECT " + entry +
           "\n  FROM ZEVRA_MAT.ORDEM_COMPRA O\n"
           "  JOIN ZEVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR\n"
           " WHERE O.ANO_PROCESSO = :1 AND O.NUMERO_PROCESSO = :2\n"
           " ORDER BY O.ANO_ORDEM_COMPRA NULLS FIRST, O.NUMERO_ORDEM_COMPRA NULLS FIRST";
}

// The entries the statement gives, joined by "; ". The list calls this three times a row.
db::Value ordersText(db::Session& session, const std::vector<db::Value>& process,
                     const std::string& statement) {
    std::string text;
    for (const auto& row : session.query(statement, process)) {
        text += (text.empty() ? "" : "; ") + row[0].text();
    }
    return text;
}

db::Value concatenaOrdemCompra(db::Session& session, std::vector<db::Value>& args) {
    static const std::string statement =
        ordersStatement("O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA");
    return ordersText(session, args, statement);
}

db::Value concatenaPendenciasOc(db::Session& session, std::vector<db::Value>& args) {
    static const std::string statement = ordersStatement(kPending);
    return ordersText(session, args, statement);
}

}  // namespace

std::vector<db::RoutineDef> pkgCotacaoCompraRoutines() {
    using db::OraType;
    using namespace purchase;
    const std::string p = kPackage;
    const std::vector<db::RoutineParam> process = {in("P_ANO_PROCESSO", OraType::Number),
                                                   in("P_NUMERO_PROCESSO", OraType::Number)};
    const std::vector<db::RoutineParam> order = {in("P_ANO_ORDEM_COMPRA", OraType::Number),
                                                 in("P_NUMERO_ORDEM_COMPRA", OraType::Number)};
    const std::vector<db::RoutineParam> quotation = {in("P_ID_COTACAO_COMPRA", OraType::Number)};
    const std::vector<db::RoutineParam> winners = {in("P_ID_COTACAO_COMPRA", OraType::Number),
                                                   in("P_DATA_BASE", OraType::Date),
                                                   in("P_CONVERTER", OraType::Varchar2)};
    // clang-format off
    std::vector<db::RoutineDef> routines = readingOnly({
        // name                            parameters  function  result             body
        {p + ".CONCATENA_ORDEM_COMPRA",    process,    true,     OraType::Varchar2, concatenaOrdemCompra},
        {p + ".CONCATENA_PENDENCIAS_OC",   process,    true,     OraType::Varchar2, concatenaPendenciasOc},
        {p + ".BUSCA_PENDENCIAS_OC",       order,      true,     OraType::Varchar2, orders::buscaPendenciasOc},
    });
    std::vector<db::RoutineDef> writing = {
        {p + ".APURAR_VENCEDOR",            winners,   false,    OraType::Unknown,  apurarVencedor},
        {p + ".CANCELAR_APURACAO_VENCEDOR", quotation, false,    OraType::Unknown,  cancelarApuracaoVencedor},
        {p + ".GERAR_ORDEM_COMPRA",         process,   false,    OraType::Unknown,  gerarOrdemCompra},
        {p + ".ALTERAR_ORDEM_COMPRA",       process,   false,    OraType::Unknown,  alterarOrdemCompra},
        {p + ".LIBERAR_ORDEM_COMPRA",       process,   false,    OraType::Unknown,  liberarOrdemCompra},
        {p + ".EXCLUIR_ORDEM_COMPRA",       process,   false,    OraType::Unknown,  excluirOrdemCompra},
    };
    // clang-format on
    routines.insert(routines.end(), writing.begin(), writing.end());
    return routines;
}

}  // namespace database
