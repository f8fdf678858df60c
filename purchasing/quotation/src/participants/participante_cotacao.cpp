// The statements of joining and leaving a quotation.
#include "purchasing/quotation/participante_cotacao.h"

#include "purchasing/common/consulta.h"
#include "purchasing/quotation/statements.h"
#include "shell/transacao.h"
#include "shell/zevra_lookups.h"

namespace purchasing {

namespace sql = quotation::statements;
namespace {

// Tells InsereParticipante whether its insert really left a row, by counting the rows under the
// new id.
bool Existe(double idParticipante) {
    return Consulta(sql::ParticipanteExiste, {{"ID", idParticipante}})
               ->FieldByName("N")
               .AsInteger() > 0;
}

}  // namespace

// Adds a supplier to the quotation and returns its new id and order, or an empty optional when the
// insert left no row under that id. Order, row and quoted items belong to one transaction.
std::optional<ParticipanteInserido> InsereParticipante(const ProcessoCotacao& processo,
                                                       double fornecedor, double material) {
    std::optional<ParticipanteInserido> inserido;
    shell::NaTransacao([&] {
        ParticipanteInserido novo;
        novo.ordem = Consulta(sql::ProximaOrdemDeParticipante, {{"ID", processo.idCotacao}})
                         ->FieldByName("ORDEM")
                         .AsInteger();
        // Drawn before the insert because the check that follows finds the new row by this id.
        novo.id = shell::ProximoSequencial("zevra_mat.sq_cotacao_compra_fornecedor");
        Executa(sql::InsereParticipante, {{"CODIGO_FORNECEDOR", fornecedor},
                                          {"CODIGO_EMPRESA", processo.empresa},
                                          {"CODIGO_MATERIAL", material},
                                          {"ID_COTACAO_COMPRA_FORNECEDOR", novo.id},
                                          {"ID_COTACAO_COMPRA", processo.idCotacao},
                                          {"ORDEM", novo.ordem}});
        // A supplier that already participates keeps its one row and gets no second one.
        if (!Existe(novo.id))
            return;
        // Runs only once the participant's row is known to exist, as it is generated for that
        // row's id.
        GeraCotacao(processo, "F", novo.id);
        inserido = novo;
    });
    return inserido;
}

// An order that no participant holds gives an empty optional, so callers must test the result.
std::optional<Participante> ParticipanteNaOrdem(double idCotacaoCompra, int ordem) {
    auto q = Consulta(sql::ParticipanteNaOrdemComNome, {{"ID", idCotacaoCompra}, {"ORDEM", ordem}});
    if (q->IsEmpty())
        return std::nullopt;
    return Participante{q->FieldByName("ID_COTACAO_COMPRA_FORNECEDOR").AsFloat(),
                        q->FieldByName("CODIGO_FORNECEDOR").AsFloat(),
                        q->FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString()};
}

// One won item is enough for true.
bool ParticipanteVencedor(double idParticipante) {
    return Consulta(sql::ParticipanteVenceItens, {{"ID", idParticipante}})
               ->FieldByName("N")
               .AsInteger() > 0;
}

// Items and payment forms go before the participant they refer to. Renumbering comes last, when
// the removed row no longer counts, and shares the transaction so the order is not left half
// changed.
void ExcluiParticipanteCotacao(double idCotacaoCompra, double idParticipante) {
    shell::NaTransacao([&] {
        for (const char* exclui : {sql::ExcluiItensDoParticipante,
                                   sql::ExcluiFormasDePagarDoParticipante, sql::ExcluiParticipante})
            Executa(exclui, {{"ID", idParticipante}});
        Executa(sql::ReorganizaOrdemDosParticipantes, {{"ID_COTACAO_COMPRA", idCotacaoCompra}});
    });
}

}  // namespace purchasing
