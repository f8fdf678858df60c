-- The drawer the broken forms may name a statement of.
-- name: ClientePorCodigo
-- binds: :ID
SELECT ID, NOME FROM ZEVRA.CLIENTE WHERE ID = :ID;
