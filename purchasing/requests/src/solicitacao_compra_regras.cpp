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

namespace sql = requests::statements;

// Gathers the queries and refusals that the purchase-request rules share. Most of the SQL is put
// together from fragments in requests::statements, so one condition can serve both a check and a
// search. The readers return small structures whose defaults stand for "no row found", while the
// validation ends in Recusa, which shows a message and aborts. The allowed-accounts text is the
// largest of these, built by ContasPermitidasSql and run by ContasPermitidas.
std::string ContaFolhaDaEmpresa(const std::string& colunaEmpenho) {
    return sql::ContaFolha + (" " + colunaEmpenho) + sql::ContaFolhaSemFilhos + " " +
           sql::ContasDaEmpresa + ")";
}

}  // namespace

// The flag changes only the kind of dialog; both kinds abort once the user has closed it.
void Recusa(const std::string& mensagem, bool informacao) {
    ui::MessageDlg(mensagem, informacao ? ui::TMsgDlgType::mtInformation : ui::TMsgDlgType::mtError,
                   ui::mbOK);
    rtl::Abort();
}

// A row found means blocked. The text is built on the same fragment that MaterialNaoBloqueadoSql
// hands out, so changing that fragment changes this answer too.
bool Material_Bloqueado(const data::Variant& codigoMaterial) {
    const auto q = Consulta(sql::MaterialBloqueado + (" " + MaterialNaoBloqueadoSql()),
                            {{"MATERIAL", codigoMaterial}});
    return !q->IsEmpty();
}

// The codes are turned into text for the messages and back into numbers for the query. std::stod
// throws on text that holds no number, so the warehouse and the material must be filled in;
// Verifica tests the warehouse for Null before it calls.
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
    // A row is certain here, because the refusal above aborts when there is none.
    if (q->FieldByName("ATIVO").AsInteger() == 0)
        Recusa("Operação não permitida! Almoxarifado " + almoxarifado +
               " desativado para o Material " + material + "! Verifique o cadastro de Materiais!");
}

// The warehouse goes into the SQL as it stands: MaterialSolicitavel passes a parameter name and
// binds the value itself. An empty text leaves the warehouse condition out.
std::string MateriaisSolicitaveisSql(bool requisicaoEstoque, const std::string& almoxarifado) {
    std::string texto = sql::MateriaisSolicitaveis;
    if (requisicaoEstoque)
        texto += sql::SoMateriaisDeEstoque;
    if (!almoxarifado.empty())
        texto += sql::NoAlmoxarifado + (" " + almoxarifado);
    return texto;
}

std::string MaterialNaoBloqueadoSql() {
    return sql::MaterialNaoBloqueado;
}

bool MaterialSolicitavel(const data::Variant& codigoMaterial, bool requisicaoEstoque,
                         const data::Variant& codigoAlmoxarifado) {
    const bool comAlmoxarifado = !data::VarIsClear(codigoAlmoxarifado);
    std::unique_ptr<data::TQuery> q =
        shell::NewQuery(sql::MaterialSolicitavel +
                        (" " + MateriaisSolicitaveisSql(requisicaoEstoque,
                                                        comAlmoxarifado ? ":ALMOXARIFADO" : "")) +
                        sql::OMaterial);
    q->ParamByName("MATERIAL").SetValue(codigoMaterial);
    // The parameter exists in the text only when a warehouse was given, so the binding follows the
    // same flag.
    if (comAlmoxarifado)
        q->ParamByName("ALMOXARIFADO").SetValue(codigoAlmoxarifado.ToString());
    q->Open();
    return !q->IsEmpty();
}

// A user without an employee gets existe false and the default codes, which the list's insert
// event then writes to the new row. The right to change the account needs a value of exactly 1.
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

// Without a row, encontrada stays false and the flags keep their defaults, so callers that read
// only the flags act on those defaults.
ClassificacaoConta LeClassificacaoConta(const data::Variant& codigoEmpenho,
                                        const data::Variant& codigoEmpresa) {
    const auto q = Consulta(sql::ClassificacaoDaConta,
                            {{"EMPENHO", codigoEmpenho}, {"EMPRESA", codigoEmpresa}});
    ClassificacaoConta classificacao;
    if (q->IsEmpty())
        return classificacao;
    classificacao.encontrada = true;
    classificacao.codigoContaContabil = q->FieldByName("CODIGO_CONTA_CONTABIL").Value();
    classificacao.possuiCentroCusto = q->FieldByName("POSSUI_CENTRO_CUSTO").AsInteger();
    classificacao.possuiObjetoCusto = q->FieldByName("POSSUI_OBJETO_CUSTO").AsInteger();
    // Only flag 1 carries a cost object of its own, the one VerificaContaContabil writes to the
    // row. For a flag above 1 the object stays at its default and the search goes by the ledger
    // account.
    if (classificacao.possuiObjetoCusto == 1)
        classificacao.codigoObjetoCusto = q->FieldByName("OBJETO_CUSTO").Value();
    return classificacao;
}

// Joins the group's own accounts with the company's accounts for groups that have no list. The
// word filter enters four times, three in the group's part and one in the company's. The last copy
// of the group's list is built without it, so the search words narrow the accounts shown but not
// the test of whether the group has a list.
std::string ContasPermitidasSql(bool porPalavras) {
    const std::string palavras = porPalavras ? sql::ContasPalavras : "";
    const auto doGrupo = [](const std::string& filtro) {
        return sql::ContasDoGrupo + filtro + sql::ContaUnicaDoGrupo + filtro +
               sql::TodasAsContasDoGrupo + filtro;
    };
    const auto proprias = [&](const std::string& filtro) {
        return sql::ContasPropriasDe + doGrupo(filtro) + sql::ContasPropriasDaEmpresa + " " +
               ContaFolhaDaEmpresa("P.CODIGO_EMPENHO");
    };
    return sql::ContasPermitidas + proprias(palavras) + sql::ContasDaEmpresaSemLista + " " +
           ContaFolhaDaEmpresa("E.CODIGO_EMPENHO") + palavras + sql::SemListaPropria +
           proprias("") + sql::ContasPermitidasPorMensagem;
}

// Returns the accounts in the query's order, which matters because DefineConta and
// ContaPermitidaAoGrupo read the first one. No rows give an empty vector. The text is built
// without the word filter, so these four parameters are the ones bound.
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
