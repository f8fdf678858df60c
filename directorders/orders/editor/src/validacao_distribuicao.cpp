#include "directorders/orders/editor/validacao_distribuicao.h"

#include "data/fields.h"
#include "rtl/decimal.h"
#include "rtl/number_format.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"

namespace directorders {

std::optional<std::string> DivergenciaDaDistribuicao(const data::Variant& idItemCompra,
                                                     double valorTotal) {
    // The sum as the database writes it, comma decimals and point groups.
    const auto soma = shell::Consulta(
        "SELECT ROUND(NVL(SUM(VALOR), 0), 2) SOMA, TO_CHAR(ROUND(NVL(SUM(VALOR), 0), 2), "
        "'FM999G999G990D00', 'NLS_NUMERIC_CHARACTERS='',.''') TEXTO "
        "FROM ZEVRA_MAT.ITEM_COMPRA_CUSTO WHERE ID_ITEM_COMPRA = :ITEM",
        {{"ITEM", idItemCompra}});
    const rtl::Decimal distribuido(soma->FieldByName("SOMA").AsFloat());
    if (distribuido == rtl::Decimal(valorTotal).Rounded(2))
        return std::nullopt;
    return "Valor da distribuição divergente!\rValor do Item: " +
           rtl::FormatFloat("##,###,###,##0.00", valorTotal) +
           " , Valor distribuido: " + soma->FieldByName("TEXTO").AsString();
}

void ExcluiDistribuicao(const data::Variant& idItemCompra) {
    shell::Executa(
        "BEGIN DELETE FROM ZEVRA_MAT.ITEM_COMPRA_CUSTO WHERE ID_ITEM_COMPRA = :ITEM; "
        "COMMIT; END;",
        {{"ITEM", idItemCompra}});
}

bool ValidaDistribuicao(const ItemDistribuido& item) {
    if (!item.aplicacaoDireta) {
        ExcluiDistribuicao(item.idItemCompra);
        return true;
    }
    if (!item.permiteAlteracao)
        return true;
    const std::optional<std::string> divergencia =
        DivergenciaDaDistribuicao(item.idItemCompra, item.valorTotal);
    if (!divergencia)
        return true;
    ui::MessageDlg(*divergencia, ui::TMsgDlgType::mtError, ui::mbOK);
    return false;
}

}  // namespace directorders
