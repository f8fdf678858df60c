/*
 * Decides whether a user may approve a direct order, and runs the database blocks that approve or
 * reopen one. PossuiAlcada gathers the family and group pairs of the order's items and asks
 * CobreGrupo about each, falling back on the workflow approvers when one is not covered. The
 * queries go through small helpers that bind parameters by name and then open or execute. No state
 * is kept between calls.
 */
#include "directorders/orders/editor/fechamento_ordem.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "data/fields.h"
#include "directorders/orders/editor/statements.h"
#include "shell/zevra_query.h"

namespace directorders {

namespace {

namespace sql = orders::editor::statements;

using Parametros = std::vector<std::pair<const char*, data::Variant>>;

// Binds but does not run: Consulta opens the query for its rows, while Executa runs a block that
// returns none. The caller owns the query, and the rows go with it.
std::unique_ptr<data::TQuery> Prepara(const char* texto, const Parametros& parametros) {
    auto query = shell::NewQuery(texto);
    for (const auto& [nome, valor] : parametros)
        query->ParamByName(nome).SetValue(valor);
    return query;
}

std::unique_ptr<data::TQuery> Consulta(const char* texto, const Parametros& parametros) {
    auto query = Prepara(texto, parametros);
    query->Open();
    return query;
}

bool Existe(const char* texto, const Parametros& parametros) {
    return !Consulta(texto, parametros)->IsEmpty();
}

void Executa(const char* bloco, const Parametros& parametros) {
    Prepara(bloco, parametros)->ExecSQL();
}

struct Grupo {
    data::Variant familia;
    data::Variant grupo;
};

std::vector<Grupo> GruposDosItens(const PedidoAprovacao& pedido) {
    auto query = Consulta(sql::GruposDosItens, {{"ANO_ORDEM_COMPRA", pedido.anoOrdemCompra},
                                                {"NUMERO_ORDEM_COMPRA", pedido.numeroOrdemCompra}});
    std::vector<Grupo> grupos;
    for (; !query->Eof(); query->Next())
        grupos.push_back({query->FieldByName("CODIGO_FAMILIA").Value(),
                          query->FieldByName("CODIGO_GRUPO").Value()});
    return grupos;
}

// A special rule for the group replaces the company's tiers instead of adding to them. A user who
// is in the tiers but not in the special rule is refused for this group.
bool CobreGrupo(const PedidoAprovacao& pedido, const Grupo& grupo) {
    const data::Variant regra =
        Consulta(sql::RegraEspecialDoGrupo, {{"CODIGO_FAMILIA", grupo.familia},
                                             {"CODIGO_GRUPO", grupo.grupo},
                                             {"CODIGO_EMPRESA", pedido.empresa}})
            ->Fields()[0]
            .Value();
    // A null first column means that the group has no special rule.
    if (!data::VarIsNull(regra))
        return Existe(sql::UsuarioDaRegraEspecial, {{"SEQUENCIAL_ALCADA_ESPECIAL", regra},
                                                    {"USUARIO", data::Variant(pedido.usuario)},
                                                    {"VALOR_TOTAL", pedido.valorTotal}});
    return Existe(sql::UsuarioDaAlcada, {{"CODIGO_EMPRESA", pedido.empresa},
                                         {"VALOR_TOTAL", pedido.valorTotal},
                                         {"USUARIO", data::Variant(pedido.usuario)}});
}

}  // namespace

bool PossuiAlcada(const PedidoAprovacao& pedido) {
    // std::all_of is true for an empty list, so without the null pair added below an order with no
    // items would count as covered for any user.
    std::vector<Grupo> grupos = GruposDosItens(pedido);
    // An order without items has no family: the company's tiers decide.
    if (grupos.empty())
        grupos.push_back({data::Variant::Null(), data::Variant::Null()});
    // Each group must be covered, and the search stops at the first that is not. With two groups,
    // one covered and one refused, the result is false.
    const bool cobre = std::all_of(grupos.begin(), grupos.end(), [&pedido](const Grupo& grupo) {
        return CobreGrupo(pedido, grupo);
    });
    // The workflow approvers are asked only when the tiers refuse, and that answer looks at the
    // user alone, not at the value or the groups.
    return cobre || Existe(sql::AprovadorDoWorkflow, {{"USUARIO", data::Variant(pedido.usuario)}});
}

bool PossuiItens(const data::Variant& anoOrdemCompra, const data::Variant& numeroOrdemCompra) {
    return Existe(sql::PossuiItens, {{"ANO_ORDEM_COMPRA", anoOrdemCompra},
                                     {"NUMERO_ORDEM_COMPRA", numeroOrdemCompra}});
}

// Executa returns nothing, so a caller that needs the order's new situation has to read it
// afterwards.
void AprovaOrdem(const data::Variant& sequencialOrdemCompra, const std::string& usuario) {
    Executa(sql::AprovaOrdem, {{"USUARIO", data::Variant(usuario)},
                               {"SEQUENCIAL_ORDEM_COMPRA", sequencialOrdemCompra}});
}

void ReabreOrdem(const data::Variant& sequencialOrdemCompra) {
    Executa(sql::ReabreOrdem, {{"SEQUENCIAL_ORDEM_COMPRA", sequencialOrdemCompra}});
}

}  // namespace directorders
