/*
 * Builds a table with one row per requested material and one block of columns per participant,
 * then loads it into a client dataset. The items statement creates the rows first, and a map from
 * material code to row lets the quoted items find their place in the blocks. A further pass over
 * the rows works out the lowest value, each participant's distance from it and the winner, and the
 * footer figures are written last. Cells are addressed by position, so the order of the column
 * lists must agree with the statements and with the dataset's fields.
 */
#include "purchasing/quotation/cotacao_compra_pivot.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "data/fields.h"
#include "database/cotacao_compra_material_columns.h"
#include "purchasing/common/edicao.h"
#include "purchasing/quotation/item_participante.h"
#include "purchasing/quotation/statements.h"
#include "rtl/decimal.h"
#include "shell/zevra_query.h"

namespace purchasing {

namespace sql = quotation::statements;
namespace cm = database::cotacao_compra_material;

namespace {

using data::TFieldType;
using data::Variant;

// The first eleven entries are copied by position from the items statement and must keep its
// order. The last four are computed here and are written through the Comum positions, so adding or
// moving a column means changing those constants as well.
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
// Continues after the statement's columns 0 to 10: 11, 12, 13 and 14 are the places of the last
// four entries of kComuns.
enum Comum { kVencedor = 11, kMenorValor, kTotalMenorValor, kItensBrc };

// The size in "VARCHAR2(60)", or the precision and scale in "NUMBER(15,4)" (0 for none).
std::pair<int, int> Medidas(std::string_view tipo) {
    const std::size_t abre = tipo.find('(');
    if (abre == std::string_view::npos)
        return {0, 0};
    const std::size_t virgula = tipo.find(',', abre);
    // Reads the number between two delimiters, leaving both out. In "NUMBER(15,4)" they stand at
    // 6, 9 and 11, so the first call takes two characters, "15", and the second takes one, "4".
    const auto numero = [&](std::size_t de, std::size_t ate) {
        return std::stoi(std::string(tipo.substr(de + 1, ate - de - 1)));
    };
    if (virgula == std::string_view::npos)
        return {numero(abre, tipo.find(')')), 0};
    return {numero(abre, virgula), numero(virgula, tipo.find(')'))};
}

// A participant's column as its manifest types it; an amount the write-back stores keeps its
// column's limits as it is typed.
ColunaPivot ColunaDoItem(const database::ManifestColumn& coluna) {
    // A type that is neither text nor DATE is treated as a number.
    const auto [tamanho, escala] = Medidas(coluna.type);
    if (coluna.type.starts_with("VARCHAR2") || coluna.type.starts_with("CHAR"))
        return {CampoDoItem(coluna), TFieldType::ftString, tamanho};
    if (coluna.type == "DATE")
        return {CampoDoItem(coluna), TFieldType::ftDateTime};
    // Only columns that are both stored and updated get limits. The others carry precision 0,
    // which CarregaPivot takes as no limit.
    const bool gravado = coluna.kind == database::ColumnKind::Stored && coluna.updated;
    return {CampoDoItem(coluna), TFieldType::ftFloat, 0, gravado ? tamanho : 0,
            gravado ? escala : 0};
}

// The place of a participant's column in its block.
int Posicao(const char* campo) {
    // The result is relative to the block and must be added to the block's first column. An
    // unknown name throws, so it cannot end up as a wrong position.
    const std::vector<ColunaPivot>& colunas = ColunasParticipante();
    for (std::size_t i = 0; i < colunas.size(); ++i)
        if (colunas[i].nome == campo)
            return static_cast<int>(i);
    throw std::logic_error(std::string("Os itens cotados não têm a coluna ") + campo + ".");
}

// What a participant's columns hold on an item it does not quote: 0 for the figures, Null
// for the unit, tax kind, closing flag, brand and currency.
bool NuloSemCotacao(const ColunaPivot& coluna) {
    // The string type already covers unit, tax kind and brand; the other two are numbers and have
    // to be named. A Null ENCERRADA is also how the write-back recognises an item the participant
    // does not quote.
    return coluna.tipo == TFieldType::ftString || coluna.nome == "ENCERRADA" ||
           coluna.nome == "CODIGO_MOEDA";
}

// Where the manifest's query holds each of a participant's columns, found by their names in
// its first row, with the row's material and participant.
struct ColunasLidas {
    int material = -1;
    int ordem = -1;
    // Follows the order of ColunasDoItem, so an index here is also the column's offset in the
    // participant's block.
    std::vector<int> doParticipante;

