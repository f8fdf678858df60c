#include "orderstatus/pesquisas_consulta.h"

#include "rtl/date_format.h"

namespace orderstatus {
namespace {

std::string Numero(std::int64_t valor) {
    return std::to_string(valor);
}

std::string Data(rtl::TDateTime data) {
    return "TO_DATE('" + rtl::FormatDateTime("dd/mm/yyyy", data) + "', 'DD/MM/YYYY')";
}

// "COLUNA = valor", or nothing for 0.
std::string Igual(const std::string& coluna, std::int64_t valor) {
    return valor == 0 ? std::string() : "\n   AND " + coluna + " = " + Numero(valor);
}

}  // namespace

std::string PesquisaFornecedores() {
    return "SELECT RAZAO_SOCIAL \"Fornecedor\", CODIGO_FORNECEDOR \"Código\"\n"
           "  FROM ZEVRA_MAT.FORNECEDOR";
}

std::string PesquisaMateriais() {
    return "SELECT CODIGO_MATERIAL \"Código Material\", NOME \"Material\"\n"
           "  FROM ZEVRA_MAT.MATERIAL";
}

std::string PesquisaCompradores() {
    return "SELECT NOME \"Nome\", USERNAME \"Username\"\n"
           "  FROM ZEVRA_RH.FUNCIONARIO\n"
           " WHERE USERNAME IS NOT NULL\n"
           "UNION ALL\n"
           "SELECT '< Todos >', 'TODOS' FROM DUAL";
}

std::string PesquisaNotasEntrada(const FiltrosPesquisa& filtros) {
    return "SELECT N.SEQUENCIAL_NOTA_ENTRADA \"Chave\", N.NUMERO_NOTA \"Nota Entrada\",\n"
           "       N.SERIE \"Série\", N.DATA_EMISSAO \"Data\", N.CODIGO_FORNECEDOR "
           "\"Fornecedor\",\n"
           "       F.RAZAO_SOCIAL \"Razão Social\"\n"
           "  FROM ZEVRA_MAT.NOTA_ENTRADA N\n"
           "  LEFT JOIN ZEVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
           " WHERE N.DATA_ENTRADA BETWEEN " +
           Data(filtros.dataInicial) + " AND " + Data(filtros.dataFinal) +
           Igual("N.CODIGO_FORNECEDOR", filtros.fornecedor) +
           Igual("N.CODIGO_EMPRESA", filtros.empresa) + "\n ORDER BY N.NUMERO_NOTA";
}

std::string PesquisaOrdensCompra(const FiltrosPesquisa& filtros) {
    std::string entregue;
    if (filtros.notaEntrada > 0) {
        entregue =
            "\n   AND EXISTS (SELECT 1 FROM ZEVRA_MAT.ORDEM_COMPRA_ENTREGUE E\n"
            "                 JOIN ZEVRA_MAT.NOTA_ENTRADA N\n"
            "                   ON N.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA\n"
            "                WHERE E.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
            "                  AND E.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA\n"
            "                  AND N.NUMERO_NOTA = " +
            Numero(filtros.notaEntrada) + "\n                  AND N.DATA_ENTRADA BETWEEN " +
            Data(filtros.dataInicial) + " AND " + Data(filtros.dataFinal) +
            "\n                  AND N.CODIGO_EMPRESA = " +
            (filtros.empresa == 0 ? "O.CODIGO_EMPRESA" : Numero(filtros.empresa)) +
            "\n                  AND N.CODIGO_FORNECEDOR = " +
            (filtros.fornecedor == 0 ? "O.CODIGO_FORNECEDOR" : Numero(filtros.fornecedor)) + ")";
    }
    return "SELECT DISTINCT O.NUMERO_ORDEM_COMPRA \"Número\", O.ANO_ORDEM_COMPRA \"Ano\"\n"
           "  FROM ZEVRA_MAT.ORDEM_COMPRA O\n"
           " WHERE ZEVRA.PERMISSAO_EMPRESA(O.CODIGO_EMPRESA) = 1" +
           Igual("O.CODIGO_FORNECEDOR", filtros.fornecedor) +
           Igual("O.ANO_ORDEM_COMPRA", filtros.ano) + Igual("O.CODIGO_EMPRESA", filtros.empresa) +
           entregue + "\n ORDER BY 2, 1";
}

std::string PesquisaSolicitacoes(const FiltrosPesquisa& filtros) {
    return "SELECT NUMERO_SOLICITACAO \"Número Solicitação\", ANO_SOLICITACAO \"Ano\"\n"
           "  FROM ZEVRA_MAT.SOLICITACAO_COMPRA\n"
           " WHERE ZEVRA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1" +
           Igual("CODIGO_MATERIAL", filtros.material) + Igual("CODIGO_EMPRESA", filtros.empresa) +
           Igual("ANO_SOLICITACAO", filtros.ano) + "\n ORDER BY 2, 1";
}

}  // namespace orderstatus
