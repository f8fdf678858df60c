// The views the editor hands over: to the list that opens it (installed here as the list's
// editor), to its supplier picker and to its closing window.
#include "purchasing/quotation/editor/cotacao_compra_detalhe.h"

namespace purchasing {

namespace {

EditorCotacoes& CriaEditor(ui::TComponent& dono, ListaCotacoes& lista) {
    auto* editor = ui::CreateForm<TF_CotacaoCompraDetalhe>(&dono);
    editor->SetLista(lista);
    F_CotacaoCompraDetalhe = editor;
    return *editor;
}

const bool kInstalado = (InstalaEditorCotacoes(CriaEditor), true);

}  // namespace

void TF_CotacaoCompraDetalhe::NovoProcesso(data::TQuery& processos) {
    NovoRegistro(processos);
}

void TF_CotacaoCompraDetalhe::AlteraProcesso(data::TQuery& processos) {
    AlteraRegistro(processos);
}

void TF_CotacaoCompraDetalhe::ExcluiProcesso(data::TQuery& processos) {
    ExcluiRegistro(processos);
}

void TF_CotacaoCompraDetalhe::Libera() {
    if (F_CotacaoCompraDetalhe == this)
        F_CotacaoCompraDetalhe = nullptr;
    Free();
}

data::TQuery& TF_CotacaoCompraDetalhe::Processo() {
    return *MainTable;
}

data::TQuery& TF_CotacaoCompraDetalhe::Parametros() {
    return *Q_Parametros;
}

data::TDataSet& TF_CotacaoCompraDetalhe::Itens() {
    return *Q_Material;
}

framework::EsperaLoading TF_CotacaoCompraDetalhe::Espera(const std::string& mensagem) {
    return framework::EsperaLoading(this, FLoading, mensagem);
}

data::TQuery& TF_CotacaoCompraDetalhe::OrdensCompra() {
    return *Q_ExisteOrdemCompra;
}

}  // namespace purchasing
