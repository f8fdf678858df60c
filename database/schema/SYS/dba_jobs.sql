-- The server's job queue as DBA_JOBS shows it. The queue itself is not kept yet, so the view
-- has the server's columns and no rows: "SELECT MAX(JOB) FROM DBA_JOBS" is NULL and a job
-- number looked up is never found.
CREATE VIEW SYS.DBA_JOBS (JOB, LOG_USER, PRIV_USER, SCHEMA_USER, LAST_DATE, THIS_DATE,
    NEXT_DATE, TOTAL_TIME, BROKEN, INTERVAL, FAILURES, WHAT) AS
SELECT 0, USER, USER, USER, SYSDATE, SYSDATE, SYSDATE, 0, 'N', 'SYSDATE + 1', 0, 'NULL;'
  FROM DUAL
 WHERE 1 = 0;
