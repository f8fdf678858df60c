/*
 * Sends purchase orders to suppliers by e-mail by placing notifications in a queue.
 * EnviaOrdensPorEmail loops over the suppliers and reports problems in dialogs; for each one
 * EnviaOrdemPorEmail reads the message data, finds the recipients, has the PDF generated, gathers
 * the attachments and hands the notification to EnfileiraEMarca, which marks the order and queues
 * it in one transaction. Set-up errors travel as EEnvioInterrompido and end the whole run, while a
 * missing recipient or a failed queueing comes back as a ResultadoEmail and affects only that
 * supplier. One PastaEnvio holds the files of the entire run.
 */
#include "orders/envio_email.h"

#include <filesystem>

#include "data/fields.h"
#include "framework/notificacao_fila.h"
#include "framework/notificacao_texto.h"
#include "orders/statements.h"
#include "rtl/exceptions.h"
#include "rtl/number_format.h"
#include "rtl/strings.h"
#include "shell/module_context.h"
#include "shell/transacao.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"

namespace orders {

namespace {

// Raised from two places: VerificaModelo when the row's template is null and the caller asked for
// detailed messages, and LeDadosEmail when no row came back and the company's own parameter is
// null.
constexpr const char* kSemAutoTextoAba =
    "ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra, aba Compras nos Parâmetros "
    "Materiais. Por favor verifique.";
constexpr const char* kSemDadosEmail =
    "ATENÇÃO: Não existe dados para o Envio do email. Por favor verifique os parâmetros no "
    "Cadastro de Empresa.";
constexpr const char* kSemAutoTexto =
    "ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra nos Parâmetros Materiais. Por "
    "favor verifique.";
constexpr const char* kSemProcessoNotificacao =
    "ATENÇÃO! Não foi encontrado o cadastro de Processo de Notificação. Por favor verifique.";
constexpr const char* kSemRemetente =
    "ATENÇÃO! O Remetente não foi informado no cadastro de Processo notificação. Por favor "
    "verifique.";
constexpr const char* kArquivoPdf = "ORDEM_COMPRA.PDF";

constexpr double kBytesPorMb = 1048576.0;

std::string Numero(double valor) {
    return rtl::FloatToStr(valor);
}

// Builds one entry of the refused list; origem tells the user which process, order or request the
// file came from.
std::string AnexoRecusado(const std::string& nome, const std::string& origem) {
    return "Arquivo: " + nome + " " + origem;
}

// Puts the separator in front of every item but the first: adding A and then B to an empty list
// gives "A, B".
void Acrescenta(std::string& lista, const std::string& item) {
    lista += (lista.empty() ? "" : ", ") + item;
}

framework::TAnexo Anexo(const std::string& nome, const std::string& caminho) {
    framework::TAnexo anexo;
    anexo.nomeArquivo = data::Variant(nome);
    anexo.caminhoArquivo = data::Variant(caminho);
    anexo.tamanhoArquivo = data::Variant(framework::getTamanhoArquivoFormatado(caminho));
    return anexo;
}

// The limit is inclusive and counted in units of 1048576 bytes: with limiteMb 5, a file of 5242880
// bytes fits and one byte more does not. A limit of 0 lets through empty files only.
bool CabeNoLimite(const std::string& caminho, double limiteMb) {
    return static_cast<double>(framework::TamanhoArquivoBytes(caminho)) <= limiteMb * kBytesPorMb;
}

// The template's set-up as the row gives it: unset, of another notification process, or not a
// template at all.
void VerificaModelo(data::TQuery& dados, FaltaDeModelo falta) {
    // The order of the tests picks the message. In detailed mode a null template gets the text
    // naming the tab, and a positive template without a process gets the process text. Whatever is
    // left, such as a template of 0, or either gap outside detailed mode, gets the general text.
    const data::TField& modelo = dados.FieldByName("ID_AUTO_TEXTO_ORDEM_COMPRA");
    const bool semProcesso = dados.FieldByName("ID_PROCESSO_NOTIFICACAO").IsNull();
    if (falta == FaltaDeModelo::Detalhada && modelo.IsNull())
        throw EEnvioInterrompido(kSemAutoTextoAba, ui::TMsgDlgType::mtError);
    if (falta == FaltaDeModelo::Detalhada && modelo.AsFloat() > 0 && semProcesso)
        throw EEnvioInterrompido(kSemProcessoNotificacao, ui::TMsgDlgType::mtError);
    // Written as a negated "greater than zero" so that zero and negative ids are refused along
    // with a missing process. Past this point LeDadosEmail can read the process id knowing it is
    // not null.
    if (!(modelo.AsFloat() > 0) || semProcesso)
        throw EEnvioInterrompido(kSemAutoTexto, ui::TMsgDlgType::mtError);
}

}  // namespace

// Returns the tag and value pairs in a fixed order. The query takes the current user as well as
// the company, so a result belongs to the user who was active when it was read.
std::vector<std::pair<std::string, std::string>> TagsEmpresa(double codigoEmpresa) {
    auto dados = shell::NewQuery(statements::DadosDaEmpresa);
    dados->ParamByName("USUARIO").SetAsString(shell::UsuarioAtual());
    dados->ParamByName("CODIGO_EMPRESA").SetAsFloat(codigoEmpresa);
    dados->Open();
    std::vector<std::pair<std::string, std::string>> tags;
    const std::pair<const char*, const char*> campos[] = {
        {"<LINK_COTACAO>", "LINK_COTACAO_WEB"},
        {"<NOME_COMPRADOR>", "NOME_COMPRADOR"},
        {"<E_MAIL_COMPRADOR>", "E_MAIL_COMPRADOR"},
        {"<RAZAO_SOCIAL_EMPRESA>", "RAZAO_SOCIAL_EMPRESA"},
        {"<ENDERECO_EMPRESA>", "ENDERECO_EMPRESA"},
        {"<FONE_EMPRESA>", "FONE_EMPRESA"}};
    // Without a row every tag is still returned, with empty text, so callers get the same set of
    // tags either way.
    for (const auto& [tag, campo] : campos)
        tags.emplace_back(tag,
                          dados->IsEmpty() ? std::string() : dados->FieldByName(campo).AsString());
    return tags;
}

// Handles one supplier. Throws EEnvioInterrompido for set-up problems, and otherwise reports the
// outcome through the return value. The text in aviso is written only once the attachments have
// been assembled; on the earlier exits it keeps what the caller put there.
ResultadoEmail EnviaOrdemPorEmail(const EnvioEmail& envio, const FornecedorEmail& fornecedor,
                                  PastaEnvio& pasta,
                                  const std::function<void(const std::string& pdf)>& geraPdf,
                                  std::string& aviso) {
    const OrdemEnvio& ordem = fornecedor.ordem;
    // Set-up, sender and recipient are all checked before the PDF is generated, so an order that
    // cannot be sent costs no report and leaves no file in the folder.
    const DadosEmailOrdem dados =
        LeDadosEmail(envio.processo.codigoEmpresa, ordem, envio.faltaDeModelo);
    if (rtl::Trim(envio.remetente).empty())
        throw EEnvioInterrompido(kSemRemetente, ui::TMsgDlgType::mtError);
    const std::string destinatario = EmailsEntidade(ordem.idEntidade);
    if (destinatario.empty())
        return ResultadoEmail::SemDestinatario;

    // The folder supplies the path and geraPdf must have written the file there by the time it
    // returns, because MontaAnexos measures it further down.
    const std::string pdf = pasta.NovoArquivo(kArquivoPdf);
    geraPdf(pdf);
    const std::string ordemCompra = Numero(ordem.ano) + "/" + Numero(ordem.numero);
    auto entidade = std::make_shared<framework::TEntidade>();
    entidade->idEntidade = data::Variant(ordem.idEntidade);
    entidade->adicionarTag(framework::kTagListaAnexo, data::Variant(std::string(kArquivoPdf)));
    // The process tag is added only when the sending comes from a purchase process; for a direct
    // order the optional value is empty and must not be dereferenced.
    if (envio.processoCompra)
        entidade->adicionarTag("<NUMERO_PROCESSO>", data::Variant(*envio.processoCompra));
    entidade->adicionarTag("<NUMERO_ORDEM_COMPRA>", data::Variant(ordemCompra));
    for (const auto& [tag, valor] : envio.tagsEmpresa)
        entidade->adicionarTag(tag, data::Variant(valor));
    entidade->adicionarTag("<RAZAO_SOCIAL_FORNECEDOR>",
                           data::Variant(fornecedor.razaoSocialFornecedor));
    entidade->adicionarTag("<NOME_VENDEDOR>", data::Variant(fornecedor.nomeVendedor));

    framework::TNotificacoes notificacao;
    // The order id serves as the notification's key together with the table name below, and
    // EnfileiraEMarca uses the same key for its list entry.
    notificacao.chave = data::Variant(dados.idOrdemCompra);
    notificacao.tabela = data::Variant(std::string("ZEVRA_MAT.ORDEM_COMPRA"));
    notificacao.remetente = data::Variant(envio.remetente);
    notificacao.destinatario = data::Variant(destinatario);
    notificacao.assunto = data::Variant(dados.assunto);
    notificacao.mensagem = data::Variant(dados.mensagem);
    notificacao.nome = data::Variant(dados.razaoSocial);
    notificacao.codigoEmpresa = data::Variant(dados.codigoEmpresa);
    notificacao.idProcesso = data::Variant(dados.idProcessoNotificacao);
    notificacao.Entidade = entidade;
    // Used only if the PDF is refused for its size: the warning then points to the process number
    // when there is a process, otherwise to the order number.
    const std::string origemPdf = envio.processoCompra
                                      ? "Processo: " + Numero(envio.processo.numero)
                                      : "Ordem Compra: " + Numero(ordem.numero);
    const AnexosMensagem anexos =
        MontaAnexos(pasta, pdf, envio.anexos, dados.tamanhoMaximoAnexoMb, origemPdf);
    for (const framework::TAnexo& anexo : anexos.anexos)
        notificacao.ListaAnexos.Add(data::VarToStr(anexo.nomeArquivo),
                                    std::make_shared<framework::TAnexo>(anexo));
    // Refused attachments do not stop the message. It is queued with the files that fit, and the
    // caller gets the warning text even if the queueing then fails.
    aviso = anexos.recusados.empty()
                ? std::string()
                : AvisoAnexosRecusados(dados.tamanhoMaximoAnexoMb, anexos.recusados);
    return EnfileiraEMarca(notificacao, ordem) ? ResultadoEmail::Enfileirado
                                               : ResultadoEmail::NaoEnfileirado;
}

namespace {

constexpr const char* kErroNotificacao =
    "ATENÇÃO: Erro ao gerar a notificação de email. Por favor tente novamente.";

// Names the order as year/number, since the user may be sending several orders in one run and must
// know which one stayed behind.
std::string AvisoSemDestinatario(const FornecedorEmail& fornecedor) {
    return "ATENÇÃO: O fornecedor " + fornecedor.razaoSocialFornecedor +
           " não tem e-mail de compras cadastrado. A ordem de compra " +
           Numero(fornecedor.ordem.ano) + "/" + Numero(fornecedor.ordem.numero) +
           " não foi enviada.";
}

}  // namespace

// Returns false only when an EEnvioInterrompido stops the run. True means that the loop reached
// the end, not that every order was queued; enviada is the signal for each order that was.
// Exceptions of other types pass through to the caller.
bool EnviaOrdensPorEmail(
    const std::vector<FornecedorEmail>& fornecedores,
    const std::function<const EnvioEmail&(const FornecedorEmail&)>& envioDe,
    const std::function<void(const FornecedorEmail&, const std::string& pdf)>& geraPdf,
    const std::function<void(const OrdemEnvio&)>& enviada) {
    // Declared outside the loop so that the files of all suppliers share one folder object, which
    // lives until the run ends.
    PastaEnvio pasta;
    for (const FornecedorEmail& fornecedor : fornecedores) {
        // Fresh for each supplier, so a warning about one order's attachments cannot show up again
        // for the next.
        std::string aviso;
        ResultadoEmail resultado;
        try {
            resultado = EnviaOrdemPorEmail(
                envioDe(fornecedor), fornecedor, pasta,
                [&](const std::string& pdf) { geraPdf(fornecedor, pdf); }, aviso);
        } catch (const EEnvioInterrompido& e) {
            ui::MessageDlg(e.what(), e.Tipo(), ui::mbOK);
            // Suppliers later in the list are not tried, but orders already queued stay queued, as
            // each was handled in its own transaction.
            return false;
        }
        // Called before any dialog opens, so the caller's record of the sent order does not wait
        // for the user to close a message.
        if (resultado == ResultadoEmail::Enfileirado)
            enviada(fornecedor.ordem);
        if (!aviso.empty())
            ui::MessageDlg(aviso, ui::TMsgDlgType::mtWarning, ui::mbOK);
        if (resultado == ResultadoEmail::SemDestinatario)
            ui::MessageDlg(AvisoSemDestinatario(fornecedor), ui::TMsgDlgType::mtWarning, ui::mbOK);
        else if (resultado == ResultadoEmail::NaoEnfileirado)
            ui::MessageDlg(kErroNotificacao, ui::TMsgDlgType::mtError, ui::mbOK);
    }
    return true;
}

// Reads the message data for one order and returns it only after VerificaModelo has accepted the
// template and process, so callers need not test them again.
DadosEmailOrdem LeDadosEmail(double codigoEmpresa, const OrdemEnvio& ordem, FaltaDeModelo falta) {
    auto dados = shell::NewQuery(statements::DadosDoEmail);
    dados->ParamByName("CODIGO_EMPRESA").SetAsFloat(codigoEmpresa);
    dados->ParamByName("ID_ENTIDADE").SetAsFloat(ordem.idEntidade);
    dados->ParamByName("ANO_ORDEM_COMPRA").SetAsFloat(ordem.ano);
    dados->ParamByName("NUMERO_ORDEM_COMPRA").SetAsFloat(ordem.numero);
    dados->Open();
    if (dados->IsEmpty()) {
        // No row can have more than one cause, so a second query looks at the company's template
        // parameter alone. A row with a null value gives the precise error; a filled value, or no
        // row at all, gives the general warning. This choice does not depend on falta.
        auto parametro = shell::NewQuery(statements::AutoTextoDaEmpresa);
        parametro->ParamByName("CODIGO_EMPRESA").SetAsFloat(codigoEmpresa);
        parametro->Open();
        if (!parametro->IsEmpty() && parametro->Fields()[0].IsNull())
            throw EEnvioInterrompido(kSemAutoTextoAba, ui::TMsgDlgType::mtError);
        throw EEnvioInterrompido(kSemDadosEmail, ui::TMsgDlgType::mtWarning);
    }
    VerificaModelo(*dados, falta);
    DadosEmailOrdem email;
    email.idOrdemCompra = dados->FieldByName("ID_ORDEM_COMPRA").AsFloat();
    email.assunto = dados->FieldByName("ASSUNTO").AsString();
    email.mensagem = dados->FieldByName("MENSAGEM").AsString();
    email.idProcessoNotificacao = dados->FieldByName("ID_PROCESSO_NOTIFICACAO").AsFloat();
    email.razaoSocial = dados->FieldByName("RAZAO_SOCIAL").AsString();
    email.codigoEmpresa = dados->FieldByName("CODIGO_EMPRESA").AsFloat();
    email.tamanhoMaximoAnexoMb = dados->FieldByName("TAMANHO_MAXIMO_ANEXO").AsFloat();
    return email;
}

// Joins the first column of each row with semicolons, so rows A and B give "A;B". No rows give an
// empty string, which EnviaOrdemPorEmail takes as having no recipient.
std::string EmailsEntidade(double idEntidade) {
    auto emails = shell::NewQuery(statements::EmailsDaEntidade);
    emails->ParamByName("ID_ENTIDADE").SetAsFloat(idEntidade);
    emails->Open();
    std::string lista;
    for (; !emails->Eof(); emails->Next())
        lista += (lista.empty() ? "" : ";") + emails->Fields()[0].AsString();
    return lista;
}

// Starts and commits nothing itself; EnfileiraEMarca calls it inside an open transaction so that
// the mark can be undone together with the queue rows.
void MarcaOrdemEnviada(double ano, double numero) {
    auto marca = shell::NewQuery(statements::MarcaEnviada);
    marca->ParamByName("ANO_ORDEM_COMPRA").SetAsFloat(ano);
    marca->ParamByName("NUMERO_ORDEM_COMPRA").SetAsFloat(numero);
    marca->ExecSQL();
}

// Sorts the PDF and the request files into those that fit the limit and a text listing the refused
// ones. The PDF goes first, so it leads the attachments when it fits. Each file is measured on its
// own; the total size is not checked.
AnexosMensagem MontaAnexos(PastaEnvio& pasta, const std::string& pdf,
                           const std::vector<AnexoSolicitacao>& solicitacoes, double limiteMb,
                           const std::string& origemPdf) {
    AnexosMensagem mensagem;
    const std::string nomePdf = std::filesystem::path(pdf).filename().string();
    if (CabeNoLimite(pdf, limiteMb))
        mensagem.anexos.push_back(Anexo(nomePdf, pdf));
    else
        Acrescenta(mensagem.recusados, AnexoRecusado(nomePdf, origemPdf));
    for (const AnexoSolicitacao& solicitacao : solicitacoes) {
        const std::string origem = "Solicitação: " + Numero(solicitacao.anoSolicitacao) + "/" +
                                   Numero(solicitacao.numeroSolicitacao);
        std::string caminho;
        try {
            // The content has to be on disk before its size can be measured and its path attached.
            caminho = pasta.Grava(solicitacao.nomeArquivo, solicitacao.conteudo);
        } catch (const rtl::Exception& e) {
            // A file that cannot be written is listed with the exception's text in place of its
            // name, followed by the request it belongs to, and the remaining files are still
            // processed.
            Acrescenta(mensagem.recusados, e.what() + std::string(" ") + origem);
            continue;
        }
        // Takes the name from the path actually written, so the attachment and the warning both
        // show the file as it is on disk.
        const std::string nome = std::filesystem::path(caminho).filename().string();
        if (CabeNoLimite(caminho, limiteMb))
            mensagem.anexos.push_back(Anexo(nome, caminho));
        else
            Acrescenta(mensagem.recusados, AnexoRecusado(nome, origem));
    }
    return mensagem;
}

std::string AvisoAnexosRecusados(double limiteMb, const std::string& recusados) {
    return "ATENÇÃO: Cada arquivo anexado deverá ter no máximo " + Numero(limiteMb) + " Mb." +
           "\r" + "Os Arquivos abaixo não serão anexados." + "\r" + recusados;
}

// Marks the order and queues its notification as one unit: neither may persist without the other.
// Returns true when the writer accepts the list, false when it declines; exceptions are passed on
// after the rollback.
bool EnfileiraEMarca(const framework::TNotificacoes& notificacao, const OrdemEnvio& ordem) {
    data::TDatabase& banco = shell::BancoDoModulo();
    framework::TListaNotificacoes lista;
    lista.Add(data::VarToStr(notificacao.chave),
              std::make_shared<framework::TNotificacoes>(notificacao));
    banco.StartTransaction();
    try {
        // The mark must come before the writer runs, because the writer's commit closes the
        // transaction; a later update would fall outside it.
        MarcaOrdemEnviada(ordem.ano, ordem.numero);
        // The writer commits the open transaction with the queued rows.
        if (framework::GravaNotificacoes(lista))
            return true;
    } catch (...) {
        // The writer may already have ended the transaction when it throws, so the rollback runs
        // only if one is still open. The same test guards the path where it returns false.
        if (banco.InTransaction())
            banco.Rollback();
        throw;
    }
    if (banco.InTransaction())
        banco.Rollback();
    return false;
}

}  // namespace orders
