// The prices of the item pivot's current row: the checks a post runs before it is accepted,
// the item totals with the lowest total and the distances from it, and the write-back of
// every participant's row of the item with the participants' grand totals.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/dataset.h"
#include "data/variant.h"
#include "purchasing/quotation/cotacao_compra_precos.h"

namespace purchasing {

// A participant of the quotation as the checks and the grand total read it from its row.
struct ParticipanteCotacao {
    int ordem = 0;
    double idCotacaoCompraFornecedor = 0;
    double codigoFornecedor = 0;
    TermosParticipante termos;
    data::Variant valorTotal;  // as stored
    bool encerrada = false;
};

// The quotation's participants in their order.
std::vector<ParticipanteCotacao> LeParticipantesCotacao(double idCotacao);

// Why the post of the current row is refused, and the participant whose grid takes the focus.
struct RecusaItem {
    int participante = 0;
    std::string mensagem;
    bool focaGrade = false;
};

// A tax kind other than "%" and "$", or a unit the material does not convert into.
std::optional<RecusaItem> RecusaTipoImpostoOuUnidade(const data::TDataSet& pivot,
                                                     int participantes);

// The index value of each currency at the base date, read once per currency; 1 for every
// currency when the quotation uses one.
class IndicesMoeda {
  public:
    IndicesMoeda(std::string converter, data::Variant dataBase);
    double Valor(const data::Variant& codigoMoeda);

  private:
    std::string converter_;
    data::Variant dataBase_;
    std::map<double, double> lidos_;
};

// The item totals of every participant, the lowest converted total and the distances from it,
// on the current row in edit state; nothing else is touched.
void RecalculaTotalItem(data::TDataSet& pivot, int participantes, IndicesMoeda& indices);

// Each participant's item total follows the values it is made of as they are written, so the
// cell shows it at once and a value whose total its column cannot hold is refused at the cell
// (the value goes back), before the row is posted and anything is asked or stored.
void TotalSegueValores(data::TDataSet& pivot, int participantes);

// The offered quantity in the requested unit, rounded to 2 decimals.
double QuantidadeNaUnidadeSolicitada(double material, const data::Variant& unidade,
                                     double quantidade);
// Clears the stored quantity justification of the participant's item.
void LimpaJustificativaQuantidade(double idParticipante, double material);
// Whether the participant's item takes its price from a contract of the company still valid.
bool PrecoDeContratoVigente(const ParticipanteCotacao& participante, double material,
                            double empresa);

// The first participant whose prices on the pivot's current row changed while the pivot shows
// its quotation open and the participants read now have it closed; 0 for none.
int ParticipanteEncerradoNoBanco(const data::TDataSet& pivot,
                                 const std::vector<ParticipanteCotacao>& participantes);
// Writes the current row into the item row of every participant whose fields changed, then
// the grand totals that changed, in one transaction.
void GravaItemParticipantes(const data::TDataSet& pivot,
                            const std::vector<ParticipanteCotacao>& participantes);

// Sum of the participant's stored item totals, and its grand total from them and its terms.
double SomaItensFornecedor(double idParticipante);
double ValorTotalFornecedor(const ParticipanteCotacao& participante);
// Stores the grand total on the participant's row.
void GravaValorTotalFornecedor(double idParticipante, double valorTotal);
// Computes the grand total again and stores it when it differs from the stored one.
void AtualizaValorTotalFornecedor(const ParticipanteCotacao& participante);

}  // namespace purchasing
