// The orders of a closed process and their comparison; see fechamento_ordens.h.
#include "purchasing/quotation/fechamento_ordens.h"

#include "purchasing/common/consulta.h"

namespace purchasing {

namespace {

// One text per order: everything a write of the closing window relies on.
constexpr const char* kOrdens = R"(
SELECT O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA || '|' || O.CODIGO_FORNECEDOR || '|'
       || O.VALOR_TOTAL || '|' || NVL(O.APROVADO, '-') || '|' || O.ENVIADA || '|' || P.SITUACAO
       || '|' || (SELECT LISTAGG(PC.CODIGO_FORMA_PAGAMENTO || ':'
                                 || TO_CHAR(PC.DATA_VENCIMENTO, 'YYYYMMDD') || ':'
                                 || PC.VALOR_PARCELA || ':' || PC.FORMA_PAGAMENTO || ':'
                                 || PC.DADOS_PAGAMENTO, ';')
                          WITHIN GROUP (ORDER BY PC.CODIGO_FORMA_PAGAMENTO)
                    FROM ZEVRA_MAT.PAGAMENTO_COMPRA PC
                   WHERE PC.ANO_PROCESSO = O.ANO_PROCESSO AND PC.NUMERO_PROCESSO = O.NUMERO_PROCESSO
                     AND PC.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR) ESTADO
  FROM ZEVRA_MAT.ORDEM_COMPRA O
  JOIN ZEVRA_MAT.PROCESSO_COMPRA P
    ON P.ANO_PROCESSO = O.ANO_PROCESSO AND P.NUMERO_PROCESSO = O.NUMERO_PROCESSO
 WHERE O.ANO_PROCESSO = :ANO AND O.NUMERO_PROCESSO = :NUMERO
 ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA)";

}  // namespace

// Le() reads ano_ and numero_, so lidas_ has to be initialized after them, which in C++ depends on
// the order of declaration in the class.
OrdensFechamento::OrdensFechamento(data::Variant anoProcesso, data::Variant numeroProcesso)
    : ano_(std::move(anoProcesso)), numero_(std::move(numeroProcesso)), lidas_(Le()) {}

// Runs the query again and compares it with what the constructor read. The fixed ORDER BY makes
// the comparison by position valid, so an order added, removed or changed in one of the selected
// values makes the lists differ. The stored list is not refreshed: once a difference exists, later
// calls go on comparing with the first reading.
bool OrdensFechamento::Mudaram() const {
    return Le() != lidas_;
}

// A process without orders gives an empty list, so its first order also counts as a change.
std::vector<std::string> OrdensFechamento::Le() const {
    std::vector<std::string> ordens;
    for (auto q = Consulta(kOrdens, {{"ANO", ano_}, {"NUMERO", numero_}}); !q->Eof(); q->Next())
        ordens.push_back(q->FieldByName("ESTADO").AsString());
    return ordens;
}

}  // namespace purchasing
