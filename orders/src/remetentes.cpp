/*
 * Opens the senders the current user may pick from and tells which one is chosen. AbreRemetentes
 * preselects the default of the first row; RemetenteEscolhido needs the same query still open for
 * its fallback.
 */
#include "orders/remetentes.h"

#include "orders/statements.h"
#include "rtl/strings.h"
#include "shell/zevra_lookups.h"

namespace orders {

namespace {

// The notification process of the purchase orders.
constexpr double kProcessoCompras = 2;

}  // namespace

void AbreRemetentes(data::TQuery& remetentes, ui::TDBLookupComboBox& caixa) {
    remetentes.Close();
    remetentes.SQL().SetText(statements::Remetentes);
    remetentes.ParamByName("ID_PROCESSO").SetAsFloat(kProcessoCompras);
    remetentes.ParamByName("USUARIO").SetAsString(rtl::Trim(shell::UsuarioAtual()));
    remetentes.Open();
    if (!remetentes.IsEmpty())
        caixa.SetKeyValue(remetentes.FieldByName("REMETENTE_DEFAULT").Value());
}

std::string RemetenteEscolhido(data::TQuery& remetentes, const ui::TDBLookupComboBox& caixa) {
    // The box's own value wins; with none, the first row's default is taken, or an empty text when
    // there are no rows.
    if (!caixa.KeyValue().IsNull() && !caixa.KeyValue().IsEmpty())
        return data::VarToStr(caixa.KeyValue());
    remetentes.First();
    return remetentes.IsEmpty() ? std::string()
                                : remetentes.FieldByName("REMETENTE_DEFAULT").AsString();
}

}  // namespace orders
