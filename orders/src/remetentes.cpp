#include "orders/remetentes.h"

#include "rtl/strings.h"
#include "shell/zevra_lookups.h"

namespace orders {

namespace {

// The notification process of the purchase orders.
constexpr double kProcessoCompras = 2;

const char* const kRemetentes =
    "SELECT REMETENTE_DEFAULT FROM (\n"
    "  SELECT 0 ORDEM, P.REMETENTE_DEFAULT\n"
    "    FROM ZEVRA.PROCESSO_NOTIFICACAO P\n"
    "   WHERE P.ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO\n"
    "  UNION ALL\n"
    "  SELECT NVL(EM.ORDEM, 0) + 1, EM.EMAIL\n"
    "    FROM ZEVRA_VEN.ENTIDADE_EMAIL EM, ZEVRA_RH.FUNCIONARIO F\n"
    "   WHERE F.ID_ENTIDADE = EM.ID_ENTIDADE\n"
    "     AND TRIM(F.USERNAME) = TRIM(:USUARIO))\n"
    " ORDER BY ORDEM";

}  // namespace

void AbreRemetentes(data::TQuery& remetentes, ui::TDBLookupComboBox& caixa) {
    remetentes.Close();
    remetentes.SQL().SetText(kRemetentes);
    remetentes.ParamByName("ID_PROCESSO").SetAsFloat(kProcessoCompras);
    remetentes.ParamByName("USUARIO").SetAsString(rtl::Trim(shell::UsuarioAtual()));
    remetentes.Open();
    if (!remetentes.IsEmpty())
        caixa.SetKeyValue(remetentes.FieldByName("REMETENTE_DEFAULT").Value());
}

std::string RemetenteEscolhido(data::TQuery& remetentes, const ui::TDBLookupComboBox& caixa) {
    if (!caixa.KeyValue().IsNull() && !caixa.KeyValue().IsEmpty())
        return data::VarToStr(caixa.KeyValue());
    remetentes.First();
    return remetentes.IsEmpty() ? std::string()
                                : remetentes.FieldByName("REMETENTE_DEFAULT").AsString();
}

}  // namespace orders
