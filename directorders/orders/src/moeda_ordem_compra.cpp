/*
 * Builds the currency text shown beside an order's currency code and stores it in the order's row,
 * clearing it when there is no code or no match.
 */
#include "directorders/orders/moeda_ordem_compra.h"

#include <memory>

#include "shell/zevra_lookups.h"
#include "ui/dialogs.h"

namespace directorders {

data::Variant DescricaoMoeda(const data::Variant& codigoIndice) {
    const auto moeda = shell::BuscaRegistro("ZEVRA_FIN.INDICE", "CIFRA, DESCRICAO", "CODIGO_INDICE",
                                            "", codigoIndice);
    if (!moeda)
        return data::Variant();
    // The indexes follow the column order asked for above: 0 is CIFRA, 1 is DESCRICAO.
    return "(" + (*moeda)[0].AsString() + ") " + (*moeda)[1].AsString();
}

void CompletaMoeda(data::TDataSet& ordem) {
    data::TField& descricao = ordem.FieldByName("DESCRICAO_MOEDA_CIFRA");
    const data::Variant codigo = ordem.FieldByName("CODIGO_INDICE").Value();
    // Tested before the lookup, so that an empty code clears the text without the error box.
    if (codigo.IsNull()) {
        descricao.Clear();
        return;
    }
    const data::Variant moeda = DescricaoMoeda(codigo);
    if (moeda.IsNull()) {
        ui::MessageDlg("ATENÇÃO! Moeda não localizada. Por favor verifique.",
                       ui::TMsgDlgType::mtError, ui::mbOK);
        descricao.Clear();
        return;
    }
    descricao.SetValue(moeda);
}

}  // namespace directorders
