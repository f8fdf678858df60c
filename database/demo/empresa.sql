-- The currencies, the real being each company's own (the configuration's MOEDA_NACIONAL is 1
-- and MOEDA_ESTRANGEIRA1 is 2), and two companies: the head office and its branch.
INSERT INTO ZEVRA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA, TIPO, ATIVO) VALUES (1, 'Real', 'R$', 'M', 1);
INSERT INTO ZEVRA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA, TIPO, ATIVO) VALUES (2, 'Dólar americano', 'US$', 'M', 1);

INSERT INTO ZEVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, FANTASIA, ENDERECO, NUMERO,
    BAIRRO, CIDADE, UF, CEP, CNPJ, INSCRICAO_ESTADUAL, EMAIL, FONE, FAX)
VALUES (1, 'Zevra Alimentos Ltda', 'Zevra Alimentos', 'Avenida das Araucárias', '1500',
    'Centro', 'Curitiba', 'PR', '80010-000', '11.222.333/0001-81', '901.23456-70',
    'contato@zevra.example', '(41) 3300-1500', '(41) 3300-1501');

INSERT INTO ZEVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, FANTASIA, ENDERECO, NUMERO,
    BAIRRO, CIDADE, UF, CEP, CNPJ, INSCRICAO_ESTADUAL, EMAIL, FONE, FAX)
VALUES (2, 'Zevra Alimentos Ltda - Filial Ponta Grossa', 'Zevra Ponta Grossa',
    'Rua dos Tropeiros', '245', 'Uvaranas', 'Ponta Grossa', 'PR', '84031-000',
    '11.222.333/0002-62', '901.23457-51', 'pontagrossa@zevra.example', '(42) 3220-0245',
    NULL);
