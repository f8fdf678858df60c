// The value bands of the parameter editor offscreen, over the head office's row with one band of
// 1.000,00 to 5.000,00 for 3 suppliers: a new band is stored the moment it is posted unless it
// touches or overlaps a stored one, repeats its count, lacks a value or inverts its bounds; the
// fields refuse values out of their range; the buttons wait for a stored row; deleting
// discards a band being typed and asks before deleting a stored one.
#include <gtest/gtest.h>

#include <string>

#include "parametros_fixture.h"
#include "rtl/exceptions.h"

namespace {

using materials_test::ParametrosMateriaisTest;
using ui::DialogKind;

// Each test starts from the same single band, 1000 to 5000 for 3, whatever an earlier one left in
// the table. The tests act on the editor's dataset and check the result with a separate query.
class FaixasTest : public ParametrosMateriaisTest {
  protected:
    void SetUp() override {
        ParametrosMateriaisTest::SetUp();
        // Oracle rejects a subquery after = that returns several rows, so this relies on company 1
        // having one parameter row.
        owner_->execute(
            "DELETE ZEVRA_MAT.PARAMETRO_COTACAO_PARTICIPANTE WHERE ID_PARAMETRO_MATERIAIS = "
            "(SELECT ID_PARAMETRO_MATERIAIS FROM ZEVRA_MAT.PARAMETRO_MATERIAIS WHERE "
            "CODIGO_EMPRESA = 1)");
        // The band takes its parent id from the parameter row itself. Without a row for company 1
        // this would insert nothing and raise no error.
        owner_->execute(
            "INSERT INTO ZEVRA_MAT.PARAMETRO_COTACAO_PARTICIPANTE SELECT ID_PARAMETRO_MATERIAIS, "
            "ZEVRA_MAT.SQ_PARAM_COTACAO_PARTICIPANTE.NEXTVAL, 1000, 5000, 3 FROM "
            "ZEVRA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = 1");
        Open();
    }

    // Reaches into the open editor, so it is called only from inside a step.
    data::TQuery& Faixas() { return *Editor().Q_Participantes; }

    // The editor on the head office's row, on the bands' page, for one step.
    void NaFaixas(const std::function<void()>& step) {
        WhileOpen([&] { ui::ClickControl(*window_->B_Altera); }, {[&] {
                      auto& e = Editor();
                      // The tests click and focus controls on the bands' page, so both levels of
                      // nested pages are brought to it before the step runs.
                      e.PageControl1->SetActivePage(e.Compra);
                      e.PageControl4->SetActivePage(e.TbsParticipantes);
                      step();
                      // Leaves without saving the parameter row. Whatever Stored() finds
                      // afterwards was therefore written by the band's own post or delete.
                      e.NO_Update = true;
                      e.Close();
                  }});
    }

    // Leaves the dataset in insert, so the caller has to post, cancel or delete. The values must
    // be within the fields' ranges, or the assignment throws here and the post is never reached.
    void NovaFaixa(const char* inicial, const char* final, const char* participantes) {
        ui::ClickControl(*Editor().B_Adiciona);
        Faixas().FieldByName("VALOR_INICIAL").SetAsString(inicial);
        Faixas().FieldByName("VALOR_FINAL").SetAsString(final);
        Faixas().FieldByName("QUANTIDADE_PARTICIPANTE").SetAsString(participantes);
    }

