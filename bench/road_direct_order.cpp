/*
 * Drives one buyer's session from login through orders to shutdown, with the order list's
 * MainTable as the state that the steps share. The constructor installs the module context, logs
 * in and keeps the list; Make leaves its new order as the current row, and Send reads that same
 * row, so Send must follow the Make it closes. Neither installs the context itself: a caller that
 * has switched to another module's context calls Enter first.
 */
#include "road_direct_order.h"

#include <stdexcept>

#include "data/fields.h"
#include "db/session.h"
#include "directorders/orders/editor/fechamento_ordem.h"
#include "directorders/orders/editor/valores_item.h"
#include "directorders/orders/ordem_compra_direta.h"
#include "modules/quintoral_3/module_shell.h"
#include "shell/module_context.h"
#include "shell/transacao.h"

namespace {

constexpr double kSupplier = 1002;

// The n-th order's items: quantities and prices that differ from order to order.
directorders::DigitadoItem ItemOf(int n, int k) {
    // Depends on n and k alone, so Make can call it twice for an item and get the same values. For
    // n = 8, k = 1 the quantity is 1 + 9 % 7 = 3 and the price 1.25 + 0.5 + 0.08 = 1.83.
    return {.quantidade = static_cast<double>(1 + (n + k) % 7),
            .valorUnitario = 1.25 + 0.5 * k + 0.01 * (n % 50)};
}

}  // namespace

DirectOrderBuyer::DirectOrderBuyer(const std::string& where, const std::string& user,
                                   const std::string& password)
    : user_(user) {
    Enter();
    quintoral_3::RunExport([&] {
        quintoral_3::DBSyncXE("SERVER NAME=" + where + "\nUSER NAME=" + user +
                              "\nPASSWORD=" + password + "\nDEFAULT COMPANY=1\n");
        quintoral_3::Ex_F_OrdemCompraDireta(false);
    });
    list_ = quintoral_3::F_OrdemCompraDireta;
}

DirectOrderBuyer::~DirectOrderBuyer() {
    // Another context may have been installed since the last call, and the teardown below must run
    // under this module's own.
    Enter();
    // The list is the application object's, freed here while Qt still runs.
    list_->Free();
    quintoral_3::LibExit();
    shell::SetModuleContext(nullptr);
}

void DirectOrderBuyer::Enter() {
    shell::SetModuleContext(&quintoral_3::Context());
}

std::string DirectOrderBuyer::Make(int n) {
    data::TQuery& order = list_->MainTable;
    order.Insert();
    double total = 0;
    // The order row is written before its items, so its total is summed here first, by the same
    // rule that later gives each item's amounts.
    for (int k = 0; k < kRoadOrderItems; ++k)
        total += directorders::CalculaValoresItem(ItemOf(n, k)).valorTotal;
    const double today = order.FieldByName("DATA_EMISSAO").AsFloat();
    order.FieldByName("CODIGO_FORNECEDOR").SetAsFloat(kSupplier);
    // Date values count in days, so this is ten days after the issue date the new row holds.
    order.FieldByName("PREVISAO_ENTREGA").SetAsDateTime(today + 10);
    order.FieldByName("VALOR_TOTAL").SetAsFloat(total);
    order.FieldByName("OBSERVACAO").SetAsString(kRoadOrderNote);
    try {
        shell::EmTransacao(order.Database(), [&] {
            order.Post();
            order.ApplyUpdates();
            db::Session& session = order.Database().Session();
            // Prepared once and executed per item; bind positions start at 0, so bind(0) fills :1.
            auto item = session.prepare(
                "INSERT INTO ZEVRA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, "
                "NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, TIPO_APLICACAO, "
                "QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, VALOR_IPI) VALUES "
                "(ZEVRA_MAT.SQ_ITEM_COMPRA.NEXTVAL, :1, :2, 111, 'KG', 'E', :3, :4, :5, :6)");
            for (int k = 0; k < kRoadOrderItems; ++k) {
                const directorders::DigitadoItem typed = ItemOf(n, k);
                const directorders::ValoresItem values = directorders::CalculaValoresItem(typed);
                item->bind(0, order.FieldByName("ANO_ORDEM_COMPRA").AsFloat());
                item->bind(1, order.FieldByName("NUMERO_ORDEM_COMPRA").AsFloat());
                item->bind(2, typed.quantidade);
                item->bind(3, typed.valorUnitario);
                item->bind(4, values.valorTotal);
                item->bind(5, values.valorIpi);
                item->execute();
            }
        });
    } catch (...) {
        // Drops the pending row from the data set, so a failed order isn't carried into the next
        // Make; the caller still gets the exception.
        order.CancelUpdates();
        throw;
    }
    // Reached only once the transaction has succeeded: until then the pending changes must stay
    // cancellable.
    order.CommitUpdates();
    return std::to_string(order.FieldByName("ANO_ORDEM_COMPRA").AsInteger()) + "/" +
           std::to_string(order.FieldByName("NUMERO_ORDEM_COMPRA").AsInteger());
}

void DirectOrderBuyer::Send() {
    data::TQuery& order = list_->MainTable;
    if (!directorders::PossuiAlcada(
            {.usuario = user_,
             .empresa = order.FieldByName("CODIGO_EMPRESA").Value(),
             .valorTotal = order.FieldByName("VALOR_TOTAL").Value(),
             .anoOrdemCompra = order.FieldByName("ANO_ORDEM_COMPRA").Value(),
             .numeroOrdemCompra = order.FieldByName("NUMERO_ORDEM_COMPRA").Value()}))
        throw std::runtime_error("the buyer may not approve the order");
    directorders::AprovaOrdem(order.FieldByName("SEQUENCIAL_ORDEM_COMPRA").Value(), user_);
}
