// Where sending direct orders differs from sending a purchasing process's: the document's
// options, messages without a process, the list's row of an order sent, and a supplier's
// choice carried to each of its orders.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/dataset.h"
#include "orders/envio_ordens.h"

namespace directorders {

// The direct orders' document: the delivery term in days, no ICMS, unit prices to four places,
// the order's own instalments, freight and carrier with the delivery place, the total
// quantity, the conditions or the electronic signature in the footer, the registrations in
// their mask, and the page footer with the user.
const orders::PerfilDocumento& DocumentoDireto();

// The direct orders' road: each company's messages carry its placeholders and the sender the
// window's box names when the user agrees to e-mail.
class EnvioDireto : public orders::EnvioOrdens {
  public:
    EnvioDireto(std::function<std::string()> remetente,
                std::function<void(double ano, double numero)> impressa,
                std::function<void(double ano, double numero)> enviadaPorEmail);

  private:
    void PreparaEmails(const std::vector<orders::FornecedorEmail>& fornecedores) override;
    const orders::EnvioEmail& EnvioDe(const orders::FornecedorEmail& fornecedor) override;
    void OrdemImpressa(double ano, double numero) override;
    void OrdemEnviadaPorEmail(double ano, double numero) override;

    std::function<std::string()> remetente_;
    std::function<void(double, double)> impressa_;
    std::function<void(double, double)> enviadaPorEmail_;
    // By company.
    std::map<double, orders::EnvioEmail> envios_;
};

// The order's row of the list shows it sent: "Aprovado" becomes "Aguardando Recebimento", a
// change of the list's cache posted through the list's own checks. Another situation, or an
// order the list does not show, changes nothing; the list's current row stays.
void MostraEnviadaNaLista(data::TDataSet& lista, double ano, double numero);

// A supplier row's tick and send form.
struct EscolhaDoFornecedor {
    int enviar = 0;
    std::string forma;
};
EscolhaDoFornecedor EscolhaDe(const data::TDataSet& fornecedor);

// What the supplier row changed since `antes`, its tick or its send form, on every order of
// that supplier. The other stays as each order has it: choosing a send form leaves an order
// already sent unticked.
void AplicaEscolhaDoFornecedor(data::TDataSet& fornecedor, data::TDataSet& ordens,
                               const EscolhaDoFornecedor& antes);

}  // namespace directorders
