#include "directorders/orders/editor/fechamento_ordem.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "data/fields.h"
#include "shell/zevra_query.h"

namespace directorders {

namespace {

// The family and group of each item of the order, once each.
constexpr const char* kGruposDosItens =
    "SELECT DISTINCT M.CODIGO_FAMILIA, M.CODIGO_GRUPO\n"
    "  FROM ZEVRA_MAT.ITEM_COMPRA I\n"
    "  JOIN ZEVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
    " WHERE I.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = "
    ":NUMERO_ORDEM_COMPRA";

constexpr const char* kRegraEspecial =
    "SELECT MIN(SEQUENCIAL_ALCADA_ESPECIAL) FROM ZEVRA_MAT.ALCADA_ESPECIAL\n"
    " WHERE CODIGO_FAMILIA = :CODIGO_FAMILIA AND CODIGO_GRUPO = :CODIGO_GRUPO\n"
    "   AND CODIGO_EMPRESA = :CODIGO_EMPRESA";

constexpr const char* kUsuarioDaRegraEspecial =
    "SELECT 1 FROM ZEVRA_MAT.ALCADA_ESPECIAL A\n"
    "  JOIN ZEVRA_MAT.USUARIO_ALCADA_ESPECIAL U\n"
    "    ON U.SEQUENCIAL_ALCADA_ESPECIAL = A.SEQUENCIAL_ALCADA_ESPECIAL\n"
    " WHERE A.SEQUENCIAL_ALCADA_ESPECIAL = :SEQUENCIAL_ALCADA_ESPECIAL\n"
    "   AND U.CODIGO_USUARIO = :USUARIO AND A.VALOR_LIMITE >= :VALOR_TOTAL AND ROWNUM = 1";

constexpr const char* kUsuarioDaAlcada =
    "SELECT 1 FROM ZEVRA_MAT.ALCADA A\n"
    "  JOIN ZEVRA_MAT.USUARIO_ALCADA U ON U.SEQUENCIAL_ALCADA = A.SEQUENCIAL_ALCADA\n"
    " WHERE A.CODIGO_EMPRESA = :CODIGO_EMPRESA AND A.VALOR_LIMITE >= :VALOR_TOTAL\n"
    "   AND U.CODIGO_USUARIO = :USUARIO AND ROWNUM = 1";

constexpr const char* kAprovadorDoWorkflow =
    "SELECT 1 FROM ZEVRA_GER.WORKFLOW W\n"
    "  JOIN ZEVRA_GER.WORKFLOW_ITEM I ON I.ID_WORKFLOW = W.ID_WORKFLOW\n"
    " WHERE W.ID_TABELA_BASE = 2 AND I.OPERACAO = 'A' AND I.ATIVO = 1\n"
    "   AND I.USERNAME = :USUARIO AND ROWNUM = 1";

constexpr const char* kPossuiItens =
    "SELECT 1 FROM ZEVRA_MAT.ITEM_COMPRA\n"
    " WHERE ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA AND NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\n"
    "   AND ROWNUM = 1";

constexpr const char* kAprovaOrdem =
    "BEGIN\n"
    "  UPDATE ZEVRA_MAT.ITEM_COMPRA I\n"
    "     SET APROVADO = CASE WHEN I.QUANTIDADE = 0 THEN 0 ELSE 1 END,\n"
    "         USUARIO = :USUARIO, DATA_APROVADO = SYSDATE\n"
    "   WHERE EXISTS (SELECT 1 FROM ZEVRA_MAT.ORDEM_COMPRA O\n"
    "                  WHERE O.ANO_ORDEM_COMPRA = I.ANO_ORDEM_COMPRA\n"
    "                    AND O.NUMERO_ORDEM_COMPRA = I.NUMERO_ORDEM_COMPRA\n"
    "                    AND O.SEQUENCIAL_ORDEM_COMPRA = :SEQUENCIAL_ORDEM_COMPRA);\n"
    "  UPDATE ZEVRA_MAT.ORDEM_COMPRA\n"
    "     SET APROVADO = 'S', DATA_APROVADO = SYSDATE, ENVIADA = 1, DATA_ENVIO = SYSDATE\n"
    "   WHERE SEQUENCIAL_ORDEM_COMPRA = :SEQUENCIAL_ORDEM_COMPRA;\n"
    "  COMMIT;\n"
    "END;";

constexpr const char* kReabreOrdem =
    "BEGIN\n"
    "  UPDATE ZEVRA_MAT.ITEM_COMPRA I\n"
    "     SET APROVADO = NULL, USUARIO = NULL, DATA_APROVADO = NULL\n"
    "   WHERE EXISTS (SELECT 1 FROM ZEVRA_MAT.ORDEM_COMPRA O\n"
    "                  WHERE O.ANO_ORDEM_COMPRA = I.ANO_ORDEM_COMPRA\n"
    "                    AND O.NUMERO_ORDEM_COMPRA = I.NUMERO_ORDEM_COMPRA\n"
    "                    AND O.SEQUENCIAL_ORDEM_COMPRA = :SEQUENCIAL_ORDEM_COMPRA);\n"
    "  UPDATE ZEVRA_MAT.ORDEM_COMPRA\n"
    "     SET APROVADO = NULL, DATA_APROVADO = NULL, ENVIADA = 0, DATA_ENVIO = NULL\n"
    "   WHERE SEQUENCIAL_ORDEM_COMPRA = :SEQUENCIAL_ORDEM_COMPRA;\n"
    "  COMMIT;\n"
    "END;";

using Parametros = std::vector<std::pair<const char*, data::Variant>>;

std::unique_ptr<data::TQuery> Prepara(const char* sql, const Parametros& parametros) {
    auto query = shell::NewQuery(sql);
    for (const auto& [nome, valor] : parametros)
        query->ParamByName(nome).SetValue(valor);
    return query;
}

std::unique_ptr<data::TQuery> Consulta(const char* sql, const Parametros& parametros) {
    auto query = Prepara(sql, parametros);
    query->Open();
    return query;
}

bool Existe(const char* sql, const Parametros& parametros) {
    return !Consulta(sql, parametros)->IsEmpty();
}

void Executa(const char* bloco, const Parametros& parametros) {
    Prepara(bloco, parametros)->ExecSQL();
}

struct Grupo {
    data::Variant familia;
    data::Variant grupo;
};

std::vector<Grupo> GruposDosItens(const PedidoAprovacao& pedido) {
    auto query = Consulta(kGruposDosItens, {{"ANO_ORDEM_COMPRA", pedido.anoOrdemCompra},
                                            {"NUMERO_ORDEM_COMPRA", pedido.numeroOrdemCompra}});
    std::vector<Grupo> grupos;
    for (; !query->Eof(); query->Next())
        grupos.push_back({query->FieldByName("CODIGO_FAMILIA").Value(),
                          query->FieldByName("CODIGO_GRUPO").Value()});
    return grupos;
}

bool CobreGrupo(const PedidoAprovacao& pedido, const Grupo& grupo) {
    const data::Variant regra = Consulta(kRegraEspecial, {{"CODIGO_FAMILIA", grupo.familia},
                                                          {"CODIGO_GRUPO", grupo.grupo},
                                                          {"CODIGO_EMPRESA", pedido.empresa}})
                                    ->Fields()[0]
                                    .Value();
    if (!data::VarIsNull(regra))
        return Existe(kUsuarioDaRegraEspecial, {{"SEQUENCIAL_ALCADA_ESPECIAL", regra},
                                                {"USUARIO", data::Variant(pedido.usuario)},
                                                {"VALOR_TOTAL", pedido.valorTotal}});
    return Existe(kUsuarioDaAlcada, {{"CODIGO_EMPRESA", pedido.empresa},
                                     {"VALOR_TOTAL", pedido.valorTotal},
                                     {"USUARIO", data::Variant(pedido.usuario)}});
}

}  // namespace

bool PossuiAlcada(const PedidoAprovacao& pedido) {
    std::vector<Grupo> grupos = GruposDosItens(pedido);
    // An order without items has no family: the company's tiers decide.
    if (grupos.empty())
        grupos.push_back({data::Variant::Null(), data::Variant::Null()});
    const bool cobre = std::all_of(grupos.begin(), grupos.end(), [&pedido](const Grupo& grupo) {
        return CobreGrupo(pedido, grupo);
    });
    return cobre || Existe(kAprovadorDoWorkflow, {{"USUARIO", data::Variant(pedido.usuario)}});
}

bool PossuiItens(const data::Variant& anoOrdemCompra, const data::Variant& numeroOrdemCompra) {
    return Existe(kPossuiItens, {{"ANO_ORDEM_COMPRA", anoOrdemCompra},
                                 {"NUMERO_ORDEM_COMPRA", numeroOrdemCompra}});
}

void AprovaOrdem(const data::Variant& sequencialOrdemCompra, const std::string& usuario) {
    Executa(kAprovaOrdem, {{"USUARIO", data::Variant(usuario)},
                           {"SEQUENCIAL_ORDEM_COMPRA", sequencialOrdemCompra}});
}

void ReabreOrdem(const data::Variant& sequencialOrdemCompra) {
    Executa(kReabreOrdem, {{"SEQUENCIAL_ORDEM_COMPRA", sequencialOrdemCompra}});
}

}  // namespace directorders
