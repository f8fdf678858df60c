// The participant's credits notice and its road to the supplier's pending credits.
#include "purchasing/quotation/cotacao_compra_aviso_credito.h"

#include "purchasing/common/consulta.h"
#include "purchasing/credits/cotacao_compra_detalhe_credito.h"
#include "purchasing/quotation/statements.h"

namespace purchasing {

namespace sql = quotation::statements;

int CreditosPendentes(double codigoFornecedor) {
    return Consulta(sql::CreditosPendentesDoFornecedor, {{"FORNECEDOR", codigoFornecedor}})
        ->FieldByName("QTDE")
        .AsInteger();
}

void VerificarCreditos(ui::TComponent* owner, const data::TDataSet& participante) {
    MostraCreditosFornecedor(owner, participante.FieldByName("CODIGO_FORNECEDOR").AsFloat());
}

}  // namespace purchasing
