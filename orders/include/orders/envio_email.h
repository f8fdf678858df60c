// The e-mail road of sending approved purchase orders, shared by the purchasing process's
// orders and the direct ones: one supplier's order at a time, the prerequisites checked before
// anything is rendered, the order's PDF and any further files written into the send's folder,
// and the order marked sent together with its queued notification.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/database.h"
#include "db/value.h"
#include "framework/notificacoes.h"
#include "orders/pasta_envio.h"
#include "ui/dialogs.h"

namespace orders {

// A check that stops the whole send: its text is shown as it stands, in the kind of box given.
class EEnvioInterrompido : public std::runtime_error {
  public:
    EEnvioInterrompido(const std::string& mensagem, ui::TMsgDlgType tipo)
        : std::runtime_error(mensagem), tipo_(tipo) {}
    ui::TMsgDlgType Tipo() const { return tipo_; }

  private:
    ui::TMsgDlgType tipo_;
};

// The purchase process whose orders go; a direct order's send has none (year and number 0).
struct ProcessoEnvio {
    double ano = 0;
    double numero = 0;
    double codigoEmpresa = 0;
};

// The template, sender process and limits of one supplier's order message.
struct DadosEmailOrdem {
    double idOrdemCompra = 0;
    std::string assunto;
    std::string mensagem;
    double idProcessoNotificacao = 0;
    std::string razaoSocial;
    double codigoEmpresa = 0;
    double tamanhoMaximoAnexoMb = 0;
};

// A further file of the message (a flagged attachment of a request bound to the process).
struct AnexoSolicitacao {
    double anoSolicitacao = 0;
    double numeroSolicitacao = 0;
    std::string nomeArquivo;
    db::Bytes conteudo;
};

// The order of one supplier's row, with its supplier's entity and its company.
struct OrdemEnvio {
    double ano = 0;
    double numero = 0;
    double idEntidade = 0;
    double codigoEmpresa = 0;
};

// What the template's set-up lacks is told by the send's road: the purchasing road reports a
// missing template for all of it, the direct orders' road tells an unset template apart from
// one whose notification process is not the orders'.
enum class FaltaDeModelo { ComoModelo, Detalhada };

// Reads the message data of the supplier's approved order of the company; raises
// EEnvioInterrompido with the system's messages when the template or the company's data are
// missing.
DadosEmailOrdem LeDadosEmail(double codigoEmpresa, const OrdemEnvio& ordem,
                             FaltaDeModelo falta = FaltaDeModelo::ComoModelo);

// The entity's purchasing ("CP") addresses joined by ";"; empty when it has none.
std::string EmailsEntidade(double idEntidade);

// Marks the order sent today.
void MarcaOrdemEnviada(double ano, double numero);

// The attachments of one message: the order PDF first, then the further files, each refused
// when larger than the limit (in megabytes). The refused ones are described in `recusados`,
// the PDF by its origin ("Processo: 15").
struct AnexosMensagem {
    std::vector<framework::TAnexo> anexos;
    std::string recusados;
};
AnexosMensagem MontaAnexos(PastaEnvio& pasta, const std::string& pdf,
                           const std::vector<AnexoSolicitacao>& solicitacoes, double limiteMb,
                           const std::string& origemPdf);

// The warning about refused files, as the window shows it.
std::string AvisoAnexosRecusados(double limiteMb, const std::string& recusados);

// Queues the notification and marks its order sent in one transaction: neither is kept when
// the other fails. False when the queue refused the message (the writer has shown why).
bool EnfileiraEMarca(const framework::TNotificacoes& notificacao, const OrdemEnvio& ordem);

// What the messages of one send share.
struct EnvioEmail {
    ProcessoEnvio processo;
    // The process as the list shows it, year "/" number: the messages' <NUMERO_PROCESSO>, and
    // the origin of a refused PDF. Direct orders have none: no such placeholder, and a refused
    // PDF is noted with its order.
    std::optional<std::string> processoCompra;
    std::string remetente;
    std::vector<AnexoSolicitacao> anexos;
    // The company's and buyer's placeholders, in the order they are added.
    std::vector<std::pair<std::string, std::string>> tagsEmpresa;
    FaltaDeModelo faltaDeModelo = FaltaDeModelo::ComoModelo;
};

// One supplier's row.
struct FornecedorEmail {
    OrdemEnvio ordem;
    std::string razaoSocialFornecedor;
    std::string nomeVendedor;
};

enum class ResultadoEmail { Enfileirado, SemDestinatario, NaoEnfileirado };

// The company's placeholders of the order messages: web link, buyer (the connected user's
// employee), company name, address and phone.
std::vector<std::pair<std::string, std::string>> TagsEmpresa(double codigoEmpresa);

// One supplier's order by e-mail: the prerequisites are checked first (EEnvioInterrompido);
// a supplier without a purchasing address is skipped before anything is rendered; else the
// PDF is made by geraPdf into the send's folder, the message built with its attachments
// (refused ones described in `aviso`), queued and its order marked sent together.
ResultadoEmail EnviaOrdemPorEmail(const EnvioEmail& envio, const FornecedorEmail& fornecedor,
                                  PastaEnvio& pasta,
                                  const std::function<void(const std::string& pdf)>& geraPdf,
                                  std::string& aviso);

// Each supplier's order by e-mail in turn, in one folder for the send (envioDe gives what its
// message shares with the others, geraPdf renders its order, enviada hears of each order
// queued and marked): the warnings of refused files, of a supplier without a purchasing
// address and of a message the queue refused are shown and the send goes on; a check that
// stops it is shown and answers false, what was queued before staying queued.
bool EnviaOrdensPorEmail(
    const std::vector<FornecedorEmail>& fornecedores,
    const std::function<const EnvioEmail&(const FornecedorEmail&)>& envioDe,
    const std::function<void(const FornecedorEmail&, const std::string& pdf)>& geraPdf,
    const std::function<void(const OrdemEnvio&)>& enviada);

}  // namespace orders
