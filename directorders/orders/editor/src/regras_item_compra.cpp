/*
 * Decides whether an item may be written to a purchase order, and returns the refusal to show, or
 * nothing when it is accepted. Recusa runs the traceability rules first and the approval rules
 * only if those pass, so at most one refusal comes back. The queries are members, prepared once by
 * the constructor and run again by Abre with the values of the item at hand. Results therefore
 * stay in them between steps, and some steps read what an earlier one opened.
 */
#include "directorders/orders/editor/regras_item_compra.h"

#include <initializer_list>
#include <utility>

#include "data/fields.h"
#include "directorders/orders/editor/statements.h"
#include "rtl/ascii.h"
#include "shell/module_context.h"

namespace directorders {

namespace sql = orders::editor::statements;

namespace {

using Parametros = std::initializer_list<std::pair<const char*, data::Variant>>;

// Closing first lets the same query run again with new values. Each name must exist as a parameter
// in the query's text.
void Abre(data::TQuery& query, Parametros parametros) {
    query.Close();
    for (const auto& [nome, valor] : parametros)
        query.ParamByName(nome).SetValue(valor);
    query.Open();
}

// Traceability refusals are built here, as errors, with dispensaDistribuicao left at its default.
RecusaItem Erro(std::string mensagem) {
    return {.tipo = ui::TMsgDlgType::mtError, .mensagem = std::move(mensagem)};
}

// Approval refusals are warnings and also set dispensaDistribuicao, which tells the caller to
// treat the distribution differently from an ordinary error.
RecusaItem Aviso(std::string mensagem) {
    return {.tipo = ui::TMsgDlgType::mtWarning,
            .mensagem = std::move(mensagem),
            .dispensaDistribuicao = true};
}

}  // namespace

// Gives each query its database and its text but opens none. A query added to the class needs an
// entry in both places before Abre can use it.
RegrasItemCompra::RegrasItemCompra() {
    for (data::TQuery* query :
         {&Q_FornecedorHomologBRC, &Q_TipoMaterialHomologBRC, &Q_DadosPrimeiroItemIncluido,
          &Q_AtivaAlcadas, &Q_GrupoMaterial, &Q_AlcadasGrupo, &Q_RegrasDistintas})
        query->SetDatabaseName(shell::Module().databaseName);
    Q_FornecedorHomologBRC.SQL().SetText(sql::FornecedorHomologadoBrc);
    Q_TipoMaterialHomologBRC.SQL().SetText(sql::TipoMaterialHomologadoBrc);
    Q_DadosPrimeiroItemIncluido.SQL().SetText(sql::PrimeiroItemDeEstoque);
    Q_AtivaAlcadas.SQL().SetText(sql::AlcadasAtivasNoItem);
    Q_GrupoMaterial.SQL().SetText(sql::GrupoDoMaterial);
    Q_AlcadasGrupo.SQL().SetText(sql::RegrasDoGrupo);
    Q_RegrasDistintas.SQL().SetText(sql::RegrasDistintasDosGrupos);
}

std::optional<RecusaItem> RegrasItemCompra::Recusa(const ItemEmGravacao& item) {
    if (std::optional<RecusaItem> recusa = RecusaRastreabilidade(item))
        return recusa;
    return RecusaAlcada(item);
}

// An order may hold traced items or untraced ones, not both, and a traced item also needs a
// supplier with a homologation in force that covers its type of material. An item is traced when
// idTipoMaterialBrc is above 0. The mix is tested first, as it depends only on the item's own
// data.
std::optional<RecusaItem> RegrasItemCompra::RecusaRastreabilidade(const ItemEmGravacao& item) {
    if (!item.utilizaNormativaBrc)
        return std::nullopt;
    Abre(Q_FornecedorHomologBRC, {{"CODIGO_FORNECEDOR", item.fornecedor}});
    const bool rastreado = item.idTipoMaterialBrc > 0;
    // With 2 traced items in the order, an item whose type is 0 is refused here.
    if (item.itensRastreados > 0 && !rastreado)
        return Erro(
            "ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não "
            "rastreado. Por favor verifique.");
    // Tested against exactly 0: a negative count, as for an order still without items, passes both
    // tests, so the first item may be of either kind.
    if (item.itensRastreados == 0 && rastreado)
        return Erro(
            "ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item "
            "rastreado. Por favor verifique.");
    // An untraced item needs no homologation, so the supplier's result is not looked at.
    if (!rastreado)
        return std::nullopt;
    // A supplier without a homologation is treated like one whose homologation is not in force.
    // The text is compared in capitals, so "Vigente" is accepted as well.
    if (Q_FornecedorHomologBRC.IsEmpty() ||
        rtl::ascii::Upper(Q_FornecedorHomologBRC.FieldByName("DESCRICAO_SITUACAO").AsString()) !=
            "VIGENTE")
        return Erro(
            "ATENÇÃO! O Fornecedor informado não está com homologação vigente. Por favor "
            "verifique.");
    // Uses the homologation id from the supplier's row, so it must follow the test that such a row
    // exists.
    Abre(Q_TipoMaterialHomologBRC,
         {{"ID_HOMOLOG_FORNECEDOR",
           Q_FornecedorHomologBRC.FieldByName("ID_HOMOLOG_FORNECEDOR").Value()},
          {"ID_TIPO_MATERIAL_BRC", item.idTipoMaterialBrc}});
    if (Q_TipoMaterialHomologBRC.IsEmpty())
        return Erro("ATENÇÃO! O Tipo de Material " + std::to_string(item.idTipoMaterialBrc) +
                    " - " + item.descricaoTipoMaterialBrc +
                    " não está homologado para o fornecedor informado. Por favor verifique.");
    return std::nullopt;
}

// A company with no settings row counts as having approval levels off.
bool RegrasItemCompra::AlcadasAtivas(int empresa) {
    Abre(Q_AtivaAlcadas, {{"CODIGO_EMPRESA", empresa}});
    return !Q_AtivaAlcadas.IsEmpty() &&
           Q_AtivaAlcadas.FieldByName("ATIVAR_ALCADAS_COMPRAS").AsInteger() == 1;
}

// Applies only to items of application "E", and that is tested first so that other items cost no
// query. The material's family and group must have an approval rule of their own, and it must
// agree with the rule of the first item already in the order.
std::optional<RecusaItem> RegrasItemCompra::RecusaAlcada(const ItemEmGravacao& item) {
    if (item.tipoAplicacao != "E" || !AlcadasAtivas(item.empresa))
        return std::nullopt;
    Abre(Q_DadosPrimeiroItemIncluido,
         {{"ANO_ORDEM_COMPRA", item.ano}, {"NUMERO_ORDEM_COMPRA", item.numero}});
    const bool haPrimeiro = !Q_DadosPrimeiroItemIncluido.IsEmpty();
    // With no earlier item, family and group go as 0 into the comparison of rules below.
    const int familiaPrimeiro =
        haPrimeiro ? Q_DadosPrimeiroItemIncluido.FieldByName("CODIGO_FAMILIA").AsInteger() : 0;
    const int grupoPrimeiro =
        haPrimeiro ? Q_DadosPrimeiroItemIncluido.FieldByName("CODIGO_GRUPO").AsInteger() : 0;
    Abre(Q_GrupoMaterial, {{"CODIGO_MATERIAL", item.codigoMaterial}});
    const int familia = Q_GrupoMaterial.FieldByName("CODIGO_FAMILIA").AsInteger();
    const int grupo = Q_GrupoMaterial.FieldByName("CODIGO_GRUPO").AsInteger();
    const std::string nomeFamilia = Q_GrupoMaterial.FieldByName("NOME_FAMILIA").AsString();
    const std::string nomeGrupo = Q_GrupoMaterial.FieldByName("NOME_GRUPO").AsString();
    Abre(Q_AlcadasGrupo,
         {{"CODIGO_EMPRESA", item.empresa}, {"FAMILIA", familia}, {"GRUPO", grupo}});
    // Tested before the comparison, since a group without any rule adds nothing to the count of
    // different rules and could pass there unnoticed. It refuses even the first item of an order.
    if (Q_AlcadasGrupo.FieldByName("QUANTAS").AsInteger() == 0)
        return Aviso(
            "Essa solicitação não pode ser incluída no processo de compras porque não possui "
            "Regras de Alçada de compras tipo \"Estoque\" para a Família: " +
            std::to_string(familia) + " - " + nomeFamilia + " e o Grupo: " + std::to_string(grupo) +
            " - " + nomeGrupo);
    Abre(Q_RegrasDistintas, {{"CODIGO_EMPRESA", item.empresa},
                             {"FAMILIA", familia},
                             {"GRUPO", grupo},
                             {"FAMILIA_PRIMEIRO", familiaPrimeiro},
                             {"GRUPO_PRIMEIRO", grupoPrimeiro}});
    // Two groups under the same rule count 1 and pass; 2 means that the new item would need a
    // different approval from the order's first item.
    if (Q_RegrasDistintas.FieldByName("QUANTAS").AsInteger() > 1)
        return Aviso(
            "Essa solicitação não pode ser incluída no processo de compras porque a "
            "Regra de Alçada para a Família " +
            std::to_string(familia) + " - " + nomeFamilia + " e o Grupo " + std::to_string(grupo) +
            " - " + nomeGrupo + " diverge da regra dos ítens já incluídos!");
    return std::nullopt;
}

}  // namespace directorders