    // Gives each band as lower-upper:count, such as 1000-5000:3, sorted by lower bound, so
    // comparisons depend on order. It reads the table, so a band still being typed does not
    // appear.
    std::vector<std::string> Stored() {
        std::vector<std::string> bands;
        for (const auto& row : owner_->query(
                 "SELECT VALOR_INICIAL || '-' || VALOR_FINAL || ':' || QUANTIDADE_PARTICIPANTE "
                 "FROM ZEVRA_MAT.PARAMETRO_COTACAO_PARTICIPANTE B, ZEVRA_MAT.PARAMETRO_MATERIAIS P "
                 "WHERE P.ID_PARAMETRO_MATERIAIS = B.ID_PARAMETRO_MATERIAIS AND P.CODIGO_EMPRESA = "
                 "1 "
                 "ORDER BY VALOR_INICIAL"))
            bands.push_back(row[0].text());
        return bands;
    }
};

TEST_F(FaixasTest, ABandBeyondTheStoredOnesIsStoredAtOnce) {
    NaFaixas([&] {
        EXPECT_TRUE(Editor().dbgParticipantes->CellReadOnly(0))
            << "a stored band is not typed into";
        // 5001 lies just past the stored upper bound; 5000 would be refused as touching it. The
        // count is 2 because 3 is already taken.
        NovaFaixa("5001", "9000", "2");
        EXPECT_FALSE(Editor().dbgParticipantes->CellReadOnly(0)) << "a new one is";
        Faixas().Post();
        EXPECT_EQ(Stored(), (std::vector<std::string>{"1000-5000:3", "5001-9000:2"}))
            << "stored before the parameter row is saved";
        EXPECT_EQ(Faixas().FieldByName("VALOR_INICIAL").DisplayText(), "5.001,00");
    });
    EXPECT_EQ(Stored().size(), 2u) << "leaving the editor unsaved keeps the band";
}

// One refused band: the texts typed, the dialog that must answer them and the grid column that
// must end up selected.
struct Conflito {
    const char* name;
    const char* inicial;
    const char* final;
    const char* participantes;
    DialogKind kind;
    std::string message;
    // Zero-based: 0 is the lower bound, 1 the upper bound and 2 the count.
    int column;
};

// GoogleTest finds this by the argument's type, so it has to stay in the struct's namespace;
// failures then show the case name instead of raw bytes.
void PrintTo(const Conflito& c, std::ostream* os) {
    *os << c.name;
}

class FaixaRecusada : public FaixasTest, public ::testing::WithParamInterface<Conflito> {};

// 5000 to 9000 meets the stored band at 5000 and ends on column 1, while 500 to 9000 swallows it
// and ends on column 0. 6000 to 9000 for 3 overlaps nothing but repeats the count, so it ends on
// column 2.
TEST_P(FaixaRecusada, StaysInInsertWithTheFocusOnItsColumn) {
    const Conflito& c = GetParam();
    // Registered before the post, because the dialog comes up during it.
    dialogs.Expect(c.kind, c.message);
    NaFaixas([&] {
        NovaFaixa(c.inicial, c.final, c.participantes);
        Editor().dbgParticipantes->SetSelectedIndex(2 - c.column);  // somewhere else
        EXPECT_THROW(Faixas().Post(), rtl::EAbort);
        EXPECT_EQ(Faixas().State(), data::TDataSetState::dsInsert);
        EXPECT_EQ(Editor().dbgParticipantes->SelectedIndex(), c.column);
        EXPECT_EQ(Editor().ActiveControl(), Editor().dbgParticipantes);
        // Drops the refused band, so that the editor does not close with the dataset still in
        // insert.
        Faixas().Cancel();
    });
    // Zero pending means the expected dialog really was shown.
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(Stored(), (std::vector<std::string>{"1000-5000:3"}));
}

// Quotes the stored band, not the typed one, so the four conflict cases share it. It has to change
// together with the figures inserted in SetUp.
const std::string kConflito =
    "Operação não realizada! Dados conflitante com registros já cadastrados.\r\n"
    "VALOR INICIAL 1.000,00  -  VALOR FINAL 5.000,00  -  PARTICIPANTES 3";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Bands, FaixaRecusada, ::testing::Values(
    Conflito{"TouchingTheStoredUpperBound", "5000", "9000", "2", DialogKind::Information, kConflito, 1},
    Conflito{"HoldingTheStoredBand", "500", "9000", "2", DialogKind::Information, kConflito, 0},
    Conflito{"InsideTheStoredBand", "2000", "3000", "2", DialogKind::Information, kConflito, 0},
    Conflito{"SameCountDisjointRange", "6000", "9000", "3", DialogKind::Information, kConflito, 2},
    Conflito{"EqualBounds", "6000", "6000", "1", DialogKind::Warning, "Valor final deve ser maior que o valor inicial.", 0},
    Conflito{"NoUpperBound", "6000", "", "1", DialogKind::Information, "Valor final deve ser informado.", 1},
    Conflito{"NoCount", "6000", "9000", "", DialogKind::Information, "Quantidade participantes deve ser informado.", 2}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(FaixasTest, TheFieldsRefuseValuesOutOfTheirRange) {
    NaFaixas([&] {
        ui::ClickControl(*Editor().B_Adiciona);
        for (const auto& [field, value] :
             {std::pair{"QUANTIDADE_PARTICIPANTE", "6"}, std::pair{"QUANTIDADE_PARTICIPANTE", "0"},
              std::pair{"VALOR_INICIAL", "0"}, std::pair{"VALOR_FINAL", "1000000000"}}) {
            // The refusal comes on assignment, before any post, so no dialog is expected. Counts
            // of 0 and 6 fall outside the range, while other tests store 2 and 3.
            EXPECT_THROW(Faixas().FieldByName(field).SetAsString(value), rtl::EDatabaseError)
                << field << " " << value;
            // A refused value must not stay behind in the field of the new band.
            EXPECT_TRUE(Faixas().FieldByName(field).IsNull()) << field;
        }
        Faixas().Cancel();
    });
}

TEST_F(FaixasTest, ARowNeverSavedTakesNoBand) {
    // A band is stored at once and carries its parameter row's id, so it needs a row that is
    // already saved. Removing company 2's row lets B_Novo start one that is not.
    owner_->execute("DELETE ZEVRA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = 2");
    WhileOpen([&] { ui::ClickControl(*window_->B_Novo); }, {[&] {
                  auto& e = Editor();
                  EXPECT_FALSE(e.B_Adiciona->Enabled());
                  EXPECT_FALSE(e.B_Exclui->Enabled());
                  EXPECT_FALSE(e.Adiciona1->Enabled);
                  EXPECT_FALSE(e.Exclui1->Enabled);
                  e.NO_Update = true;
                  e.Close();
              }});
    // The counterpart on a saved row: the same controls are enabled, so the checks above do not
    // pass merely because they are always off.
    NaFaixas([&] {
        EXPECT_TRUE(Editor().B_Adiciona->Enabled());
        EXPECT_TRUE(Editor().Adiciona1->Enabled);
        EXPECT_FALSE(Editor().Modifica1->Visible);
    });
}

TEST_F(FaixasTest, AUserWhoMayOnlyLookCannotTouchTheBands) {
    // The window from SetUp was opened under the previous connection, so it is freed before
    // connecting as the other user and opened again.
    window_->Free();
    window_ = nullptr;
    Connect("CARLA", 1);
    Open();
    // B_Altera still opens the editor for this user; only changing the bands is barred.
    NaFaixas([&] {
        auto& e = Editor();
        EXPECT_FALSE(e.B_Adiciona->Enabled());
        EXPECT_FALSE(e.B_Exclui->Enabled());
        EXPECT_FALSE(e.Adiciona1->Enabled);
        EXPECT_FALSE(e.Exclui1->Enabled);
        // The grid is checked as well, since typing into it would be a way around the disabled
        // buttons.
        EXPECT_TRUE(e.dbgParticipantes->ReadOnly());
    });
    EXPECT_EQ(Stored().size(), 1u);
}

TEST_F(FaixasTest, DeletingDiscardsABandBeingTypedAndAsksBeforeDeletingAStoredOne) {
    NaFaixas([&] {
        // Three clicks on the same button follow: one on a band in insert, one on a stored band
        // without focus on the grid, and one with it.
        NovaFaixa("6000", "9000", "2");
        ui::ClickControl(*Editor().B_Exclui);
        EXPECT_EQ(Faixas().State(), data::TDataSetState::dsBrowse) << "discarded without asking";
        EXPECT_EQ(Faixas().RecordCount(), 1);

        Editor().SetActiveControl(nullptr);
        // No dialog is registered yet, so this click must neither ask nor delete.
        ui::ClickControl(*Editor().B_Exclui);  // the grid does not have the focus
        EXPECT_EQ(Faixas().RecordCount(), 1);

        dialogs.Expect(DialogKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
        // The grid needs the focus for the delete to go ahead, as the previous click showed.
        ui::FocusByUser(*Editor().dbgParticipantes);
        ui::ClickControl(*Editor().B_Exclui);
        EXPECT_EQ(Faixas().RecordCount(), 0);
    });
    EXPECT_EQ(dialogs.Pending(), 0u);
    // The delete reached the table although the editor closed without saving the parameter row.
    EXPECT_TRUE(Stored().empty());
    // The band's delete has to end its own transaction, since no save of the row follows to do it.
    EXPECT_FALSE(Database1().InTransaction());
}

}  // namespace
