// The prices of the item pivot's current row: checks, totals and write-back.
#include "purchasing/quotation/cotacao_compra_pivot_precos.h"

#include <cmath>
#include <utility>

#include "data/fields.h"
#include "database/cotacao_compra_material_columns.h"
#include "purchasing/common/consulta.h"
#include "purchasing/quotation/campo_alterado.h"
#include "purchasing/quotation/cotacao_compra_pivot.h"
#include "purchasing/quotation/item_participante.h"
#include "purchasing/quotation/statements.h"
#include "shell/transacao.h"
#include "shell/zevra_query.h"

namespace purchasing {

namespace sql = quotation::statements;

namespace {

using data::Variant;

constexpr const char* kTipoImpostoInvalido =
    "Tipo imposto inválido. Os valores permitidos são \"%\" e \"$\" !";

// Null counts as 0, so a field left blank does not upset the totals.
double Numero(const data::TField& campo) {
    return campo.IsNull() ? 0.0 : campo.AsFloat();
}

// Gathers from participant n's suffixed fields the inputs that CalculaTotalItem needs. A new input
// must also be added to the list in TotalSegueValores, or the total will not follow it.
ItemParticipante ItemDe(const data::TDataSet& pivot, int n) {
    auto campo = [&](const char* nome) -> data::TField& {
        return pivot.FieldByName(nome + Sufixo(n));
    };
    return {.quantidade = Numero(campo("QUANTIDADE_COMPRA")),
            .valorUnitario = Numero(campo("VALOR_UNITARIO")),
            .tipoImposto = campo("TIPO_IMPOSTO").AsString(),
            .valorImposto = Numero(campo("VALOR_IMPOSTO")),
            .percentualIcms = Numero(campo("PERCENTUAL_ICMS")),
            .valorIcmsSt = Numero(campo("VALOR_ICMS_ST")),
            .valorDesconto = Numero(campo("VALOR_DESCONTO")),
            .valorAcrescimo = Numero(campo("VALOR_ACRESCIMO"))};
}

// Leaves a field alone when it already holds the value, so a recalculation with the same result
// does not write to the row.
void DefineSeMudou(data::TField& campo, const Variant& valor) {
    if (!(campo.Value() == valor))
        campo.SetValue(valor);
}

// Looks only at the columns the write-back stores; a change in another column of the block does
// not count.
bool ItemMudou(const data::TDataSet& pivot, int n) {
    for (const database::ManifestColumn* coluna : ColunasGravadasDoItem())
        if (Mudou(pivot.FieldByName(CampoDoItem(*coluna) + Sufixo(n))))
            return true;
    return false;
}

}  // namespace

std::vector<ParticipanteCotacao> LeParticipantesCotacao(double idCotacao) {
    std::vector<ParticipanteCotacao> participantes;
    auto query = Consulta(sql::ParticipantesDoPivot, {{"ID_COTACAO_COMPRA", idCotacao}});
    for (; !query->Eof(); query->Next()) {
        auto campo = [&](const char* nome) -> data::TField& { return query->FieldByName(nome); };
        // The total stays a Variant, as read, for AtualizaValorTotalFornecedor to compare with the
        // new one. The flag is true only for exactly 1.
        participantes.push_back(
            {.ordem = campo("ORDEM").AsInteger(),
             .idCotacaoCompraFornecedor = campo("ID_COTACAO_COMPRA_FORNECEDOR").AsFloat(),
             .codigoFornecedor = campo("CODIGO_FORNECEDOR").AsFloat(),
             .termos = {.desconto = campo("DESCONTO").AsFloat(),
                        .tipoDesconto = campo("TIPO_DESCONTO").AsString(),
                        .acrescimo = campo("ACRESCIMO").AsFloat(),
                        .tipoAcrescimo = campo("TIPO_ACRESCIMO").AsString(),
                        .valorFrete = campo("VALOR_FRETE").AsFloat()},
             .valorTotal = campo("VALOR_TOTAL").Value(),
             .encerrada = campo("ENCERRADA").AsInteger() == 1});
    }
    return participantes;
}

// Checks the current row participant by participant and returns the first refusal with the
// participant's number, or nothing when all pass. An empty tax kind is accepted.
std::optional<RecusaItem> RecusaTipoImpostoOuUnidade(const data::TDataSet& pivot,
                                                     int participantes) {
    const std::string unidadeItem = pivot.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString();
    for (int n = 1; n <= participantes; ++n) {
        const std::string tipo = pivot.FieldByName("TIPO_IMPOSTO" + Sufixo(n)).AsString();
        if (!tipo.empty() && tipo != "%" && tipo != "$")
            return RecusaItem{n, kTipoImpostoInvalido};
        const std::string unidade = pivot.FieldByName("UNIDADE_COMPRA" + Sufixo(n)).AsString();
        // An empty unit, or the item's own, needs no conversion, so the database is asked only
        // about different units.
        if (unidade.empty() || unidade == unidadeItem)
            continue;
        const double material = pivot.FieldByName("CODIGO_MATERIAL").AsFloat();
        auto conversao = Consulta(sql::UnidadeDeConversao,
                                  {{"CODIGO_MATERIAL", material}, {"UNIDADE", unidade}});
        if (conversao->IsEmpty())
            return RecusaItem{
                // The final true sets a refusal of the unit apart from one of the tax kind, which
                // leaves that member at its default.
                n,
                "A unidade de medida informada não está cadastrada para o material " +
                    Codigo(material) +
                    "!\rPor favor informe uma unidade válida ou cadastre-a no Cadastro de "
                    "Materiais, aba Compras , grupo Conversão de Unidades!",
                true};
    }
    return std::nullopt;
}

// The conversion mode and base date are fixed here for the object's life, which is why the indexes
// can be remembered by currency alone.
IndicesMoeda::IndicesMoeda(std::string converter, data::Variant dataBase)
    : converter_(std::move(converter)), dataBase_(std::move(dataBase)) {}

// Gives the index of a currency, reading each one from the database once and then from memory.
// With converter "N" the index is 1 and nothing is read.
double IndicesMoeda::Valor(const data::Variant& codigoMoeda) {
    if (converter_ == "N")
        return 1;
    // The map needs a number as its key, so a Null currency is remembered under 0.
    const double moeda = codigoMoeda.IsNull() ? 0 : codigoMoeda.ToDouble();
    if (const auto lido = lidos_.find(moeda); lido != lidos_.end())
        return lido->second;
    auto query =
        Consulta(sql::ValorDoIndice, {{"CODIGO_MOEDA", codigoMoeda}, {"DATA_BASE", dataBase_}});
    const double valor = query->FieldByName("VALOR_INDICE").AsFloat();
    lidos_[moeda] = valor;
    return valor;
}

// Brings the current row's computed fields up to date: each participant's total, its converted
// total, the lowest value, the footer's sum and the distances. It writes to fields, so it does
// nothing unless the dataset is in edit state.
void RecalculaTotalItem(data::TDataSet& pivot, int participantes, IndicesMoeda& indices) {
    if (pivot.State() != data::TDataSetState::dsEdit)
        return;
    std::vector<double> convertidos;
    for (int n = 1; n <= participantes; ++n) {
        const double total = CalculaTotalItem(ItemDe(pivot, n)).total;
        DefineSeMudou(pivot.FieldByName("VALOR_TOTAL" + Sufixo(n)), total);
        // With a total of 0 the result is 0 whatever the currency, and the index is not looked up.
        const double convertido =
            total == 0
                ? 0
                : ConverteTotal(
                      indices.Valor(pivot.FieldByName("CODIGO_MOEDA" + Sufixo(n)).Value()), total);
        DefineSeMudou(pivot.FieldByName("VALOR_TOTAL_CONVERTIDO" + Sufixo(n)), convertido);
        convertidos.push_back(convertido);
    }
    data::TField& menorValor = pivot.FieldByName("MENOR_VALOR");
    const double menor = MenorValor(convertidos);
    // When no participant has a total, the lowest value and the sum keep what they held.
    if (menor != 0) {
        data::TField& soma = pivot.FieldByName("TOTAL_MENOR_VALOR");
        // Read before MENOR_VALOR is overwritten: the sum covers all rows, and knowing this row's
        // old share lets it be adjusted without reading the others.
        const double anterior = Numero(menorValor);
        DefineSeMudou(soma, TrocaParcela(Numero(soma), anterior, menor));
        DefineSeMudou(menorValor, menor);
    }
    // Read back from the field, as it may be the new lowest value or the one that was kept.
    const double lowest = Numero(menorValor);
    for (int n = 1; n <= participantes; ++n)
        DefineSeMudou(pivot.FieldByName("PERCENTUAL_MENOR_VALOR" + Sufixo(n)),
                      PercentualMenorValor(convertidos[n - 1], lowest));
}

// Hooks validation of the fields that ItemDe reads, so VALOR_TOTAL changes as soon as one of them
// does. The converted total, the lowest value and the distances are left to RecalculaTotalItem.
void TotalSegueValores(data::TDataSet& pivot, int participantes) {
    for (int n = 1; n <= participantes; ++n) {
        // The handler keeps a reference to the dataset, which must outlive it, and its own copy of
        // n, since the loop variable moves on. VALOR_TOTAL is not among the hooked fields, so the
        // handler does not set itself off.
        const auto recalcula = [&pivot, n](data::TField&) {
            DefineSeMudou(pivot.FieldByName("VALOR_TOTAL" + Sufixo(n)),
                          CalculaTotalItem(ItemDe(pivot, n)).total);
        };
        for (const char* campo :
             {"QUANTIDADE_COMPRA", "VALOR_UNITARIO", "TIPO_IMPOSTO", "VALOR_IMPOSTO",
              "PERCENTUAL_ICMS", "VALOR_ICMS_ST", "VALOR_DESCONTO", "VALOR_ACRESCIMO"})
            pivot.FieldByName(campo + Sufixo(n)).OnValidate = recalcula;
    }
}

double QuantidadeNaUnidadeSolicitada(double material, const data::Variant& unidade,
                                     double quantidade) {
    auto query =
        Consulta(sql::QuantidadeNaUnidadeSolicitada,
                 {{"QUANTIDADE", quantidade}, {"CODIGO_MATERIAL", material}, {"UNIDADE", unidade}});
    return query->FieldByName("QUANTIDADE").AsFloat();
}

void LimpaJustificativaQuantidade(double idParticipante, double material) {
    Executa(sql::LimpaJustificativaDaQuantidade,
            {{"ID_COTACAO_COMPRA_FORNECEDOR", idParticipante}, {"CODIGO_MATERIAL", material}});
}

// The contract's conditions are all in the statement; one row returned is enough for true.
bool PrecoDeContratoVigente(const ParticipanteCotacao& participante, double material,
                            double empresa) {
    auto query = Consulta(sql::PrecoDeContratoVigente,
                          {{"ID_COTACAO_COMPRA_FORNECEDOR", participante.idCotacaoCompraFornecedor},
                           {"CODIGO_MATERIAL", material},
                           {"CODIGO_FORNECEDOR", participante.codigoFornecedor},
                           {"CODIGO_EMPRESA", empresa}});
    return !query->IsEmpty();
}

// Sums what the database holds, not what the pivot shows, so an edited item counts only after it
// has been written.
double SomaItensFornecedor(double idParticipante) {
    return Consulta(sql::SomaItensDoParticipante,
                    {{"ID_COTACAO_COMPRA_FORNECEDOR", idParticipante}})
        ->FieldByName("SOMA")
        .AsFloat();
}

// Combines the stored items' sum with the discount, surcharge and freight terms as they were when
// the participant was read.
double ValorTotalFornecedor(const ParticipanteCotacao& participante) {
    return ValorTotalParticipante(participante.termos,
                                  SomaItensFornecedor(participante.idCotacaoCompraFornecedor));
}

void GravaValorTotalFornecedor(double idParticipante, double valorTotal) {
    Executa(sql::GravaValorTotalDoParticipante,
            {{"VALOR_TOTAL", valorTotal}, {"ID_COTACAO_COMPRA_FORNECEDOR", idParticipante}});
}

// Returns the order of the first participant that the list says is closed while the pivot still
// shows it open with changes on this row, or 0 for none. The list has to be read shortly before
// the call, as it supplies the database's side of the comparison.
int ParticipanteEncerradoNoBanco(const data::TDataSet& pivot,
                                 const std::vector<ParticipanteCotacao>& participantes) {
    for (const ParticipanteCotacao& participante : participantes) {
        const data::TField* encerrada = pivot.FindField("ENCERRADA" + Sufixo(participante.ordem));
        // A missing field means the pivot has no block for this order, and Null means the
        // participant does not quote the item; neither can conflict.
        if (participante.encerrada && encerrada != nullptr && !encerrada->IsNull() &&
            encerrada->AsFloat() <= 0 && ItemMudou(pivot, participante.ordem))
            return participante.ordem;
    }
    return 0;
}

// Writes the current row's changed blocks, one update per participant, all in one transaction with
// the totals they affect. The same statement is reused, so every parameter is set again before
// each run.
void GravaItemParticipantes(const data::TDataSet& pivot,
                            const std::vector<ParticipanteCotacao>& participantes) {
    auto grava = shell::NewQuery(std::string(database::cotacao_compra_material::kUpdate));
    shell::NaTransacao(grava->Database(), [&] {
        for (const ParticipanteCotacao& participante : participantes) {
            const int n = participante.ordem;
            const data::TField* encerrada = pivot.FindField("ENCERRADA" + Sufixo(n));
            if (encerrada == nullptr || encerrada->IsNull() || !ItemMudou(pivot, n))
                continue;  // the participant does not quote the item, or nothing changed
            // Each parameter is named like the pivot's field without the participant's suffix.
            for (const database::ManifestColumn* coluna : ColunasGravadasDoItem()) {
                const std::string campo = CampoDoItem(*coluna);
                grava->ParamByName(campo).SetValue(pivot.FieldByName(campo + Sufixo(n)).Value());
            }
            // The OLD_ parameters are the key of the row to update: the participant and the
            // material.
            grava->ParamByName("OLD_ID_COTACAO_COMPRA_FORNECEDOR")
                .SetAsFloat(participante.idCotacaoCompraFornecedor);
            grava->ParamByName("OLD_CODIGO_MATERIAL")
                .SetAsFloat(pivot.FieldByName("CODIGO_MATERIAL").AsFloat());
            grava->ExecSQL();
            // Has to follow the update, because the new total is summed from the stored items.
            AtualizaValorTotalFornecedor(participante);
        }
    });
}

// Computes the participant's total again and stores it only if it differs from the one read with
// the participant, which saves an update when nothing moved.
void AtualizaValorTotalFornecedor(const ParticipanteCotacao& participante) {
    const double total = ValorTotalFornecedor(participante);
    if (!(participante.valorTotal == Variant(total)))
        GravaValorTotalFornecedor(participante.idCotacaoCompraFornecedor, total);
}

}  // namespace purchasing
