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

#include "data/data_source.h"
#include "data/query.h"
#include "framework/notificacoes.h"
#include "framework/pesquisa_global2.h"
#include "framework/single_form.h"
#include "ui/cx_grid.h"
#include "ui/cx_styles.h"
#include "ui/db_lookup_combo_box.h"
#include "ui/edit.h"
#include "ui/label.h"
#include "ui/list_view.h"
#include "ui/memo.h"
#include "ui/panel.h"
#include "ui/speed_button.h"

namespace framework {

class TF_Notify : public TF_Single_Form5 {
    UI_CLASS(TF_Notify, TF_Single_Form5)
  public:
    explicit TF_Notify(ui::TComponent* owner);
    ~TF_Notify() override;

    ui::TSpeedButton* btnEnviar = nullptr;

    ui::TLabel* lblRemetente = nullptr;
    ui::TDBLookupComboBox* cmbRemetente = nullptr;
    std::unique_ptr<data::TQuery> qryRemetente;
    data::TDataSource dsRemetente{"dsRemetente"};

    ui::TLabel* lblDestinatario = nullptr;
    ui::TcxGrid* grdDestinatario = nullptr;
    ui::TcxGridDBTableView* grdDestinatarioDBTableView1 = nullptr;
    std::unique_ptr<data::TQuery> qryDestinatario;
    data::TDataSource dsDestinatario{"dsDestinatario"};
    std::unique_ptr<data::TQuery> qryEntidade;
    ui::TcxStyleRepository* cxStyleRepository1 = nullptr;
    ui::TSpeedButton* btnEmailDestinatario = nullptr;
    ui::TSpeedButton* b_SelecionarTodos = nullptr;
    ui::TSpeedButton* b_DesmarcarTodos = nullptr;
    ui::TSpeedButton* b_InverterSelecao = nullptr;

    ui::TLabel* lblAssunto = nullptr;
    ui::TEdit* edtAssunto = nullptr;
    ui::TSpeedButton* btnLocalizarAssunto = nullptr;
    ui::TLabel* lblMensagem = nullptr;
    ui::TMemo* meMensagens = nullptr;

    ui::TPanel* pnlAnexo = nullptr;
    ui::TLabel* lblAnexo = nullptr;
    ui::TListView* lvAnexos = nullptr;
    ui::TSpeedButton* btnAnexarArquivo = nullptr;
    ui::TSpeedButton* btnRemoverAnexo = nullptr;

    double idProcesso = 0;
    double codigoEmpresa = 0;
    std::string vTabela;
    TListaNotificacoes listaNotificacoes;
    NamedObjects<TAnexo> listaAnexos;
    TListaEntidades ListaEntidades;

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
    template <class T>
    T* Place(ui::TWinControl& parent, const char* name, int left, int top, int width, int height);
    ui::TSpeedButton* PlaceButton(ui::TWinControl& parent, const char* name, const char* caption,
                                  int left, int top, int width);
    void BuildRecipients();
    void AddRecipientColumn(const char* field, const char* caption, int width);
    void BuildAttachments();
    // Sets SELECIONADO of every recipient row to what marca makes of its current value.
    void MarcaDestinatarios(int (*marca)(int selecionado));
    void MostraAnexo(const TAnexo& anexo);

    // The lookup window this window made because the module had none; it goes with it.
    TF_PesquisaGlobal2* pesquisaPropria_ = nullptr;
};

}  // namespace framework
