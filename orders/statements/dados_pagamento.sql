-- A supplier's ways of being paid.

-- name: DadosDePagamento
-- binds: :CODIGO_FORNECEDOR, :SEQUENCIAL
SELECT CODIGO_BANCO, AGENCIA, DIGITO_AGENCIA, CONTA, DIGITO_CONTA, TIPO_CONTA, TIPO_CHAVE,
       CHAVE_PIX, FORMA_LANCAMENTO, FORMA_PAGAMENTO, DADOS_PAGAMENTOS
  FROM ZEVRA_FIN.V_DADOS_FORMA_PAGAMENTO
 WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND SEQUENCIAL = :SEQUENCIAL;

-- The lookup of a supplier's ways of being paid; the lookup window takes a text, so the code
-- goes in as the whole number it is, after its part.
-- name: PesquisaDadosPagamento
-- binds: none
SELECT FORMA_PAGAMENTO "Forma Pagamento", CODIGO_BANCO "Banco",
       AGENCIA "Agência", DIGITO_AGENCIA "Dígito Agência", CONTA "Conta",
       DIGITO_CONTA "Dígito Conta", DESCRICAO_TIPO_CHAVE "Tipo Chave Pix",
       CHAVE_PIX "Chave Pix", NOME_FAVORECIDO "Favorecido",
       CPF_CNPJ_FAVORECIDO "CPF/CNPJ", TIPO_PESSOA "Tipo Pessoa",
       TIPO_CHAVE "Tipo", FORMA_LANCAMENTO "Forma",
       DADOS_PAGAMENTOS "Pagamento", SEQUENCIAL "Seq."
  FROM ZEVRA_FIN.V_DADOS_FORMA_PAGAMENTO;
-- part: DadosPagamentoDoFornecedor
--|  WHERE CODIGO_FORNECEDOR =
-- part: DadosPagamentoPorSequencial
--|  ORDER BY SEQUENCIAL
