-- Notification processes and the purchasing templates.
INSERT INTO ZEVRA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO, REMETENTE_DEFAULT)
VALUES (1, 'Financeiro', 'financeiro@zevra.example');
INSERT INTO ZEVRA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO, REMETENTE_DEFAULT)
VALUES (2, 'Compras', 'compras@zevra.example');

INSERT INTO ZEVRA.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, NOME, ASSUNTO, MENSAGEM)
VALUES (1, 2, 'Convite para cotação', 'Cotação de compra - Zevra Alimentos',
    'Prezado fornecedor, convidamos sua empresa a participar da nossa cotação de compra. '
    || 'Segue em anexo: <LISTA_ANEXO>');
INSERT INTO ZEVRA.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, NOME, ASSUNTO, MENSAGEM)
VALUES (2, 2, 'Envio de ordem de compra', 'Ordem de compra - Zevra Alimentos',
    'Prezado fornecedor, segue em anexo a ordem de compra aprovada: <LISTA_ANEXO>');
