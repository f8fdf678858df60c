/*
 * Stores queued notifications with their attachments and registers the recipients' e-mail
 * addresses. GravaNotificacoes draws an id for each entry and hands it to GravaNotificacao, which
 * picks the attachments, fills the attachment tag and inserts the rows. Failures there are
 * reported through shell::Erro and the loop goes on. RegistraEmailsEntidade is a separate pass
 * over the same kind of list, and it drops errors from looking up or inserting an address.
 */
#include "framework/notificacao_fila.h"

#include <vector>

#include "data/database.h"
#include "framework/abre_arquivo.h"
#include "framework/notificacao_texto.h"
#include "framework/statements.h"
#include "rtl/exceptions.h"
#include "rtl/strings.h"
#include "rtl/unicode.h"
#include "shell/mensagens.h"
#include "shell/module_context.h"
#include "shell/transacao.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"

namespace framework {

namespace {

// The creation date is the moment, or the day alone where the module's profile says so.
std::string InsercaoNotificacao() {
    const char* criacao = shell::Module().notificationDayOnly ? "TRUNC(SYSDATE)" : "SYSDATE";
    // The date is one of two fixed SQL expressions joined into the text, because the database has
    // to evaluate it and would not evaluate a bound value.
    return statements::NotificacaoAteACriacao + std::string(" ") + criacao +
           statements::NotificacaoAposACriacao;
}
constexpr const char* kMarcaNotificacao = "SAVEPOINT NOTIFICACAO";
constexpr const char* kDesfazNotificacao = "ROLLBACK TO SAVEPOINT NOTIFICACAO";

// A failed attachment row, told apart from the other failures by its message.
class EAnexoNotificacao : public rtl::Exception {
  public:
    using rtl::Exception::Exception;
};

// The attachments that go to this notification's recipient.
std::vector<const TAnexo*> AnexosDoDestinatario(const TNotificacoes& notificacao) {
    // A notification without an entity is matched as if it had an empty one, so AnexoDaEntidade
    // gets a valid reference either way.
    const TEntidade semEntidade;
    const TEntidade& entidade = notificacao.Entidade ? *notificacao.Entidade : semEntidade;
    // These pointers borrow from ListaAnexos and hold only while the notification keeps its list.
    std::vector<const TAnexo*> anexos;
    for (const auto& entry : notificacao.ListaAnexos) {
        if (AnexoDaEntidade(*entry.object, entidade))
            anexos.push_back(entry.object.get());
    }
    return anexos;
}

// Two files give "a.pdf; b.pdf"; no attachments give an empty text.
std::string ListaDeAnexos(const std::vector<const TAnexo*>& anexos) {
    std::string lista;
    for (const TAnexo* anexo : anexos) {
        if (!lista.empty())
            lista += "; ";
        lista += data::VarToStr(anexo->nomeArquivo);
    }
    return lista;
}

void BindText(data::TQuery& query, const char* parametro, const data::Variant& valor) {
    query.ParamByName(parametro).SetAsString(data::VarToStr(valor));
}

void InsereNotificacao(const TNotificacoes& n, double id, const NamedObjects<TTag>& tags) {
    auto query = shell::NewQuery(InsercaoNotificacao());
    query->ParamByName("ID_NOTIFICACAO").SetAsFloat(id);
    query->ParamByName("ID_PROCESSO").SetValue(n.idProcesso);
    BindText(*query, "REMETENTE", n.remetente);
    BindText(*query, "DESTINATARIO", n.destinatario);
    // Tags are replaced in the subject and the message before binding; the other columns get no
    // substitution.
    query->ParamByName("ASSUNTO").SetAsString(
        SubstituiVariavelMensagem(tags, data::VarToStr(n.assunto)));
    query->ParamByName("MENSAGEM")
        .SetAsString(SubstituiVariavelMensagem(tags, data::VarToStr(n.mensagem)));
    BindText(*query, "TABELA", n.tabela);
    BindText(*query, "CHAVE", n.chave);
    query->ParamByName("CODIGO_EMPRESA").SetValue(n.codigoEmpresa);
    query->ExecSQL();
}

// A file that cannot be read fails the message, or its attachment where the module's profile
// says so.
data::Variant Conteudo(const TAnexo& anexo) {
    try {
        const db::Bytes lidos = LeArquivo(data::VarToStr(anexo.caminhoArquivo));
        return data::Variant::FromAnsiString(std::string(lidos.begin(), lidos.end()));
    } catch (const rtl::Exception& e) {
        if (!shell::Module().unreadableFileIsAttachmentError)
            throw;
        throw EAnexoNotificacao(e.what());
    }
}

void InsereAnexo(const TAnexo& anexo, double idNotificacao) {
    // Stays outside the try: inside it, an unreadable file would become an attachment error even
    // where the profile asks for the original exception.
    const data::Variant conteudo = Conteudo(anexo);
    try {
        auto query = shell::NewQuery(statements::IncluiAnexoDaNotificacao);
        query->ParamByName("ID_NOTIFICACAO").SetAsFloat(idNotificacao);
        data::TParam& bytes = query->ParamByName("ANEXO");
        bytes.SetDataType(data::TFieldType::ftBlob);
        bytes.SetValue(conteudo);
        BindText(*query, "NOME_ARQUIVO", anexo.nomeArquivo);
        query->ExecSQL();
    } catch (const std::exception& e) {
        throw EAnexoNotificacao(e.what());
    }
}

// One notification and its attachments, committed together; undone when any of it fails.
void GravaNotificacao(const TNotificacoes& n, double id) {
    std::vector<const TAnexo*> anexos = AnexosDoDestinatario(n);
    NamedObjects<TTag> semTags;
    const NamedObjects<TTag>& tags = n.Entidade ? n.Entidade->ListaTags : semTags;
    // Filled before InsereNotificacao, which puts this value into the subject and message. With no
    // attachments it is set to empty text, so a value left in the tag by an earlier notification
    // is not reused.
    if (auto listaAnexo = tags.Find(kTagListaAnexo))
        listaAnexo->valor = ListaDeAnexos(anexos);

    data::TDatabase* database = &shell::BancoDoModulo();
    // True when the transaction starts here, which decides how a failed insert is undone: a full
    // rollback, or one to the savepoint that leaves the caller's earlier work pending.
    const bool propria = !database->InTransaction();
    if (propria)
        database->StartTransaction();
    else
        shell::NewQuery(kMarcaNotificacao)->ExecSQL();
    try {
        InsereNotificacao(n, id, tags);
        for (const TAnexo* anexo : anexos)
            InsereAnexo(*anexo, id);
        database->Commit();
    } catch (...) {
        if (propria)
            database->Rollback();
        else
            shell::NewQuery(kDesfazNotificacao)->ExecSQL();
        throw;
    }
}

bool EmailCadastrado(const data::Variant& idEntidade, const std::string& tipo,
                     const std::string& email) {
    auto query = shell::NewQuery(statements::EmailJaCadastrado);
    query->ParamByName("ID_ENTIDADE").SetValue(idEntidade);
    query->ParamByName("TIPO_MAIL").SetAsString(tipo);
    query->ParamByName("EMAIL").SetAsString(email);
    query->Open();
    return query->FieldByName("QTDE").AsFloat() > 0;
}

void InsereEmail(const data::Variant& idEntidade, const std::string& tipo,
                 const std::string& email) {
    auto block = shell::NewQuery(statements::IncluiEmailDaEntidade);
    block->ParamByName("ID_ENTIDADE").SetValue(idEntidade);
    block->ParamByName("EMAIL").SetAsString(email);
    block->ParamByName("TIPO_MAIL").SetAsString(tipo);
    block->ExecSQL();
}

// The lookup and the insert of one address are one step: when either fails, the address still
// goes with the message and only its registration is lost.
void RegistraEmail(const data::Variant& idEntidade, const std::string& tipo,
                   const std::string& email) {
    try {
        if (!EmailCadastrado(idEntidade, tipo, email))
            InsereEmail(idEntidade, tipo, email);
    } catch (const std::exception&) {
    }
}

std::string SemQuebrasDeLinha(std::string texto) {
    // Breaks are removed rather than turned into spaces, so an address split over two lines is
    // joined again.
    std::erase_if(texto, [](char c) { return c == '\r' || c == '\n'; });
    return texto;
}

}  // namespace

// True only if the list is not empty and every entry was stored. Of three entries with the second
// failing, the third is still tried and the result is false.
bool GravaNotificacoes(const TListaNotificacoes& lista) {
    bool tudoGravado = !lista.Empty();
    for (const auto& entry : lista) {
        // Drawn outside the try, so a failure to get an id goes to the caller and ends the loop.
        const double id = shell::ProximoSequencial("ZEVRA.SQ_NOTIFICACAO");
        // The attachment handler stands first because the std::exception one would match its
        // errors too.
        try {
            GravaNotificacao(*entry.object, id);
        } catch (const EAnexoNotificacao& e) {
            tudoGravado = false;
            shell::Erro(std::string("Erro ao gerar Anexo Notificação. Erro: ") + e.what());
        } catch (const std::exception& e) {
            tudoGravado = false;
            shell::Erro(std::string("Erro ao gerar Notificação. Erro: ") + e.what());
        }
    }
    return tudoGravado;
}

void RegistraEmailsEntidade(const TListaNotificacoes& lista) {
    for (const auto& entry : lista) {
        const TNotificacoes& n = *entry.object;
        // Without an entity id there is nothing to register the addresses under.
        if (!n.Entidade || data::VarIsClear(n.Entidade->idEntidade))
            continue;
        std::string tipo = TipoEmailDoProcesso(n.idProcesso);
        if (tipo.empty())
            tipo = "PE";
        for (const std::string& pedaco :
             SeparaEnderecos(SemQuebrasDeLinha(data::VarToStr(n.destinatario)))) {
            // Trimmed and lowercased before both the lookup and the insert, so spellings that
            // differ only in case reach the database as one address; blank pieces are skipped.
            const std::string email = rtl::Utf8Lower(rtl::Trim(pedaco));
            if (!email.empty())
                RegistraEmail(n.Entidade->idEntidade, tipo, email);
        }
    }
}

}  // namespace framework
