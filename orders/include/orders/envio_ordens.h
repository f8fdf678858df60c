// The road of a sending window's "&Enviar", one for every module: the ticked orders of the
// window's list split by how they go; no order ticked is refused; the e-mailed ones go one by
// one after the user agrees (keyed under IN-list key 2), then the printed ones are previewed
// together (key 1) and each is marked as its header is rendered. A window derives a small
// road that says what its messages share and what marking a printed order does.
#pragma once

#include <vector>

#include "data/dataset.h"
#include "orders/documento_ordem_compra.h"
#include "orders/envio_email.h"
#include "ui/component.h"

namespace orders {

class EnvioOrdens {
  public:
    explicit EnvioOrdens(PerfilDocumento documento);
    virtual ~EnvioOrdens() = default;
    EnvioOrdens(const EnvioOrdens&) = delete;
    EnvioOrdens& operator=(const EnvioOrdens&) = delete;

    // Sends the ticked rows of the window's order list, one per order with ENVIAR_ORDEM,
    // FORMA_ENVIO ("Impresso" prints, anything else e-mails), ANO_ORDEM_COMPRA,
    // NUMERO_ORDEM_COMPRA, CODIGO_EMPRESA, ID_ENTIDADE, RAZAO_SOCIAL_FORNECEDOR and
    // NOME_VENDEDOR; the preview belongs to the window.
    void Envia(data::TDataSet& ordens, ui::TComponent& janela);

  protected:
    // Reads what the messages share, once the user has agreed to e-mail these orders.
    virtual void PreparaEmails(const std::vector<FornecedorEmail>& fornecedores) = 0;
    virtual const EnvioEmail& EnvioDe(const FornecedorEmail& fornecedor) = 0;
    // A printed order's header has been rendered: the window marks it sent.
    virtual void OrdemImpressa(double ano, double numero) = 0;
    // An e-mailed order has been queued and marked sent.
    virtual void OrdemEnviadaPorEmail(double ano, double numero);

  private:
    bool EnviaPorEmail(const std::vector<FornecedorEmail>& fornecedores);
    void MostraImpressos(const std::vector<ChaveOrdem>& impressos, ui::TComponent& janela);

    PerfilDocumento documento_;
    // The instalments' titles as the last preview chose them; the e-mailed PDFs take them.
    TitulosParcelas titulos_;
};

// "Se&lecionar Todos": ticks every row of the window's list (ENVIAR_ORDEM 1), in its cache.
void MarcaTodas(data::TDataSet& linhas);

}  // namespace orders
