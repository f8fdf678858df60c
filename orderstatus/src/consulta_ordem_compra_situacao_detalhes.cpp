// The status window's detail tabs: the lists of the selected order that the active tab shows,
// read again when the order changes or the user switches tabs (abas_detalhe.h), never while
// the order list's controls are off, as they are while a report walks the list. The
// divergences are the frame the direct order editor shows too.
#include "data/fields.h"
#include "orderstatus/consulta_ordem_compra_situacao.h"

namespace orderstatus {

namespace {

constexpr const char* kFormatoValor = "###,###,##0.00";

// Gives one display format to several columns; each name must be a column of the open list.
void Formata(data::TDataSet& lista, const char* formato,
             std::initializer_list<const char*> campos) {
    for (const char* campo : campos)
        lista.FieldByName(campo).SetDisplayFormat(formato);
}

// 'S' for the approved items, 'N' for the ones awaiting approval, 'T' any.
const char* AprovacaoDosItens(Situacao situacao) {
    switch (situacao) {
        case Situacao::Aprovada:
            return "S";
        case Situacao::AguardandoAprovacao:
            return "N";
        // NaoAprovadas has no letter of its own and takes 'T' together with Todas.
        default:
            return "T";
    }
}

}  // namespace

AbaDetalhe TF_Consulta_Ordem_Compra_Situacao::AbaAtiva() const {
    // The page index is taken as the enumeration's value, so the tabs must stay in the same order
    // as AbaDetalhe. Moving a page or inserting one means changing the enumeration too.
    return static_cast<AbaDetalhe>(pgcDetalhes->ActivePageIndex());
}

void TF_Consulta_Ordem_Compra_Situacao::Q_OrdemCompraAfterScroll(data::TDataSet& ordens) {
    // Without the first test, a report walking the list would run the detail queries for each
    // order it passes. An empty list has no row to give their parameters.
    if (ordens.ControlsDisabled() || ordens.IsEmpty())
        return;
    AbreDetalhes(MotivoAbertura::TrocaDeOrdem);
}

void TF_Consulta_Ordem_Compra_Situacao::pgcDetalhesChange(ui::TObject*) {
    // The tab can change while no search is open, so the list is tested for being open before it
    // is asked for rows.
    if (Q_OrdemCompra->Active() && !Q_OrdemCompra->IsEmpty())
        AbreDetalhes(MotivoAbertura::TrocaDeAba);
}

// The divergence tab is there only for a company that uses the divergence console.
void TF_Consulta_Ordem_Compra_Situacao::Q_EmpresaAfterScroll(data::TDataSet& empresas) {
    tsOcorrencias->SetTabVisible(empresas.FieldByName("UTILIZA_CONSOLE_DIVERGENCIA").AsInteger() ==
                                 1);
}

// The details belong to the row of the order list, so the lists named here close with it and do
// not go on showing rows of an order no longer there.
void TF_Consulta_Ordem_Compra_Situacao::Q_OrdemCompraBeforeClose(data::TDataSet&) {
    for (data::TQuery* lista :
         {Q_ItemCompra, Q_Solicitacao_Compra, Q_CotacaoCompra, Q_NotaEntrada, QR_Aprovacao})
        lista->Close();
}

// The order given by ListasAReabrir must be kept: requisitions and quotation read the current
// item, so the items have to be open on the new order before them.
void TF_Consulta_Ordem_Compra_Situacao::AbreDetalhes(MotivoAbertura motivo) {
    for (ListaDetalhe lista : ListasAReabrir(AbaAtiva(), motivo))
        Reabre(lista);
}

void TF_Consulta_Ordem_Compra_Situacao::Reabre(ListaDetalhe lista) {
    switch (lista) {
        case ListaDetalhe::Itens:
            AbreItens();
            break;
        case ListaDetalhe::Solicitacoes:
            AbreSolicitacoes();
            break;
        case ListaDetalhe::Cotacao:
            AbreCotacao();
            break;
        case ListaDetalhe::NotasEntrada:
            AbreDaOrdem(*Q_NotaEntrada);
            break;
        case ListaDetalhe::ItensNotaEntrada:
            AbreDaOrdem(*QR_ItensNotaEntrada);
            // Comes after the opening, when the rows are there to be grouped, so that each receipt
            // shows its items without a click.
            cxGridItensNotaEntradaView->FullExpand();
            break;
        case ListaDetalhe::Aprovacao:
            AbreDaOrdem(*QR_Aprovacao);
            break;
        case ListaDetalhe::Divergencias:
            frameOcorrencias->MostraOrdem(
                Q_OrdemCompra->FieldByName("ANO_ORDEM_COMPRA").Value(),
                Q_OrdemCompra->FieldByName("NUMERO_ORDEM_COMPRA").Value());
            break;
    }
}

// The company, order number and material come from the current item and the year from the current
// order, so both lists must be open and on the wanted rows. The query is closed before its
// parameters change, so that opening it reads again.
void TF_Consulta_Ordem_Compra_Situacao::AbreSolicitacoes() {
    Q_Solicitacao_Compra->Close();
    Q_Solicitacao_Compra->ParamByName("CODIGO_EMPRESA")
        .SetValue(Q_ItemCompra->FieldByName("CODIGO_EMPRESA").Value());
    Q_Solicitacao_Compra->ParamByName("NUMERO_ORDEM_COMPRA")
        .SetValue(Q_ItemCompra->FieldByName("NUMERO_ORDEM_COMPRA").Value());
    Q_Solicitacao_Compra->ParamByName("ANO_ORDEM_COMPRA")
        .SetValue(Q_OrdemCompra->FieldByName("ANO_ORDEM_COMPRA").Value());
    Q_Solicitacao_Compra->ParamByName("CODIGO_MATERIAL")
        .SetValue(Q_ItemCompra->FieldByName("CODIGO_MATERIAL").Value());
    // The letter follows the situation chosen in the filters, not a column of the order.
    Q_Solicitacao_Compra->ParamByName("APROVADO")
        .SetAsString(AprovacaoDosItens(regras_.situacao()));
    Q_Solicitacao_Compra->Open();
}

// The process comes from the order and the material from the current item, so what is shown is the
// quotation of that one item. Another item needs another call.
void TF_Consulta_Ordem_Compra_Situacao::AbreCotacao() {
    Q_CotacaoCompra->Close();
    Q_CotacaoCompra->ParamByName("ANO_PROCESSO")
        .SetValue(Q_OrdemCompra->FieldByName("ANO_PROCESSO").Value());
    Q_CotacaoCompra->ParamByName("NUMERO_PROCESSO")
        .SetValue(Q_OrdemCompra->FieldByName("NUMERO_PROCESSO").Value());
    Q_CotacaoCompra->ParamByName("CODIGO_MATERIAL")
        .SetValue(Q_ItemCompra->FieldByName("CODIGO_MATERIAL").Value());
    Q_CotacaoCompra->Open();
}

// Serves the lists that depend on the order's key alone: receipts, receipt items and approvals. A
// query passed here must have both parameters, ANO_ORDEM_COMPRA and NUMERO_ORDEM_COMPRA, which are
// given as text.
void TF_Consulta_Ordem_Compra_Situacao::AbreDaOrdem(data::TQuery& lista) {
    lista.Close();
    lista.ParamByName("ANO_ORDEM_COMPRA")
        .SetAsString(Q_OrdemCompra->FieldByName("ANO_ORDEM_COMPRA").AsString());
    lista.ParamByName("NUMERO_ORDEM_COMPRA")
        .SetAsString(Q_OrdemCompra->FieldByName("NUMERO_ORDEM_COMPRA").AsString());
    lista.Open();
}

void TF_Consulta_Ordem_Compra_Situacao::Q_CotacaoCompraAfterOpen(data::TDataSet& lances) {
    Formata(lances, kFormatoValor,
            {"QUANTIDADE", "VALOR_UNITARIO", "VALOR_IMPOSTO", "VALOR_TOTAL"});
}

void TF_Consulta_Ordem_Compra_Situacao::QR_ItensNotaEntradaAfterOpen(data::TDataSet& itens) {
    // The leading comma turns on the thousands separator: with Brazilian separators a quantity of
    // 1234,5 shows as 1.234,5000. Unit prices keep ten decimals, so that small ones do not show as
    // zero.
    Formata(itens, ",0.0000", {"QUANTIDADE"});
    Formata(itens, ",0.0000000000", {"VALOR_UNITARIO"});
    Formata(itens, kFormatoValor, {"VALOR_TOTAL"});
}

}  // namespace orderstatus
