-- The server jobs of the parameters: the queue's jobs, their numbers, and the blocks that
-- create and drop them.

-- name: JobExiste
-- binds: :JOB
SELECT COUNT(*) QUANTIDADE FROM DBA_JOBS WHERE JOB = :JOB;

-- The queue's own next number, so that two sessions never take the same one.
-- name: NovoNumeroJob
-- binds: none
SELECT ZEVRA.PKG_NOTIFICACAO.NOVO_JOB NUMERO FROM DUAL;

-- name: RemoveJob
-- binds: :JOB
BEGIN ZEVRA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(:JOB); END;
/

-- name: CriaJob
-- binds: :JOB, :NEXT_DATE, :INTERVALO, :BLOCO
BEGIN ZEVRA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(:JOB, :NEXT_DATE, :INTERVALO, :BLOCO); END;
/

-- What the shared reservation job runs.
-- name: BlocoReserva
-- binds: none
BEGIN ZEVRA_MAN.PKG_PREVENTIVA_EQUIPAMENTO.GERA_REQUISICAO_RESERVADO; COMMIT; END;
/

-- The shared reservation job, when a row holds it.
-- name: JobReservaExistente
-- binds: none
SELECT MIN(J.JOB) JOB FROM DBA_JOBS J
 WHERE J.JOB IN (SELECT P.NUMERO_JOB_RESERVA FROM ZEVRA_MAT.PARAMETRO_MATERIAIS P);

-- The other companies with an option on; the builder names the option's column.
-- part: OutrasEmpresasCom
--| SELECT COUNT(*) QUANTIDADE FROM ZEVRA_MAT.PARAMETRO_MATERIAIS
--|  WHERE CODIGO_EMPRESA <> :CODIGO_EMPRESA AND

-- The purchase monitoring's own job, one for every company that monitors.
-- name: CriaJobMonitoramento
-- binds: none
BEGIN ZEVRA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO; END;
/

-- name: RemoveJobMonitoramento
-- binds: none
BEGIN ZEVRA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO; END;
/
