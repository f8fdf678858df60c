// The parameter editor's tab "Tipo Movimentação Estoque": the rules of its code fields
// (declared in the form, one for each kind of movement). A verified kind's type must have the
// classification, operation and species flags of its table; another type is refused with the
// kind's own message.
#include <utility>

#include "data/fields.h"
#include "materials/parametros_materiais_detalhe.h"
#include "rtl/exceptions.h"
#include "ui/dialogs.h"

namespace materials {

namespace {

constexpr const char* kDevolucaoSaida =
    "É necessário informar um tipo de movimentação que a \"Classificação\" seja \"Devolução\" e a "
    "\"Operação\" de \"Saída\" !";
constexpr const char* kDevolucaoEntrada =
    "É necessário informar um tipo de movimentação que a \"Classificação\" seja \"Devolução\" e a "
    "\"Operação\" de \"Entrada\" !";

// The values a verified type must have (an empty one is not asked), and the message of a type
// that lacks one.
struct Exigencia {
    const char* classificacao;
    const char* operacao;
    const char* incideValorCusto;
    const char* atribuirValorZero;
    const char* tipoErrado;
};

bool Atende(const data::TDataSet& tipo, const char* coluna, const char* exigido) {
    return *exigido == 0 || tipo.FieldByName(coluna).AsString() == exigido;
}

}  // namespace

// The type's code is bound as a whole number.
void TF_Parametros_Materiais_Detalhe::TipoPorInteiro(ui::TObject* Sender, data::TQuery& leitura) {
    const auto& campo = dynamic_cast<const framework::TCampoCodigo&>(*Sender);
    leitura.ParamByName("CODIGO").SetAsInteger(
        static_cast<int>(campo.Edit()->Field()->Value().ToDouble()));
}

void TF_Parametros_Materiais_Detalhe::TipoMovimentacaoConfere(ui::TObject* Sender,
                                                              data::TDataSet& tipo) {
    ui::TDBEdit& edit = *dynamic_cast<const framework::TCampoCodigo&>(*Sender).Edit();
    const std::pair<ui::TDBEdit*, Exigencia> exigencias[] = {
        {DBEdit10, {"D", "S", "", "", kDevolucaoSaida}},
        {DBEdit11, {"D", "E", "", "", kDevolucaoEntrada}},
        {DBEdit12, {"D", "S", "", "", kDevolucaoSaida}},
        {edtAjusteEntrada,
         {"E", "E", "1", "1",
          "É necessário informar um tipo de movimentação que na Espécie incida valor no custo, "
          "atribua valor zero e a \"Operação\" seja de \"Entrada\" !"}},
        {edtAjusteSaida,
         {"S", "S", "0", "",
          "É necessário informar um tipo de movimentação que na Espécie não incida valor no "
          "custo e a \"Operação\" seja de \"Saída\" !"}},
        {edtNotasReferenciadas,
         {"E", "E", "1", "",
          "É necessário informar um tipo de movimentação que na Espécie incida valor no custo e "
          "a \"Operação\" seja de \"Entrada\" !"}},
    };
    for (const auto& [verificado, e] : exigencias) {
        if (verificado != &edit)
            continue;
        if (Atende(tipo, "CLASSIFICACAO", e.classificacao) &&
            Atende(tipo, "OPERACAO", e.operacao) &&
            Atende(tipo, "INCIDE_VALOR_CUSTO", e.incideValorCusto) &&
            Atende(tipo, "ATRIBUIR_VALOR_ZERO", e.atribuirValorZero))
            return;
        ui::MessageDlg(e.tipoErrado, ui::TMsgDlgType::mtError, ui::mbOK);
        if (edit.CanFocus())
            edit.SetFocus();
        rtl::Abort();
    }
}

}  // namespace materials
