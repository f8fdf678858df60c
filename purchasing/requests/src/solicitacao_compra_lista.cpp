// The purchase requests' list query, its update statements (both from the request's column
// manifest) and its events.
#include "purchasing/requests/solicitacao_compra_lista.h"

#include "database/solicitacao_compra_columns.h"
#include "purchasing/requests/solicitacao_compra_regras.h"
#include "purchasing/requests/statements.h"
#include "shell/module_context.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"

namespace purchasing {

namespace {

namespace sc = database::solicitacao_compra;

// Keeps the purchase requests' query with cached updates, and opens it for one request, for a
// company, or for a company and a set of situations. These openings read utilizaBaixa first and
// then go through Abre, which sets the text, binds the parameters and opens. ReabreSituacoes
// instead reuses the text left by AbreSituacoes. The events fill a new row's defaults, run the
// checks before a post and remove the attachments before a delete; OcultaLinhas switches that last
// one off while it takes rows out of view.
constexpr const char* kCondicaoEmpresa =
    "AND (S.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)\n";

}  // namespace

// The handlers capture this, so the object must stay at the address where it was built for as long
// as the query can fire them.
SolicitacaoCompraLista::SolicitacaoCompraLista() {
    UpdateSQL1.InsertSQL().SetText(std::string(sc::kInsert));
    UpdateSQL1.ModifySQL().SetText(std::string(sc::kUpdate));
    UpdateSQL1.DeleteSQL().SetText(std::string(sc::kDelete));
    Q_Solicitacao_Compra.SetDatabaseName(shell::Module().databaseName);
    // Posts and deletes wait in the cache until they are applied, and then go out through
    // UpdateSQL1. OcultaLinhas relies on this to delete rows locally.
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

// The condition is glued between the select and the ORDER BY, so it must start with AND and end
// with a line break. The parameters are bound after the text is set, because the text is what
// defines them.
void SolicitacaoCompraLista::Abre(const std::string& condicao,
                                  const std::function<void()>& parametros) {
    Q_Solicitacao_Compra.Close();
    Q_Solicitacao_Compra.SQL().SetText(std::string(sc::kSelect) + "\n" + condicao +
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

// Company 0 makes the second half of the condition true for every row, which lists the requests of
// all companies.
void SolicitacaoCompraLista::AbreEmpresa(const data::Variant& empresa) {
    LeUtilizaBaixa();
    Abre(kCondicaoEmpresa,
         [&] { Q_Solicitacao_Compra.ParamByName("CODIGO_EMPRESA").SetValue(empresa); });
}

// The flag must be fresh before the text is built: the condition and the binding both depend on
// it, and have to agree on which parameters exist.
void SolicitacaoCompraLista::AbreSituacoes(const data::Variant& empresa,
                                           const SituacoesSolicitacao& situacoes) {
    LeUtilizaBaixa();
    Abre(std::string(kCondicaoEmpresa) + CondicaoSituacoes(utilizaBaixa) + "/*FILTRO*/\n", [&] {
        Q_Solicitacao_Compra.ParamByName("CODIGO_EMPRESA").SetValue(empresa);
        LigaSituacoes(Q_Solicitacao_Compra, situacoes, utilizaBaixa);
    });
}

// Deletes the rows in the cache and then empties the cache without applying it, so the database is
// not touched. It does nothing when updates are pending, because they would be lost with the
// cache, or when a row is being edited.
void SolicitacaoCompraLista::OcultaLinhas(const std::vector<data::TBookmark>& linhas) {
    data::TQuery& q = Q_Solicitacao_Compra;
    if (q.UpdatesPending() || q.State() != data::TDataSetState::dsBrowse)
        return;
    // A row taken out of sight is no request deleted: its attachments stay.
    const data::TDataSetNotifyEvent antesDeExcluir = std::move(q.BeforeDelete);
    // A moved-from handler has no guaranteed value, so it is emptied explicitly.
    q.BeforeDelete = nullptr;
    try {
        for (const data::TBookmark& linha : linhas) {
            if (!q.BookmarkValid(linha))
                continue;
            q.GotoBookmark(linha);
            q.Delete();
        }
    } catch (...) {
        // Brings back the rows already taken out, so a failure hides none of them; the handler is
        // restored before the error goes on.
        q.CancelUpdates();
        q.BeforeDelete = antesDeExcluir;
        throw;
    }
    // Drops the cached deletes as if they had been applied, so a later apply does not send them.
    q.CommitUpdates();
    q.BeforeDelete = antesDeExcluir;
}

// Needs an earlier AbreSituacoes, whose text it keeps. The flag is not read again on purpose: the
// bindings must match the value that text was built with.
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
    // A selected company of 7 goes to the new row as 7; an empty selection or 0, which stands for
    // all companies in the list, gives the current company instead.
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
    // The qualifier picks the free function; the bare name would find this member. The optional
    // hook has run by then, so the checks see what it added to the context.
    purchasing::Q_Solicitacao_CompraBeforePost(contexto);
}

// A request goes with its attachments, in the transaction of the delete.
void SolicitacaoCompraLista::Q_Solicitacao_CompraBeforeDelete(data::TDataSet& dataSet) {
    std::unique_ptr<data::TQuery> anexos =
        shell::NewQuery(requests::statements::ExcluiAnexosDaSolicitacao);
    // The row is still the current one before the delete, so its year and number can be read as
    // the key of the attachments.
    anexos->ParamByName("ANO").SetValue(dataSet.FieldByName("ANO_SOLICITACAO").Value());
    anexos->ParamByName("NUMERO").SetValue(dataSet.FieldByName("NUMERO_SOLICITACAO").Value());
    anexos->ExecSQL();
}

}  // namespace purchasing
