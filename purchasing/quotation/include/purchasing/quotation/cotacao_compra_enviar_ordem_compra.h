// TF_CotacaoCompraEnviarOrdemCompra, the window that sends the approved purchase orders of one
// process: the quotation list binds ano_processo and numero_processo of Q_Fornecedor, opens it
// and shows the window modally. Ticked orders to be printed are previewed together; the others
// go as a PDF in a queued e-mail with the flagged attachments of the process's requests.
#pragma once

#include <string>
#include <vector>

#include "data/database.h"
#include "data/query.h"
#include "framework/single_form.h"
#include "lang/translation_table.h"
#include "orders/envio_ordens.h"
#include "purchasing/quotation/cotacao_compra_enviar_ordem_compra_form.h"
#include "purchasing/quotation/lista_cotacoes.h"

namespace purchasing {

class TF_CotacaoCompraEnviarOrdemCompra : public framework::TF_Single_Form,
                                          public TF_CotacaoCompraEnviarOrdemCompraComponents {
    UI_CLASS(TF_CotacaoCompraEnviarOrdemCompra, framework::TF_Single_Form)
  public:
    // The list whose process shows a sent order's new situation hands itself over; the
    // window opened alone has none.
    explicit TF_CotacaoCompraEnviarOrdemCompra(ui::TComponent* owner,
                                               ListaCotacoes* lista = nullptr);

    lang::TsiLang* siLang_F_CotacaoCompraEnviarOrdemCompra = nullptr;
    // The attachment connection: the module connection's login with a blob buffer sized to the
    // largest file that may go; connected from show to close.
    data::TDatabase DBSolicitacao{"dbAnexo"};

    void FormShow(ui::TObject* Sender);
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);
    void DBSolicitacaoAfterConnect(data::TDatabase& Sender);
    void b_EnviarClick(ui::TObject* Sender);
    void b_SelecionarTodosClick(ui::TObject* Sender);
    void Enviar1Click(ui::TObject* Sender);
    void SelecionarTodos1Click(ui::TObject* Sender);
    // Marks one order sent, as the printed document's header does.
    void AtualizarOrdemCompra(double Ano, double Numero);
    // The list's process that showed "Aprovado" shows "Aguardando Recebimento" in its cache
    // until the list reads itself again.
    void MostraEnviadaNaLista();

  private:
    // The sending road of a process's orders: their messages carry the process and its
    // requests' attachments.
    class EnvioDoProcesso : public orders::EnvioOrdens {
      public:
        explicit EnvioDoProcesso(TF_CotacaoCompraEnviarOrdemCompra& janela);
        // The orders e-mailed by the last send, "ano/numero" each, for the confirmation.
        std::vector<std::string> enviadasPorEmail;

      private:
        void PreparaEmails(const std::vector<orders::FornecedorEmail>& fornecedores) override;
        const orders::EnvioEmail& EnvioDe(const orders::FornecedorEmail& fornecedor) override;
        void OrdemImpressa(double ano, double numero) override;
        void OrdemEnviadaPorEmail(double ano, double numero) override;

        TF_CotacaoCompraEnviarOrdemCompra& janela_;
        orders::EnvioEmail envio_;
    };

    void BuildComponents();
    orders::ProcessoEnvio Processo() const;

    EnvioDoProcesso envio_;
    ListaCotacoes* lista_;
};

}  // namespace purchasing
