// The purchase-request editor's code fields: each edit with its lookup, its description and
// the rules that run when it is left.
#include "framework/pesquisa_global.h"
#include "purchasing/common/consulta.h"
#include "purchasing/requests/detalhe_solicitacao_compra2_novo.h"
#include "purchasing/requests/solicitacao_compra_regras.h"
#include "rtl/exceptions.h"
#include "shell/zevra_lookups.h"
#include "ui/application.h"

namespace purchasing {

namespace {

// sql reads the description as DESCRICAO of the code bound as :CODIGO.
framework::CampoCodigo::Descricao DescricaoPor(std::string sql) {
    return [sql = std::move(sql)](const data::Variant& codigo) -> data::Variant {
        const auto q = Consulta(sql, {{"CODIGO", codigo}});
        return q->IsEmpty() ? data::Variant::Null() : q->FieldByName("DESCRICAO").Value();
    };
}

// The shared word-search lookup over a statement with bound values; the code is its second
// column.
framework::CampoCodigo::Pesquisa NaPesquisaPorPalavras(std::function<std::string()> sql,
                                                       std::function<void(data::TQuery&)> liga) {
    return [sql = std::move(sql), liga = std::move(liga)]() -> data::Variant {
        const std::string texto = sql();
        auto* pesquisa = ui::CreateForm<framework::TF_PesquisaGlobal>(nullptr);
        try {
            pesquisa->Query->SQL().SetText(texto);
            liga(*pesquisa->Query);
            pesquisa->WordSearch = true;
            pesquisa->ResultField = 2;
            const data::Variant codigo = pesquisa->Open();
            pesquisa->Free();
            return codigo;
        } catch (...) {
            pesquisa->Free();
            throw;
        }
    };
}

}  // namespace

void TF_Detalhe_Solicitacao_Compra2_Novo::DeclaraCampos() {
    using framework::CampoCodigo;
    using framework::NaPesquisaGlobal2;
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
                std::string sql =
                    "SELECT DISTINCT A.NOME \"Nome\", A.CODIGO_ALMOXARIFADO \"Almoxarifado\" FROM "
                    "ZEVRA_MAT.V_ALMOXARIFADO A JOIN ZEVRA_MAT.ESTOQUE E ON E.CODIGO_ALMOXARIFADO "
                    "= A.CODIGO_ALMOXARIFADO AND E.ATIVO = 1 WHERE A.CODIGO_EMPRESA = " +
                    Codigo(Registro().FieldByName("CODIGO_EMPRESA").Value());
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
                if (!SemCodigo(Registro().FieldByName("CODIGO_MATERIAL")))
                    ValidaAlmoxarifado(codigo, Registro().FieldByName("CODIGO_EMPRESA").Value(),
                                       Registro().FieldByName("CODIGO_MATERIAL").Value());
            },
        .aoNaoEncontrar = [this] { Registro().FieldByName("CODIGO_ALMOXARIFADO").Clear(); }});

    campoMaterial_ = std::make_unique<CampoCodigo>(CampoCodigo::Config{
        .edit = DBEdit2,
        .botao = SpeedButton6,
        .pesquisa = NaPesquisaGlobal2(
            [this] {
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
        .pesquisa = NaPesquisaPorPalavras(
            [this] { return regrasClassificacao_->PesquisaContaSql(); },
            [this](data::TQuery& q) { regrasClassificacao_->LigaPesquisaConta(q); }),
        .descricao = framework::DescricaoEm("ZEVRA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO"),
        .mensagemNaoEncontrado = CampoCodigo::Mensagem(std::function<std::string()>([this] {
            return std::string(plano_contas_unificado == 1 ? "Conta contábil inexistente !"
                                                           : "Empenho Inexistente !");
        })),
        .verificacao = [this](const data::Variant& codigo) {
            Label18->SetCaption(
                shell::BuscaValor("ZEVRA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", "", codigo)
                    .ToString());
            try {
                regrasClassificacao_->VerificaConta(codigo);
            } catch (const rtl::EAbort&) {
                Label18->SetCaption("");
                throw;
            }
        }});

    campoObjetoCusto_ = std::make_unique<CampoCodigo>(CampoCodigo::Config{
        .edit = DBEdit12,
        .botao = SpeedButton4,
        .rotulo = Label17,
        .pesquisa = NaPesquisaPorPalavras(
            [this] {
                if (plano_contas_unificado == 1)
                    regrasClassificacao_->VerificaContaContabil(
                        Registro().FieldByName("CODIGO_EMPENHO").Value());
                return regrasClassificacao_->PesquisaObjetoCustoSql();
            },
            [this](data::TQuery& q) { regrasClassificacao_->LigaPesquisaObjetoCusto(q); }),
        .descricao =
            framework::DescricaoEm("ZEVRA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO"),
        .mensagemNaoEncontrado = "Objeto de Custo Inexistente !",
        .verificacao = RegrasClassificacao::VerificaObjetoCusto,
        // An unknown code is not an active one either.
        .aoNaoEncontrar = [] {
            ui::MessageDlg(RegrasClassificacao::MensagemObjetoInativo(), ui::TMsgDlgType::mtWarning,
                           ui::mbOK);
        }});
}

}  // namespace purchasing
