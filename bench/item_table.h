// The benchmarks' table of items, ZEVRA.ITEM: rows numbered from 1, named "item number N",
// worth N * 1,25 and, when dated, dated on day 46000 + N % 365; row 7 is (7, "item number 7",
// 8,75, 46007). Built in one transaction through the engine, so each side reads the same file.
#pragma once

#include <string>

#include "db/session.h"

inline std::string ItemName(int i) {
    return "item number " + std::to_string(i);
}

inline void CreateItems(db::Session& session, int rows, bool dated) {
    session.execute(std::string("CREATE TABLE ZEVRA.ITEM (ID NUMBER(10) NOT NULL, ") +
                    "NOME VARCHAR2(40), VALOR NUMBER(15,2), " + (dated ? "DATA DATE, " : "") +
                    "CONSTRAINT PK_ITEM PRIMARY KEY (ID))");
    session.startTransaction();
    auto insert = session.prepare(dated ? "INSERT INTO ZEVRA.ITEM (ID, NOME, VALOR, DATA) "
                                          "VALUES (:1, :2, :3, :4)"
                                        : "INSERT INTO ZEVRA.ITEM (ID, NOME, VALOR) "
                                          "VALUES (:1, :2, :3)");
    for (int i = 1; i <= rows; ++i) {
        insert->bind(0, db::Value(i));
        insert->bind(1, db::Value(ItemName(i)));
        insert->bind(2, db::Value(i * 1.25));
        if (dated) {
            insert->bind(3, db::Value::date(46000 + i % 365));
        }
        insert->execute();
    }
    session.commit();
}
