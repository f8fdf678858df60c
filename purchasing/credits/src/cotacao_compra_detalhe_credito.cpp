/*
 * Shows one supplier's credits in a modal list and lets the user look into a credit without
 * changing it. The supplier's code goes into the query parameter before the query opens, while the
 * columns and money formats are set once, in the constructor. The details button builds a second
 * list window narrowed to the selected credit and hands its row to that window's detail form.
 */
#include "purchasing/credits/cotacao_compra_detalhe_credito.h"

#include "data/fields.h"
#include "purchasing/common/janela_de_uso.h"
#include "purchasing/credits/grade_credito.h"
#include "purchasing/credits/identificacao_credito_pagar.h"
#include "shell/zevra_query.h"

namespace purchasing {

TF_CotacaoCompraDetalheCredito::TF_CotacaoCompraDetalheCredito(ui::TComponent* owner)
    : framework::TF_Single_Form(owner) {
    BuildComponents();
    shell::ConnectToModule(*this);
    MontaGrade(*DBGrid_Credito, *Q_Credito,
               {
                   {"DATA", "Data", 80},
                   {"DOCUMENTO", "Documento", 90},
                   {"CIFRA_INDICE", "Moeda", 50},
                   {"VALOR", "Valor", 110},
                   {"VALOR_PENDENTE", "Pendente", 110},
               },
               {"VALOR", "VALOR_PENDENTE"});
}

// The credit's own row in a list window made for it, whose detail window shows it locked.
void TF_CotacaoCompraDetalheCredito::B_DetalhesClick(ui::TObject*) {
    if (!Q_Credito->Active() || Q_Credito->IsEmpty())
        return;
    JanelaDeUso<TF_IdentificacaoCreditoPagar> lista =
        CriaJanelaDeUso<TF_IdentificacaoCreditoPagar>(this);
    lista->AbreCredito(Q_Credito->FieldByName("CODIGO_FORNECEDOR").AsFloat(),
                       Q_Credito->FieldByName("DATA").AsDateTime(),
                       Q_Credito->FieldByName("ID_CREDITO_PAGAR").AsFloat());
    TF_IdentificacaoCreditoPagarDetalhe& detalhe = *lista->F_IdentificacaoCreditoPagarDetalhe;
    // The lock comes before the row is handed over, because the detail's FormShow ends by asking
    // PodeBaixar, which reads the read-only flag.
    detalhe.ModoSomenteLeitura();
    detalhe.ConsultaRegistro(*lista->Q_Credito);
}

void MostraCreditosFornecedor(ui::TComponent* owner, double codigoFornecedor) {
    JanelaDeUso<TF_CotacaoCompraDetalheCredito> dialogo =
        CriaJanelaDeUso<TF_CotacaoCompraDetalheCredito>(owner);
    dialogo->Q_Credito->ParamByName("CODIGO_FORNECEDOR").SetAsFloat(codigoFornecedor);
    dialogo->Q_Credito->Open();
    dialogo->ShowModal();
}

}  // namespace purchasing
