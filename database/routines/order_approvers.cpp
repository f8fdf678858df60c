// ZEVRA_MAT.USUARIOS_APROVA_ORDEM_COMPRA(year, number): who approved a purchase order, as the
// status query prints it under "Aprovado por": the users who answered "A" in its workflow, in
// the order they were asked; an order approved outside the workflow names the approvers of
// ZEVRA_MAT.APROVACAO_ORDEM_COMPRA, and a direct order its buyer approved alone the user of
// its approved items. "Eduarda Lima, Carla Mendes"; NULL when nobody approved it.
#include <set>

#include "order_texts.h"
#include "routine_tables.h"

namespace database {
namespace orders {

std::string shownName(const std::string& userColumn) {
    return "NVL((SELECT MAX(F.NOME) FROM ZEVRA_RH.FUNCIONARIO F WHERE F.USERNAME = " + userColumn +
           "), " + userColumn + ")";
}

std::string userNames(db::Session& session, const std::string& sql,
                      const std::vector<db::Value>& binds) {
    std::set<std::string> seen;
    std::string names;
    const std::string named =
        "SELECT " + shownName("U.USUARIO") + " FROM (" + sql + ") U ORDER BY U.ORDEM";
    for (const auto& row : session.query(named, binds)) {
        const std::string& name = row[0].text();
        if (seen.insert(name).second)
            names += (names.empty() ? "" : ", ") + name;
    }
    return names;
}

}  // namespace orders

namespace {

// Each source of approvers as rows of USUARIO in the order of ORDEM; :1, :2 the order.
constexpr const char* kApproverSources[] = {
    "SELECT H.USERNAME USUARIO, H.ID_HISTORICO_WORKFLOW ORDEM FROM ZEVRA_MAT.ORDEM_COMPRA O\n"
    "  JOIN ZEVRA_GER.HISTORICO_WORKFLOW H\n"
    "    ON H.ID_TABELA_BASE = 2 AND H.CHAVE = O.SEQUENCIAL_ORDEM_COMPRA AND H.RESPOSTA = 'A'\n"
    " WHERE O.ANO_ORDEM_COMPRA = :1 AND O.NUMERO_ORDEM_COMPRA = :2",
    "SELECT A.NOME_USUARIO USUARIO, A.SEQUENCIAL_APROVACAO_ORDEM ORDEM\n"
    "  FROM ZEVRA_MAT.APROVACAO_ORDEM_COMPRA A\n"
    " WHERE A.ANO_ORDEM_COMPRA = :1 AND A.NUMERO_ORDEM_COMPRA = :2",
    "SELECT I.USUARIO, I.ID_ITEM_COMPRA ORDEM FROM ZEVRA_MAT.ITEM_COMPRA I\n"
    " WHERE I.ANO_ORDEM_COMPRA = :1 AND I.NUMERO_ORDEM_COMPRA = :2\n"
    "   AND I.APROVADO = 1 AND I.USUARIO IS NOT NULL",
};

db::Value usuariosAprovaOrdemCompra(db::Session& session, std::vector<db::Value>& args) {
    for (const char* source : kApproverSources) {
        std::string names = orders::userNames(session, source, {args.at(0), args.at(1)});
        if (!names.empty())
            return names;
    }
    return {};
}

}  // namespace

std::vector<db::RoutineDef> orderApproverRoutines() {
    using db::OraType;
    const std::vector<db::RoutineParam> order = {in("P_ANO_ORDEM_COMPRA", OraType::Number),
                                                 in("P_NUMERO_ORDEM_COMPRA", OraType::Number)};
    // clang-format off
    return readingOnly({
        // name                                       parameters  function  result             body
        {"ZEVRA_MAT.USUARIOS_APROVA_ORDEM_COMPRA",    order,      true,     OraType::Varchar2, usuariosAprovaOrdemCompra},
    });
    // clang-format on
}

}  // namespace database
