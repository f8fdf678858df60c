#include "directorders/orders/editor/objeto_custo_distribuicao.h"

#include <cmath>

#include "data/fields.h"
#include "directorders/orders/editor/caixa_advertencia.h"
#include "shell/zevra_query.h"

namespace directorders {

ObjetoCusto LeObjetoCusto(const data::Variant& codigo) {
    const auto q = shell::Consulta(
        "SELECT DESCRICAO, ATIVO FROM ZEVRA_GER.OBJETO_CUSTO "
        "WHERE CODIGO_OBJETO_CUSTO = :OBJETO",
        {{"OBJETO", codigo}});
    ObjetoCusto objeto;
    if (q->IsEmpty())
        return objeto;
    objeto.situacao = q->FieldByName("ATIVO").AsInteger() == 0 ? ObjetoCusto::Situacao::Inativo
                                                               : ObjetoCusto::Situacao::Ativo;
    objeto.descricao = q->FieldByName("DESCRICAO").Value();
    return objeto;
}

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

std::string PesquisaObjetoCustoSql(const ContaDaDistribuicao* conta) {
    if (conta != nullptr && conta->encontrada && conta->possuiObjetoCusto > 1) {
        return "SELECT O.CODIGO_OBJETO_CUSTO \"Objeto Custo\", O.DESCRICAO \"Descrição\" "
               "FROM ZEVRA_GER.OBJETO_CUSTO O JOIN ZEVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO P "
               "ON P.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO WHERE O.ATIVO = 1 "
               "AND P.CODIGO_CONTA_CONTABIL = " +
               std::to_string(std::llround(conta->codigoContaContabil.ToDouble())) +
               " ORDER BY O.CODIGO_OBJETO_CUSTO";
    }
    return "SELECT CODIGO_OBJETO_CUSTO \"Código\", DESCRICAO \"Descrição\" "
           "FROM ZEVRA_GER.OBJETO_CUSTO WHERE ATIVO = 1 ORDER BY CODIGO_OBJETO_CUSTO";
}

}  // namespace directorders
