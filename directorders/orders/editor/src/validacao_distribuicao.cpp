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

std::optional<std::string> DistribuicaoDivergenteDaOrdem(const data::Variant& ano,
                                                         const data::Variant& numero) {
    const auto itens = shell::Consulta(
        "SELECT I.ID_ITEM_COMPRA, I.CODIGO_MATERIAL, M.NOME, NVL(I.VALOR_TOTAL, 0) VALOR_TOTAL "
        "FROM ZEVRA_MAT.ITEM_COMPRA I JOIN ZEVRA_MAT.MATERIAL M "
        "ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL WHERE I.ANO_ORDEM_COMPRA = :ANO "
        "AND I.NUMERO_ORDEM_COMPRA = :NUMERO AND I.TIPO_APLICACAO = 'A' "
        "ORDER BY I.ID_ITEM_COMPRA",
        {{"ANO", ano}, {"NUMERO", numero}});
    for (; !itens->Eof(); itens->Next()) {
        const std::optional<std::string> divergencia =
            DivergenciaDaDistribuicao(itens->FieldByName("ID_ITEM_COMPRA").Value(),
                                      itens->FieldByName("VALOR_TOTAL").AsFloat());
        if (divergencia)
            return "OPERAÇÃO NÃO PERMITIDA! Item " +
                   itens->FieldByName("CODIGO_MATERIAL").AsString() + " - " +
                   itens->FieldByName("NOME").AsString() + ": " + *divergencia;
    }
    return std::nullopt;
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
