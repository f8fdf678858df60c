// The list query of purchase requests with its update object: the main table the request
// editor edits in place. Its insert defaults and its before-post checks travel with it, so
// every window that saves a request through it passes the same rules.
#pragma once

#include <functional>
#include <vector>

#include "data/query.h"
#include "data/update_sql.h"
#include "data/variant.h"
#include "purchasing/requests/solicitacao_compra_checagens.h"
#include "purchasing/requests/solicitacao_compra_situacao.h"

namespace purchasing {

class SolicitacaoCompraLista {
  public:
    SolicitacaoCompraLista();
    SolicitacaoCompraLista(const SolicitacaoCompraLista&) = delete;
    SolicitacaoCompraLista& operator=(const SolicitacaoCompraLista&) = delete;

    // Opens the list on one request, as the request-item picker asks.
    void AbreSolicitacao(const data::Variant& ano, const data::Variant& numero);
    // Opens the list on the requests of a company (0: every company).
    void AbreEmpresa(const data::Variant& empresa);
    // The browse window's list: the company (0: every company) and the situations ticked, by
    // the write-off text when write-off is in use; "/*FILTRO*/" marks where a filter's
    // conditions go.
    void AbreSituacoes(const data::Variant& empresa, const SituacoesSolicitacao& situacoes);
    // Takes rows out of the displayed list until the next query: nothing reaches the
    // database and nothing is left for a later save to apply. A list with changes not yet
    // saved keeps its rows.
    void OcultaLinhas(const std::vector<data::TBookmark>& linhas);
    // Runs the list's statement as it stands (a filter kept) with new company and situations.
    void ReabreSituacoes(const data::Variant& empresa, const SituacoesSolicitacao& situacoes);

    data::TQuery Q_Solicitacao_Compra{"Q_Solicitacao_Compra"};
    data::TUpdateSQL UpdateSQL1{"UpdateSQL1"};

    // The company a new request takes when it is not 0 (the browse window's combo).
    data::Variant empresaSelecionada = 0;
    // Filled at each opening from the configuration.
    bool utilizaBaixa = false;
    // The editor adds what it shows to the checks' context.
    std::function<void(ContextoChecagem&)> completaContexto;

  private:
    void LeUtilizaBaixa();
    void Abre(const std::string& condicao, const std::function<void()>& parametros);
    void Q_Solicitacao_CompraAfterInsert(data::TDataSet& dataSet);
    void Q_Solicitacao_CompraBeforePost(data::TDataSet& dataSet);
    void Q_Solicitacao_CompraBeforeDelete(data::TDataSet& dataSet);
};

}  // namespace purchasing
