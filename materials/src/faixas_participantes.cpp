/*
 * Sets up the fields of the participant ranges, each a span of values with a number of
 * participants, and checks a range before it is stored. The check goes from the row itself to the
 * database: first the required fields, then the order of the two values, and only then the
 * caller's query for conflicting records. One table of columns feeds both the field setup and the
 * required-field messages.
 */
#include "materials/faixas_participantes.h"

#include "rtl/number_format.h"
#include "rtl/strings.h"
#include "ui/dialogs.h"

namespace materials {

namespace {

constexpr const char* kFormatoValor = "#,###,###,##0.00";
constexpr double kMaiorValor = 999999999;

// What a field needs in both routines: its label and limits for the setup, and the message given
// when it is empty.
struct Coluna {
    const char* campo;
    const char* rotulo;
    const char* faltando;
    double minimo;
    double maximo;
};

// The position in this table is returned as the column index of a missing-field refusal, so
// changing the order changes the column reported.
constexpr Coluna kColunas[] = {
    {"VALOR_INICIAL", "Valor Inicial", "Valor inicial deve ser informado.", 1, kMaiorValor},
    {"VALOR_FINAL", "Valor Final", "Valor final deve ser informado.", 1, kMaiorValor},
    {"QUANTIDADE_PARTICIPANTE", "Quantidade", "Quantidade participantes deve ser informado.", 1, 5},
};

std::string Valor(const data::TField& campo) {
    return rtl::FormatFloat(kFormatoValor, campo.AsFloat());
}

}  // namespace

void DefineCamposFaixas(data::TDataSet& faixas) {
    for (const Coluna& coluna : kColunas) {
        data::TField& campo = faixas.FieldByName(coluna.campo);
        campo.SetDisplayLabel(coluna.rotulo);
        // Only floating-point fields receive the limits; a field of another type gets just its
        // label.
        if (auto* numero = dynamic_cast<data::TFloatField*>(&campo)) {
            numero->SetMinValue(coluna.minimo);
            numero->SetMaxValue(coluna.maximo);
        }
    }
    faixas.FieldByName("VALOR_INICIAL").SetDisplayFormat(kFormatoValor);
    faixas.FieldByName("VALOR_FINAL").SetDisplayFormat(kFormatoValor);
}

std::optional<RecusaFaixa> VerificaFaixa(const data::TDataSet& faixa, data::TQuery& confirmacao) {
    for (int coluna = 0; coluna < 3; ++coluna) {
        const data::TField& campo = faixa.FieldByName(kColunas[coluna].campo);
        if (campo.IsNull() || rtl::Trim(campo.AsString()).empty())
            return RecusaFaixa{kColunas[coluna].faltando, true, ui::MB_ICONINFORMATION, coluna};
    }
    const data::TField& inicial = faixa.FieldByName("VALOR_INICIAL");
    const data::TField& final = faixa.FieldByName("VALOR_FINAL");
    // Equal values are refused as well: 100 to 100 is no range, 100 to 100.01 is.
    if (final.AsFloat() <= inicial.AsFloat())
        return RecusaFaixa{"Valor final deve ser maior que o valor inicial.", true,
                           ui::MB_ICONWARNING, 0};

    // Closed first so that Open runs the query again with this row's values instead of keeping an
    // earlier result.
    confirmacao.Close();
    confirmacao.ParamByName("VALOR_INICIAL").SetAsFloat(inicial.AsFloat());
    confirmacao.ParamByName("VALOR_FINAL").SetAsFloat(final.AsFloat());
    confirmacao.ParamByName("ID_PARAMETRO_MATERIAIS")
        .SetAsFloat(faixa.FieldByName("ID_PARAMETRO_MATERIAIS").AsFloat());
    confirmacao.ParamByName("PARTICIPANTES")
        .SetAsFloat(faixa.FieldByName("QUANTIDADE_PARTICIPANTE").AsFloat());
    confirmacao.Open();
    // A returned record is a conflict, and the message quotes the first one. Its SITUACAO fills
    // the place where the earlier refusals give a column index.
    if (confirmacao.IsEmpty())
        return std::nullopt;
    return RecusaFaixa{
        "Operação não realizada! Dados conflitante com registros já cadastrados.\r\n"
        "VALOR INICIAL " +
            Valor(confirmacao.FieldByName("VALOR_INICIAL")) + "  -  VALOR FINAL " +
            Valor(confirmacao.FieldByName("VALOR_FINAL")) + "  -  PARTICIPANTES " +
            confirmacao.FieldByName("QUANTIDADE_PARTICIPANTE").AsString(),
        false, 0, static_cast<int>(confirmacao.FieldByName("SITUACAO").AsFloat())};
}

}  // namespace materials
