// The notification window: the user reviews the recipients (entities handed in by the
// caller, with their addresses of the process's type), the sender, the subject, the message
// and the attachments, and queues one message per selected recipient. Callers that queue
// messages they built themselves call notificar of a window they never show.
//
// Ownership: the window's attachments (listaAnexos) and the caller's entities
// (ListaEntidades) are held by std::shared_ptr; the notifications built from them share the
// same objects, so whichever holder goes last frees them.
#pragma once

#include <memory>
#include <string>

#include "framework/notificacoes.h"
#include "framework/notify_form.h"
#include "framework/pesquisa_global2.h"
#include "framework/single_form.h"

namespace framework {

// The components are notify.form's.
class TF_Notify : public TF_Single_Form5, public TF_NotifyComponents {
    UI_CLASS(TF_Notify, TF_Single_Form5)
  public:
    explicit TF_Notify(ui::TComponent* owner);
    ~TF_Notify() override;

    double idProcesso = 0;
    double codigoEmpresa = 0;
    std::string vTabela;
    TListaNotificacoes listaNotificacoes;
    NamedObjects<TAnexo> listaAnexos;
    TListaEntidades ListaEntidades;
    // Whether the last "&Enviar" queued every notification; false until then, so a caller
    // knows after the window closes whether the buyer queued or discarded them.
    bool notificacoesEnfileiradas = false;

    // Prepares the window for the process (1 financeiro, 2 compras), the business table the
    // messages are about, the recipients (entities under their ids as text) and the company;
    // the attachment panel shows only with vExibiListaAnexos.
    void gerenciarNotificacoes(double idTipoProcesso, const std::string& tabela,
                               const TListaEntidades& ListaEntidade, double vCodigoEmpresa,
                               bool vExibiListaAnexos);
    // Adds a copy of the attachment for the entity (0: every recipient); false, after a
    // warning, when a file of that name is attached already.
    bool adicionarAnexo(const TAnexo& anexo, double idEntidade);
    void removerAnexo(const std::string& arquivo);
    // Writes the queue rows (notificacao_fila.h).
    bool notificar(const TListaNotificacoes& pListaNotificacoes);
    bool validarListaDeEmail(const TListaNotificacoes& pListaNotificacoes);
    // One recipient row per entity found, selected, with its addresses of the process's type
    // joined by ";".
    void alimentarGridDestinatario(const TListaEntidades& ListaEntidade);
    // One notification per selected recipient row, from what the window shows.
    void alimentarListaNotificacoes();
    bool ExisteDestinatarioSelecionado();

    void FormShow(ui::TObject* Sender);
    void FormCreate(ui::TObject* Sender) override;
    void btnEnviarClick(ui::TObject* Sender);
    // Offers the current recipient's other addresses and appends the chosen one.
    void btnEmailDestinatarioClick(ui::TObject* Sender);
    // Offers the process's templates: the chosen subject replaces the subject and its
    // message is added as a new line.
    void btnLocalizarAssuntoClick(ui::TObject* Sender);
    void b_SelecionarTodosClick(ui::TObject* Sender);
    void b_DesmarcarTodosClick(ui::TObject* Sender);
    void b_InverterSelecaoClick(ui::TObject* Sender);
    void btnAnexarArquivoClick(ui::TObject* Sender);
    void btnRemoverAnexoClick(ui::TObject* Sender);
    void lvAnexosDblClick(ui::TObject* Sender);

  private:
    void BuildComponents();
    // Sets SELECIONADO of every recipient row to what marca makes of its current value.
    void MarcaDestinatarios(int (*marca)(int selecionado));
    void MostraAnexo(const TAnexo& anexo);

    // The lookup window this window made because the module had none; it goes with it.
    TF_PesquisaGlobal2* pesquisaPropria_ = nullptr;
    // The message's height beside the attachments, as the form gives it.
    int alturaMensagem_ = 0;
};

}  // namespace framework
