// TF_Rel_Historico_Consumo_Compras: one page per selected purchase request with its material's
// monthly consumption, stock figures, last three purchases and last four requests or open
// orders. The requests reach it as the IN-list key of ZEVRA.CLAUSULA_IN.
#pragma once

#include <memory>
#include <string>

#include "data/query.h"
#include "framework/relatorio_default.h"
#include "report/dataset_rows.h"

namespace purchasing {

class TF_Rel_Historico_Consumo_Compras : public framework::TF_Relatorio_Default {
  public:
    TF_Rel_Historico_Consumo_Compras();

    std::unique_ptr<data::TQuery> Q_Relatorio;
    std::unique_ptr<data::TQuery> Q_Mes;
    std::unique_ptr<data::TQuery> Q_Dados;
    std::unique_ptr<data::TQuery> Q_Ultima_Compra;
    std::unique_ptr<data::TQuery> Q_Ultimo_Pedido;

    report::DataBand* DetailBand1 = nullptr;
    report::Label* QRL_Solicitacao = nullptr;
    report::Memo* QRM_Consumo = nullptr;
    report::Label* QRL_Media = nullptr;
    report::Label* QRL_Estoque_Minimo = nullptr;
    report::Label* QRL_Estoque_Atual = nullptr;
    report::Label* QRL_Lead_Time = nullptr;

    // Opens the report's requests: those whose SEQUENCIAL_SOLICITACAO is in the IN-list key.
    void Abre(int chaveClausulaIn);

  private:
    void MontaDetalhe();
    void MontaUltimasCompras();
    void MontaUltimasSolicitacoes();
    void DetailBand1BeforePrint(report::Band& band, bool& print);
    void MostraConsumo(double empresa, double material);
    void MostraDados(double empresa, double material);
    void AbreListasDoMaterial(double material);

    report::DataSetRows relatorio_;
    report::DataSetRows ultimaCompra_;
    report::DataSetRows ultimoPedido_;
};

}  // namespace purchasing
