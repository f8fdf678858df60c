// The purchase-request attachments' storage and their temporary copies.
#include "purchasing/solicitacao_compra_anexos.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "consulta.h"
#include "data/database.h"
#include "data/fields.h"
#include "rtl/exceptions.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"

namespace purchasing {

namespace {

// Made once per session, readable by its user only (mkdtemp creates it 0700), so that no other
// user of the workstation can put a file or a link in its place.
const std::filesystem::path& PastaTemporaria() {
    // The first call makes the folder and later calls reuse its path. If making it throws, the
    // static stays unset and the next call tries again.
    static const std::filesystem::path pasta = [] {
        // mkdtemp writes the final name over the six X in place, so the template must be a
        // writable string, and it holds the real path afterwards.
        std::string modelo =
            (std::filesystem::temp_directory_path() / "zevra-anexos-XXXXXX").string();
        if (mkdtemp(modelo.data()) == nullptr)
            throw rtl::Exception("Não foi possível criar a pasta temporária dos anexos.");
        return std::filesystem::path(modelo);
    }();
    return pasta;
}

}  // namespace

// Cuts at the last separator of either kind, whatever the platform: "C:\notas\a.pdf" gives
// "a.pdf". The result names an entry directly inside whatever folder it is joined to.
std::string NomeBaseAnexo(const std::string& nome) {
    const auto barra = nome.find_last_of("/\\");
    std::string base = barra == std::string::npos ? nome : nome.substr(barra + 1);
    // A name ending in a separator, such as "notas/", leaves an empty base and is refused here
    // too.
    if (base.empty() || base == "." || base == "..")
        throw rtl::Exception("Nome de arquivo inválido para o anexo: \"" + nome + "\".");
    return base;
}

namespace {

// The file read at once into a buffer of its size, once the database is known to take it: a
// file larger than the largest value the database stores is refused before it is read.
std::string LeArquivoAnexo(const std::string& caminho, std::uintmax_t tamanho,
                           std::int64_t maximo) {
    const std::string nome = std::filesystem::path(caminho).filename().string();
    if (tamanho > static_cast<std::uintmax_t>(maximo))
        throw rtl::Exception("O arquivo " + nome + " tem " + std::to_string(tamanho) +
                             " bytes; o banco de dados guarda anexos de até " +
                             std::to_string(maximo) + " bytes.");
    std::string bytes(tamanho, '\0');
    std::ifstream arquivo(caminho, std::ios::binary);
    // The size was measured earlier, so the file may have changed since: a shorter one fails the
    // read, a longer one still has a byte for peek to find. An empty file passes both tests.
    if (!arquivo.read(bytes.data(), static_cast<std::streamsize>(tamanho)) ||
        arquivo.peek() != std::char_traits<char>::eof())
        throw rtl::Exception("Não foi possível ler o arquivo " + nome + " por inteiro.");
    return bytes;
}

}  // namespace

// Returns false, with nothing inserted, when the path is no regular file or its size can't be had.
// A file that is too large or can't be read whole raises instead.
bool AdicionaAnexo(const data::Variant& ano, const data::Variant& numero,
                   const std::string& caminho) {
    std::error_code erro;
    if (!std::filesystem::is_regular_file(caminho, erro))
        return false;
    const std::uintmax_t tamanho = std::filesystem::file_size(caminho, erro);
    if (erro)
        return false;
    std::unique_ptr<data::TQuery> q = shell::NewQuery(
        "INSERT INTO ZEVRA_MAT.SOLICITACAO_COMPRA_ANEXOS (ID_SOLICITACAO_COMPRA_ANEXOS, "
        "ANO_SOLICITACAO, NUMERO_SOLICITACAO, NOME_ARQUIVO, ANEXO, ENVIAR_FORNECEDOR, USUARIO, "
        "DATA) VALUES (:ID, :ANO, :NUMERO, :NOME, :ANEXO, 1, :USUARIO, :DATA)");
    q->ParamByName("ID").SetAsFloat(
        shell::ProximoSequencial("ZEVRA_MAT.SQ_SOLICITACAO_COMPRA_ANEXOS"));
    q->ParamByName("ANO").SetValue(ano);
    q->ParamByName("NUMERO").SetValue(numero);
    q->ParamByName("NOME").SetAsString(
        NomeBaseAnexo(std::filesystem::path(caminho).filename().string()));
    data::TParam& anexo = q->ParamByName("ANEXO");
    anexo.SetValue(LeArquivoAnexo(caminho, tamanho, q->Database().Session().largestValue()));
    // Set after the value, so that ftBlob is the type the parameter is left with for the string of
    // bytes.
    anexo.SetDataType(data::TFieldType::ftBlob);
    q->ParamByName("USUARIO").SetAsString(shell::UsuarioAtual());
    q->ParamByName("DATA").SetAsDateTime(shell::DataServidor());
    q->ExecSQL();
    return true;
}

// Returns the path of the copy. The name is checked before the query runs, and a copy already
// there under the same base name is overwritten.
std::string GravaAnexoTemporario(const data::Variant& idAnexo, const std::string& nomeArquivo) {
    const std::filesystem::path destino = PastaTemporaria() / NomeBaseAnexo(nomeArquivo);
    const auto q = Consulta(
        "SELECT ANEXO FROM ZEVRA_MAT.SOLICITACAO_COMPRA_ANEXOS WHERE "
        "ID_SOLICITACAO_COMPRA_ANEXOS = :ID",
        {{"ID", idAnexo}});
    if (q->IsEmpty())
        throw rtl::Exception("O anexo " + Codigo(idAnexo) + " não existe mais.");
    // The cast to a reference raises std::bad_cast if the column is no blob field.
    const db::Bytes bytes = dynamic_cast<data::TBlobField&>(q->FieldByName("ANEXO")).AsBytes();
    std::ofstream arquivo(destino, std::ios::binary | std::ios::trunc);
    arquivo.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    if (!arquivo)
        throw rtl::Exception("Não foi possível gravar o anexo em " + destino.string() + ".");
    return destino.string();
}

void GravaAnexos(data::TQuery& anexos) {
    data::TDatabase& database = anexos.Database();
    // Stands outside the try, so a transaction that fails to start is not rolled back.
    database.StartTransaction();
    try {
        anexos.ApplyUpdates();
        database.Commit();
    } catch (...) {
        database.Rollback();
        throw;
    }
    // Reached only after the commit succeeds; on a failure the exception leaves first, so the
    // cached changes are not marked as applied.
    anexos.CommitUpdates();
}

}  // namespace purchasing
