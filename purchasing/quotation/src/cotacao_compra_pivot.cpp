/*
 * Builds a table with one row per requested material and, beside the common columns, one block of
 * quotation columns for each participant. CalculaPivotMaterial lays out the columns, fills the
 * rows from the items statement, writes each quotation into its participant's block, and then
 * computes the lowest total, the percentages and the winner of each row. Cells are addressed by
 * position, so the column lists, the enums and the column order of the two statements have to
 * agree. CarregaPivot takes the finished result and replaces the fields and rows of a client
 * dataset with it.
 */
#include "purchasing/quotation/cotacao_compra_pivot.h"

#include <cmath>
#include <unordered_map>
#include <utility>

#include "data/fields.h"
#include "purchasing/common/edicao.h"
#include "purchasing/quotation/statements.h"
#include "rtl/decimal.h"
#include "shell/zevra_query.h"

namespace purchasing {

namespace sql = quotation::statements;

namespace {

using data::TFieldType;
using data::Variant;

// The order matters: the first 11 entries are copied by index from the items statement, and index
// 6, ID_TIPO_MATERIAL_BRC, is read by number when the rows are counted. An entry inserted among
// them shifts what follows and has to be matched in the statement, kColunasItens and Comum.
const std::vector<ColunaPivot> kComuns = {
    {"CODIGO_MATERIAL", TFieldType::ftFloat},
    {"NOME_MATERIAL", TFieldType::ftString, 250},
    {"QUANTIDADE_SOLICITACAO", TFieldType::ftFloat},
    {"QTDE_CONVERTIDA_SOLICITACAO", TFieldType::ftFloat},
    {"MARCA_SOLICITACAO", TFieldType::ftString, 60},
    {"CODIGO_UNIDADE_MEDIDA", TFieldType::ftString, 3},
    {"ID_TIPO_MATERIAL_BRC", TFieldType::ftFloat},
    {"DESC_TIPO_MATERIAL_BRC", TFieldType::ftString, 60},
    {"FORNECEDOR_ULTIMA_COMPRA", TFieldType::ftString, 100},
    {"VALOR_ULTIMA_COMPRA", TFieldType::ftFloat},
    {"DATA_ULTIMA_COMPRA", TFieldType::ftDateTime},
    {"VENCEDOR", TFieldType::ftFloat},
    {"MENOR_VALOR", TFieldType::ftFloat},
    {"TOTAL_MENOR_VALOR", TFieldType::ftFloat},
    {"ITENS_BRC_RASTREADO", TFieldType::ftFloat},
};
// The columns the items statement gives, before the computed ones.
constexpr int kColunasItens = 11;
// Positions in kComuns of the columns computed here; they start at 11, right after the ones the
// items statement fills.
enum Comum { kVencedor = 11, kMenorValor, kTotalMenorValor, kItensBrc };

// The amounts as ZEVRA_MAT.COTACAO_COMPRA_MATERIAL stores them.
const std::vector<ColunaPivot> kParticipante = {
    {"UNIDADE_COMPRA", TFieldType::ftString, 3},
    {"QUANTIDADE", TFieldType::ftFloat, 0, 15, 4},
    {"QUANTIDADE_COMPRA", TFieldType::ftFloat, 0, 15, 4},
    {"VALOR_UNITARIO", TFieldType::ftFloat, 0, 15, 5},
    {"TIPO_IMPOSTO", TFieldType::ftString, 1},
    {"VALOR_IMPOSTO", TFieldType::ftFloat, 0, 15, 2},
    {"PERCENTUAL_ICMS", TFieldType::ftFloat, 0, 15, 2},
    {"VALOR_ACRESCIMO", TFieldType::ftFloat, 0, 15, 2},
    {"VALOR_DESCONTO", TFieldType::ftFloat, 0, 15, 2},
    {"VALOR_ICMS_ST", TFieldType::ftFloat, 0, 15, 2},
    {"VALOR_TOTAL", TFieldType::ftFloat, 0, 15, 2},
    {"VALOR_TOTAL_CONVERTIDO", TFieldType::ftFloat},
    {"PERCENTUAL_MENOR_VALOR", TFieldType::ftFloat},
    {"ENCERRADA", TFieldType::ftFloat},
    {"PRAZO_ENTREGA", TFieldType::ftFloat, 0, 4, 0},
    {"MARCA", TFieldType::ftString, 60},
    {"CODIGO_MOEDA", TFieldType::ftFloat},
    {"VENCEDOR", TFieldType::ftFloat},
};
// Offsets inside one participant's block, counted from 0 in kParticipante. They are added to the
// start of the block, never used as table columns on their own.
enum Participante { kTotalConvertido = 11, kPercentual, kEncerrada, kVencedorN = 17 };

// What a participant's columns hold on an item it does not quote: 0 for the figures, Null
// for the unit, tax kind, closing flag, brand and currency.
bool NuloSemCotacao(const ColunaPivot& coluna) {
    return coluna.tipo == TFieldType::ftString || coluna.nome == "ENCERRADA" ||
           coluna.nome == "CODIGO_MOEDA";
}

// The column of sql::CotacoesDoPivot each participant column takes, -1 for the computed one.
int ColunaCotada(int coluna) {
    // The first two statement columns are the material and the participant number, hence the
    // offset of 2. The percentage has no source column, so what follows it moves back by one:
    // VALOR_TOTAL_CONVERTIDO goes from 11 to 13, ENCERRADA from 13 to 14 and VENCEDOR from 17 to
    // 18.
    if (coluna == kPercentual)
        return -1;
    return 2 + coluna - (coluna > kPercentual ? 1 : 0);
}

void BindProcesso(data::TQuery& query, const ParametrosPivot& parametros) {
    query.ParamByName("ANO_PROCESSO").SetAsFloat(parametros.anoProcesso);
    query.ParamByName("NUMERO_PROCESSO").SetAsFloat(parametros.numeroProcesso);
}

}  // namespace

const std::vector<ColunaPivot>& ColunasParticipante() {
    return kParticipante;
}

// The names come without the participant's suffix; in the pivot they appear as
// QUANTIDADE_COMPRA_1, QUANTIDADE_COMPRA_2 and so on.
const std::vector<std::string>& CamposEditaveisParticipante() {
    static const std::vector<std::string> campos = {
        "QUANTIDADE_COMPRA", "UNIDADE_COMPRA", "VALOR_UNITARIO", "VALOR_IMPOSTO",
        "PERCENTUAL_ICMS",   "TIPO_IMPOSTO",   "MARCA",          "PRAZO_ENTREGA",
        "VALOR_ACRESCIMO",   "VALOR_DESCONTO", "VALOR_ICMS_ST",  "CODIGO_MOEDA"};
    return campos;
}

// A total of 0 means no quotation and is skipped: 0, 120 and 95 give 95. The result is 0 when
// there is nothing to compare.
double MenorValor(const std::vector<double>& totais) {
    double menor = 0;
    for (double total : totais) {
        if (total != 0 && (menor == 0 || total < menor)) {
            menor = total;
        }
    }
    return menor;
}

// Says how far a total lies from the lowest one, in percent. Null marks a participant without a
// total, as opposed to 0 for the one that has the lowest.
Variant PercentualMenorValor(double total, double menorValor) {
    if (total == 0) {
        return Variant::Null();
    }
    if (total == menorValor || menorValor == 0) {
        return 0.0;
    }
    // 110 against a lowest value of 100 gives 10.
    if (total > menorValor) {
        return (total - menorValor) * 100 / menorValor;
    }
    // A total below the reference gives a negative share: 90 against 100 is -10.
    // CalculaPivotMaterial passes the minimum of the same totals, so it does not get here.
    return (100 - total * 100 / menorValor) * -1;
}

PivotMaterial CalculaPivotMaterial(const ParametrosPivot& parametros, int participantes) {
    PivotMaterial pivot;
    pivot.participantes = participantes;
    pivot.colunas = kComuns;
    for (int n = 1; n <= participantes; ++n) {
        for (const ColunaPivot& coluna : kParticipante) {
            ColunaPivot doParticipante = coluna;
            // The suffix keeps the names unique, both between participants and against the common
            // VENCEDOR: the second participant's becomes VENCEDOR_2.
            doParticipante.nome += "_" + std::to_string(n);
            pivot.colunas.push_back(std::move(doParticipante));
        }
    }
    std::vector<TFieldType> tipos;
    for (const ColunaPivot& coluna : pivot.colunas)
        tipos.push_back(coluna.tipo);
    // A reference into the result, so rows written through it are already in the pivot that is
    // returned. The types follow the order of pivot.colunas.
    data::TComputedRows& linhas = pivot.linhas = data::TComputedRows(std::move(tipos));
    const int largura = static_cast<int>(kParticipante.size());
    const int comuns = static_cast<int>(kComuns.size());
    // First column of participant n, counted from 1. With 15 common columns and 18 per
    // participant, participant 2 starts at 33.
    auto inicio = [&](int n) { return comuns + (n - 1) * largura; };

    std::unordered_map<double, int> linhaDoMaterial;
    auto itens = shell::NewQuery(sql::ItensDoPivot);
    BindProcesso(*itens, parametros);
    itens->ForEachRow([&](const data::TResultRow& item) {
        // The count before Add is the index the new row will get. A repeated material leaves the
        // map as it is, so quotations keep going to the first row.
        if (!linhaDoMaterial.try_emplace(item.AsFloat(0), linhas.Count()).second)
            return;  // two items of the latest note: the first one tells the last purchase
        const int linha = linhas.Add();
        for (int c = 0; c < kColunasItens; ++c)
            linhas.SetColumn(linha, c, item, c);
    });

    // Which participant quotes which row's item, row by row.
    std::vector<char> cotado(static_cast<std::size_t>(linhas.Count()) * participantes, 0);
    if (participantes > 0) {
        auto cotados = shell::NewQuery(sql::CotacoesDoPivot);
        BindProcesso(*cotados, parametros);
        cotados->ParamByName("CONVERTER").SetAsString(parametros.converter);
        cotados->ParamByName("DATA_BASE").SetValue(parametros.dataBase);
        cotados->ForEachRow([&](const data::TResultRow& cotacao) {
            const auto achada = linhaDoMaterial.find(cotacao.AsFloat(0));
            const int n = static_cast<int>(std::lround(cotacao.AsFloat(1)));
            if (achada == linhaDoMaterial.end() || n < 1 || n > participantes)
                return;  // a material no longer requested, or a gap in the numbering
            for (int c = 0; c < largura; ++c) {
                // The percentage is left out here because it needs the totals of all participants;
                // the next pass fills it.
                if (const int coluna = ColunaCotada(c); coluna >= 0)
                    linhas.SetColumn(achada->second, inicio(n) + c, cotacao, coluna);
            }
            // One flag per row and participant, stored flat: with 3 participants, row 2 and
            // participant 1 use index 6.
            cotado[static_cast<std::size_t>(achada->second) * participantes + n - 1] = 1;
        });
    }

    // The footer's sum of the ideal values is money: summed in exact decimals.
    rtl::Decimal totalMenorValor;
    int itensBrc = 0;
    std::vector<double> totais(participantes);
    for (int linha = 0; linha < linhas.Count(); ++linha) {
        int vencedor = 0;
        for (int n = 1; n <= participantes; ++n) {
            // The zero written to the converted total is also what makes MenorValor skip this
            // participant and PercentualMenorValor return Null for it.
            if (!cotado[static_cast<std::size_t>(linha) * participantes + n - 1]) {
                for (int c = 0; c < largura; ++c) {
                    if (!NuloSemCotacao(kParticipante[c]))
                        linhas.SetFloat(linha, inicio(n) + c, 0);
                }
            }
            totais[n - 1] = linhas.Number(linha, inicio(n) + kTotalConvertido);
            // If more than one participant is flagged, the highest number stays; 0 means the row
            // has no winner.
            if (linhas.Number(linha, inicio(n) + kVencedorN) == 1) {
                vencedor = n;
            }
        }
        const double menor = MenorValor(totais);
        // A second loop over the participants, since the lowest total is known only after the
        // first has read them all.
        for (int n = 1; n <= participantes; ++n) {
            const Variant percentual = PercentualMenorValor(totais[n - 1], menor);
            if (percentual.IsNull())
                linhas.SetNull(linha, inicio(n) + kPercentual);
            else
                linhas.SetFloat(linha, inicio(n) + kPercentual, percentual.ToDouble());
        }
        linhas.SetFloat(linha, kVencedor, vencedor);
        linhas.SetFloat(linha, kMenorValor, menor);
        totalMenorValor = totalMenorValor + rtl::Decimal(menor);
        if (linhas.Number(linha, 6) > 0) {
            ++itensBrc;
        }
    }
    // Both figures are complete only after the last row, so they are written in a separate pass,
    // with the same value on every row.
    for (int linha = 0; linha < linhas.Count(); ++linha) {
        linhas.SetFloat(linha, kTotalMenorValor, totalMenorValor.ToDouble());
        linhas.SetFloat(linha, kItensBrc, itensBrc);
    }
    return pivot;
}

// The field definitions and the rows come from the same column list, which keeps field i and row
// column i together. The dataset is closed before its fields are redefined, and the value limits
// are set after opening because they go on the fields themselves; a precisao of 0 means no limit.
void CarregaPivot(data::TClientDataSet& dataset, PivotMaterial pivot) {
    dataset.Close();
    dataset.FieldDefs().Clear();
    for (const ColunaPivot& coluna : pivot.colunas) {
        dataset.FieldDefs().Add(coluna.nome, coluna.tipo, coluna.tamanho);
    }
    dataset.SetRows(std::move(pivot.linhas));
    dataset.Open();
    for (std::size_t i = 0; i < pivot.colunas.size(); ++i) {
        const ColunaPivot& coluna = pivot.colunas[i];
        if (coluna.precisao != 0)
            LimitaValor(dataset.Fields()[static_cast<int>(i)], coluna.precisao, coluna.escala);
    }
}

}  // namespace purchasing
