// The e-mail road of sending approved purchase orders.
#include "purchasing/quotation/cotacao_compra_enviar_ordem_compra_envio.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <fstream>
#include <string_view>

#include "data/database.h"
#include "data/fields.h"
#include "framework/abre_arquivo.h"
#include "framework/notificacao_fila.h"
#include "framework/notificacao_texto.h"
#include "rtl/exceptions.h"
#include "rtl/number_format.h"
#include "rtl/strings.h"
#include "shell/module_context.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"

namespace purchasing {

namespace {

// The supplier's order of the process, with the company's template and notification process.
const char* const kDadosEmail =
    "SELECT TO_NUMBER(O.ANO_ORDEM_COMPRA || O.NUMERO_ORDEM_COMPRA) ID_ORDEM_COMPRA,\n"
    "       P.ID_AUTO_TEXTO_ORDEM_COMPRA, A.ASSUNTO, A.MENSAGEM, PN.ID_PROCESSO_NOTIFICACAO,\n"
    "       F.RAZAO_SOCIAL, E.CODIGO_EMPRESA, NVL(P.TAMANHO_MAXIMO_ANEXO, 0) TAMANHO_MAXIMO_ANEXO\n"
    "  FROM ZEVRA_MAT.ORDEM_COMPRA O\n"
    "  JOIN ZEVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR\n"
    "  JOIN ZEVRA_MAT.PARAMETRO_MATERIAIS P ON P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "  JOIN ZEVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZEVRA.AUTO_TEXTO A ON A.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO_ORDEM_COMPRA\n"
    "  LEFT JOIN ZEVRA.PROCESSO_NOTIFICACAO PN\n"
    "    ON PN.ID_PROCESSO_NOTIFICACAO = A.ID_PROCESSO_NOTIFICACAO AND PN.ID_PROCESSO_NOTIFICACAO "
    "= 2\n"
    " WHERE O.ANO_PROCESSO = :ANO_PROCESSO AND O.NUMERO_PROCESSO = :NUMERO_PROCESSO\n"
    "   AND O.APROVADO = 'S' AND F.ID_ENTIDADE = :ID_ENTIDADE\n"
    "   AND O.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA AND O.NUMERO_ORDEM_COMPRA = "
    ":NUMERO_ORDEM_COMPRA\n"
    " ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA";

// Run only after the main query found nothing, to tell an unset template from other gaps in the
// data.
const char* const kAutoTextoEmpresa =
    "SELECT ID_AUTO_TEXTO_ORDEM_COMPRA FROM ZEVRA_MAT.PARAMETRO_MATERIAIS\n"
    " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";

// A row without TIPO_MAIL counts as a 'CP' address; rows of other types are left out.
const char* const kEmailsEntidade =
    "SELECT EMAIL FROM ZEVRA_VEN.ENTIDADE_EMAIL\n"
    " WHERE ID_ENTIDADE = :ID_ENTIDADE AND NVL(TIPO_MAIL, 'CP') = 'CP'\n"
    " ORDER BY ORDEM, ID_ENTIDADE_EMAIL";

// Megabytes; the company without a parameter row has none.
const char* const kTamanhoMaximoAnexo =
    "SELECT NVL(TAMANHO_MAXIMO_ANEXO, 0) FROM ZEVRA_MAT.PARAMETRO_MATERIAIS\n"
    " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";

// The module connection's login, which the attachment connection repeats.
constexpr const char* kParametrosCopiados[] = {"SERVER NAME", "DEFAULT COMPANY", "USER NAME",
                                               "PASSWORD"};

// TRUNC stores the date without the time, taken from the database's clock and not the
// workstation's.
const char* const kMarcaEnviada =
    "UPDATE ZEVRA_MAT.ORDEM_COMPRA SET ENVIADA = 1, DATA_ENVIO = TRUNC(SYSDATE)\n"
    " WHERE ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA AND NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA";

// MAX keeps each subquery to one value even if several employees share the user name. The left
// join keeps the company's own data when it has no parameter row.
const char* const kDadosEmpresa =
    "SELECT P.LINK_COTACAO_WEB,\n"
    "       (SELECT MAX(EN.NOME) FROM ZEVRA_RH.FUNCIONARIO FU, ZEVRA_VEN.ENTIDADE EN\n"
    "         WHERE TRIM(FU.USERNAME) = TRIM(:USUARIO) AND EN.ID_ENTIDADE = FU.ID_ENTIDADE) "
    "NOME_COMPRADOR,\n"
    "       (SELECT MAX(EE.EMAIL) FROM ZEVRA_RH.FUNCIONARIO FU, ZEVRA_VEN.ENTIDADE_EMAIL EE\n"
    "         WHERE TRIM(FU.USERNAME) = TRIM(:USUARIO) AND EE.ID_ENTIDADE = FU.ID_ENTIDADE)\n"
    "         E_MAIL_COMPRADOR,\n"
    "       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.ENDERECO || ' ' || E.NUMERO ENDERECO_EMPRESA,\n"
    "       E.FONE FONE_EMPRESA\n"
    "  FROM ZEVRA_FIS.EMPRESA E\n"
    "  LEFT JOIN ZEVRA_MAT.PARAMETRO_MATERIAIS P ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA\n"
    " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA";

constexpr const char* kSemAutoTextoAba =
    "ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra, aba Compras nos Parâmetros "
    "Materiais. Por favor verifique.";
constexpr const char* kSemDadosEmail =
    "ATENÇÃO: Não existe dados para o Envio do email. Por favor verifique os parâmetros no "
    "Cadastro de Empresa.";
constexpr const char* kSemAutoTexto =
    "ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra nos Parâmetros Materiais. Por "
    "favor verifique.";

constexpr const char* kSemRemetente =
    "ATENÇÃO! O Remetente não foi informado no cadastro de Processo notificação. Por favor "
    "verifique.";
// Used both as the PDF's file name and as the text of the attachment list tag, so the two agree.
constexpr const char* kArquivoPdf = "ORDEM_COMPRA.PDF";

// 1024 * 1024.
constexpr double kBytesPorMb = 1048576.0;

std::string Numero(double valor) {
    return rtl::FloatToStr(valor);
}

std::string AnexoRecusado(const std::string& nome, const std::string& origem) {
    return "Arquivo: " + nome + " " + origem;
}

// Appends in place, with the separator only from the second item on.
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

// The limit is inclusive: with 2 MB, a file of 2097152 bytes fits and one of 2097153 does not. A
// limit of 0 admits only empty files; it does not mean unlimited.
bool CabeNoLimite(const std::string& caminho, double limiteMb) {
    return static_cast<double>(framework::TamanhoArquivoBytes(caminho)) <= limiteMb * kBytesPorMb;
}

}  // namespace

// Returns the module's registered connection and throws if the name is not registered, so callers
// need no null check.
data::TDatabase& BancoDoModulo() {
    data::TDatabase* banco = data::TDatabase::Find(shell::Module().databaseName);
    if (banco == nullptr)
        throw rtl::Exception("Banco de dados " + shell::Module().databaseName + " não encontrado");
    return *banco;
}

// The tag values depend on the company and the current user, not on the supplier, so one call can
// serve a whole run.
std::vector<std::pair<std::string, std::string>> TagsEmpresa(double codigoEmpresa) {
    auto dados = shell::NewQuery(kDadosEmpresa);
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
    // When the company is not found, the tags are still returned with empty values, so the list
    // has the same entries in either case.
    for (const auto& [tag, campo] : campos)
        tags.emplace_back(tag,
                          dados->IsEmpty() ? std::string() : dados->FieldByName(campo).AsString());
    return tags;
}

// The checks run from the cheapest to undo: template and sender, then recipient, and only then the
// PDF, the attachments and the transaction. Missing setup throws, since it would stop the other
// orders too; a missing address is returned as a result. The refused attachments reach the caller
// through aviso, which is assigned only once the message has been assembled.
ResultadoEmail EnviaOrdemPorEmail(const EnvioEmail& envio, const FornecedorEmail& fornecedor,
                                  PastaEnvio& pasta,
                                  const std::function<void(const std::string& pdf)>& geraPdf,
                                  std::string& aviso) {
    const OrdemEnvio& ordem = fornecedor.ordem;
    // Read before the sender is tested, so a missing template is reported ahead of a missing
    // sender.
    const DadosEmailOrdem dados = LeDadosEmail(envio.processo, ordem);
    if (rtl::Trim(envio.remetente).empty())
        throw EEnvioInterrompido(kSemRemetente, ui::TMsgDlgType::mtError);
    const std::string destinatario = EmailsEntidade(ordem.idEntidade);
    // Returns before any file is created or the order is marked, leaving it to be sent once an
    // address exists.
    if (destinatario.empty())
        return ResultadoEmail::SemDestinatario;

    // The name is reserved in a new subfolder, so the PDF of one supplier does not overwrite that
    // of another.
    const std::string pdf = pasta.NovoArquivo(kArquivoPdf);
    geraPdf(pdf);
    const std::string ordemCompra = Numero(ordem.ano) + "/" + Numero(ordem.numero);
    auto entidade = std::make_shared<framework::TEntidade>();
    entidade->idEntidade = data::Variant(ordem.idEntidade);
    entidade->adicionarTag(framework::kTagListaAnexo, data::Variant(std::string(kArquivoPdf)));
    entidade->adicionarTag("<NUMERO_PROCESSO>", data::Variant(envio.processoCompra));
    entidade->adicionarTag("<NUMERO_ORDEM_COMPRA>", data::Variant(ordemCompra));
    // The shared company tags are copied into this supplier's own entity; the supplier's name and
    // salesperson follow as separate tags.
    for (const auto& [tag, valor] : envio.tagsEmpresa)
        entidade->adicionarTag(tag, data::Variant(valor));
    entidade->adicionarTag("<RAZAO_SOCIAL_FORNECEDOR>",
                           data::Variant(fornecedor.razaoSocialFornecedor));
    entidade->adicionarTag("<NOME_VENDEDOR>", data::Variant(fornecedor.nomeVendedor));

    framework::TNotificacoes notificacao;
    // The order id is its year and number written together, as the query builds it: 2024 and 153
    // give 2024153.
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
    // Called after geraPdf, because the size of the finished PDF decides whether it can be
    // attached.
    const AnexosMensagem anexos =
        MontaAnexos(pasta, pdf, envio.anexos, dados.tamanhoMaximoAnexoMb, envio.processo.numero);
    for (const framework::TAnexo& anexo : anexos.anexos)
        notificacao.ListaAnexos.Add(data::VarToStr(anexo.nomeArquivo),
                                    std::make_shared<framework::TAnexo>(anexo));
    // Set whatever the outcome of the queueing, so the user also learns of left-out files when the
    // message itself is not queued.
    aviso = anexos.recusados.empty()
                ? std::string()
                : AvisoAnexosRecusados(dados.tamanhoMaximoAnexoMb, anexos.recusados);
    return EnfileiraEMarca(notificacao, ordem) ? ResultadoEmail::Enfileirado
                                               : ResultadoEmail::NaoEnfileirado;
}

namespace {

// A send's folder carries its process's number, "zevra-envio-4711-Ab3xYz".
constexpr std::string_view kPrefixoPasta = "zevra-envio-";

// Signal 0 delivers nothing and only tests for the process. An error other than ESRCH, such as
// EPERM for another user's process, means that it exists and counts as alive.
bool ProcessoVivo(pid_t pid) {
    return kill(pid, 0) == 0 || errno != ESRCH;
}

// A send killed before it could remove its folder leaves it behind (a whole order's PDF and
// attachments); the next send removes those of this user whose process has ended. Only this
// user's own folders, not links, are looked at.
void RemovePastasDeEnviosEncerrados(const std::filesystem::path& temporaria) {
    // With an error code, a temporary directory that cannot be opened yields an empty walk instead
    // of an exception, and the send goes on without the cleanup.
    std::error_code erro;
    for (const auto& entrada : std::filesystem::directory_iterator(temporaria, erro)) {
        const std::string nome = entrada.path().filename().string();
        if (!nome.starts_with(kPrefixoPasta))
            continue;
        pid_t pid = 0;
        const char* inicio = nome.data() + kPrefixoPasta.size();
        // Reads the digits after the prefix: "zevra-envio-4711-Ab3xYz" gives 4711 and stops at the
        // hyphen. A name without digits there, or with something other than a hyphen after them,
        // is skipped below.
        const auto [fim, falha] = std::from_chars(inicio, nome.data() + nome.size(), pid);
        struct stat info {};
        // The tests are ordered so that info is read only after lstat has filled it and the
        // process is probed last. lstat describes a link itself and not its target, so a link
        // fails the directory test. A pid of 0 or less must not reach kill, where it would address
        // a group of processes.
        if (falha != std::errc() || fim == inicio || *fim != '-' || pid <= 0 ||
            lstat(entrada.path().c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
            info.st_uid != geteuid() || ProcessoVivo(pid))
            continue;
        // A folder that cannot be removed is left in place; the error is not raised.
        std::filesystem::remove_all(entrada.path(), erro);
    }
}

}  // namespace

// Leftovers are cleared before the new folder is made. The process number in the name is what lets
// other sends recognise this folder as still in use.
PastaEnvio::PastaEnvio() {
    const std::filesystem::path temporaria = std::filesystem::temp_directory_path();
    RemovePastasDeEnviosEncerrados(temporaria);
    // mkdtemp replaces the six X's in this buffer and creates the directory for the current user
    // alone, so the string must be modifiable and holds the real path only after the call.
    std::string modelo =
        (temporaria / (std::string(kPrefixoPasta) + std::to_string(getpid()) + "-XXXXXX")).string();
    if (mkdtemp(modelo.data()) == nullptr)
        throw rtl::Exception("Não foi possível criar a pasta temporária em " + modelo);
    pasta_ = modelo;
}

// The error code form is used because an exception must not leave a destructor.
PastaEnvio::~PastaEnvio() {
    std::error_code ignorado;
    std::filesystem::remove_all(pasta_, ignorado);
}

// Gives each file a numbered subfolder of its own, so equal names can coexist without being
// altered: 1/ORDEM_COMPRA.PDF and 2/ORDEM_COMPRA.PDF. The file itself is not created; the caller
// writes it.
std::string PastaEnvio::NovoArquivo(const std::string& nome) {
    // Only the base name is joined to the folder. With std::filesystem, joining an absolute path
    // would discard the folder on the left.
    const std::string base = framework::NomeBaseArquivo(nome);
    // The counter rises before use and is never reset, so the numbering starts at 1 and is not
    // repeated within this folder.
    const std::filesystem::path lugar = pasta_ / std::to_string(++arquivos_);
    std::filesystem::create_directory(lugar);
    return (lugar / base).string();
}

// Writes one attachment under a path from NovoArquivo and returns that path. A stream in error
// throws rtl::Exception, which MontaAnexos turns into a refused attachment.
std::string PastaEnvio::Grava(const std::string& nome, const db::Bytes& conteudo) {
    const std::string caminho = NovoArquivo(nome);
    std::ofstream arquivo(caminho, std::ios::binary | std::ios::trunc);
    arquivo.write(reinterpret_cast<const char*>(conteudo.data()),
                  static_cast<std::streamsize>(conteudo.size()));
    if (!arquivo)
        throw rtl::Exception("Não foi possível gravar o arquivo " + caminho);
    return caminho;
}

// Returns the template and notification data of one approved order, or throws EEnvioInterrompido;
// a caller never receives a partly configured result. The order must match the process, the
// supplier's entity and its own key at once.
DadosEmailOrdem LeDadosEmail(const ProcessoEnvio& processo, const OrdemEnvio& ordem) {
    auto dados = shell::NewQuery(kDadosEmail);
    dados->ParamByName("CODIGO_EMPRESA").SetAsFloat(processo.codigoEmpresa);
    dados->ParamByName("ANO_PROCESSO").SetAsFloat(processo.ano);
    dados->ParamByName("NUMERO_PROCESSO").SetAsFloat(processo.numero);
    dados->ParamByName("ID_ENTIDADE").SetAsFloat(ordem.idEntidade);
    dados->ParamByName("ANO_ORDEM_COMPRA").SetAsFloat(ordem.ano);
    dados->ParamByName("NUMERO_ORDEM_COMPRA").SetAsFloat(ordem.numero);
    dados->Open();
    // The inner joins give no row for several reasons, so a second query separates the one the
    // user can correct directly: a parameter row whose template is null. Anything else gets the
    // general message.
    if (dados->IsEmpty()) {
        auto parametro = shell::NewQuery(kAutoTextoEmpresa);
        parametro->ParamByName("CODIGO_EMPRESA").SetAsFloat(processo.codigoEmpresa);
        parametro->Open();
        if (!parametro->IsEmpty() && parametro->Fields()[0].IsNull())
            throw EEnvioInterrompido(kSemAutoTextoAba, ui::TMsgDlgType::mtError);
        throw EEnvioInterrompido(kSemDadosEmail, ui::TMsgDlgType::mtWarning);
    }
    // The template is reached by a left join, so a row can arrive without one. The process id is
    // null as well when the template belongs to a notification process other than the one the
    // query accepts.
    if (!(dados->FieldByName("ID_AUTO_TEXTO_ORDEM_COMPRA").AsFloat() > 0) ||
        dados->FieldByName("ID_PROCESSO_NOTIFICACAO").IsNull())
        throw EEnvioInterrompido(kSemAutoTexto, ui::TMsgDlgType::mtError);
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

// Joins the addresses with ";" in their stored order, as in "a;b". No address gives an empty
// string, which the caller reads as no recipient.
std::string EmailsEntidade(double idEntidade) {
    auto emails = shell::NewQuery(kEmailsEntidade);
    emails->ParamByName("ID_ENTIDADE").SetAsFloat(idEntidade);
    emails->Open();
    std::string lista;
    for (; !emails->Eof(); emails->Next())
        lista += (lista.empty() ? "" : ";") + emails->Fields()[0].AsString();
    return lista;
}

double TamanhoBlobAnexos(double codigoEmpresa) {
    auto parametro = shell::NewQuery(kTamanhoMaximoAnexo);
    parametro->ParamByName("CODIGO_EMPRESA").SetAsFloat(codigoEmpresa);
    parametro->Open();
    // The parameter is in megabytes and the result in kilobytes, with 5 MB of slack: a limit of 10
    // gives (10 + 5) * 1024 = 15360. A parameter of 0 still gives 5120, while a company without a
    // parameter row gives 0.
    return parametro->IsEmpty() ? 0 : (parametro->Fields()[0].AsFloat() + 5) * 1024;
}

// Closed first and reopened last, so that the session starts with the parameters set in between.
void PreparaConexaoAnexos(data::TDatabase& modulo, data::TDatabase& anexos, double tamanhoBlob) {
    anexos.Close();
    // The login is copied from the module's connection on each call, so the attachments are read
    // as the same user on the same server.
    for (const char* nome : kParametrosCopiados)
        anexos.Params().SetValues(nome, modulo.Params().Values(nome));
    // The same figure goes to both settings.
    for (const char* nome : {"BLOB SIZE", "BLOBS TO CACHE"})
        anexos.Params().SetValues(nome, rtl::FloatToStr(tamanhoBlob));
    // Opening fires the AfterConnect handler that the form attached to this database.
    anexos.Open();
}

// Loads all the attachments into memory once, so that they can be written out again for each
// supplier without another read.
std::vector<AnexoSolicitacao> LeAnexos(data::TDataSet& qryAnexos) {
    std::vector<AnexoSolicitacao> lidos;
    for (qryAnexos.First(); !qryAnexos.Eof(); qryAnexos.Next()) {
        // The cast is to a reference, so a field that is not a blob throws std::bad_cast instead
        // of yielding null.
        auto& blob = dynamic_cast<data::TBlobField&>(qryAnexos.FieldByName("ANEXO"));
        lidos.push_back({qryAnexos.FieldByName("ANO_SOLICITACAO").AsFloat(),
                         qryAnexos.FieldByName("NUMERO_SOLICITACAO").AsFloat(),
                         qryAnexos.FieldByName("NOME_ARQUIVO").AsString(), blob.AsBytes()});
    }
    return lidos;
}

// Runs inside whatever transaction is open on the connection: EnfileiraEMarca opens one around it,
// while the print callback calls it directly.
void MarcaOrdemEnviada(double ano, double numero) {
    auto marca = shell::NewQuery(kMarcaEnviada);
    marca->ParamByName("ANO_ORDEM_COMPRA").SetAsFloat(ano);
    marca->ParamByName("NUMERO_ORDEM_COMPRA").SetAsFloat(numero);
    marca->ExecSQL();
}

// Sorts the PDF and the request files into those that fit the limit and a text naming those that
// do not. The limit applies to each file by itself, not to their sum. The PDF comes first and is
// held to the same limit.
AnexosMensagem MontaAnexos(PastaEnvio& pasta, const std::string& pdf,
                           const std::vector<AnexoSolicitacao>& solicitacoes, double limiteMb,
                           double numeroProcesso) {
    AnexosMensagem mensagem;
    const std::string nomePdf = std::filesystem::path(pdf).filename().string();
    if (CabeNoLimite(pdf, limiteMb))
        mensagem.anexos.push_back(Anexo(nomePdf, pdf));
    else
        Acrescenta(mensagem.recusados,
                   AnexoRecusado(nomePdf, "Processo: " + Numero(numeroProcesso)));
    for (const AnexoSolicitacao& solicitacao : solicitacoes) {
        // The year and number of the request go into the refusal text so that the user can find
        // where the file came from.
        const std::string origem = "Solicitação: " + Numero(solicitacao.anoSolicitacao) + "/" +
                                   Numero(solicitacao.numeroSolicitacao);
        std::string caminho;
        // A file that cannot be written is refused with its reason and the others continue. Only
        // rtl::Exception is caught, so a std::filesystem error while creating the subfolder ends
        // the assembly.
        try {
            caminho = pasta.Grava(solicitacao.nomeArquivo, solicitacao.conteudo);
        } catch (const rtl::Exception& e) {
            Acrescenta(mensagem.recusados, e.what() + std::string(" ") + origem);
            continue;
        }
        // Taken from the written path and not from the stored name, so the message shows the base
        // name that NovoArquivo chose.
        const std::string nome = std::filesystem::path(caminho).filename().string();
        if (CabeNoLimite(caminho, limiteMb))
            mensagem.anexos.push_back(Anexo(nome, caminho));
        else
            Acrescenta(mensagem.recusados, AnexoRecusado(nome, origem));
    }
    return mensagem;
}

// The lines are separated by a carriage return alone.
std::string AvisoAnexosRecusados(double limiteMb, const std::string& recusados) {
    return "ATENÇÃO: Cada arquivo anexado deverá ter no máximo " + Numero(limiteMb) + " Mb." +
           "\r" + "Os Arquivos abaixo não serão anexados." + "\r" + recusados;
}

// Marks the order and queues its message in one transaction, so an order is not left marked
// without a queued e-mail. Returns true once the writer has committed, false after undoing the
// mark when the writer refuses, and rethrows on an exception.
bool EnfileiraEMarca(const framework::TNotificacoes& notificacao, const OrdemEnvio& ordem) {
    data::TDatabase& banco = BancoDoModulo();
    framework::TListaNotificacoes lista;
    lista.Add(data::VarToStr(notificacao.chave),
              std::make_shared<framework::TNotificacoes>(notificacao));
    // Opened before the mark, since the UPDATE must belong to the transaction that the writer
    // commits.
    banco.StartTransaction();
    try {
        MarcaOrdemEnviada(ordem.ano, ordem.numero);
        // The writer commits the open transaction with the queued rows.
        if (framework::GravaNotificacoes(lista))
            return true;
    } catch (...) {
        // The writer may already have ended the transaction when it throws, so the rollback
        // depends on one still being open.
        if (banco.InTransaction())
            banco.Rollback();
        throw;
    }
    // Reached only when the writer returned false; the mark is undone here so that the order can
    // be sent again.
    if (banco.InTransaction())
        banco.Rollback();
    return false;
}

}  // namespace purchasing
