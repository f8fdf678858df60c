// The distribution editor "Distribuição Financeira": one row of an item's financial
// distribution, opened by the item editor on its distribution rows (NovoRegistro,
// AlteraRegistro). The commitment field refuses a commitment the item may not be charged to;
// the cost-object field only warns. Under the unified chart the commitment is a ledger
// account, which decides the cost object: its single allowed one fixed, any, or none.
#pragma once

#include <memory>
#include <string>

#include "directorders/orders/editor/conta_contabil_distribuicao.h"
#include "directorders/orders/editor/distribuicao_item.h"
#include "directorders/orders/editor/empenho_distribuicao.h"
#include "directorders/orders/editor/ordem_compra_direta_detalhe_item_distribuicao_form.h"
#include "framework/detail_grid_xe.h"

namespace directorders {

class TF_OrdemCompraDiretaDetalheItemDistribuicao
    : public framework::TCF_DetailGridXE,
      public TF_OrdemCompraDiretaDetalheItemDistribuicaoComponents {
    UI_CLASS(TF_OrdemCompraDiretaDetalheItemDistribuicao, framework::TCF_DetailGridXE)
  public:
    explicit TF_OrdemCompraDiretaDetalheItemDistribuicao(ui::TComponent* owner);
    ~TF_OrdemCompraDiretaDetalheItemDistribuicao() override;

    // The item's distribution, its item row (TIPO_APLICACAO, CODIGO_MATERIAL) and the order's
    // header (CODIGO_EMPRESA); once, before the first opening.
    void Liga(DistribuicaoDoItem& distribuicao, data::TDataSet& item, data::TDataSet& cabecalho);

    // The account rule: the row's cost object as the commitment's ledger account leaves it.
    ContaDaDistribuicao verifica_conta_contabil(const data::Variant& codigo_empenho);

    // The order's company and the configuration's unified chart, read at each opening.
    int Empresa = 0;
    int plano_contas_unificado = 0;

    void FormShow(ui::TObject* Sender) override;
    void B_NovoClick(ui::TObject* Sender) override;

  private:
    void BuildComponents();
    // The commitment's code field: its lookup, reading and message follow the item's
    // application and the chart.
    ContextoEmpenho ContextoDoEmpenho() const;
    void EmpenhoPesquisa(ui::TObject* Sender, std::string& sql);
    void EmpenhoDescreve(ui::TObject* Sender, const data::Variant& codigo,
                         data::Variant& descricao);
    void EmpenhoMensagem(ui::TObject* Sender, std::string& mensagem);
    void EmpenhoDescrito(ui::TObject* Sender, const data::Variant& descricao);
    void EmpenhoConfereConta(ui::TObject* Sender, const data::Variant& codigo);
    void dbObjCustoExit(ui::TObject* Sender);
    void dbObjCustoKeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void b_ObjCustoClick(ui::TObject* Sender);
    data::TDataSet& Linha() const;
    data::TDataSet& Item() const;
    void VerificaObjetoCusto();
    void PesquisaObjetoCusto();
    // The cost-object field editable or locked.
    void HabilitaObjetoCusto(bool habilitado);

    DistribuicaoDoItem* distribuicao_ = nullptr;
    data::TDataSet* item_ = nullptr;
    data::TDataSet* cabecalho_ = nullptr;
};

}  // namespace directorders
