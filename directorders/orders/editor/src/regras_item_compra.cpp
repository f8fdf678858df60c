#include "directorders/orders/editor/regras_item_compra.h"

#include <initializer_list>
#include <utility>

#include "data/fields.h"
#include "rtl/ascii.h"
#include "shell/module_context.h"

namespace directorders {

namespace {

using Parametros = std::initializer_list<std::pair<const char*, data::Variant>>;

void Abre(data::TQuery& query, Parametros parametros) {
    query.Close();
    for (const auto& [nome, valor] : parametros)
        query.ParamByName(nome).SetValue(valor);
    query.Open();
}

RecusaItem Erro(std::string mensagem) {
    return {.tipo = ui::TMsgDlgType::mtError, .mensagem = std::move(mensagem)};
}

RecusaItem Aviso(std::string mensagem) {
    return {.tipo = ui::TMsgDlgType::mtWarning,
            .mensagem = std::move(mensagem),
            .dispensaDistribuicao = true};
}

}  // namespace

RegrasItemCompra::RegrasItemCompra() {
    for (data::TQuery* query :
         {&Q_FornecedorHomologBRC, &Q_TipoMaterialHomologBRC, &Q_DadosPrimeiroItemIncluido,
          &Q_AtivaAlcadas, &Q_GrupoMaterial, &Q_AlcadasGrupo, &Q_RegrasDistintas})
        query->SetDatabaseName(shell::Module().databaseName);
    Q_FornecedorHomologBRC.SQL().SetText(
        "SELECT ID_HOMOLOG_FORNECEDOR, DESCRICAO_SITUACAO FROM ZEVRA_MAT.V_BRC_HOMOLOG_FORNCEDOR "
        "WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR ORDER BY DATA_FINAL DESC");
    Q_TipoMaterialHomologBRC.SQL().SetText(
        "SELECT 1 FROM ZEVRA_MAT.BRC_HOMOLOG_FORNEC_MATERIAL "
        "WHERE ID_HOMOLOG_FORNECEDOR = :ID_HOMOLOG_FORNECEDOR "
        "AND ID_TIPO_MATERIAL_BRC = :ID_TIPO_MATERIAL_BRC");
    Q_DadosPrimeiroItemIncluido.SQL().SetText(
        "SELECT M.CODIGO_FAMILIA, M.CODIGO_GRUPO FROM ZEVRA_MAT.ITEM_COMPRA I "
        "JOIN ZEVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL "
        "WHERE I.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = "
        ":NUMERO_ORDEM_COMPRA AND I.TIPO_APLICACAO = 'E' ORDER BY I.ID_ITEM_COMPRA");
    Q_AtivaAlcadas.SQL().SetText(
        "SELECT NVL(ATIVAR_ALCADAS_COMPRAS, 0) ATIVAR_ALCADAS_COMPRAS "
        "FROM ZEVRA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
    Q_GrupoMaterial.SQL().SetText(
        "SELECT M.CODIGO_FAMILIA, F.NOME NOME_FAMILIA, M.CODIGO_GRUPO, G.NOME NOME_GRUPO "
        "FROM ZEVRA_MAT.MATERIAL M "
        "JOIN ZEVRA_MAT.GRUPO G ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA "
        "AND G.CODIGO_GRUPO = M.CODIGO_GRUPO "
        "JOIN ZEVRA_MAT.FAMILIA F ON F.CODIGO_FAMILIA = M.CODIGO_FAMILIA "
        "WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL");
    const std::string alcadas =
        "FROM ZEVRA_GER.ALCADA_WF_GRUPO G JOIN ZEVRA_GER.ALCADA_WF W "
        "ON W.ID_ALCADA_WF = G.ID_ALCADA_WF WHERE W.CODIGO_EMPRESA = :CODIGO_EMPRESA ";
    Q_AlcadasGrupo.SQL().SetText("SELECT COUNT(*) QUANTAS " + alcadas +
                                 "AND G.CODIGO_FAMILIA = :FAMILIA AND G.CODIGO_GRUPO = :GRUPO");
    Q_RegrasDistintas.SQL().SetText(
        "SELECT COUNT(*) QUANTAS FROM (SELECT DISTINCT G.ALCADA_VALOR, G.NIVEL_1, G.NIVEL_2, "
        "G.NIVEL_3, G.NIVEL_4 " +
        alcadas +
        "AND ((G.CODIGO_FAMILIA = :FAMILIA AND G.CODIGO_GRUPO = :GRUPO) "
        "OR (G.CODIGO_FAMILIA = :FAMILIA_PRIMEIRO AND G.CODIGO_GRUPO = :GRUPO_PRIMEIRO)))");
}

std::optional<RecusaItem> RegrasItemCompra::Recusa(const ItemEmGravacao& item) {
    if (std::optional<RecusaItem> recusa = RecusaRastreabilidade(item))
        return recusa;
    return RecusaAlcada(item);
}

std::optional<RecusaItem> RegrasItemCompra::RecusaRastreabilidade(const ItemEmGravacao& item) {
    if (!item.utilizaNormativaBrc)
        return std::nullopt;
    Abre(Q_FornecedorHomologBRC, {{"CODIGO_FORNECEDOR", item.fornecedor}});
    const bool rastreado = item.idTipoMaterialBrc > 0;
    if (item.itensRastreados > 0 && !rastreado)
        return Erro(
            "ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não "
            "rastreado. Por favor verifique.");
    if (item.itensRastreados == 0 && rastreado)
        return Erro(
            "ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item "
            "rastreado. Por favor verifique.");
    if (!rastreado)
        return std::nullopt;
    if (Q_FornecedorHomologBRC.IsEmpty() ||
        rtl::ascii::Upper(Q_FornecedorHomologBRC.FieldByName("DESCRICAO_SITUACAO").AsString()) !=
            "VIGENTE")
        return Erro(
            "ATENÇÃO! O Fornecedor informado não está com homologação vigente. Por favor "
            "verifique.");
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

bool RegrasItemCompra::AlcadasAtivas(int empresa) {
    Abre(Q_AtivaAlcadas, {{"CODIGO_EMPRESA", empresa}});
    return !Q_AtivaAlcadas.IsEmpty() &&
           Q_AtivaAlcadas.FieldByName("ATIVAR_ALCADAS_COMPRAS").AsInteger() == 1;
}

std::optional<RecusaItem> RegrasItemCompra::RecusaAlcada(const ItemEmGravacao& item) {
    if (item.tipoAplicacao != "E" || !AlcadasAtivas(item.empresa))
        return std::nullopt;
    Abre(Q_DadosPrimeiroItemIncluido,
         {{"ANO_ORDEM_COMPRA", item.ano}, {"NUMERO_ORDEM_COMPRA", item.numero}});
    const bool haPrimeiro = !Q_DadosPrimeiroItemIncluido.IsEmpty();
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
    if (Q_RegrasDistintas.FieldByName("QUANTAS").AsInteger() > 1)
        return Aviso(
            "Essa solicitação não pode ser incluída no processo de compras porque a "
            "Regra de Alçada para a Família " +
            std::to_string(familia) + " - " + nomeFamilia + " e o Grupo " + std::to_string(grupo) +
            " - " + nomeGrupo + " diverge da regra dos ítens já incluídos!");
    return std::nullopt;
}

}  // namespace directorders
