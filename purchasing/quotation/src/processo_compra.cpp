/*
 * Looks after the quotation record of a purchase process: creates it when absent, finds its id,
 * and removes it with its dependent rows. The year and number of the process are the key
 * throughout, and the statements built on that key share one helper that binds the pair. Creation
 * and removal each run as a single PL/SQL block, so their checks and writes travel to the database
 * together. The default delivery place is looked up apart from this, by company.
 */
#include "purchasing/quotation/processo_compra.h"

#include <cmath>

#include "shell/zevra_query.h"

namespace purchasing {

namespace {

// Key parts are held as doubles; rounding to a whole number first makes 2024.0 print as "2024",
// where to_string on the double would give "2024.000000".
std::string Inteiro(double value) {
    return std::to_string(static_cast<long long>(std::llround(value)));
}

// Statements passed through here must name both parameters exactly so. A block may repeat them
// many times, yet each is set once by name.
void BindProcesso(data::TQuery& query, const ChaveProcesso& processo) {
    query.ParamByName("ANO_PROCESSO").SetAsFloat(processo.ano);
    query.ParamByName("NUMERO_PROCESSO").SetAsFloat(processo.numero);
}

std::unique_ptr<data::TQuery> DoProcesso(const std::string& sql, const ChaveProcesso& processo) {
    auto query = shell::NewQuery(sql);
    BindProcesso(*query, processo);
    return query;
}

// MAX yields one row even when nothing matches, so the SELECT INTO gets NULL instead of raising
// NO_DATA_FOUND. That NULL is the signal to insert, and a second run finds the id and leaves the
// table as it is.
constexpr const char* kGaranteCotacao = R"(
DECLARE
  V_ID NUMBER;
BEGIN
  SELECT MAX(ID_COTACAO_COMPRA) INTO V_ID FROM ZEVRA_MAT.COTACAO_COMPRA
   WHERE ANO_PROCESSO = :ANO_PROCESSO AND NUMERO_PROCESSO = :NUMERO_PROCESSO;
  IF V_ID IS NULL THEN
    INSERT INTO ZEVRA_MAT.COTACAO_COMPRA (ID_COTACAO_COMPRA, ANO_PROCESSO, NUMERO_PROCESSO)
    VALUES (ZEVRA_MAT.SQ_COTACAO_COMPRA.NEXTVAL, :ANO_PROCESSO, :NUMERO_PROCESSO);
  END IF;
END;)";

// The quotation's rows go before the quotation, the requests are released rather than lost.
constexpr const char* kExcluiDependencias = R"(
DECLARE
  V_ORDENS NUMBER;
BEGIN
  SELECT COUNT(*) INTO V_ORDENS FROM ZEVRA_MAT.ORDEM_COMPRA
   WHERE ANO_PROCESSO = :ANO_PROCESSO AND NUMERO_PROCESSO = :NUMERO_PROCESSO;
  IF V_ORDENS > 0 THEN
    RAISE_APPLICATION_ERROR(-20110, :MENSAGEM);
  END IF;
  UPDATE ZEVRA_MAT.SOLICITACAO_COMPRA SET ANO_PROCESSO = NULL, NUMERO_PROCESSO = NULL
   WHERE ANO_PROCESSO = :ANO_PROCESSO AND NUMERO_PROCESSO = :NUMERO_PROCESSO;
  DELETE FROM ZEVRA_MAT.HIST_ALT_COTACAO_COMPRA
   WHERE ID_COTACAO_COMPRA IN (SELECT ID_COTACAO_COMPRA FROM ZEVRA_MAT.COTACAO_COMPRA
                                WHERE ANO_PROCESSO = :ANO_PROCESSO
                                  AND NUMERO_PROCESSO = :NUMERO_PROCESSO);
  FOR P IN (SELECT F.ID_COTACAO_COMPRA_FORNECEDOR
              FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR F, ZEVRA_MAT.COTACAO_COMPRA C
             WHERE F.ID_COTACAO_COMPRA = C.ID_COTACAO_COMPRA
               AND C.ANO_PROCESSO = :ANO_PROCESSO AND C.NUMERO_PROCESSO = :NUMERO_PROCESSO)
  LOOP
    DELETE FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL
     WHERE ID_COTACAO_COMPRA_FORNECEDOR = P.ID_COTACAO_COMPRA_FORNECEDOR;
    DELETE FROM ZEVRA_MAT.COTACAO_COMPRA_FORMA_PAGAR
     WHERE ID_COTACAO_COMPRA_FORNECEDOR = P.ID_COTACAO_COMPRA_FORNECEDOR;
  END LOOP;
  DELETE FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR
   WHERE ID_COTACAO_COMPRA IN (SELECT ID_COTACAO_COMPRA FROM ZEVRA_MAT.COTACAO_COMPRA
                                WHERE ANO_PROCESSO = :ANO_PROCESSO
                                  AND NUMERO_PROCESSO = :NUMERO_PROCESSO);
  DELETE FROM ZEVRA_MAT.PAGAMENTO_COMPRA
   WHERE ANO_PROCESSO = :ANO_PROCESSO AND NUMERO_PROCESSO = :NUMERO_PROCESSO;
  DELETE FROM ZEVRA_MAT.COTACAO_COMPRA
   WHERE ANO_PROCESSO = :ANO_PROCESSO AND NUMERO_PROCESSO = :NUMERO_PROCESSO;
END;)";

}  // namespace

