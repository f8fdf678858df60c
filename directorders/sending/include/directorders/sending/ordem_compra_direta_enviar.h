// TF_OrdemCompraDiretaEnviar, the window that sends the direct orders the list marked: the
// list writes their numbers and years under IN-list keys 20 and 21, hands over its rows and
// shows this window modally (EnviaOrdensMarcadas). Per supplier the buyer chooses whether and
// how its orders go: printed ones are previewed together, the others go as a PDF in a queued
// e-mail; each order sent shows its new situation in the list's rows.
#pragma once

#include "data/dataset.h"
#include "directorders/sending/envio_direto.h"
#include "directorders/sending/ordem_compra_direta_enviar_form.h"
#include "framework/single_form.h"

namespace directorders {

class TF_OrdemCompraDiretaEnviar : public framework::TCF_Single_FormXE,
                                   public TF_OrdemCompraDiretaEnviarComponents {
    UI_CLASS(TF_OrdemCompraDiretaEnviar, framework::TCF_Single_FormXE)
  public:
    explicit TF_OrdemCompraDiretaEnviar(ui::TComponent* owner);

    // The list's rows, which show each order sent; without them only the database learns it.
    void SetListaOrdens(data::TDataSet& ordens) { listaOrdens_ = &ordens; }

    void FormShow(ui::TObject* Sender);
    void b_EnviarClick(ui::TObject* Sender);
    void b_SelecionarTodosClick(ui::TObject* Sender);
    void Enviar1Click(ui::TObject* Sender);
    void SelecionarTodos1Click(ui::TObject* Sender);
    void Q_FornecedorGridAfterOpen(data::TDataSet& DataSet);
    // A supplier's tick or send form, posted at once, goes to each of its orders: the one the
    // user changed since the row's edit began.
    void Q_FornecedorGridBeforeEdit(data::TDataSet& DataSet);
    void Q_FornecedorGridAfterPost(data::TDataSet& DataSet);
    // Marks one order sent, as the printed document's header does, and shows it in the list.
    void AtualizarOrdemCompra(double Numero, double Ano);

  private:
    void BuildComponents();

    EnvioDireto envio_;
    data::TDataSet* listaOrdens_ = nullptr;
    EscolhaDoFornecedor escolhaAntes_;
};

// Opens the window over the orders the list marked under IN-list keys 20 and 21, modally and
// owned by the list, with the list's rows to show the orders sent; frees it when it closes.
void EnviaOrdensMarcadas(ui::TComponent* lista, data::TDataSet& ordensDaLista);

}  // namespace directorders
