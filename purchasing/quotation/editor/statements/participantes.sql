-- The editor's participants: their terms (termos.cpp), invitations (convites.cpp), closing and
-- the winners (vencedor.cpp), and the checks of another user's changes (outro_usuario.cpp).

-- The way the supplier takes its invitations from now on.
-- name: GravaFormaDeEnvio
-- binds: :TIPO, :CODIGO_FORNECEDOR
UPDATE /*PRG#7131*/ ZEVRA_MAT.FORNECEDOR SET FORMA_ENVIO_COTACAO = :TIPO
 WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR;

-- Whether the participant is closed in the database, which another user may have changed.
-- name: ParticipanteEncerrado
-- binds: :ID
SELECT NVL(ENCERRADA, 0) ENCERRADA FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR
 WHERE ID_COTACAO_COMPRA_FORNECEDOR = :ID;

-- The currencies, for the code field's lookup.
-- name: MoedasDaPesquisa
-- binds: none
SELECT CODIGO_INDICE "Código", DESCRICAO "Descrição"
  FROM ZEVRA_FIN.INDICE
 WHERE TIPO = 'M';

-- The delivery places, for the code field's lookup.
-- name: LocaisDeEntregaDaPesquisa
-- binds: none
SELECT SEQUENCIAL_LOCAL_ENTREGA "Código", DESCRICAO_LOCAL "Descrição"
  FROM ZEVRA_MAT.LOCAL_ENTREGA;

-- A payment condition the participant may take: one of no supplier or its supplier's own.
-- name: CondicaoDoFornecedor
-- binds: :ID_CONDICAO_PAGAMENTO_COMPRA, :CODIGO_FORNECEDOR
SELECT DESCRICAO, DESCONTO
  FROM ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA
 WHERE ID_CONDICAO_PAGAMENTO_COMPRA = :ID_CONDICAO_PAGAMENTO_COMPRA
   AND (CODIGO_FORNECEDOR IS NULL OR CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR);

-- The currencies the quotation's participants would use once this row is saved.
-- name: ConverteComAMoeda
-- binds: :ID_COTACAO_COMPRA, :ID_COTACAO_COMPRA_FORNECEDOR, :CODIGO_MOEDA
SELECT DECODE(COUNT(DISTINCT CODIGO_MOEDA), 1, 'N', 'S') CONVERTER
  FROM (SELECT CODIGO_MOEDA FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR
         WHERE ID_COTACAO_COMPRA = :ID_COTACAO_COMPRA
           AND ID_COTACAO_COMPRA_FORNECEDOR <> :ID_COTACAO_COMPRA_FORNECEDOR
        UNION ALL
        SELECT :CODIGO_MOEDA FROM DUAL);

-- The process's orders follow a participant's changed terms.
-- name: AlteraOrdensDeCompra
-- binds: :ANO_PROCESSO, :NUMERO_PROCESSO
BEGIN ZEVRA_MAT.PKG_COTACAO_COMPRA.ALTERAR_ORDEM_COMPRA(:ANO_PROCESSO, :NUMERO_PROCESSO);
END;
/

-- A currency's name and sign.
-- name: DescricaoDaMoeda
-- binds: :CODIGO
SELECT DESCRICAO, CIFRA FROM ZEVRA_FIN.INDICE WHERE CODIGO_INDICE = :CODIGO;

-- The winners found by the routine, the amounts converted on the base date when asked.
-- name: ApuraVencedores
-- binds: :ID_COTACAO_COMPRA, :DATA_BASE, :CONVERTER
BEGIN ZEVRA_MAT.PKG_COTACAO_COMPRA.APURAR_VENCEDOR(:ID_COTACAO_COMPRA,
    :DATA_BASE, :CONVERTER); END;
/

-- The winners undone.
-- name: CancelaApuracao
-- binds: :ID_COTACAO_COMPRA
BEGIN ZEVRA_MAT.PKG_COTACAO_COMPRA.CANCELAR_APURACAO_VENCEDOR(:ID_COTACAO_COMPRA);
END;
/

-- The participant a click closes or reopens, as the database has it.
-- name: ParticipanteAEncerrar
-- binds: :ID_COTACAO_COMPRA, :ORDEM
SELECT ID_COTACAO_COMPRA_FORNECEDOR, ID_CONDICAO_PAGAMENTO_COMPRA, PRAZO_ENTREGA,
       NVL(ENCERRADA, 0) ENCERRADA, DATA_VALIDADE
  FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR
 WHERE ID_COTACAO_COMPRA = :ID_COTACAO_COMPRA AND ORDEM = :ORDEM;

-- How many of the participant's items have a value.
-- name: ItensComValor
-- binds: :ID
SELECT COUNT(*) TOTAL FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL
 WHERE ID_COTACAO_COMPRA_FORNECEDOR = :ID AND VALOR_TOTAL > 0;