    explicit ColunasLidas(const data::TResultRow& linha) {
        const auto coluna = [&](std::string_view nome) {
            for (int c = 0; c < linha.ColumnCount(); ++c)
                if (linha.ColumnName(c) == nome)
                    return c;
            throw std::logic_error("A consulta dos itens cotados não lê " + std::string(nome) +
                                   ".");
        };
        material = coluna("CODIGO_MATERIAL");
        ordem = coluna("ORDEM");
        for (const database::ManifestColumn* lida : ColunasDoItem())
            doParticipante.push_back(coluna(lida->name));
    }
};

void BindProcesso(data::TQuery& query, const ParametrosPivot& parametros) {
    query.ParamByName("ANO_PROCESSO").SetAsFloat(parametros.anoProcesso);
    query.ParamByName("NUMERO_PROCESSO").SetAsFloat(parametros.numeroProcesso);
}

}  // namespace

// Built once, on first use, in the order of ColunasDoItem. The block layout and the reading of the
// quoted items both depend on that order.
const std::vector<ColunaPivot>& ColunasParticipante() {
    static const std::vector<ColunaPivot> colunas = [] {
        std::vector<ColunaPivot> feitas;
        for (const database::ManifestColumn* coluna : ColunasDoItem())
            feitas.push_back(ColunaDoItem(*coluna));
        return feitas;
    }();
    return colunas;
}

// The names come without a participant's suffix, so a caller has to add Sufixo(n) to reach a field
// of the pivot.
const std::vector<std::string>& CamposEditaveisParticipante() {
    static const std::vector<std::string> campos = [] {
        std::vector<std::string> digitados;
        for (const database::ManifestColumn* coluna : ColunasDoItem())
            if (coluna->typed)
                digitados.push_back(CampoDoItem(*coluna));
        return digitados;
    }();
    return campos;
}

// A total of 0 means no quote and is passed over: {0, 120, 95} takes 120 first, then 95. An empty
// list, or one of zeros, gives 0.
double MenorValor(const std::vector<double>& totais) {
    double menor = 0;
    for (double total : totais) {
        if (total != 0 && (menor == 0 || total < menor)) {
            menor = total;
        }
    }
    return menor;
}

// Distance of a total from the lowest one, in percent: 110 against 100 gives 10, and 80 against
// 100 gives -20. A total of 0 gives Null, as there is nothing to compare. A lowest value of 0
// returns before the divisions, which could not take it.
Variant PercentualMenorValor(double total, double menorValor) {
    if (total == 0) {
        return Variant::Null();
    }
    if (total == menorValor || menorValor == 0) {
        return 0.0;
    }
    if (total > menorValor) {
        return (total - menorValor) * 100 / menorValor;
    }
    return (100 - total * 100 / menorValor) * -1;
}

// Reads and computes the whole pivot for the participants numbered 1 to `participantes`. The
// layout is settled first, since the row storage needs the type of each column when it is created.
PivotMaterial CalculaPivotMaterial(const ParametrosPivot& parametros, int participantes) {
    PivotMaterial pivot;
    pivot.participantes = participantes;
    pivot.colunas = kComuns;
    for (int n = 1; n <= participantes; ++n) {
        for (const ColunaPivot& coluna : ColunasParticipante()) {
            ColunaPivot doParticipante = coluna;
            doParticipante.nome += Sufixo(n);
            pivot.colunas.push_back(std::move(doParticipante));
        }
    }
    std::vector<TFieldType> tipos;
    for (const ColunaPivot& coluna : pivot.colunas)
        tipos.push_back(coluna.tipo);
    // A reference to the pivot's own rows, so everything below fills the result in place.
    data::TComputedRows& linhas = pivot.linhas = data::TComputedRows(std::move(tipos));
    const std::vector<ColunaPivot>& participante = ColunasParticipante();
    const int largura = static_cast<int>(participante.size());
    const int totalConvertido = Posicao("VALOR_TOTAL_CONVERTIDO");
    const int percentual = Posicao("PERCENTUAL_MENOR_VALOR");
    const int vencedorN = Posicao("VENCEDOR");
    const int comuns = static_cast<int>(kComuns.size());
    // First column of participant n's block. With 15 common columns and a block 20 wide,
    // participant 2 would start at 15 + 20 = 35.
    auto inicio = [&](int n) { return comuns + (n - 1) * largura; };

    std::unordered_map<double, int> linhaDoMaterial;
    auto itens = shell::NewQuery(sql::ItensDoPivot);
    BindProcesso(*itens, parametros);
    itens->ForEachRow([&](const data::TResultRow& item) {
        // The count before Add is the index the new row will get, so a newly seen material is
        // mapped to the right row straight away.
        if (!linhaDoMaterial.try_emplace(item.AsFloat(0), linhas.Count()).second)
            return;  // two items of the latest note: the first one tells the last purchase
        const int linha = linhas.Add();
        for (int c = 0; c < kColunasItens; ++c)
            linhas.SetColumn(linha, c, item, c);
    });

    // Which participant quotes which row's item, row by row.
    std::vector<char> cotado(static_cast<std::size_t>(linhas.Count()) * participantes, 0);
    // Without participants there are no blocks to fill, and the quoted items are not queried.
    if (participantes > 0) {
        auto cotados = shell::NewQuery(std::string(cm::kSelect));
        BindProcesso(*cotados, parametros);
        cotados->ParamByName("CONVERTER").SetAsString(parametros.converter);
        cotados->ParamByName("DATA_BASE").SetValue(parametros.dataBase);
        std::optional<ColunasLidas> lidas;
        cotados->ForEachRow([&](const data::TResultRow& cotacao) {
            // The positions are looked up by name on the first row only and reused for the rest.
            if (!lidas)
                lidas.emplace(cotacao);
            const auto achada = linhaDoMaterial.find(cotacao.AsFloat(lidas->material));
            // The order arrives as a floating-point number and is rounded to serve as an index.
            const int n = static_cast<int>(std::lround(cotacao.AsFloat(lidas->ordem)));
            if (achada == linhaDoMaterial.end() || n < 1 || n > participantes)
                return;  // a material no longer requested, or a gap in the numbering
            for (int c = 0; c < largura; ++c)
                linhas.SetColumn(achada->second, inicio(n) + c, cotacao,
                                 lidas->doParticipante[static_cast<std::size_t>(c)]);
            // One flag per row and participant in a flat array: row 2, participant 3 of 4 is at 2
            // * 4 + 3 - 1 = 10.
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
            // Figures of an unquoted item are set to 0, so its total reads as "no quote" below;
            // the columns NuloSemCotacao names are not written.
            if (!cotado[static_cast<std::size_t>(linha) * participantes + n - 1]) {
                for (int c = 0; c < largura; ++c) {
                    if (!NuloSemCotacao(participante[static_cast<std::size_t>(c)]))
                        linhas.SetFloat(linha, inicio(n) + c, 0);
                }
            }
            totais[n - 1] = linhas.Number(linha, inicio(n) + totalConvertido);
            // The winner is kept as the participant's number, and 0 means none. Should several be
            // flagged, the highest number remains.
            if (linhas.Number(linha, inicio(n) + vencedorN) == 1) {
                vencedor = n;
            }
        }
        const double menor = MenorValor(totais);
        // A second loop, because the lowest value is known only after every participant's total
        // has been read.
        for (int n = 1; n <= participantes; ++n) {
            const Variant distancia = PercentualMenorValor(totais[n - 1], menor);
            if (distancia.IsNull())
                linhas.SetNull(linha, inicio(n) + percentual);
            else
                linhas.SetFloat(linha, inicio(n) + percentual, distancia.ToDouble());
        }
        linhas.SetFloat(linha, kVencedor, vencedor);
        linhas.SetFloat(linha, kMenorValor, menor);
        totalMenorValor = totalMenorValor + rtl::Decimal(menor);
        // Column 6 is ID_TIPO_MATERIAL_BRC; an item counts as tracked when it has a type above 0.
        if (linhas.Number(linha, 6) > 0) {
            ++itensBrc;
        }
    }
    // The sums are complete only after the last row. They are repeated on every row, so they can
    // be read from whichever one is current.
    for (int linha = 0; linha < linhas.Count(); ++linha) {
        linhas.SetFloat(linha, kTotalMenorValor, totalMenorValor.ToDouble());
        linhas.SetFloat(linha, kItensBrc, itensBrc);
    }
    return pivot;
}

// Replaces the dataset's structure and rows with the pivot's. Field definitions are added in
// column order, matching the rows by position. The rows are moved out of the pivot, while its
// column list stays for the limits below.
void CarregaPivot(data::TClientDataSet& dataset, PivotMaterial pivot) {
    dataset.Close();
    dataset.FieldDefs().Clear();
    for (const ColunaPivot& coluna : pivot.colunas) {
        dataset.FieldDefs().Add(coluna.nome, coluna.tipo, coluna.tamanho);
    }
    dataset.SetRows(std::move(pivot.linhas));
    dataset.Open();
    // Set after Open, when the dataset's fields can be addressed, and in the same order as the
    // definitions.
    for (std::size_t i = 0; i < pivot.colunas.size(); ++i) {
        const ColunaPivot& coluna = pivot.colunas[i];
        if (coluna.precisao != 0)
            LimitaValor(dataset.Fields()[static_cast<int>(i)], coluna.precisao, coluna.escala);
    }
}

}  // namespace purchasing
