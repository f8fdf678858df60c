// The statements of releasing a material's requests from a quotation's process.
#include "purchasing/quotation/solicitacao_cotacao_remocao.h"

#include "purchasing/common/consulta.h"
#include "purchasing/quotation/statements.h"
#include "rtl/exceptions.h"
#include "shell/transacao.h"

namespace purchasing {

namespace sql = quotation::statements;
namespace {

// Releases the process's requests that the statement names by :CHAVE.
void Libera(const ProcessoCotacao& processo, const char* libera, double chave) {
    // A statement passed here must take :ANO, :NUMERO and :CHAVE, whether the key is a lot, a
    // request or a material.
    Executa(libera, {{"ANO", processo.ano}, {"NUMERO", processo.numero}, {"CHAVE", chave}});
}

}  // namespace

// A result of 0 means that the material did not come from a lot; the callers branch on it.
double LoteDoMaterial(const ProcessoCotacao& processo, double material) {
    auto q = Consulta(sql::LoteDoMaterial,
                      {{"ANO", processo.ano}, {"NUMERO", processo.numero}, {"MATERIAL", material}});
    return q->FieldByName("LOTE").AsFloat();
}

// Chooses only the wording of the question. RemoveMaterial looks the lot up again when it acts.
std::string PerguntaRemocao(const ProcessoCotacao& processo, double material) {
    if (LoteDoMaterial(processo, material) == 0)
        return "Deseja excluir a solicitação?";
    return "Itens de Solicitações originados de Lote são agrupados e não poderão ser excluídos "
           "individualmente. Ao confirmar, todos os itens relacionadas ao Lote serão excluídos! "
           "Deseja continuar?";
}

// Above 1, ExcluiSolicitacaoCotacao makes the user choose a request instead of removing the whole
// material.
int GruposDoMaterial(const ProcessoCotacao& processo, double material) {
    auto q = Consulta(sql::GruposDoMaterial,
                      {{"ANO", processo.ano}, {"NUMERO", processo.numero}, {"MATERIAL", material}});
    return q->FieldByName("GRUPOS").AsInteger();
}

// The search window takes finished text, so the values are written in and not bound. The order of
// the pieces matters: year, process number, material, then the ordering.
std::string SqlSolicitacoesDoMaterial(const ProcessoCotacao& processo, double material) {
    // Numbers only: the process and material are the caller's keys, written as digits.
    return sql::SolicitacoesDoMaterial + (" " + Codigo(processo.ano)) +
           sql::SolicitacoesDoNumeroProcesso + " " + Codigo(processo.numero) + "\n" +
           sql::SolicitacoesDoCodigoMaterial + " " + Codigo(material) + "\n" +
           sql::SolicitacoesEmOrdem;
}

// Reads the chosen request again within the process, as it may have left since the search was
// shown. Unlike RemoveMaterial, it does not run ExcluiMaterialDaCotacao.
void LiberaSolicitacaoEscolhida(const ProcessoCotacao& processo, double idSolicitacaoCompra) {
    auto escolhida =
        Consulta(sql::LoteDaSolicitacao,
                 {{"ID", idSolicitacaoCompra}, {"ANO", processo.ano}, {"NUMERO", processo.numero}});
    if (escolhida->IsEmpty())
        throw rtl::Exception("A solicitação escolhida não está mais neste processo de compras.");
    const double lote = escolhida->FieldByName("LOTE").AsFloat();
    // A request from a lot takes the whole lot with it: with LOTE 12 the key is 12, with LOTE 0 it
    // is the request's own id.
    if (lote != 0)
        Libera(processo, sql::LiberaSolicitacoesDoLote, lote);
    else
        Libera(processo, sql::LiberaSolicitacao, idSolicitacaoCompra);
}

void RemoveMaterial(const ProcessoCotacao& processo, double material) {
    // Looked up through the process, so it has to be read before the release takes the requests
    // out of it.
    const double lote = LoteDoMaterial(processo, material);
    // The statements of one removal stand or fall together.
    shell::NaTransacao([&] {
        if (lote != 0)
            Libera(processo, sql::LiberaSolicitacoesDoLote, lote);
        else
            Libera(processo, sql::LiberaSolicitacoesDoMaterial, material);
        Executa(sql::ExcluiMaterialDaCotacao,
                {{"MATERIAL", material}, {"ID_COTACAO_COMPRA", processo.idCotacao}});
    });
}

}  // namespace purchasing
