// The purchase-request editor's code fields: each edit with its lookup, its description and
// the rules that run when it is left.
#include "consulta.h"
#include "purchasing/detalhe_solicitacao_compra2_novo.h"
#include "purchasing/solicitacao_compra_regras.h"

namespace purchasing {

namespace {

// sql reads the description as DESCRICAO of the code bound as :CODIGO.
framework::CampoCodigo::Descricao DescricaoPor(std::string sql) {
    // The statement is moved into the returned function, which therefore owns its text and can run
    // long after DeclaraCampos has ended. The query runs anew on each call. A code without a
    // matching row gives Null, so conditions in the SQL, such as a permission or an open status,
    // make an existing code count as not found.
    return [sql = std::move(sql)](const data::Variant& codigo) -> data::Variant {
        const auto q = Consulta(sql, {{"CODIGO", codigo}});
        return q->IsEmpty() ? data::Variant::Null() : q->FieldByName("DESCRICAO").Value();
    };
}

}  // namespace

// Binds each edit to its search, its description lookup and its rules. The controls are handed
// over here, so they must already exist. The functions that capture this read the current record
// when they run, not now, so they follow later changes to it, and the fields must not outlive the
// form.
void TF_Detalhe_Solicitacao_Compra2_Novo::DeclaraCampos() {
    using framework::CampoCodigo;
    using framework::NaPesquisaGlobal2;
    // Search and lookup apply the same PERMISSAO_EMPRESA test. A company the user may not use is
    // therefore missing from the list and, when typed, gets the same message as one that does not
    // exist. Keep both conditions equal.
    campoEmpresa_ = std::make_unique<CampoCodigo>(CampoCodigo::Config{
        .edit = DBEdit1,
        .botao = b_Empresa,
        .rotulo = lblEmpresa,
        .pesquisa = NaPesquisaGlobal2(
            [] {
                return "SELECT CODIGO_EMPRESA \"Código Empresa\", RAZAO_SOCIAL \"Razão Social\" "
                       "FROM ZEVRA_FIS.EMPRESA WHERE ZEVRA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1";
            },
            1, 2, 1),
        .descricao = DescricaoPor("SELECT RAZAO_SOCIAL DESCRICAO FROM ZEVRA_FIS.EMPRESA WHERE "
                                  "CODIGO_EMPRESA = :CODIGO AND "
                                  "ZEVRA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"),
        .mensagemNaoEncontrado = "Usuário não tem Permissão para esta Empresa! - Verifique!",
        .tipoMensagem = ui::TMsgDlgType::mtWarning,
        .recusaSaida = false});

    campoAlmoxarifado_ = std::make_unique<CampoCodigo>(CampoCodigo::Config{
        .edit = DBEdit13,
        .botao = B_Almoxarifado,
        .rotulo = lblAlmoxarifado,
        .pesquisa = NaPesquisaGlobal2(
            [this] {
                // Built each time the function is called, from the record's company at that
                // moment. The join keeps warehouses that have an active stock row, and DISTINCT is
                // needed because a warehouse with stock rows for ten materials would otherwise
                // appear ten times.
                std::string sql =
                    "SELECT DISTINCT A.NOME \"Nome\", A.CODIGO_ALMOXARIFADO \"Almoxarifado\" FROM "
                    "ZEVRA_MAT.V_ALMOXARIFADO A JOIN ZEVRA_MAT.ESTOQUE E ON E.CODIGO_ALMOXARIFADO "
                    "= A.CODIGO_ALMOXARIFADO AND E.ATIVO = 1 WHERE A.CODIGO_EMPRESA = " +
                    Codigo(Registro().FieldByName("CODIGO_EMPRESA").Value());
                // Once a material is chosen, the list shrinks to warehouses holding an active
                // stock row for it. Without one, an active row for any material is enough.
                if (!SemCodigo(Registro().FieldByName("CODIGO_MATERIAL")))
                    sql += " AND E.CODIGO_MATERIAL = " +
                           Codigo(Registro().FieldByName("CODIGO_MATERIAL").Value());
                return sql;
            },
            2, 1, 1),
        .descricao = DescricaoPor("SELECT NOME DESCRICAO FROM ZEVRA_MAT.V_ALMOXARIFADO WHERE "
                                  "CODIGO_ALMOXARIFADO = :CODIGO"),
        .mensagemNaoEncontrado = "Almoxarifado não cadastrado ou inativo no Sistema!",
        .tipoMensagem = ui::TMsgDlgType::mtWarning,
        .verificacao =
            [this](const data::Variant& codigo) {
                // The check concerns warehouse, company and material together, so it waits until
                // the record has a material. A warehouse code that is not found is cleared from
                // the record by the handler below.
                if (!SemCodigo(Registro().FieldByName("CODIGO_MATERIAL")))
                    ValidaAlmoxarifado(codigo, Registro().FieldByName("CODIGO_EMPRESA").Value(),
                                       Registro().FieldByName("CODIGO_MATERIAL").Value());
            },
        .aoNaoEncontrar = [this] { Registro().FieldByName("CODIGO_ALMOXARIFADO").Clear(); }});

    // The lookup, the check, the blocking test and the handling of an emptied edit all go through
    // regrasMaterial_. It is used only when those functions run, so it must exist by the time the
    // edit is used.
    campoMaterial_ = std::make_unique<CampoCodigo>(CampoCodigo::Config{
        .edit = DBEdit2,
        .botao = SpeedButton6,
        .pesquisa = NaPesquisaGlobal2(
            [this] {
                // TIPO 1 asks for stock materials, and the warehouse narrows the list only if one
                // is filled in; a null one is passed as an empty text. The blocked-material
                // condition is appended with AND, so MateriaisSolicitaveisSql must return a
                // statement tail that already has its WHERE.
                const bool estoque = Registro().FieldByName("TIPO").AsInteger() == 1;
                const data::TField& almoxarifado = Registro().FieldByName("CODIGO_ALMOXARIFADO");
                return "SELECT DISTINCT M.CODIGO_MATERIAL \"Código\", M.NOME \"Descrição\" " +
                       MateriaisSolicitaveisSql(
                           estoque, almoxarifado.IsNull() ? "" : Codigo(almoxarifado.Value())) +
                       " AND " + MaterialNaoBloqueadoSql();
            },
            1, 2, 1),
        .descricao =
            [this](const data::Variant& codigo) { return regrasMaterial_->Descricao(codigo); },
        .mensagemNaoEncontrado = CampoCodigo::Mensagem(
            std::function<std::string()>(RegrasMaterial::MensagemNaoEncontrado)),
        .verificacao = [this](const data::Variant& codigo) { regrasMaterial_->Verifica(codigo); },
        .antesDeBuscar = [this](const data::Variant& codigo) { regrasMaterial_->Bloqueio(codigo); },
        .aoEsvaziar = [this] { regrasMaterial_->AoEsvaziar(); }});

    campoSolicitante_ = std::make_unique<CampoCodigo>(CampoCodigo::Config{
        .edit = DBEdit11,
        .botao = b_usuario,
        .rotulo = lblSolicitante,
        .pesquisa = NaPesquisaGlobal2(
            [] {
                return "SELECT NOME \"Nome\", CODIGO_FUNCIONARIO \"Código\" FROM "
                       "ZEVRA_RH.FUNCIONARIO";
            },
            2, 1, 1),
        .descricao = framework::DescricaoEm("ZEVRA_RH.FUNCIONARIO", "NOME", "CODIGO_FUNCIONARIO"),
        .mensagemNaoEncontrado = "Funcionário Inexistente !",
        .recusaSaida = false});

    // The list and the lookup both require the two closing dates to be null. An order with either
    // date filled in is not offered and, if typed, is answered as nonexistent or closed. A change
    // to what counts as open belongs in both statements.
    campoOrdemServico_ = std::make_unique<CampoCodigo>(CampoCodigo::Config{
        .edit = edtOrdemServico,
        .botao = btnOrdemServico,
        .rotulo = lblOrdemServico,
        .pesquisa = NaPesquisaGlobal2(
            [] {
                return "SELECT SEQUENCIAL_ORDEM_SERVICO \"Código\", DATA_ABERTURA \"Data "
                       "Abertura\", DESCRICAO_ORDEM_SERVICO \"Descrição\" FROM "
                       "ZEVRA_MAN.ORDEM_SERVICO WHERE DATA_PRE_ENCERRAMENTO IS NULL AND "
                       "DATA_ENCERRAMENTO IS NULL ORDER BY DATA_ABERTURA DESC";
            },
            1, 1, 1),
        .descricao = DescricaoPor(
            "SELECT DESCRICAO_ORDEM_SERVICO DESCRICAO FROM ZEVRA_MAN.ORDEM_SERVICO WHERE "
            "SEQUENCIAL_ORDEM_SERVICO = :CODIGO AND DATA_PRE_ENCERRAMENTO IS NULL AND "
            "DATA_ENCERRAMENTO IS NULL"),
        .mensagemNaoEncontrado = "Ordem de Serviço Inexistente ou Encerrada!",
        .recusaSaida = false});

    campoEmpenho_ = std::make_unique<CampoCodigo>(CampoCodigo::Config{
        .edit = DBEdit14,
        .botao = SpeedButton5,
        .rotulo = Label18,
        .pesquisa = NaPesquisaGlobal2(
            [] {
                return "SELECT DESCRICAO \"Descrição\", CODIGO_EMPENHO \"Código\" FROM "
                       "ZEVRA_GER.EMPENHO WHERE ATIVO = 1 AND TIPO_EMPENHO_FINANCEIRO = 1";
            },
            2, 1, 1),
        .descricao = framework::DescricaoEm("ZEVRA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO"),
        .mensagemNaoEncontrado = CampoCodigo::Mensagem(std::function<std::string()>([this] {
            // Chosen when the message is requested, so it follows the value plano_contas_unificado
            // has then: 1 speaks of an accounting account, anything else of an Empenho.
            return std::string(plano_contas_unificado == 1 ? "Conta contábil inexistente !"
                                                           : "Empenho Inexistente !");
        }))});

    campoObjetoCusto_ = std::make_unique<CampoCodigo>(CampoCodigo::Config{
        .edit = DBEdit12,
        .botao = SpeedButton4,
        .rotulo = Label17,
        .pesquisa = NaPesquisaGlobal2(
            [] {
                // Offers the active cost objects of the employee whose USERNAME is the database
                // session's user: the one on the employee's own record plus those linked through
                // OBJETO_CUSTO_FUNCIONARIO. EXISTS keeps several links from repeating a row, and
                // DISTINCT covers a user name held by more than one employee. A user without an
                // employee record gets an empty list.
                return "SELECT DISTINCT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Objeto "
                       "de Custo\" FROM ZEVRA_GER.OBJETO_CUSTO O, ZEVRA_RH.FUNCIONARIO F WHERE "
                       "O.ATIVO = 1 AND F.USERNAME = USER AND (O.CODIGO_OBJETO_CUSTO = "
                       "F.CODIGO_OBJETO_CUSTO OR EXISTS (SELECT 1 FROM "
                       "ZEVRA_GER.OBJETO_CUSTO_FUNCIONARIO OF1 WHERE OF1.CODIGO_OBJETO_CUSTO = "
                       "O.CODIGO_OBJETO_CUSTO AND OF1.CODIGO_FUNCIONARIO = F.CODIGO_FUNCIONARIO))";
            },
            2, 1, 1),
        .descricao =
            framework::DescricaoEm("ZEVRA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO"),
        .mensagemNaoEncontrado = "Objeto de Custo Inexistente !"});
}

}  // namespace purchasing
