// A fresh demo database with a small table of text, number and date columns for the filter
// dialogs, and a reader of the codes a statement returns.
#pragma once

#include <string>
#include <vector>

#include "data/params.h"
#include "support/module_test.h"

namespace filtro_test {

//   CODIGO  NOME              DATA
//   1       Arroz             01/03/2024
//   2       Feijão            15/03/2024
//   3       D'Ávila           31/03/2024
//   4       (null)            10/04/2024
//   5       Arroz integral    (null)
inline constexpr const char* kItens = "SELECT CODIGO, NOME, DATA FROM ZEVRA.FILTRO_ITEM";

class FiltroDatabaseTest : public support::ModuleTest {
  protected:
    void SetUp() override;

    // The CODIGO of every row the statement returns, in its order, with the parameters bound
    // by name.
    std::vector<int> Codigos(const std::string& sql, const data::TParams& params = {});
};

}  // namespace filtro_test
