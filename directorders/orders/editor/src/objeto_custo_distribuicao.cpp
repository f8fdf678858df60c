// The cost-object lookup of an account is put together from the drawer's parts
// (statements/contas.sql), the account's number after the part that ends with "=".
#include "directorders/orders/editor/objeto_custo_distribuicao.h"

#include <cmath>

#include "data/fields.h"
#include "directorders/orders/editor/caixa_advertencia.h"
#include "directorders/orders/editor/statements.h"
#include "shell/zevra_query.h"

namespace directorders {

namespace sql = orders::editor::statements;

// Without a row the object is returned as constructed, with neither situation nor description set
// here. An inactive object still gets its description, so the caller must look at the situation
// before using it.
ObjetoCusto LeObjetoCusto(const data::Variant& codigo) {
    const auto q = shell::Consulta(sql::ObjetoCustoDoCodigo, {{"OBJETO", codigo}});
    ObjetoCusto objeto;
    if (q->IsEmpty())
        return objeto;
    objeto.situacao = q->FieldByName("ATIVO").AsInteger() == 0 ? ObjetoCusto::Situacao::Inativo
                                                               : ObjetoCusto::Situacao::Ativo;
    objeto.descricao = q->FieldByName("DESCRICAO").Value();
    return objeto;
}

// An active object passes silently.
void AvisaObjetoCusto(const ObjetoCusto& objeto) {
    switch (objeto.situacao) {
        case ObjetoCusto::Situacao::NaoEncontrado:
            Advertencia("\"Objeto de Custo\" não encontrado!", ui::MB_ICONWARNING);
            break;
        case ObjetoCusto::Situacao::Inativo:
            Advertencia("\"Objeto de Custo\" não ativado!", ui::MB_ICONWARNING);
            break;
        case ObjetoCusto::Situacao::Ativo:
            break;
    }
}

// The list is narrowed to the account only when the account was found and its cost object flag is
// above 1. A flag of 2 lists that account's objects; a flag of 0 or 1, or a null pointer, lists
// the active objects in general.
std::string PesquisaObjetoCustoSql(const ContaDaDistribuicao* conta) {
    if (conta != nullptr && conta->encontrada && conta->possuiObjetoCusto > 1) {
        // Rounded to a whole number so that no decimal places are written into the statement.
        return sql::ObjetosCustoDaConta + std::string(" ") +
               std::to_string(std::llround(conta->codigoContaContabil.ToDouble())) +
               sql::ObjetosPorCodigo;
    }
    return sql::PesquisaObjetosCustoAtivos;
}

}  // namespace directorders