// Year 2024 and number 15 give "2024/15", with no padding of the number.
std::string ChaveProcesso::Texto() const {
    return Inteiro(ano) + "/" + Inteiro(numero);
}

// If several places of the company are marked as default, the ordering makes the one with the
// lowest sequence win, as just the first row is read. With no default place the result is an empty
// LocalEntrega, not an error.
LocalEntrega LocalEntregaPadrao(double codigoEmpresa) {
    auto query = shell::NewQuery(
        "SELECT SEQUENCIAL_LOCAL_ENTREGA, DESCRICAO_LOCAL FROM ZEVRA_MAT.LOCAL_ENTREGA\n"
        " WHERE LOCAL_DEFAULT = 1 AND CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        " ORDER BY SEQUENCIAL_LOCAL_ENTREGA");
    query->ParamByName("CODIGO_EMPRESA").SetAsFloat(codigoEmpresa);
    query->Open();
    if (query->IsEmpty())
        return {};
    return {query->FieldByName("SEQUENCIAL_LOCAL_ENTREGA").Value(),
            query->FieldByName("DESCRICAO_LOCAL").AsString()};
}

void GaranteCotacao(const ChaveProcesso& processo) {
    DoProcesso(kGaranteCotacao, processo)->ExecSQL();
}

// A process without a quotation gives a clear Variant, so callers must test for that before using
// the id. Call GaranteCotacao first where a row has to exist.
data::Variant IdCotacao(const ChaveProcesso& processo) {
    auto query = DoProcesso(
        "SELECT ID_COTACAO_COMPRA FROM ZEVRA_MAT.COTACAO_COMPRA\n"
        " WHERE ANO_PROCESSO = :ANO_PROCESSO AND NUMERO_PROCESSO = :NUMERO_PROCESSO",
        processo);
    query->Open();
    return query->IsEmpty() ? data::Variant() : query->FieldByName("ID_COTACAO_COMPRA").Value();
}

bool TemOrdensCompra(const ChaveProcesso& processo) {
    auto query = DoProcesso(
        "SELECT COUNT(*) ORDENS FROM ZEVRA_MAT.ORDEM_COMPRA\n"
        " WHERE ANO_PROCESSO = :ANO_PROCESSO AND NUMERO_PROCESSO = :NUMERO_PROCESSO",
        processo);
    // An aggregate query without GROUP BY returns exactly one row, so the count can be read
    // without testing for an empty result.
    query->Open();
    return query->FieldByName("ORDENS").AsInteger() > 0;
}

// The same wording serves as the text of the database error that the removal block raises, which
// is why it is built in one place.
std::string MensagemProcessoComOrdens(const ChaveProcesso& processo) {
    return "O processo " + processo.Texto() + " possui ordens de compra e não pode ser excluído.";
}

// The block counts the purchase orders itself before its first write, so a process with orders
// ends in error -20110 and keeps its rows, whether or not TemOrdensCompra was asked beforehand.
// Past that check, materials and payment forms go before the participants they point to. The block
// holds no COMMIT of its own.
void ExcluiDependencias(const ChaveProcesso& processo) {
    auto block = DoProcesso(kExcluiDependencias, processo);
    block->ParamByName("MENSAGEM").SetAsString(MensagemProcessoComOrdens(processo));
    block->ExecSQL();
}

}  // namespace purchasing
