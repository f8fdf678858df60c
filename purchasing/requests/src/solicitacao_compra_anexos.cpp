// The purchase-request attachments' storage and their temporary copies.
#include "purchasing/requests/solicitacao_compra_anexos.h"

#include <filesystem>

#include "data/database.h"
#include "data/fields.h"
#include "framework/abre_arquivo.h"
#include "purchasing/common/consulta.h"
#include "purchasing/requests/statements.h"
#include "rtl/exceptions.h"
#include "shell/transacao.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"

namespace purchasing {

namespace {

// The file read once the database is known to take it: a file larger than the largest value
// the database stores is refused before it is read.
std::string LeArquivoAnexo(const std::string& caminho, std::uintmax_t tamanho,
                           std::int64_t maximo) {
    const std::string nome = std::filesystem::path(caminho).filename().string();
    // The limit itself is allowed: with a maximum of 1000 bytes, a file of 1000 passes and one of
    // 1001 is refused.
    if (tamanho > static_cast<std::uintmax_t>(maximo))
        throw rtl::Exception("O arquivo " + nome + " tem " + std::to_string(tamanho) +
                             " bytes; o banco de dados guarda anexos de até " +
                             std::to_string(maximo) + " bytes.");
    const db::Bytes bytes = framework::LeArquivo(caminho);
    // The size was taken before the read, so a file that changed in between, or was read short, is
    // refused rather than stored incomplete.
    if (bytes.size() != tamanho)
        throw rtl::Exception("Não foi possível ler o arquivo " + nome + " por inteiro.");
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

// Fails in two ways: a path that is not a regular file, or whose size cannot be read, returns
// false before any query is made, while a file that is too large or misread throws.
bool AdicionaAnexo(const data::Variant& ano, const data::Variant& numero,
                   const std::string& caminho) {
    std::error_code erro;
    if (!std::filesystem::is_regular_file(caminho, erro))
        return false;
    const std::uintmax_t tamanho = std::filesystem::file_size(caminho, erro);
    if (erro)
        return false;
    // The name as the file system gives it: a backslash is part of a name here.
    const std::string nome = std::filesystem::path(caminho).filename().string();
    std::unique_ptr<data::TQuery> q = shell::NewQuery(requests::statements::IncluiAnexo);
    q->ParamByName("ID").SetAsFloat(
        shell::ProximoSequencial("ZEVRA_MAT.SQ_SOLICITACAO_COMPRA_ANEXOS"));
    q->ParamByName("ANO").SetValue(ano);
    q->ParamByName("NUMERO").SetValue(numero);
    q->ParamByName("NOME").SetAsString(nome);
    data::TParam& anexo = q->ParamByName("ANEXO");
    anexo.SetValue(LeArquivoAnexo(caminho, tamanho, q->Database().Session().largestValue()));
    // Declared as a blob so that the content is bound as binary data, not as text.
    anexo.SetDataType(data::TFieldType::ftBlob);
    q->ParamByName("USUARIO").SetAsString(shell::UsuarioAtual());
    q->ParamByName("DATA").SetAsDateTime(shell::DataServidor());
    q->ExecSQL();
    return true;
}

std::string GravaAnexoTemporario(const data::Variant& idAnexo, const std::string& nomeArquivo) {
    const auto q = Consulta(requests::statements::AnexoDaSolicitacao, {{"ID", idAnexo}});
    // The row may have been deleted since the list was loaded, so a missing one is reported by its
    // code.
    if (q->IsEmpty())
        throw rtl::Exception("O anexo " + Codigo(idAnexo) + " não existe mais.");
    // The cast to a reference throws std::bad_cast if ANEXO is not a blob field.
    return framework::GravaArquivoTemporario(
        nomeArquivo, dynamic_cast<data::TBlobField&>(q->FieldByName("ANEXO")).AsBytes());
}

// The cached changes are sent inside one transaction and marked as done only after it succeeds. If
// it throws, CommitUpdates is skipped and the changes stay pending.
void GravaAnexos(data::TQuery& anexos) {
    shell::NaTransacao(anexos.Database(), [&] { anexos.ApplyUpdates(); });
    anexos.CommitUpdates();
}

}  // namespace purchasing
