// ZEVRA_MAT.PKG_SOLICITACAO_COMPRA: the figures the purchase-request editor shows for a
// material. CONSUMO_MEDIO_TRIMESTRE is the consumption (ZEVRA_MAT.SAIDAS) of the three whole
// months before the request's month divided by three: 30, 45 and 15 KG in December to February
// give 30 for a request of March. QUANTIDADE_SOLICITACAO is what other requests still ask for,
// counted from ZEVRA_MAT.V_SOLICITACAO_COMPRA_PENDENTE by the rule the pending-requests list
// shows (the view's comment). VALOR_ULTIMA_COMPRA is the unit value of the latest purchase on
// or before the request's date (ZEVRA_MAT.V_ULTIMA_COMPRA_MATERIAL, the last-purchases
// list's first row). OBSERVACAO joins the remarks of a process's requests of a material.
#include <set>
#include <string>

#include "db/session.h"
#include "routine_tables.h"

namespace database {
namespace {

constexpr const char* kPackage = "ZEVRA_MAT.PKG_SOLICITACAO_COMPRA";

db::Value consumoMedioTrimestre(db::Session& session, std::vector<db::Value>& args) {
    return session.queryValue(
        "SELECT ROUND(ZEVRA_MAT.SAIDAS(:1, ADD_MONTHS(TRUNC(:2, 'MM'), -3), "
        "TRUNC(:2, 'MM') - 1, :3) / 3, 4) FROM DUAL",
        {args.at(0), args.at(1), args.at(2)});
}

db::Value quantidadeSolicitacao(db::Session& session, std::vector<db::Value>& args) {
    return session.queryValue(
        "SELECT NVL(SUM(CASE WHEN P.DATA_BAIXA <= TRUNC(:BASE) THEN 0 ELSE P.QUANTIDADE END), 0)\n"
        "  FROM ZEVRA_MAT.V_SOLICITACAO_COMPRA_PENDENTE P\n"
        " WHERE P.CODIGO_MATERIAL = :MATERIAL\n"
        "   AND (NVL(:ALMOXARIFADO, 0) = 0 OR P.CODIGO_ALMOXARIFADO = :ALMOXARIFADO)\n"
        "   AND (NVL(:EMPRESA, 0) = 0 OR P.CODIGO_EMPRESA = :EMPRESA)\n"
        "   AND P.DATA <= TRUNC(:BASE)\n"
        "   AND (P.CONTA_PROPRIA = 1 OR P.ANO_SOLICITACAO <> NVL(:ANO, 0)\n"
        "        OR P.NUMERO_SOLICITACAO <> NVL(:NUMERO, 0))",
        {args.at(3), args.at(0), args.at(1), args.at(2), args.at(4), args.at(5)});
}

db::Value valorUltimaCompra(db::Session& session, std::vector<db::Value>& args) {
    auto latest = session.prepare(
        "SELECT U.VALOR_ULTIMA_COMPRA FROM ZEVRA_MAT.V_ULTIMA_COMPRA_MATERIAL U\n"
        " WHERE U.CODIGO_MATERIAL = :1 AND U.DATA < TRUNC(:2) + 1\n"
        "   AND (NVL(:3, 0) = 0 OR U.CODIGO_EMPRESA = :3)\n"
        " ORDER BY U.DATA DESC, U.NOTA_ENTRADA DESC");
    for (int i = 0; i < 3; ++i)
        latest->bind(i, args.at(static_cast<std::size_t>(i)));
    latest->execute();
    return latest->next() ? latest->value(0) : db::Value();
}

// Each remark once, in the order of the requests, one a line.
db::Value observacao(db::Session& session, std::vector<db::Value>& args) {
    std::set<std::string> seen;
    std::string text;
    for (const auto& row : session.query(
             "SELECT OBSERVACAO FROM ZEVRA_MAT.SOLICITACAO_COMPRA\n"
             " WHERE ANO_PROCESSO = :1 AND NUMERO_PROCESSO = :2 AND CODIGO_MATERIAL = :3\n"
             "   AND OBSERVACAO IS NOT NULL\n"
             " ORDER BY ANO_SOLICITACAO, NUMERO_SOLICITACAO",
             {args.at(0), args.at(1), args.at(2)})) {
        if (seen.insert(row[0].text()).second)
            text += (text.empty() ? "" : "\r\n") + row[0].text();
    }
    return text;
}

}  // namespace

std::vector<db::RoutineDef> pkgSolicitacaoCompraRoutines() {
    using db::OraType;
    const std::string p = kPackage;
    const auto material = in("P_CODIGO_MATERIAL", OraType::Number);
    const auto data = in("P_DATA", OraType::Date);
    const auto empresa = in("P_CODIGO_EMPRESA", OraType::Number);
    const std::vector<db::RoutineParam> pedido = {material,
                                                  in("P_CODIGO_ALMOXARIFADO", OraType::Number),
                                                  empresa,
                                                  data,
                                                  in("P_ANO_SOLICITACAO", OraType::Number),
                                                  in("P_NUMERO_SOLICITACAO", OraType::Number)};
    const std::vector<db::RoutineParam> item = {in("P_ANO_PROCESSO", OraType::Number),
                                                in("P_NUMERO_PROCESSO", OraType::Number), material};
    // clang-format off
    return readingOnly({
        // name                             parameters                  function  result             body
        {p + ".CONSUMO_MEDIO_TRIMESTRE",    {material, data, empresa},  true,     OraType::Number,   consumoMedioTrimestre},
        {p + ".QUANTIDADE_SOLICITACAO",     pedido,                     true,     OraType::Number,   quantidadeSolicitacao},
        {p + ".VALOR_ULTIMA_COMPRA",        {material, data, empresa},  true,     OraType::Number,   valorUltimaCompra},
        {p + ".OBSERVACAO",                 item,                       true,     OraType::Varchar2, observacao},
    });
    // clang-format on
}

}  // namespace database
