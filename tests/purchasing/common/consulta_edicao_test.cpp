// The code helpers the purchasing messages and rules share, and the range an amount column puts
// on the field a buyer types it into.
#include <gtest/gtest.h>

#include <string>

#include "data/client_dataset.h"
#include "purchasing/common/consulta.h"
#include "purchasing/common/edicao.h"

namespace {

// Checks how a column value turns into code text, when a code counts as missing, and which amounts
// a field takes once it has a column's precision and scale. Codigo is called on bare variants; the
// other two helpers work on a field of a one-column dataset built in memory, so no database is
// involved.
TEST(Codigo, IsTheWholeNumberAndZeroWhenEmpty) {
    struct Caso {
        data::Variant valor;
        const char* texto;
    };
    const Caso casos[] = {
        {data::Variant(), "0"},
        {data::Variant(12.0), "12"},
        {data::Variant(12.5), "13"},
        {data::Variant(4.4), "4"},
        {data::Variant(202600000041.0), "202600000041"},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(purchasing::Codigo(caso.valor), caso.texto) << caso.texto;
}

TEST(SemCodigo, EmptyAndZeroHoldNoCode) {
    data::TClientDataSet cds;
    cds.FieldDefs().Add("CODIGO", data::TFieldType::ftString, 10);
    cds.CreateDataSet();
    cds.Append();
    data::TField& codigo = cds.FieldByName("CODIGO");
    EXPECT_TRUE(purchasing::SemCodigo(codigo)) << "null";
    // The field was null above; here it holds text. "10" shows that a code merely containing a
    // zero still counts as a code.
    for (const auto& [texto, sem] : {std::pair{"", true}, std::pair{"0", true},
                                     std::pair{"7", false}, std::pair{"10", false}}) {
        codigo.SetAsString(texto);
        EXPECT_EQ(purchasing::SemCodigo(codigo), sem) << '"' << texto << '"';
    }
}

// NUMBER(5, 2): from 0 to 999.99, the edges included.
TEST(LimitaValor, TheFieldTakesWhatTheColumnHolds) {
    data::TClientDataSet cds;
    cds.FieldDefs().Add("VALOR", data::TFieldType::ftFloat);
    cds.CreateDataSet();
    data::TField& valor = cds.FieldByName("VALOR");
    // Five digits with two decimals leave three before the comma, so the top is 999.99 and 1000.0
    // below is the first whole amount refused.
    purchasing::LimitaValor(valor, 5, 2);
    cds.Append();
    for (const double aceito : {0.0, 0.01, 999.99}) {
        EXPECT_NO_THROW(valor.SetAsFloat(aceito)) << aceito;
        EXPECT_DOUBLE_EQ(valor.AsFloat(), aceito);
    }
    for (const double recusado : {-0.01, 1000.0})
        EXPECT_THROW(valor.SetAsFloat(recusado), data::EDatabaseError) << recusado;
}

}  // namespace
