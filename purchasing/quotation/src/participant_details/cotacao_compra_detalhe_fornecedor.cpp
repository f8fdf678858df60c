// The participant-data window: the editor protocol's save runs the entity block as its commit
// step, inside the save's transaction.
#include "purchasing/quotation/cotacao_compra_detalhe_fornecedor.h"

#include "purchasing/common/janela_de_uso.h"
#include "purchasing/quotation/cotacao_compra_detalhe_fornecedor_entidade.h"
#include "shell/zevra_query.h"

namespace purchasing {

TF_CotacaoCompraDetalheFornecedor::TF_CotacaoCompraDetalheFornecedor(ui::TComponent* owner)
    : framework::TF_DetailGrid2(owner) {
    BuildComponents();
    shell::ConnectToModule(*this);
    B_Novo->SetVisible(false);
    Novo1->Visible = false;
    FirstTabField = edtTelefone;
}

void TF_CotacaoCompraDetalheFornecedor::FormCreate(ui::TObject* Sender) {
    framework::TF_DetailGrid2::FormCreate(Sender);
    OnCommit = [this](bool excluindo) {
        if (!excluindo)
            AtualizaEntidadeFornecedor(*Q_Fornecedor);
    };
}

// "&Sair" leaves without the question about unsaved changes.
void TF_CotacaoCompraDetalheFornecedor::FormClose(ui::TObject*, ui::TCloseAction&) {}

void MostraDetalheFornecedor(ui::TComponent* owner, double codigoFornecedor) {
    JanelaDeUso<TF_CotacaoCompraDetalheFornecedor> janela =
        CriaJanelaDeUso<TF_CotacaoCompraDetalheFornecedor>(owner);
    janela->Q_Fornecedor->ParamByName("CODIGO_FORNECEDOR").SetAsFloat(codigoFornecedor);
    janela->Q_Fornecedor->Open();
    janela->AlteraRegistro(*janela->Q_Fornecedor);
}

}  // namespace purchasing
