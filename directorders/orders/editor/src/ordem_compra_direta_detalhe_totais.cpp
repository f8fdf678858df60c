// The order's totals, the items' query, the instalments' and the checks before a save.
#include <optional>

#include "data/fields.h"
#include "directorders/orders/editor/ajustes_comerciais.h"
#include "directorders/orders/editor/ordem_compra_direta_detalhe.h"
#include "directorders/orders/editor/verificacao_gravacao.h"
#include "rtl/decimal.h"
#include "ui/dialogs.h"

namespace directorders {

namespace {

// Amounts show two decimals and unit prices four, so a price of 0.1234 is not shown as 0.12.
constexpr const char* kMoeda = "###,###,##0.00";
constexpr const char* kPrecoUnitario = "###,###,##0.0000";

// Rounds in decimal arithmetic and converts back to double: 10.126 becomes 10.13.
double Centavos(double valor) {
    return rtl::Decimal(valor).Rounded(2).ToDouble();
}

}  // namespace

// Runs the items' query again for the order in the header. The discount and surcharge are amounts,
// not percentages or types, and the query works the totals out from them and the freight. It is
// closed first because new parameter values take effect only when it opens.
void TF_OrdemCompraDiretaDetalhe::AbreItens(double desconto, double acrescimo) {
    data::TDataSet& cabecalho = Cabecalho();
    Q_ItemCompra->Close();
    Q_ItemCompra->ParamByName("ANO_ORDEM_COMPRA")
        .SetValue(cabecalho.FieldByName("ANO_ORDEM_COMPRA").Value());
    Q_ItemCompra->ParamByName("NUMERO_ORDEM_COMPRA")
        .SetValue(cabecalho.FieldByName("NUMERO_ORDEM_COMPRA").Value());
    Q_ItemCompra->ParamByName("VALOR_FRETE").SetAsFloat(cabecalho.FieldByName("FRETE").AsFloat());
    Q_ItemCompra->ParamByName("DESCONTO_COMERCIAL").SetAsFloat(desconto);
    Q_ItemCompra->ParamByName("ACRESCIMO_COMERCIAL").SetAsFloat(acrescimo);
    Q_ItemCompra->Open();
}

// Works in two passes. The items are first opened with no discount or surcharge, to get the plain
// VALOR_TOTAL_ITEM that CalculaAjustes needs as its base; they are then opened again with the
// amounts it returned, so that TOTAL_GERAL includes them. Skipping the first pass would base the
// adjustments on a total that already had some.
void TF_OrdemCompraDiretaDetalhe::AtualizaTotais() {
    AbreItens(0, 0);
    // An order without items leaves the header's totals untouched; they are not set to zero.
    if (Q_ItemCompra->IsEmpty())
        return;
    data::TDataSet& cabecalho = Cabecalho();
    const AjustesComerciais ajustes =
        CalculaAjustes(Q_ItemCompra->FieldByName("VALOR_TOTAL_ITEM").AsFloat(),
                       {.desconto = cabecalho.FieldByName("DESCONTO").AsFloat(),
                        .tipoDesconto = cabecalho.FieldByName("TIPO_DESCONTO").AsString(),
                        .descontoPrazo = cabecalho.FieldByName("DESCONTO2").AsFloat(),
                        .acrescimo = cabecalho.FieldByName("ACRESCIMOS").AsFloat(),
                        .tipoAcrescimo = cabecalho.FieldByName("TIPO_ACRESCIMO").AsString()});
    AbreItens(ajustes.desconto, ajustes.acrescimo);
    // The items on screen are up to date by now in either case; the header's fields are assigned
    // only while it is in edit and the order may be changed.
    if (!permiteAlteracao || !EditandoCabecalho())
        return;
    // What the status query and the order document add up: the same amounts, to the cent.
    cabecalho.FieldByName("VALOR_TOTAL")
        .SetAsFloat(Centavos(Q_ItemCompra->FieldByName("TOTAL_GERAL").AsFloat()));
    cabecalho.FieldByName("VALOR_DESCONTOS").SetAsFloat(ajustes.desconto);
    cabecalho.FieldByName("VALOR_ACRESCIMOS").SetAsFloat(Centavos(ajustes.acrescimo));
    cabecalho.FieldByName("IPI").SetAsFloat(Q_ItemCompra->FieldByName("TOTAL_IPI").AsFloat());
}

void TF_OrdemCompraDiretaDetalhe::CondicaoComercialExit(ui::TObject*) {
    AtualizaTotais();
}

// Items are written by their own key: one material may be twice in an order.
void TF_OrdemCompraDiretaDetalhe::Q_ItemCompraAfterOpen(data::TDataSet& DataSet) {
    SetFlagKey(DataSet, {"ID_ITEM_COMPRA"});
    SetFlagField(DataSet,
                 {"TOTAL_GERAL", "ITENS_BRC_RASTREADO", "IPI", "TOTAL_ITEM", "DESCRICAO_MATERIAL",
                  "SUBTOTAL", "VALOR_TOTAL_ITEM", "TOTAL_ST", "TOTAL_FRETE", "TOTAL_DESCONTO",
                  "TOTAL_ACRESCIMO", "TOTAL_IPI", "ID_TIPO_MATERIAL_BRC",
                  "DESCRICAO_TIPO_MATERIAL_BRC", "CODIGO_FAMILIA", "CODIGO_GRUPO"},
                 0);
    for (const char* campo : {"QUANTIDADE",
                              "PERCENTUAL_IPI",
                              "VALOR_IPI",
                              "VALOR_ICMS_ST",
                              "DESCONTO_PERCENTUAL",
                              "DESCONTO_VALOR",
                              "DESCONTO_PROMOCIONAL",
                              "DESCONTO_OUTROS",
                              "ACRESCIMO_PERCENTUAL",
                              "ACRESCIMO_VALOR",
                              "VALOR_TOTAL",
                              "IPI",
                              "TOTAL_ITEM",
                              "SUBTOTAL",
                              "VALOR_TOTAL_ITEM",
                              "TOTAL_IPI",
                              "TOTAL_ST",
                              "TOTAL_FRETE",
                              "TOTAL_DESCONTO",
                              "TOTAL_ACRESCIMO",
                              "TOTAL_GERAL"})
        DataSet.FieldByName(campo).SetDisplayFormat(kMoeda);
    DataSet.FieldByName("VALOR_UNITARIO").SetDisplayFormat(kPrecoUnitario);
    // Tied to the opening of the query, so the image and FItensRastreados follow every reload of
    // the items, including both passes of AtualizaTotais.
    MostraRastreabilidade();
}

// FItensRastreados has three meanings: -1 when the rule is off or the order has no items, 0 when
// there are items but none is traced, and above 0 when some are. RecusaRastreabilidade draws the
// same line in itensRastreados: -1 accepts either kind of item, 0 refuses a traced one and a
// positive count refuses an untraced one.
void TF_OrdemCompraDiretaDetalhe::MostraRastreabilidade() {
    if (parametros_ == nullptr ||
        parametros_->FieldByName("UTILIZA_NORMATIVA_BRC").AsInteger() != 1) {
        imgBRCFOOD->SetVisible(false);
        FItensRastreados = -1;
        return;
    }
    // The count is a column of the items' query, read from its current row; with no rows there is
    // nothing to read and 0 keeps the image hidden.
    const int rastreados =
        Q_ItemCompra->IsEmpty() ? 0 : Q_ItemCompra->FieldByName("ITENS_BRC_RASTREADO").AsInteger();
    imgBRCFOOD->SetVisible(rastreados > 0);
    // An empty order gives -1 and not 0, because 0 would mean that untraced items exist and would
    // bar a traced first item.
    FItensRastreados = Q_ItemCompra->IsEmpty() ? -1 : rastreados;
}

// Totals and instalments are both read anew before they are compared, so the check does not rest
// on figures from an earlier edit. An order that may not be changed passes unchecked. True means
// that there was no refusal at all.
bool TF_OrdemCompraDiretaDetalhe::ValidaGravacao() {
    if (!permiteAlteracao)
        return true;
    AtualizaTotais();
    AbreParcelas();
    data::TDataSet& cabecalho = Cabecalho();
    const data::TField& previsao = cabecalho.FieldByName("PREVISAO_ENTREGA");
    // TOTAL_PARCELAS is taken from the query's current row; the instalments are not added up here.
    // A null forecast is passed as an empty optional, which keeps it apart from a date of 0.
    const std::vector<RecusaGravacao> recusas = RecusasDaGravacao({
        .valorTotal = cabecalho.FieldByName("VALOR_TOTAL").AsFloat(),
        .totalParcelas = Q_CondicaoPagamento->FieldByName("TOTAL_PARCELAS").AsFloat(),
        .solicitaJustificativa = cabecalho.FieldByName("SOLICITA_JUSTIFICATIVA").AsInteger() == 1,
        .justificativa = edtJustificativa->Text(),
        .previsaoEntrega =
            previsao.IsNull() ? std::nullopt : std::optional<double>(previsao.AsFloat()),
    });
    // Every refusal is shown in turn, not just the first, so the user can correct them together.
    for (const RecusaGravacao& recusa : recusas) {
        // A mismatch in the instalments stores the header all the same, if it is in edit, before
        // the message appears; the method still returns false.
        if (recusa.motivo == RecusaGravacao::Motivo::Parcelas && EditandoCabecalho())
            Grava();
        ui::MessageDlg(recusa.mensagem, recusa.tipo, ui::mbOK);
    }
    return recusas.empty();
}

void TF_OrdemCompraDiretaDetalhe::FormClose(ui::TObject* Sender, ui::TCloseAction& Action) {
    // Read before the inherited close, which may drop a new unsaved order and leave the header on
    // another row. Comparing the number afterwards shows whether this is still the same order.
    const data::Variant numero = Cabecalho().FieldByName("NUMERO_ORDEM_COMPRA").Value();
    // The inherited close comes first because it settles Action: if it has already kept the form
    // open, no instalment check is made.
    TCF_DetailGridXE::FormClose(Sender, Action);
    // A new order left unsaved is gone, and with it the instalments it never had.
    if (Action == ui::TCloseAction::caNone || !permiteAlteracao || Cabecalho().IsEmpty() ||
        Cabecalho().FieldByName("NUMERO_ORDEM_COMPRA").Value() != numero)
        return;
    // A value left in its cell is written as Enter would write it, and counts.
    const data::TDataSetState parcela = Q_CondicaoPagamento->State();
    if (parcela == data::TDataSetState::dsEdit || parcela == data::TDataSetState::dsInsert)
        Q_CondicaoPagamento->Post();
    // Reopened after the post, so that TOTAL_PARCELAS includes the value just written.
    AbreParcelas();
    // Without instalments the order shows them as not made yet; there is nothing to add up.
    if (Q_CondicaoPagamento->IsEmpty())
        return;
    const std::optional<std::string> divergencia =
        DivergenciaDasParcelas(Cabecalho().FieldByName("VALOR_TOTAL").AsFloat(),
                               Q_CondicaoPagamento->FieldByName("TOTAL_PARCELAS").AsFloat());
    // Totals that agree close without a question. Any answer other than Yes, including closing the
    // dialog, keeps the form open.
    if (divergencia && ui::MessageDlg(*divergencia + " Deseja sair assim mesmo?",
                                      ui::TMsgDlgType::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        Action = ui::TCloseAction::caNone;
}

}  // namespace directorders
