/*
 * Gives the filter tests a known table and a way to read results back. SetUp creates the table
 * through the owner's session and then fills it through the test's own session, so the five rows
 * exist before a derived fixture opens its browse query. Codigos reduces a statement to its CODIGO
 * values, which lets a test compare both the rows and their order.
 */
#include "filtro_fixture.h"

#include "data/fields.h"
#include "shell/zevra_query.h"

namespace filtro_test {

void FiltroDatabaseTest::SetUp() {
    ModuleTest::SetUp();
    // The schema's owner makes the table; the role that ANA enabled reaches it.
    db::Session::openAsOwner(path_)->execute(
        "CREATE TABLE ZEVRA.FILTRO_ITEM (CODIGO NUMBER(6), NOME VARCHAR2(40), DATA DATE)");
    // Row 4 has no name and row 5 no date, so an IS NULL test on either column has exactly one
    // match.
    Session().execute(
        "INSERT INTO ZEVRA.FILTRO_ITEM "
        "SELECT 1, 'Arroz', TO_DATE('01/03/2024', 'DD/MM/YYYY') FROM DUAL UNION ALL "
        "SELECT 2, 'Feijão', TO_DATE('15/03/2024', 'DD/MM/YYYY') FROM DUAL UNION ALL "
        "SELECT 3, 'D''Ávila', TO_DATE('31/03/2024', 'DD/MM/YYYY') FROM DUAL UNION ALL "
        "SELECT 4, NULL, TO_DATE('10/04/2024', 'DD/MM/YYYY') FROM DUAL UNION ALL "
        "SELECT 5, 'Arroz integral', NULL FROM DUAL");
}

std::vector<int> FiltroDatabaseTest::Codigos(const std::string& sql, const data::TParams& params) {
    auto query = shell::NewQuery(sql);
    query->Params().AssignValues(params);
    query->Open();
    std::vector<int> codigos;
    for (query->First(); !query->Eof(); query->Next()) {
        codigos.push_back(query->FieldByName("CODIGO").AsInteger());
    }
    return codigos;
}

}  // namespace filtro_test
