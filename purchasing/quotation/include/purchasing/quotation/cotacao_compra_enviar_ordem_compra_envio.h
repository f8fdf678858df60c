// The e-mail road of sending approved purchase orders: the prerequisites of one supplier's
// message, its attachments written into a folder made for the send, and the order marked
// sent together with its queued notification.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/database.h"
#include "data/dataset.h"
#include "db/value.h"
#include "framework/notificacoes.h"
#include "ui/dialogs.h"

namespace purchasing {

// A check that stops the whole send: its text is shown as it stands, in the kind of box given.
class EEnvioInterrompido : public std::runtime_error {
  public:
    EEnvioInterrompido(const std::string& mensagem, ui::TMsgDlgType tipo)
        : std::runtime_error(mensagem), tipo_(tipo) {}
    ui::TMsgDlgType Tipo() const { return tipo_; }

  private:
    ui::TMsgDlgType tipo_;
};

// A private folder (mode 0700) made for one send and removed with everything in it when the
// send ends; a new one first removes those that sends killed meanwhile left behind. Each file goes
// into a numbered folder of its own under its base name, so two attachments of one name never
// overwrite each other and keep the name the supplier sees.
class PastaEnvio {
  public:
    PastaEnvio();
    ~PastaEnvio();
    PastaEnvio(const PastaEnvio&) = delete;
    PastaEnvio& operator=(const PastaEnvio&) = delete;

    // The path of a new, empty place for the file; raises for a name that leaves no base name.
    std::string NovoArquivo(const std::string& nome);
    // Writes the bytes to a new place and answers its path.
    std::string Grava(const std::string& nome, const db::Bytes& conteudo);
    const std::filesystem::path& Caminho() const { return pasta_; }

  private:
    std::filesystem::path pasta_;
    int arquivos_ = 0;
};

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

// One flagged attachment of a request bound to the process.
struct AnexoSolicitacao {
    double anoSolicitacao = 0;
    double numeroSolicitacao = 0;
    std::string nomeArquivo;
    db::Bytes conteudo;
};

// The order of one supplier's row.
struct OrdemEnvio {
    double ano = 0;
    double numero = 0;
    double idEntidade = 0;
};

// Reads the message data of the supplier's approved order of the process; raises
// EEnvioInterrompido with the system's messages when the template or the company's data are
// missing.
DadosEmailOrdem LeDadosEmail(const ProcessoEnvio& processo, const OrdemEnvio& ordem);

// The entity's purchasing ("CP") addresses joined by ";"; empty when it has none.
std::string EmailsEntidade(double idEntidade);

// The module's connection, which every query of the module names.
data::TDatabase& BancoDoModulo();

// The blob buffer of the attachment connection, in kilobytes: the company's largest attachment
// (megabytes) and 5 more; 0 when the company has no parameter row.
double TamanhoBlobAnexos(double codigoEmpresa);

// Connects the attachment connection again with the module connection's server, company, user
// and password and the blob buffer; its after-connect handler runs as it connects.
void PreparaConexaoAnexos(data::TDatabase& modulo, data::TDatabase& anexos, double tamanhoBlob);

// The rows of the open attachment query (the flagged files of the requests bound to the
// process), in query order.
std::vector<AnexoSolicitacao> LeAnexos(data::TDataSet& qryAnexos);

// Marks the order sent today.
void MarcaOrdemEnviada(double ano, double numero);

// The attachments of one message: the order PDF first, then the requests' files, each refused
// when larger than the limit (in megabytes). The refused ones are described in `recusados`.
struct AnexosMensagem {
    std::vector<framework::TAnexo> anexos;
    std::string recusados;
};
AnexosMensagem MontaAnexos(PastaEnvio& pasta, const std::string& pdf,
                           const std::vector<AnexoSolicitacao>& solicitacoes, double limiteMb,
                           double numeroProcesso);

// The warning about refused files, as the window shows it.
std::string AvisoAnexosRecusados(double limiteMb, const std::string& recusados);

// Queues the notification and marks its order sent in one transaction: neither is kept when
// the other fails. False when the queue refused the message (the writer has shown why).
bool EnfileiraEMarca(const framework::TNotificacoes& notificacao, const OrdemEnvio& ordem);

// What every message of one send shares.
struct EnvioEmail {
    ProcessoEnvio processo;
    std::string processoCompra;  // year "/" number, as the list shows it
    std::string remetente;
    std::vector<AnexoSolicitacao> anexos;
    // The company's and buyer's placeholders, in the order they are added.
    std::vector<std::pair<std::string, std::string>> tagsEmpresa;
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

}  // namespace purchasing
