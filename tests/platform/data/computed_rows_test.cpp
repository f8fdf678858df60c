// A query's rows read one by one (TQuery::ForEachRow) into rows computed in code
// (TComputedRows), and a client dataset opened with them: each value as a query of the same
// statement holds it in a field of the same type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/client_dataset.h"
#include "data/computed_rows.h"
#include "data/fields.h"
#include "data_fixture.h"

namespace {

using data::TFieldType;
using data::TNumberMapping;

using ComputedRowsTest = data_test::DataTest;

// Integers, decimals, a date, a text, a number made text, a number into a Boolean, Null.
constexpr const char* kClientes =
    "SELECT ID, NOME, LIMITE, NASCIMENTO, ATIVO, LIMITE / 3, ID || 'x', NULL "
    "FROM ZEVRA.CLIENTE WHERE ID >= :PRIMEIRO ORDER BY ID";

// Reads the same statement twice, once through an open query and once row by row into computed
// rows, then compares the two datasets field by field.
TEST_F(ComputedRowsTest, TheRowsHoldWhatAQueryOfTheStatementHolds) {
    for (TNumberMapping mapping : {TNumberMapping::AllFloat, TNumberMapping::ByPrecision}) {
        SCOPED_TRACE(static_cast<int>(mapping));
        // The mapping affects which field types numbers get, so it is set before the query is
        // opened and its types are copied.
        database->SetNumberMapping(mapping);
        auto aberta = MakeQuery(kClientes);
        // Starting at 2 leaves clients 2 and 3, the two records expected below.
        aberta->ParamByName("PRIMEIRO").SetAsInteger(2);
        aberta->Open();

        data::TClientDataSet calculada;
        std::vector<TFieldType> tipos;
        for (int c = 0; c < aberta->FieldCount(); ++c) {
            const data::TField& campo = aberta->Fields()[c];
            // The definitions are taken from the open query, so both sides have the same names,
            // types and sizes. The same types, in the same order, lay out the computed rows.
            calculada.FieldDefs().Add(campo.FieldName(), campo.DataType(), campo.Size());
            tipos.push_back(campo.DataType());
        }
        data::TComputedRows linhas(tipos);
        auto lida = MakeQuery(kClientes);
        lida->ParamByName("PRIMEIRO").SetAsInteger(2);
        // ForEachRow runs the statement itself and hands over the rows without opening the query,
        // which is why it is still inactive afterwards.
        lida->ForEachRow([&](const data::TResultRow& row) {
            ASSERT_EQ(row.ColumnCount(), static_cast<int>(tipos.size()));
            const int linha = linhas.Add();
            for (int c = 0; c < row.ColumnCount(); ++c)
                linhas.SetColumn(linha, c, row, c);
        });
        EXPECT_FALSE(lida->Active());
        // The rows are moved into the dataset, so linhas is not to be used after this.
        calculada.SetRows(std::move(linhas));
        calculada.Open();

        ASSERT_EQ(calculada.RecordCount(), 2);
        // Both datasets advance together, which relies on the statement's ORDER BY for matching
        // rows.
        for (; !aberta->Eof(); aberta->Next(), calculada.Next()) {
            for (int c = 0; c < aberta->FieldCount(); ++c) {
                const data::TField& esperado = aberta->Fields()[c];
                const data::TField& campo = calculada.Fields()[c];
                // Null is compared apart from the text, so that an empty text cannot pass for it.
                EXPECT_EQ(campo.IsNull(), esperado.IsNull()) << esperado.FieldName();
                EXPECT_EQ(campo.AsString(), esperado.AsString()) << esperado.FieldName();
            }
        }
    }
}

TEST_F(ComputedRowsTest, ACellTakesTheTypeOfItsFieldAndAnUnsetOneIsNull) {
    data::TComputedRows linhas({TFieldType::ftString, TFieldType::ftInteger, TFieldType::ftFloat});
    auto query = MakeQuery("SELECT LIMITE, LIMITE, NOME FROM ZEVRA.CLIENTE WHERE ID = 1");
    query->ForEachRow([&](const data::TResultRow& row) {
        EXPECT_DOUBLE_EQ(row.AsFloat(0), 100.5);
        EXPECT_FALSE(row.IsNull(2));
        const int linha = linhas.Add();
        // The target column decides the conversion: 100.5 becomes the text "100,5" with a decimal
        // comma in column 0, and the integer 100 in column 1. Column 2 is left unset on purpose.
        linhas.SetColumn(linha, 0, row, 0);
        linhas.SetColumn(linha, 1, row, 1);
    });
    ASSERT_EQ(linhas.Count(), 1);
    EXPECT_TRUE(linhas.IsNull(0, 2));
    // An unset number reads as 0, so IsNull is needed to tell it from a real zero.
    EXPECT_DOUBLE_EQ(linhas.Number(0, 2), 0);
    EXPECT_DOUBLE_EQ(linhas.Number(0, 1), 100);  // rounded to the nearest, as a query's field
    // Reading a text column as a number is refused rather than converted. In the next check,
    // column 3 is one past the last.
    EXPECT_THROW(linhas.Number(0, 0), std::logic_error);
    EXPECT_THROW(linhas.SetFloat(0, 3, 1), std::out_of_range);
    // A cell can still be filled after the reading is over; this one stops being Null.
    linhas.SetFloat(0, 2, 2.5);

    data::TClientDataSet dataset;
    dataset.FieldDefs().Add("TEXTO", TFieldType::ftString, 20);
    dataset.FieldDefs().Add("INTEIRO", TFieldType::ftInteger);
    dataset.FieldDefs().Add("REAL", TFieldType::ftFloat);
    dataset.SetRows(std::move(linhas));
    dataset.Open();
    EXPECT_EQ(dataset.FieldByName("TEXTO").AsString(), "100,5");
    EXPECT_EQ(dataset.FieldByName("INTEIRO").AsInteger(), 100);
    EXPECT_DOUBLE_EQ(dataset.FieldByName("REAL").AsFloat(), 2.5);
}

TEST_F(ComputedRowsTest, WhatCannotBeReadOrOpenedIsRefused) {
    auto aberta = MakeQuery("SELECT ID FROM ZEVRA.CLIENTE");
    // Being open is the reason for the first refusal. The second query is closed, but its
    // statement returns no rows to read.
    aberta->Open();
    EXPECT_THROW(aberta->ForEachRow([](const data::TResultRow&) {}), data::EDatabaseError);
    auto comando = MakeQuery("UPDATE ZEVRA.CLIENTE SET ATIVO = 1 WHERE ID = 0");
    EXPECT_THROW(comando->ForEachRow([](const data::TResultRow&) {}), data::EDatabaseError);

    // The rows have one column and the dataset defines two fields. SetRows accepts them; the
    // mismatch is raised by Open, which leaves the dataset closed.
    data::TComputedRows linhas({TFieldType::ftFloat});
    linhas.SetFloat(linhas.Add(), 0, 1);
    data::TClientDataSet dataset;
    dataset.FieldDefs().Add("A", TFieldType::ftFloat);
    dataset.FieldDefs().Add("B", TFieldType::ftFloat);
    dataset.SetRows(std::move(linhas));
    EXPECT_THROW(dataset.Open(), data::EDatabaseError);
    EXPECT_FALSE(dataset.Active());
}

}  // namespace
