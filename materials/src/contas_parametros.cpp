/*
 * Helpers for the account parameters: they put numbers into SQL text, stop an action with a
 * message, and read the cost object linked to an accounting account.
 */
#include "materials/contas_parametros.h"

#include <cmath>

#include "data/query.h"
#include "materials/statements.h"
#include "rtl/exceptions.h"
#include "rtl/strings.h"
#include "shell/mensagens.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"

namespace materials {

std::string ComNumero(const std::string& sql, const char* parametro, const std::string& numero) {
    return rtl::StringReplace(sql, parametro, numero, {rtl::rfReplaceAll});
}

// An empty value becomes "-1", so the SQL text stays complete; others are rounded to a whole
// number, 12.6 giving "13".
std::string NumeroSql(const data::Variant& valor) {
    if (valor.IsNull() || valor.ToString().empty())
        return "-1";
    return std::to_string(std::llround(valor.ToDouble()));
}

void ConfereAgenteAtivo(const data::TDataSet& lido, const char* mensagem) {
    if (shell::EntidadeAtiva(lido.FieldByName("ID_ENTIDADE").AsFloat()) == 1)
        return;
    shell::Recusa(mensagem);
}

// Does not return: Abort raises after the message is closed, which ends the caller's action too.
void RecusaComAviso(const std::string& mensagem) {
    ui::MessageDlg(mensagem, ui::TMsgDlgType::mtWarning, ui::mbOK);
    rtl::Abort();
}

ObjetoCustoDaConta LeObjetoCustoDaConta(const data::Variant& codigoContaContabil) {
    ObjetoCustoDaConta objeto;
    objeto.codigo = data::Variant::Null();
    objeto.descricao = data::Variant::Null();
    if (codigoContaContabil.IsNull())
        return objeto;
    auto lido = shell::NewQuery(statements::ObjetoCustoDaConta);
    lido->ParamByName("CODIGO").SetValue(codigoContaContabil);
    lido->Open();
    if (lido->IsEmpty())
        return objeto;
    objeto.possuiCentroCusto = lido->FieldByName("POSSUI_CENTRO_CUSTO").AsFloat();
    objeto.vinculados = lido->FieldByName("VINCULADOS").AsFloat();
    // Only a single link decides the cost object. With none or several, code and description stay
    // null and the caller can tell the cases apart by vinculados.
    if (objeto.vinculados == 1) {
        objeto.codigo = lido->FieldByName("CODIGO_OBJETO_CUSTO").Value();
        objeto.descricao = shell::BuscaValor("ZEVRA_GER.OBJETO_CUSTO", "DESCRICAO",
                                             "CODIGO_OBJETO_CUSTO", "", objeto.codigo);
    }
    return objeto;
}

}  // namespace materials
