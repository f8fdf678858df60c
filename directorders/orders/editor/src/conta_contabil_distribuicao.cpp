// The conditions that the checks and the commitment lookups share are put together from the
// drawer's parts (statements/contas.sql), the company written after the part that ends with "=".
#include "directorders/orders/editor/conta_contabil_distribuicao.h"

#include "data/fields.h"
#include "directorders/orders/editor/statements.h"
#include "shell/zevra_query.h"

namespace directorders {

namespace sql = orders::editor::statements;

namespace {

// The company is written into the text twice, once for its own accounts and once for its head
// office's. It is either the bind ":EMPRESA" or a literal number, so the same condition serves
// checks and lookups.
std::string DaEmpresaOuMatriz(const std::string& empresa) {
    return sql::ContaDaEmpresa + (" " + empresa) + sql::OuDaMatriz + " " + empresa +
           sql::FimDaEmpresaOuMatriz;
}

}  // namespace

// Only the first row is read, so the ordering part at the end of the statement decides which
// account wins when several match. With no row, encontrada is never set here and the caller has to
// test it.
ContaDaDistribuicao LeContaContabil(const data::Variant& codigoEmpenho, int empresa) {
    // The company's own account before its head office's.
    const auto q =
        shell::Consulta(sql::ContaContabilDoEmpenho + (" " + DaEmpresaOuMatriz(":EMPRESA")) +
                            sql::ContaDaEmpresaPrimeiro,
                        {{"EMPENHO", codigoEmpenho}, {"EMPRESA", data::Variant(empresa)}});
    ContaDaDistribuicao conta;
    if (q->IsEmpty())
        return conta;
    conta.encontrada = true;
    conta.codigoContaContabil = q->FieldByName("CODIGO_CONTA_CONTABIL").Value();
    conta.possuiCentroCusto = q->FieldByName("POSSUI_CENTRO_CUSTO").AsInteger();
    conta.possuiObjetoCusto = q->FieldByName("POSSUI_OBJETO_CUSTO").AsInteger();
    conta.codigoObjetoCusto = q->FieldByName("CODIGO_OBJETO_CUSTO").Value();
    conta.descricaoObjeto = q->FieldByName("DESCRICAO").Value();
    return conta;
}

// Fixo needs both flags to be exactly 1. A cost centre flag of 1 with a cost object flag of 2
// gives Livre, and a cost centre flag of 0 gives Vazio even when the object flag is 1.
ObjetoDaConta ObjetoCustoDaConta(const ContaDaDistribuicao& conta) {
    if (conta.possuiCentroCusto == 1 && conta.possuiObjetoCusto == 1)
        return ObjetoDaConta::Fixo;
    if (conta.possuiCentroCusto != 0)
        return ObjetoDaConta::Livre;
    return ObjetoDaConta::Vazio;
}

bool ObjetoPermitidoNaConta(const ContaDaDistribuicao& conta, const data::Variant& codigoObjeto) {
    return !shell::Consulta(sql::ObjetoNaConta,
                            {{"CONTA", conta.codigoContaContabil}, {"OBJETO", codigoObjeto}})
                ->IsEmpty();
}

// Also used by the commitment check and lookup, so a change here moves all of them together.
std::string CondicaoContaUnificada(const std::string& empresa) {
    return sql::ContaUnificada + (" " + DaEmpresaOuMatriz(empresa)) + sql::ContaSemFilhas;
}

bool ContaValidaNoPlanoUnificado(const data::Variant& codigoEmpenho, int empresa) {
    return !shell::Consulta(sql::EmpenhoDoCodigo + (" " + CondicaoContaUnificada(":EMPRESA")),
                            {{"EMPENHO", codigoEmpenho}, {"EMPRESA", data::Variant(empresa)}})
                ->IsEmpty();
}

}  // namespace directorders
