-- The supplier's ways of being paid, the lookup of the instalment editor's payment form
-- (cotacao_compra_detalhe_fechamento_condicao.cpp). The shared lookup window takes SQL text
-- with its markers for the clauses it adds, so the supplier is written in by its builder.

-- name: DadosPagamentoDosFornecedores
-- binds: none
SELECT f.FORMA_PAGAMENTO "Forma Pagamento", f.NOME_BANCO "Banco",
       f.AGENCIA "Agência", f.DIGITO_AGENCIA "Dígito Agência", f.CONTA "Conta",
       f.DIGITO_CONTA "Dígito Conta", f.DESCRICAO_TIPO_CHAVE "Tipo Chave Pix",
       f.CHAVE_PIX "Chave Pix", f.NOME_FAVORECIDO "Favorecido",
       f.CPF_CNPJ_FAVORECIDO "CPF/CNPJ",
       f.TIPO_PESSOA "Tipo Pessoa", f.DESCRICAO_TIPO_CONTA "Tipo",
       f.FORMA_LANCAMENTO "Forma", f.DADOS_PAGAMENTOS "Pagamento",
       f.SEQUENCIAL "Seq."
  FROM ZEVRA_FIN.V_DADOS_FORMA_PAGAMENTO f;
-- part: DadosPagamentoDoFornecedor
--|  WHERE f.codigo_fornecedor =
-- part: DadosPagamentoOrdem
--| /* Clausula WHERE */
--| /* Clausula ORDER BY */
--|  ORDER BY f.SEQUENCIAL
