// The shared reads of the purchase-request rules.
#include "purchasing/requests/solicitacao_compra_regras.h"

#include "purchasing/common/consulta.h"
#include "purchasing/requests/statements.h"
#include "rtl/exceptions.h"
#include "rtl/strings.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"

namespace purchasing {

namespace {

// The ledger accounts of a company and of the companies it is a branch of.
constexpr const char* kContasDaEmpresa =
    "(C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM "
    "ZEVRA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))";

std::string ContaFolhaDaEmpresa(const std::string& colunaEmpenho) {
    return "EXISTS (SELECT 1 FROM ZEVRA_FIS.CONTA_CONTABIL C WHERE C.CONTA = " + colunaEmpenho +
           " AND ZEVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0 AND " +
           kContasDaEmpresa + ")";
}

}  // namespace

void Recusa(const std::string& mensagem, bool informacao) {
    ui::MessageDlg(mensagem, informacao ? ui::TMsgDlgType::mtInformation : ui::TMsgDlgType::mtError,
                   ui::mbOK);
    rtl::Abort();
}

bool Material_Bloqueado(const data::Variant& codigoMaterial) {
    const auto q = Consulta(
        "SELECT 1 FROM ZEVRA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = "
        ":MATERIAL AND NOT " +
            MaterialNaoBloqueadoSql(),
        {{"MATERIAL", codigoMaterial}});
    return !q->IsEmpty();
}

void ValidaAlmoxarifado(const data::Variant& codigoAlmoxarifado, const data::Variant& codigoEmpresa,
                        const data::Variant& codigoMaterial) {
    const std::string almoxarifado = Codigo(codigoAlmoxarifado);
    const std::string material = Codigo(codigoMaterial);
    const auto q = Consulta(requests::statements::AlmoxarifadoDaEmpresa,
                            {{"EMPRESA", codigoEmpresa},
                             {"MATERIAL", std::stod(material)},
                             {"ALMOXARIFADO", std::stod(almoxarifado)}});
    if (q->IsEmpty())
        Recusa("ATENÇÃO: O almoxarifado " + almoxarifado + " não pertence a empresa " +
               Codigo(codigoEmpresa) + ", ou não pertence ao material " + material +
               "! Por favor, verifique! ");
    if (q->FieldByName("ATIVO").AsInteger() == 0)
        Recusa("Operação não permitida! Almoxarifado " + almoxarifado +
               " desativado para o Material " + material + "! Verifique o cadastro de Materiais!");
}

std::string MateriaisSolicitaveisSql(bool requisicaoEstoque, const std::string& almoxarifado) {
    std::string sql =
        "FROM ZEVRA_MAT.ESTOQUE E "
        "JOIN ZEVRA_MAT.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO "
        "LEFT JOIN ZEVRA_MAT.ENDERECO_ALMOXARIFADO EA ON EA.ID_ENDERECO_ALMOXARIFADO = "
        "E.ID_ENDERECO_ALMOXARIFADO "
        "JOIN ZEVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = E.CODIGO_MATERIAL "
        "JOIN ZEVRA_MAT.GRUPO G ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = "
        "M.CODIGO_GRUPO AND G.ATIVO = 1 "
        "JOIN ZEVRA_MAT.GRUPO_USUARIO GU ON GU.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND "
        "GU.CODIGO_GRUPO = M.CODIGO_GRUPO AND GU.USUARIO = TRIM(USER) AND GU.SOLICITA_COMPRA = 1 "
        "WHERE 1 = 1";
    if (requisicaoEstoque)
        sql += " AND NVL(M.APLICACAO_DIRETA, 0) = 0";
    if (!almoxarifado.empty())
        sql += " AND E.CODIGO_ALMOXARIFADO = " + almoxarifado;
    return sql;
}

std::string MaterialNaoBloqueadoSql() {
    return "NOT EXISTS (SELECT 1 FROM ZEVRA_MAT.HISTORICO_BLOQUEIO_MATERIAL H WHERE "
           "H.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND H.TIPO = 'B' AND H.DATA = (SELECT "
           "MAX(H2.DATA) FROM ZEVRA_MAT.HISTORICO_BLOQUEIO_MATERIAL H2 WHERE "
           "H2.CODIGO_MATERIAL = M.CODIGO_MATERIAL))";
}

bool MaterialSolicitavel(const data::Variant& codigoMaterial, bool requisicaoEstoque,
                         const data::Variant& codigoAlmoxarifado) {
    const bool comAlmoxarifado = !data::VarIsClear(codigoAlmoxarifado);
    std::unique_ptr<data::TQuery> q = shell::NewQuery(
        "SELECT 1 " +
        MateriaisSolicitaveisSql(requisicaoEstoque, comAlmoxarifado ? ":ALMOXARIFADO" : "") +
        " AND M.CODIGO_MATERIAL = :MATERIAL");
    q->ParamByName("MATERIAL").SetValue(codigoMaterial);
    if (comAlmoxarifado)
        q->ParamByName("ALMOXARIFADO").SetValue(codigoAlmoxarifado.ToString());
    q->Open();
    return !q->IsEmpty();
}

FuncionarioUsuario FuncionarioDoUsuario() {
    const auto q =
        Consulta(requests::statements::FuncionarioDoUsuario, {{"USUARIO", shell::UsuarioAtual()}});
    FuncionarioUsuario funcionario;
    if (q->IsEmpty())
        return funcionario;
    funcionario.existe = true;
    funcionario.codigoFuncionario = q->FieldByName("CODIGO_FUNCIONARIO").Value();
    funcionario.codigoObjetoCusto = q->FieldByName("CODIGO_OBJETO_CUSTO").Value();
    funcionario.alteraEmpenho = q->FieldByName("ALTERAR_EMPENHO_SOLICIT_COMPRA").AsInteger() == 1;
    return funcionario;
}

ClassificacaoConta LeClassificacaoConta(const data::Variant& codigoEmpenho,
                                        const data::Variant& codigoEmpresa) {
    const auto q = Consulta(
        std::string("SELECT C.CODIGO_CONTA_CONTABIL, C.POSSUI_CENTRO_CUSTO, (SELECT COUNT(*) "
                    "FROM ZEVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O WHERE O.CODIGO_CONTA_CONTABIL "
                    "= C.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO, (SELECT MIN(O.CODIGO_OBJETO_"
                    "CUSTO) FROM ZEVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O WHERE "
                    "O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) OBJETO_CUSTO FROM "
                    "ZEVRA_FIS.CONTA_CONTABIL C WHERE C.CONTA = :EMPENHO AND ") +
            kContasDaEmpresa + " ORDER BY C.CODIGO_CONTA_CONTABIL",
        {{"EMPENHO", codigoEmpenho}, {"EMPRESA", codigoEmpresa}});
    ClassificacaoConta classificacao;
    if (q->IsEmpty())
        return classificacao;
    classificacao.encontrada = true;
    classificacao.codigoContaContabil = q->FieldByName("CODIGO_CONTA_CONTABIL").Value();
    classificacao.possuiCentroCusto = q->FieldByName("POSSUI_CENTRO_CUSTO").AsInteger();
    classificacao.possuiObjetoCusto = q->FieldByName("POSSUI_OBJETO_CUSTO").AsInteger();
    if (classificacao.possuiObjetoCusto == 1)
        classificacao.codigoObjetoCusto = q->FieldByName("OBJETO_CUSTO").Value();
    return classificacao;
}

std::string ContasPermitidasSql(bool porPalavras) {
    const std::string palavras = porPalavras ? " AND UPPER(E.DESCRICAO) LIKE :WordSearch" : "";
    const auto doGrupo = [](const std::string& filtro) {
        return "SELECT R.CODIGO_EMPENHO FROM ZEVRA_MAT.GRUPO_OBJETO_EMPENHO R JOIN "
               "ZEVRA_GER.EMPENHO E ON E.CODIGO_EMPENHO = R.CODIGO_EMPENHO WHERE "
               "R.CODIGO_FAMILIA = :FAMILIA AND R.CODIGO_GRUPO = :GRUPO" +
               filtro +
               " UNION SELECT G.CODIGO_EMPENHO FROM ZEVRA_MAT.GRUPO G JOIN ZEVRA_GER.EMPENHO E ON "
               "E.CODIGO_EMPENHO = G.CODIGO_EMPENHO WHERE G.CODIGO_FAMILIA = :FAMILIA AND "
               "G.CODIGO_GRUPO = :GRUPO AND G.PERMITE_TODAS_CONTAS_CONSUMO = 0" +
               filtro +
               " UNION SELECT E.CODIGO_EMPENHO FROM ZEVRA_GER.EMPENHO E JOIN ZEVRA_MAT.GRUPO G ON "
               "G.CODIGO_FAMILIA = :FAMILIA AND G.CODIGO_GRUPO = :GRUPO AND "
               "G.PERMITE_TODAS_CONTAS_CONSUMO = 1 WHERE E.ATIVO = 1" +
               filtro;
    };
    const auto proprias = [&](const std::string& filtro) {
        return "SELECT '1' MENSAGEM, P.CODIGO_EMPENHO FROM (" + doGrupo(filtro) + ") P WHERE " +
               ContaFolhaDaEmpresa("P.CODIGO_EMPENHO");
    };
    // Whether the group has a list of its own does not depend on the words typed.
    return "SELECT E.DESCRICAO, L.CODIGO_EMPENHO CODIGO, L.MENSAGEM FROM (" + proprias(palavras) +
           " UNION SELECT '0' MENSAGEM, E.CODIGO_EMPENHO FROM ZEVRA_GER.EMPENHO E WHERE E.ATIVO "
           "= 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND " +
           ContaFolhaDaEmpresa("E.CODIGO_EMPENHO") + palavras + " AND NOT EXISTS (" + proprias("") +
           ")) L JOIN ZEVRA_GER.EMPENHO E ON E.CODIGO_EMPENHO = L.CODIGO_EMPENHO WHERE "
           "(:CODIGO_EMPENHO IS NULL OR L.CODIGO_EMPENHO = :CODIGO_EMPENHO) ORDER BY L.MENSAGEM "
           "DESC, L.CODIGO_EMPENHO";
}

std::vector<ContaPermitida> ContasPermitidas(const data::Variant& codigoEmpresa,
                                             const data::Variant& codigoFamilia,
                                             const data::Variant& codigoGrupo,
                                             const data::Variant& codigoEmpenho) {
    auto q = Consulta(ContasPermitidasSql(false), {{"EMPRESA", codigoEmpresa},
                                                   {"FAMILIA", codigoFamilia},
                                                   {"GRUPO", codigoGrupo},
                                                   {"CODIGO_EMPENHO", codigoEmpenho}});
    std::vector<ContaPermitida> contas;
    for (; !q->Eof(); q->Next())
        contas.push_back({q->FieldByName("CODIGO").Value(), q->FieldByName("MENSAGEM").AsString()});
    return contas;
}

}  // namespace purchasing
