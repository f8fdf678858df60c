/*
 * Checks that the distribution stored for an item adds up to the item's total, for a single item
 * or for a whole order. Both go through DivergenciaDaDistribuicao, which returns the message text
 * or nothing when the sums agree. ValidaDistribuicao shows that text and answers with a bool,
 * while DistribuicaoDivergenteDaOrdem returns it with the item's name added. The sums come from
 * the database, so rows must be written before they count.
 */
#include "directorders/orders/editor/validacao_distribuicao.h"

#include "data/fields.h"
#include "directorders/orders/editor/statements.h"
#include "rtl/decimal.h"
#include "rtl/number_format.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"

namespace directorders {

namespace sql = orders::editor::statements;

std::optional<std::string> DivergenciaDaDistribuicao(const data::Variant& idItemCompra,
                                                     double valorTotal) {
    // The sum as the database writes it, comma decimals and point groups.
    const auto soma = shell::Consulta(sql::SomaDaDistribuicao, {{"ITEM", idItemCompra}});
    const rtl::Decimal distribuido(soma->FieldByName("SOMA").AsFloat());
    // The comparison is exact, with no tolerance, after the item's total is rounded to cents: a
    // total of 10.004 agrees with 10.00 distributed, while 9.99 is divergent.
    if (distribuido == rtl::Decimal(valorTotal).Rounded(2))
        return std::nullopt;
    return "Valor da distribuição divergente!\rValor do Item: " +
           rtl::FormatFloat("##,###,###,##0.00", valorTotal) +
           " , Valor distribuido: " + soma->FieldByName("TEXTO").AsString();
}

std::optional<std::string> DistribuicaoDivergenteDaOrdem(const data::Variant& ano,
                                                         const data::Variant& numero) {
    const auto itens =
        shell::Consulta(sql::ItensDeAplicacaoDireta, {{"ANO", ano}, {"NUMERO", numero}});
    // Stops at the first divergent item, so later ones come up only after that one is corrected.
    // An order without items of direct application passes.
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
    shell::Executa(sql::ExcluiDistribuicao, {{"ITEM", idItemCompra}});
}

bool ValidaDistribuicao(const ItemDistribuido& item) {
    // An item that is not of direct application keeps no distribution: its stored rows are deleted
    // and no sum is compared.
    if (!item.aplicacaoDireta) {
        ExcluiDistribuicao(item.idItemCompra);
        return true;
    }
    // When the item may not be changed, a divergence could not be corrected here, so the check is
    // passed over.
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
