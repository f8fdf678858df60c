-- The titles a credit pays and the links between them.

-- name: VinculaPagamentoAoCredito
-- binds: :CREDITO, :PAGAMENTO
INSERT INTO ZEVRA_FIN.CREDITO_PAGAR_IDENTIFICADO (ID_CREDITO_PAGAR_IDENTIFICADO,
    ID_CREDITO_PAGAR, ID_PAGAMENTO_FATURA)
VALUES (ZEVRA_FIN.SQ_CREDITO_PAGAR_IDENTIFICADO.NEXTVAL, :CREDITO, :PAGAMENTO);

-- name: DesvinculaPagamento
-- binds: :PAGAMENTO
DELETE FROM ZEVRA_FIN.CREDITO_PAGAR_IDENTIFICADO WHERE ID_PAGAMENTO_FATURA = :PAGAMENTO;

-- A title's figures at the base date and today, in the credit's currency.
-- name: FigurasDoTitulo
-- binds: :DATA_BASE, :TITULO
SELECT T.VALOR, T.DESPESAS, NVL(T.VALOR_JUROS, 0) VALOR_JUROS, T.MULTA, T.MORA_DIARIA,
       NVL(T.ABATIMENTO, 0) ABATIMENTO, NVL(T.DESCONTO_DIARIO, 0) DESCONTO_DIARIO,
       T.DESCONTO, T.TIPO_DESCONTO, T.DATA_DESCONTO, T.DATA_VENCIMENTO,
       T.DATA_VENCIMENTO_ORIGINAL, E.CODIGO_ESPECIE, T.NUMERO_TITULO,
       ZEVRA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, :DATA_BASE,
           DECODE(C.MOEDA_ESTRANGEIRA1, NULL, 1, 0)) VALOR_ABERTO,
       ZEVRA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, SYSDATE,
           DECODE(C.MOEDA_ESTRANGEIRA1, NULL, 1, 0)) VALOR_ABERTO_DIA,
       CASE WHEN T.CODIGO_INDICE = C.MOEDA_NACIONAL
              OR T.CODIGO_INDICE = NVL(C.MOEDA_ESTRANGEIRA1, 0) THEN 1
            ELSE ZEVRA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :DATA_BASE) END FATOR_INDICE,
       TRUNC(SYSDATE) DATA_DIA
  FROM ZEVRA_FIN.TITULO_PAGAR T, ZEVRA_FIN.ESPECIE_TITULO E, ZEVRA.CONFIG_ZEVRA C
 WHERE E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
   AND T.SEQUENCIAL_TITULO_PAGAR = :TITULO;

-- The account of :CONTA among those of :EMPRESA and the companies it is a branch of, its own
-- first.
-- name: ContaDoNumero
-- binds: :CONTA, :EMPRESA
SELECT C.CODIGO_CONTA_CONTABIL, C.DESCRICAO,
       ZEVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) POSSUI_FILHOS
  FROM ZEVRA_FIS.CONTA_CONTABIL C
 WHERE C.CONTA = :CONTA
   AND (C.CODIGO_EMPRESA = :EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZEVRA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))
 ORDER BY DECODE(C.CODIGO_EMPRESA, :EMPRESA, 0, 1);

-- The accounts without children of :EMPRESA and the companies it is a branch of, searched by
-- their description.
-- name: PesquisaContasDaEmpresa
-- binds: :EMPRESA, :WordSearch
SELECT C.DESCRICAO, C.CONTA
  FROM ZEVRA_FIS.CONTA_CONTABIL C
 WHERE (C.CODIGO_EMPRESA = :EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZEVRA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))
   AND ZEVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0
   AND UPPER(C.DESCRICAO) LIKE :WordSearch
 ORDER BY C.DESCRICAO;

-- The open title the buyer names, of the credit's company, by the column of the criterion
-- chosen, which the builder writes between the two parts.
-- part: TitulosEmAbertoDaEmpresa
--| SELECT T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_INDICE, T.CODIGO_FORNECEDOR
--|   FROM ZEVRA_FIN.TITULO_PAGAR T
--|  WHERE T.DATA_BAIXA IS NULL
--|    AND T.CODIGO_EMPRESA_LOCAL = :EMPRESA
--|    AND T.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM ZEVRA.EMPRESAS_PERMITIDAS)
--|    AND
-- part: TituloPeloValor
--|  = :VALOR
--|  ORDER BY T.SEQUENCIAL_TITULO_PAGAR

-- The lookup of the credit's supplier's open titles in its currency and local company; the
-- lookup window takes a text, so each number follows its part.
-- part: PesquisaTitulosDoFornecedor
--| SELECT T.SEQUENCIAL_TITULO_PAGAR "Chave", T.NUMERO_TITULO "Número Título",
--|        T.NUMERO_TITULO_BANCO "Número Título Banco", T.VALOR "Valor",
--|        ZEVRA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR) "Valor Aberto",
--|        T.DATA_EMISSAO "Data Emissão", T.DATA_VENCIMENTO "Data Vencimento",
--|        T.DATA_VENCIMENTO_ORIGINAL "Vencimento Original"
--|   FROM ZEVRA_FIN.TITULO_PAGAR T
--|  WHERE T.DATA_BAIXA IS NULL
--|    AND T.CODIGO_FORNECEDOR =
-- part: TituloNoIndice
--|    AND T.CODIGO_INDICE =
-- part: TituloDaEmpresaLocal
--|    AND T.CODIGO_EMPRESA_LOCAL =
-- part: TitulosPorVencimento
--| /* Clausula WHERE */
--| /* Clausula ORDER BY */
--|  ORDER BY T.DATA_VENCIMENTO

-- The company's financial parameters, with the number of each default account: the builder
-- writes a column for each default between the parts, named NUMERO_ and the default.
-- part: ParametrosFinanceiros
--| SELECT P.*
-- part: NumeroDaContaPadrao
--| ,
--|        (SELECT C.CONTA FROM ZEVRA_FIS.CONTA_CONTABIL C WHERE C.CODIGO_CONTA_CONTABIL = P.
-- part: NumeroDaContaPadraoComo
--| ) NUMERO_
-- part: ParametrosDaEmpresa
--|   FROM ZEVRA_FIN.PARAMETROS P
--|  WHERE P.CODIGO_EMPRESA = :EMPRESA
