/*
 * Inserts the rows of purchase processes with plain SQL, without going through the program's own
 * saving code. The methods share one session and one key year, and find each other's rows through
 * ids worked out from the process number, so nothing has to be returned or remembered between
 * calls. A process is written before its participants, history, orders and requests, and an order
 * before its items, since the later rows refer to the earlier ones by those keys. Nothing is
 * committed here.
 */
#include "processos_fixture.h"

namespace purchasing_test {

// An empty description is bound as null, and NVL then builds the text from the number: process 7
// becomes "Processo 7". The opening date is cut to midnight.
void Processos::Processo(int numero, const std::string& situacao, int diasAtras, int empresa,
                         const std::string& descricao) {
    s_.execute(
        "INSERT INTO ZEVRA_MAT.PROCESSO_COMPRA (ANO_PROCESSO, NUMERO_PROCESSO, DATA_ABERTURA, "
        "DESCRICAO, SITUACAO, CODIGO_USUARIO, CODIGO_EMPRESA, SEQUENCIAL_LOCAL_ENTREGA) "
        "SELECT :1, :2, TRUNC(SYSDATE) - :3, NVL(:4, 'Processo ' || :2), :5, "
        "(SELECT USER_ID FROM ALL_USERS WHERE USERNAME = 'ANA'), :6, "
        "(SELECT SEQUENCIAL_LOCAL_ENTREGA FROM ZEVRA_MAT.LOCAL_ENTREGA "
        "  WHERE CODIGO_EMPRESA = :6 AND LOCAL_DEFAULT = 1) FROM DUAL",
        {ano_, numero, diasAtras, descricao.empty() ? db::Value() : db::Value(descricao), situacao,
         empresa});
    // The quotation's id does not depend on the key year: process 7 gets 1999007 in any year, so
    // two years in one database need different process numbers.
    s_.execute("INSERT INTO ZEVRA_MAT.COTACAO_COMPRA VALUES (:1, :2, :3)",
               {IdCotacao(numero), ano_, numero});
}

// The supplier is the lowest code plus ordem - 1, so ordem 2 needs the next code to exist. Keep
// ordem below 10: process 7 with ordem 2 has the id 19990072, but ordem 10 would give 19990080,
// inside the range of process 8.
void Processos::Participante(int numero, int ordem, bool encerrada) {
    s_.execute(
        "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR (ID_COTACAO_COMPRA_FORNECEDOR, "
        "ID_COTACAO_COMPRA, CODIGO_FORNECEDOR, ORDEM, ENCERRADA) "
        "VALUES (:1, :2, (SELECT MIN(CODIGO_FORNECEDOR) FROM ZEVRA_MAT.FORNECEDOR) + :3 - 1, :3, "
        ":4)",
        {IdParticipante(numero, ordem), IdCotacao(numero), ordem, encerrada ? 1 : 0});
    s_.execute(
        "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_MATERIAL (ID_COTACAO_COMPRA_FORNECEDOR, "
        "CODIGO_MATERIAL, QUANTIDADE) "
        "VALUES (:1, (SELECT MIN(CODIGO_MATERIAL) FROM ZEVRA_MAT.MATERIAL), 10)",
        {IdParticipante(numero, ordem)});
}

// Writes one fixed change, a delivery term from 10 to 15. Its id comes from the sequence, so it
// may be called repeatedly for a process.
void Processos::Historico(int numero) {
    s_.execute(
        "INSERT INTO ZEVRA_MAT.HIST_ALT_COTACAO_COMPRA (ID_HIST_ALT_COTACAO_COMPRA, "
        "ID_COTACAO_COMPRA, DATA_ALTERACAO, USUARIO, NOME_CAMPO, VALOR_ANTERIOR, VALOR_ATUAL) "
        "VALUES (ZEVRA_MAT.SQ_HIST_ALT_COTACAO_COMPRA.NEXTVAL, :1, SYSDATE, 'ANA', "
        "'PRAZO_ENTREGA', '10', '15')",
        {IdCotacao(numero)});
}

// Process 7 with sequencial 1 gives order 71, whose SEQUENCIAL_ORDEM_COMPRA in 1999 is 1999071.
// Without previsaoEmDias the null makes the whole date sum null, so the order has no expected
// delivery.
void Processos::OrdemCompra(int numero, int sequencial, const Ordem& ordem) {
    const int oc = numero * 10 + sequencial;
    s_.execute(
        "INSERT INTO ZEVRA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
        "SEQUENCIAL_ORDEM_COMPRA, ANO_PROCESSO, NUMERO_PROCESSO, CODIGO_FORNECEDOR, "
        "CODIGO_EMPRESA, APROVADO, ENVIADA, DATA_EMISSAO, PREVISAO_ENTREGA, DATA_BAIXA) "
        "VALUES (:1, :2, :1 * 1000 + :2, :1, :3, (SELECT MIN(CODIGO_FORNECEDOR) FROM "
        "ZEVRA_MAT.FORNECEDOR), "
        "1, :4, :5, TRUNC(SYSDATE) - 2, TRUNC(SYSDATE) + :6, :7)",
        {ano_, oc, numero, ordem.aprovado ? db::Value(*ordem.aprovado) : db::Value(), ordem.enviada,
         ordem.previsaoEmDias ? db::Value(*ordem.previsaoEmDias) : db::Value(),
         ordem.baixada ? db::Value::date(s_.sysdate() - 1) : db::Value()});
    if (ordem.entregue)
        s_.execute(
            "INSERT INTO ZEVRA_MAT.ORDEM_COMPRA_ENTREGUE VALUES (:1, :2, "
            "(SELECT MIN(SEQUENCIAL_NOTA_ENTRADA) FROM ZEVRA_MAT.NOTA_ENTRADA))",
            {ano_, oc});
}

// The unit price is 1, so the total equals the quantity. NVL gives the first item of an empty
// table the id 1.
void Processos::Item(int numero, int sequencial, double quantidade, double recebida) {
    s_.execute(
        "INSERT INTO ZEVRA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, "
        "NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, "
        "QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL) "
        "SELECT NVL(MAX(ID_ITEM_COMPRA), 0) + 1, :1, :2, "
        "(SELECT MIN(CODIGO_MATERIAL) FROM ZEVRA_MAT.MATERIAL), "
        "(SELECT CODIGO_UNIDADE_MEDIDA FROM ZEVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = "
        "(SELECT MIN(CODIGO_MATERIAL) FROM ZEVRA_MAT.MATERIAL)), :3, :4, 1, :3 "
        "FROM ZEVRA_MAT.ITEM_COMPRA",
        {ano_, numero * 10 + sequencial, quantidade, recebida});
}

// The request must exist already; an unknown number updates no row, and nothing here reports it.
void Processos::Solicitacao(int numero, int solicitacao) {
    s_.execute(
        "UPDATE ZEVRA_MAT.SOLICITACAO_COMPRA SET ANO_PROCESSO = :1, NUMERO_PROCESSO = :2 "
        "WHERE NUMERO_SOLICITACAO = :3",
        {ano_, numero, solicitacao});
}

// Expects one process with the description, since only a single value is read.
double IdCotacaoDoProcesso(db::Session& session, const std::string& descricao) {
    return session
        .queryValue(
            "SELECT C.ID_COTACAO_COMPRA FROM ZEVRA_MAT.COTACAO_COMPRA C "
            "JOIN ZEVRA_MAT.PROCESSO_COMPRA P ON P.ANO_PROCESSO = C.ANO_PROCESSO "
            "AND P.NUMERO_PROCESSO = C.NUMERO_PROCESSO WHERE P.DESCRICAO = :1",
            {descricao})
        .asReal();
}

}  // namespace purchasing_test
