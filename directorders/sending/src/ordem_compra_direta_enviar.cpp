/*
 * Ties together the supplier rows, the orders behind them and the list that opened the window.
 * Q_FornecedorGrid holds the rows the user edits and Q_Fornecedor the orders that are sent;
 * opening the first reopens the second, and a posted supplier row is copied onto its orders.
 * Sending reads Q_Fornecedor and reports each order back through the callbacks given to envio_.
 */
#include "directorders/sending/ordem_compra_direta_enviar.h"

#include <memory>

#include "orders/envio_email.h"
#include "orders/remetentes.h"
#include "shell/zevra_query.h"
#include "ui/form.h"

namespace directorders {

// The callbacks capture this before BuildComponents has run, which works because they touch the
// components only when called. A printed order goes through AtualizarOrdemCompra, which takes the
// number before the year; an e-mailed one only updates the list's row here.
TF_OrdemCompraDiretaEnviar::TF_OrdemCompraDiretaEnviar(ui::TComponent* owner)
    : framework::TCF_Single_FormXE(owner),
      envio_([this] { return orders::RemetenteEscolhido(*qryRemetente, *cmbRemetente); },
             [this](double ano, double numero) { AtualizarOrdemCompra(numero, ano); },
             [this](double ano, double numero) {
                 if (listaOrdens_ != nullptr)
                     MostraEnviadaNaLista(*listaOrdens_, ano, numero);
             }) {
    BuildComponents();
    // "Se&lecionar Todos" is the longest caption of the bar.
    ToolBar1->ButtonWidth = 110;
    ToolBar1->Realign();
    shell::ConnectToModule(*this);
}

void TF_OrdemCompraDiretaEnviar::FormShow(ui::TObject*) {
    B_Sair->SetHint("Fechar a tela");
    Sair1->SetCaption("&Sair");
    DBTVFornecedorFORMA_ENVIO->Caption = "Formato Envio";
    orders::AbreRemetentes(*qryRemetente, *cmbRemetente);
}

void TF_OrdemCompraDiretaEnviar::Q_FornecedorGridAfterOpen(data::TDataSet&) {
    // Open does nothing on a dataset already open, so without the Close the earlier orders would
    // stay.
    Q_Fornecedor->Close();
    Q_Fornecedor->Open();
}

void TF_OrdemCompraDiretaEnviar::Q_FornecedorGridBeforeEdit(data::TDataSet& DataSet) {
    // Taken before the edit, as AfterPost can no longer see the old values.
    escolhaAntes_ = EscolhaDe(DataSet);
}

void TF_OrdemCompraDiretaEnviar::Q_FornecedorGridAfterPost(data::TDataSet& DataSet) {
    AplicaEscolhaDoFornecedor(DataSet, *Q_Fornecedor, escolhaAntes_);
}

void TF_OrdemCompraDiretaEnviar::b_SelecionarTodosClick(ui::TObject*) {
    orders::MarcaTodas(*Q_Fornecedor);
    orders::MarcaTodas(*Q_FornecedorGrid);
}

void TF_OrdemCompraDiretaEnviar::SelecionarTodos1Click(ui::TObject* Sender) {
    b_SelecionarTodosClick(Sender);
}

void TF_OrdemCompraDiretaEnviar::b_EnviarClick(ui::TObject*) {
    envio_.Envia(*Q_Fornecedor, *this);
}

void TF_OrdemCompraDiretaEnviar::Enviar1Click(ui::TObject* Sender) {
    b_EnviarClick(Sender);
}

void TF_OrdemCompraDiretaEnviar::AtualizarOrdemCompra(double Numero, double Ano) {
    orders::MarcaOrdemEnviada(Ano, Numero);
    if (listaOrdens_ != nullptr)
        MostraEnviadaNaLista(*listaOrdens_, Ano, Numero);
}

void EnviaOrdensMarcadas(ui::TComponent* lista, data::TDataSet& ordensDaLista) {
    // The deleter calls Free even when ShowModal throws, so the window does not linger until its
    // owner goes.
    const std::unique_ptr<TF_OrdemCompraDiretaEnviar, void (*)(TF_OrdemCompraDiretaEnviar*)> janela(
        ui::CreateForm<TF_OrdemCompraDiretaEnviar>(lista),
        [](TF_OrdemCompraDiretaEnviar* envio) { envio->Free(); });
    janela->SetListaOrdens(ordensDaLista);
    janela->Q_FornecedorGrid->Close();
    janela->Q_FornecedorGrid->Open();
    janela->ShowModal();
}

}  // namespace directorders
