// The purchase requests' list query, its update statements and its events.
#include "purchasing/requests/solicitacao_compra_lista.h"

#include "purchasing/requests/solicitacao_compra_regras.h"
#include "shell/module_context.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"

namespace purchasing {

namespace {

constexpr const char* kSelect =
    "SELECT /*PRG# 2073*/ S.ANO_SOLICITACAO, S.NUMERO_SOLICITACAO, S.ID_SOLICITACAO_COMPRA, "
    "S.CODIGO_EMPRESA, S.TIPO, S.DATA, S.FORMA, S.CODIGO_MATERIAL, S.QUANTIDADE, "
    "S.CODIGO_UNIDADE_MEDIDA, S.MARCA, S.OBSERVACAO, S.USO_INTERNO, S.PREVISAO_ENTREGA, "
    "S.CODIGO_FUNCIONARIO, S.CODIGO_ALMOXARIFADO, S.CODIGO_EMPENHO, "
    "S.CODIGO_OBJETO_CUSTO_ORCAMENTO, S.PRIORIDADE, S.SEQUENCIAL_ORDEM_SERVICO, S.APROVADO, "
    "S.DATA_APROVACAO, S.AUTORIZANTE, S.ANO_PROCESSO, S.NUMERO_PROCESSO, S.DATA_BAIXA, "
    "S.USUARIO_BAIXA, S.CODIGO_USUARIO, S.CODIGO_ANTIGO, S.BK_USUARIO, S.ID_ITEM_COMPRA, "
    "S.ID_SOLICITACAO_LOTE, S.USUARIO_REDIRECIONAMENTO, S.DATA_REDIRECIONAMENTO, S.MATERIAL, "
    "S.CODIGO_FAMILIA, S.FAMILIA, S.CODIGO_GRUPO, S.GRUPO, S.UNIDADE_MEDIDA, "
    "S.UNIDADE_MEDIDA_MATERIAL, S.EMPENHO, S.CODIGO_GRUPO_EMPENHO, S.GRUPO_EMPENHO, "
    "S.ORDEM_COMPRA, S.DESCRICAO_ORDEM_SERVICO\n"
    "FROM ZEVRA_MAT.V_SOLICITACAO_COMPRA_ABERTO S\n"
    "WHERE 1 = 1\n";

constexpr const char* kCondicaoEmpresa =
    "AND (S.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)\n";

constexpr const char* kInsert =
    "INSERT /*PRG# 2073*/ INTO ZEVRA_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, "
    "NUMERO_SOLICITACAO, CODIGO_OBJETO_CUSTO, CODIGO_MATERIAL, ANO_PROCESSO, NUMERO_PROCESSO, "
    "DATA, QUANTIDADE, PREVISAO_ENTREGA, APROVADO, AUTORIZANTE, MARCA, CODIGO_USUARIO, TIPO, "
    "FORMA, CODIGO_OBJETO_CUSTO_ORCAMENTO, CODIGO_EMPENHO, OBSERVACAO, CODIGO_FUNCIONARIO, "
    "USO_INTERNO, CODIGO_UNIDADE_MEDIDA, CODIGO_EMPRESA, DATA_APROVACAO, PRIORIDADE, "
    "CODIGO_ALMOXARIFADO, SEQUENCIAL_ORDEM_SERVICO) VALUES (:ANO_SOLICITACAO, "
    ":NUMERO_SOLICITACAO, :CODIGO_OBJETO_CUSTO_ORCAMENTO, :CODIGO_MATERIAL, :ANO_PROCESSO, "
    ":NUMERO_PROCESSO, :DATA, :QUANTIDADE, :PREVISAO_ENTREGA, :APROVADO, :AUTORIZANTE, :MARCA, "
    ":CODIGO_USUARIO, :TIPO, :FORMA, :CODIGO_OBJETO_CUSTO_ORCAMENTO, :CODIGO_EMPENHO, "
    ":OBSERVACAO, :CODIGO_FUNCIONARIO, :USO_INTERNO, :CODIGO_UNIDADE_MEDIDA, :CODIGO_EMPRESA, "
    ":DATA_APROVACAO, :PRIORIDADE, :CODIGO_ALMOXARIFADO, :SEQUENCIAL_ORDEM_SERVICO)";

// The approval date and the process link are never changed by an edit.
constexpr const char* kModify =
    "UPDATE /*PRG# 2073*/ ZEVRA_MAT.SOLICITACAO_COMPRA SET ANO_SOLICITACAO = :ANO_SOLICITACAO, "
    "NUMERO_SOLICITACAO = :NUMERO_SOLICITACAO, CODIGO_OBJETO_CUSTO = "
    ":CODIGO_OBJETO_CUSTO_ORCAMENTO, CODIGO_MATERIAL = :CODIGO_MATERIAL, DATA = :DATA, "
    "QUANTIDADE = :QUANTIDADE, PREVISAO_ENTREGA = :PREVISAO_ENTREGA, APROVADO = :APROVADO, "
    "MARCA = :MARCA, CODIGO_USUARIO = :CODIGO_USUARIO, TIPO = :TIPO, FORMA = :FORMA, "
    "CODIGO_OBJETO_CUSTO_ORCAMENTO = :CODIGO_OBJETO_CUSTO_ORCAMENTO, CODIGO_EMPENHO = "
    ":CODIGO_EMPENHO, OBSERVACAO = :OBSERVACAO, CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO, "
    "USO_INTERNO = :USO_INTERNO, CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA, "
    "CODIGO_EMPRESA = :CODIGO_EMPRESA, PRIORIDADE = :PRIORIDADE, CODIGO_ALMOXARIFADO = "
    ":CODIGO_ALMOXARIFADO, SEQUENCIAL_ORDEM_SERVICO = :SEQUENCIAL_ORDEM_SERVICO WHERE "
    "ANO_SOLICITACAO = :OLD_ANO_SOLICITACAO AND NUMERO_SOLICITACAO = :OLD_NUMERO_SOLICITACAO";

constexpr const char* kDelete =
    "DELETE /*PRG# 2073*/ FROM ZEVRA_MAT.SOLICITACAO_COMPRA WHERE ANO_SOLICITACAO = "
    ":OLD_ANO_SOLICITACAO AND NUMERO_SOLICITACAO = :OLD_NUMERO_SOLICITACAO";

}  // namespace

SolicitacaoCompraLista::SolicitacaoCompraLista() {
    UpdateSQL1.InsertSQL().SetText(kInsert);
    UpdateSQL1.ModifySQL().SetText(kModify);
    UpdateSQL1.DeleteSQL().SetText(kDelete);
    Q_Solicitacao_Compra.SetDatabaseName(shell::Module().databaseName);
    Q_Solicitacao_Compra.SetCachedUpdates(true);
    Q_Solicitacao_Compra.SetUpdateObject(&UpdateSQL1);
    Q_Solicitacao_Compra.AfterInsert = [this](data::TDataSet& d) {
        Q_Solicitacao_CompraAfterInsert(d);
    };
    Q_Solicitacao_Compra.BeforePost = [this](data::TDataSet& d) {
        Q_Solicitacao_CompraBeforePost(d);
    };
    Q_Solicitacao_Compra.BeforeDelete = [this](data::TDataSet& d) {
        Q_Solicitacao_CompraBeforeDelete(d);
    };
}

void SolicitacaoCompraLista::Abre(const std::string& condicao,
                                  const std::function<void()>& parametros) {
    Q_Solicitacao_Compra.Close();
    Q_Solicitacao_Compra.SQL().SetText(std::string(kSelect) + condicao +
                                       "ORDER BY S.ANO_SOLICITACAO, S.NUMERO_SOLICITACAO");
    parametros();
    Q_Solicitacao_Compra.Open();
}

void SolicitacaoCompraLista::LeUtilizaBaixa() {
    utilizaBaixa = shell::ValorConfiguracao("UTILIZA_BAIXA_SOLICIT_COMPRA").ToInteger() == 1;
}

void SolicitacaoCompraLista::AbreSolicitacao(const data::Variant& ano,
                                             const data::Variant& numero) {
    LeUtilizaBaixa();
    Abre("AND S.ANO_SOLICITACAO = :CHAVE\nAND S.NUMERO_SOLICITACAO = :CHAVE2\n", [&] {
        Q_Solicitacao_Compra.ParamByName("CHAVE").SetValue(ano);
        Q_Solicitacao_Compra.ParamByName("CHAVE2").SetValue(numero);
    });
}

void SolicitacaoCompraLista::AbreEmpresa(const data::Variant& empresa) {
    LeUtilizaBaixa();
    Abre(kCondicaoEmpresa,
         [&] { Q_Solicitacao_Compra.ParamByName("CODIGO_EMPRESA").SetValue(empresa); });
}

void SolicitacaoCompraLista::AbreSituacoes(const data::Variant& empresa,
                                           const SituacoesSolicitacao& situacoes) {
    LeUtilizaBaixa();
    Abre(std::string(kCondicaoEmpresa) + CondicaoSituacoes(utilizaBaixa) + "/*FILTRO*/\n", [&] {
        Q_Solicitacao_Compra.ParamByName("CODIGO_EMPRESA").SetValue(empresa);
        LigaSituacoes(Q_Solicitacao_Compra, situacoes, utilizaBaixa);
    });
}

void SolicitacaoCompraLista::OcultaLinhas(const std::vector<data::TBookmark>& linhas) {
    data::TQuery& q = Q_Solicitacao_Compra;
    if (q.UpdatesPending() || q.State() != data::TDataSetState::dsBrowse)
        return;
    // A row taken out of sight is no request deleted: its attachments stay.
    const data::TDataSetNotifyEvent antesDeExcluir = std::move(q.BeforeDelete);
    q.BeforeDelete = nullptr;
    try {
        for (const data::TBookmark& linha : linhas) {
            if (!q.BookmarkValid(linha))
                continue;
            q.GotoBookmark(linha);
            q.Delete();
        }
    } catch (...) {
        q.CancelUpdates();
        q.BeforeDelete = antesDeExcluir;
        throw;
    }
    q.CommitUpdates();
    q.BeforeDelete = antesDeExcluir;
}

void SolicitacaoCompraLista::ReabreSituacoes(const data::Variant& empresa,
                                             const SituacoesSolicitacao& situacoes) {
    Q_Solicitacao_Compra.Close();
    Q_Solicitacao_Compra.ParamByName("CODIGO_EMPRESA").SetValue(empresa);
    LigaSituacoes(Q_Solicitacao_Compra, situacoes, utilizaBaixa);
    Q_Solicitacao_Compra.Open();
}

void SolicitacaoCompraLista::Q_Solicitacao_CompraAfterInsert(data::TDataSet& dataSet) {
    const FuncionarioUsuario funcionario = FuncionarioDoUsuario();
    dataSet.FieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO").SetValue(funcionario.codigoObjetoCusto);
    dataSet.FieldByName("CODIGO_FUNCIONARIO").SetValue(funcionario.codigoFuncionario);
    const bool comEmpresa =
        !data::VarIsClear(empresaSelecionada) && empresaSelecionada.ToDouble() != 0;
    dataSet.FieldByName("CODIGO_EMPRESA")
        .SetValue(comEmpresa ? empresaSelecionada : shell::EmpresaAtual());
    dataSet.FieldByName("PRIORIDADE").SetAsInteger(0);
}

void SolicitacaoCompraLista::Q_Solicitacao_CompraBeforePost(data::TDataSet& dataSet) {
    ContextoChecagem contexto{.registro = dataSet, .utilizaBaixa = utilizaBaixa};
    if (completaContexto)
        completaContexto(contexto);
    purchasing::Q_Solicitacao_CompraBeforePost(contexto);
}

// A request goes with its attachments, in the transaction of the delete.
void SolicitacaoCompraLista::Q_Solicitacao_CompraBeforeDelete(data::TDataSet& dataSet) {
    std::unique_ptr<data::TQuery> anexos = shell::NewQuery(
        "DELETE FROM ZEVRA_MAT.SOLICITACAO_COMPRA_ANEXOS WHERE ANO_SOLICITACAO = :ANO AND "
        "NUMERO_SOLICITACAO = :NUMERO");
    anexos->ParamByName("ANO").SetValue(dataSet.FieldByName("ANO_SOLICITACAO").Value());
    anexos->ParamByName("NUMERO").SetValue(dataSet.FieldByName("NUMERO_SOLICITACAO").Value());
    anexos->ExecSQL();
}

}  // namespace purchasing
