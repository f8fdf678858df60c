// The parameter editor's general, cost, movement-type, requisitions and BRC tabs offscreen on
// company 1's demo row: the average-cost rule, the movement-type exit checks as a table, the
// workflow, cancellation, barcode and BRC rules, the job-hour texts, and one save across the
// tabs that reaches the database.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "materials/hora_execucao.h"
#include "parametros_fixture.h"
#include "rtl/exceptions.h"

namespace {

using materials::TF_Parametros_Materiais_DetalheComponents;
using materials_test::ParametrosMateriaisTest;
using ui::DialogKind;

// Tests here skip the keyboard. They write a value into the record and call the edit's exit
// handler as a plain function, so an rtl::EAbort it raises comes straight back to the test, where
// EXPECT_THROW can catch it.
class AbasTest : public ParametrosMateriaisTest {
  protected:
    // The code typed into the column and the edit left.
    void Sai(ui::TDBEdit& edit, const std::string& codigo) {
        // The column is set first because the handler works on the code the column holds at the
        // moment it runs.
        edit.Field()->SetAsString(codigo);
        edit.OnExit(&edit);
    }
    // Reads the list window's query, which the editor shares, so a test sees what a handler filled
    // in before a save takes place.
    std::string Texto(const char* campo) { return Lista().FieldByName(campo).AsString(); }
};

// Two clicks on an option that starts off: the first unlocks the percentage, the second locks it
// again and sets it to 0, so no discount stays behind an option that is off.
TEST_F(AbasTest, UncheckingThePisCofinsDiscountZeroesAndLocksThePercentage) {
    NoEditor([&] {
        auto& e = Editor();
        e.PageControl1->SetActivePage(e.TabSheet3);
        EXPECT_FALSE(e.DBEdit5->Enabled()) << "shown with the option off";
        ui::ClickControl(*e.DBCheckBox3);
        EXPECT_TRUE(e.DBEdit5->Enabled());
        // Without a non-zero percentage here, the zero checked at the end could simply be the
        // value the row started with.
        Set("PERCENTUAL_DESCONTO_CUSTO", "3,5");
        ui::ClickControl(*e.DBCheckBox3);
        EXPECT_FALSE(e.DBEdit5->Enabled());
        EXPECT_EQ(Lista().FieldByName("PERCENTUAL_DESCONTO_CUSTO").AsFloat(), 0);
    });
}

// One row of the exit-check table: which edit is left, with which code, and what must then stand
// in its description column.
struct SaidaCase {
    const char* name;
    // A pointer to a member that is itself a pointer. The table is built before an editor exists,
    // so a row can name the control but cannot hold its address.
    ui::TDBEdit* TF_Parametros_Materiais_DetalheComponents::*edit;
    const char* codigo;
    const char* descricaoColuna;
    const char* descricao;  // after leaving; for a refusal, what the column keeps
    const char* mensagem;   // empty: none
};

class TipoMovimentacaoSaida : public AbasTest, public ::testing::WithParamInterface<SaidaCase> {};

// Runs one table row on company 1's record. A row without a message must pass quietly; a row with
// one must show it, abort the exit and keep the focus. Both kinds then compare the description.
TEST_P(TipoMovimentacaoSaida, DescribesVerifiesOrRefusesTheType) {
    const SaidaCase& c = GetParam();
    // The answer is queued before the editor opens, because the dialog comes up inside the exit
    // handler while the editor is showing.
    if (*c.mensagem != '\0')
        dialogs.Expect(DialogKind::Error, c.mensagem);
    NoEditor([&] {
        auto& e = Editor();
        e.PageControl1->SetActivePage(e.TabSheet2);
        // The member pointer is applied to the open editor, giving the TDBEdit pointer, which is
        // then dereferenced.
        ui::TDBEdit& edit = *(e.*c.edit);
        if (*c.mensagem != '\0') {
            // EAbort is what stops the exit after the message has been shown. Catching it here
            // lets the step go on to the description check and to the fixture's closing of the
            // editor.
            EXPECT_THROW(Sai(edit, c.codigo), rtl::EAbort);
            EXPECT_EQ(e.ActiveControl(), &edit) << "the focus stays";
        } else {
            Sai(edit, c.codigo);
        }
        // Also checked after a refusal. Type 1 typed as the note return is refused, and the column
        // still reads "Devolução de nota de entrada", the description it had before.
        EXPECT_EQ(Texto(c.descricaoColuna), c.descricao);
    });
    // Nothing pending means the expected message really was shown, not merely that the exit was
    // aborted.
    EXPECT_EQ(dialogs.Pending(), 0u);
}

using C = TF_Parametros_Materiais_DetalheComponents;
// Unknown codes differ by field: 999 as the requisition type just empties the description, while
// 999 as a note return or a referenced note is refused with a message. Type 6 as the inventory
// exit is neither described nor refused, and 0 clears the maintenance type. GoogleTest builds test
// names from the first member, so these must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Tabela, TipoMovimentacaoSaida,
    ::testing::Values(
        SaidaCase{"UnknownRequisitionTypeEmptiesSilently", &C::DBEdit2, "999",
                  "DESCRICAO_REQUISICAO", "", ""},
        SaidaCase{"RequisitionType", &C::DBEdit2, "8", "DESCRICAO_REQUISICAO",
                  "Transferência - saída", ""},
        SaidaCase{"EntryTypeAsNoteReturn", &C::DBEdit10, "1", "DESCRICAO_DEVOL_ENTRADA",
                  "Devolução de nota de entrada",
                  "É necessário informar um tipo de movimentação que a \"Classificação\" seja "
                  "\"Devolução\" e a \"Operação\" de \"Saída\" !"},
        SaidaCase{"ExitTypeAsCancelledEntryReturn", &C::DBEdit11, "5", "DESCRICAO_CANCEL_DEVOL_ENT",
                  "Cancelamento de devolução de entrada",
                  "É necessário informar um tipo de movimentação que a \"Classificação\" seja "
                  "\"Devolução\" e a \"Operação\" de \"Entrada\" !"},
        SaidaCase{"UnknownNoteReturn", &C::DBEdit12, "999", "DESCRICAO_CANCEL_DEVOL_SAI", "",
                  "É necessário informar um tipo de movimentação!"},
        SaidaCase{"EntryTypeAsInventoryExitIsNotDescribed", &C::DBEdit21, "6", "DESCRICAO_SAIDA",
                  "", ""},
        SaidaCase{"EntryAdjustmentWithZeroCostSpecies", &C::edtAjusteEntrada, "10",
                  "DESCRICAO_AJUSTE_ENTRADA", "Ajuste de entrada (recepção física)", ""},
        SaidaCase{"ExitAdjustmentAsEntryAdjustment", &C::edtAjusteEntrada, "11",
                  "DESCRICAO_AJUSTE_ENTRADA", "Ajuste de entrada (recepção física)",
                  "É necessário informar um tipo de movimentação que na Espécie incida valor no "
                  "custo, atribua valor zero e a \"Operação\" seja de \"Entrada\" !"},
        SaidaCase{"UnknownReferencedNoteType", &C::edtNotasReferenciadas, "999",
                  "DESC_TIPO_MOVIMENTO_REF", "",
                  "É necessário informar um tipo de movimentação para Notas Referenciadas!"},
        SaidaCase{"ExitTypeAsRequisitionReturn", &C::DBEditRetMatREq, "2", "DESC_TIPO_RETMAT", "",
                  "Tipo de movimentação informado para o Retorno dos materiais da requisição "
                  "inválido! Por favor verifique se o Tipo de Movimentação Informado é de "
                  "Entrada!"},
        SaidaCase{"MaintenanceOrderType", &C::edTipoManutencao, "16", "DESCRICAO_MV_MANUTENCAO",
                  "Requisição para ordem de serviço", ""},
        SaidaCase{"ClearedMaintenanceOrderType", &C::edTipoManutencao, "0",
                  "DESCRICAO_MV_MANUTENCAO", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers two outcomes of leaving a code field: an unknown species is emptied and accepted, whereas
// an inactive layout is refused and holds the focus.
TEST_F(AbasTest, GeneralCodeFieldsFillTheirColumnsOrRefuseAnInactiveLayout) {
    dialogs.Expect(DialogKind::Error, "O Layout (2) encontra-se inativo! Por favor, verifique! ");
    NoEditor([&] {
        auto& e = Editor();
        Sai(*e.DBEdit6, "NF");
        EXPECT_EQ(Texto("DESCRICAO"), "Nota fiscal");
        EXPECT_EQ(Lista().FieldByName("SEQUENCIAL_ESPECIE_DEFAULT").AsFloat(), 2);
        // Typed after "NF" had filled both columns, so the two Nulls show that an unknown code
        // clears the earlier result instead of leaving number 2 beside the text ZZZ.
        Sai(*e.DBEdit6, "ZZZ");
        EXPECT_TRUE(Lista().FieldByName("SEQUENCIAL_ESPECIE_DEFAULT").IsNull());
        EXPECT_TRUE(Lista().FieldByName("DESCRICAO").IsNull()) << "no message either";
        EXPECT_THROW(Sai(*e.DBEdit18, "2"), rtl::EAbort);
        EXPECT_EQ(e.ActiveControl(), e.DBEdit18);
    });
    EXPECT_EQ(dialogs.Pending(), 0u);
}

// The option is changed through its column, not by a click, so these checks cover the reaction to
// the record's value, however it was changed.
TEST_F(AbasTest, TurningTheProductWorkflowOffEmptiesBothReasons) {
    NoEditor([&] {
        auto& e = Editor();
        Set("UTILIZA_WORKFLOW_PRODUTOS", "1");
        EXPECT_TRUE(e.btnMotivoInativarInclusao->Enabled());
        // Both reasons are filled while the workflow is on; otherwise the Nulls below would prove
        // nothing.
        Sai(*e.edtMotivoInativarInclusao, "1");
        Sai(*e.edtMotivoInativarAlteracao, "2");
        EXPECT_EQ(Texto("DESC_MOTIVO_INATIVAR_ALTERACAO"), "Material descontinuado");
        Set("UTILIZA_WORKFLOW_PRODUTOS", "0");
        // Code and description are separate columns, and both must go: a description left without
        // its code would still show a reason.
        for (const char* coluna :
             {"ID_MOTIVO_INATIVAR_INCLUSAO", "ID_MOTIVO_INATIVAR_ALTERACAO",
              "DESC_MOTIVO_INATIVAR_INCLUSAO", "DESC_MOTIVO_INATIVAR_ALTERACAO"})
            EXPECT_TRUE(Lista().FieldByName(coluna).IsNull()) << coluna;
        EXPECT_TRUE(e.edtMotivoInativarInclusao->ReadOnly());
        EXPECT_FALSE(e.btnMotivoInativarAlteracao->Enabled());
    });
}

// Switching the option on asks for confirmation. The first click is answered No and must leave
// everything as it was; the second is answered Yes and opens the days and hour edits.
TEST_F(AbasTest, TheCancellationQuestionAnsweredNoLeavesTheOptionOffWithNoDays) {
    const char* pergunta =
        "As requisições não atendidas serão canceladas automaticamente a partir do próximo "
        "dia. Confirma a operação ?";
    // The same question is queued twice because a refusal is not remembered: the next click asks
    // again. The order of the two answers decides which click succeeds.
    dialogs.Expect(DialogKind::Confirmation, pergunta, ui::mrNo);
    dialogs.Expect(DialogKind::Confirmation, pergunta, ui::mrYes);
    NoEditor([&] {
        auto& e = Editor();
        e.PageControl1->SetActivePage(e.tbRequisicoes);
        e.pgcRequisicoes->SetActivePage(e.tsCancelamentoRequisicoes);
        EXPECT_FALSE(e.DBEdit20->Enabled());
        ui::ClickControl(*e.DBCheckBox10);
        // The click itself had checked the box, so after No the handler has to take the check
        // back.
        EXPECT_FALSE(e.DBCheckBox10->Checked());
        EXPECT_FALSE(e.DBEdit20->Enabled());
        EXPECT_EQ(Lista().FieldByName("DIAS_REQUISICAO").AsFloat(), 0);
        ui::ClickControl(*e.DBCheckBox10);
        EXPECT_TRUE(e.DBCheckBox10->Checked());
        EXPECT_TRUE(e.DBEdit20->Enabled());
        EXPECT_TRUE(e.edtHoraExecCancelaRequisicoes->Enabled());
        // After Yes the focus goes to the number of days, the value the user has to supply next.
        EXPECT_EQ(e.ActiveControl(), e.DBEdit20);
    });
    EXPECT_EQ(dialogs.Pending(), 0u);
}

TEST_F(AbasTest, TurningBarcodeExitOffUnchecksAndLocksTheBlockOption) {
    NoEditor([&] {
        auto& e = Editor();
        Set("CODIGO_BARRAS_SAIDA_MATERIAL", "1");
        // The dependent option is switched on first, so the later 0 and the unchecked box are the
        // effect of turning barcode exit off.
        Set("BLOQUEAR_REQUISI_ERRO_LEITURA", "1");
        EXPECT_TRUE(e.cbBloquearRequisicaoCodBarras->Enabled());
        Set("CODIGO_BARRAS_SAIDA_MATERIAL", "0");
        EXPECT_FALSE(e.cbBloquearRequisicaoCodBarras->Enabled());
        EXPECT_FALSE(e.cbBloquearRequisicaoCodBarras->Checked());
        EXPECT_EQ(Lista().FieldByName("BLOQUEAR_REQUISI_ERRO_LEITURA").AsFloat(), 0);
    });
}

TEST_F(AbasTest, TurningBrcOffEmptiesTheReceptionWarehouseSectorAndReason) {
    NoEditor([&] {
        auto& e = Editor();
        // This is the premise of the test: if BRC were already off, setting 0 would change
        // nothing. ASSERT returns from this lambda alone, so the fixture still closes the editor
        // when it fails.
        ASSERT_TRUE(e.chkUtilizaBRC->Checked()) << "company 1 traces its receptions";
        EXPECT_TRUE(e.edtSetorResponsavelBRC->Enabled());
        Set("UTILIZA_NORMATIVA_BRC", "0");
        EXPECT_FALSE(e.ckbEnviaItensRecepcionadosControleQualidade->Checked());
        EXPECT_FALSE(e.edtAlmoxarifadoRecepcao->Enabled());
        EXPECT_FALSE(e.edtSetorResponsavelBRC->Enabled());
        for (const char* coluna : {"ALMOXARIFADO_RECEP_MATERIAL", "DESC_ALMOXARIFADO_RECEPCAO",
                                   "BRC_BLOQUEIO_RECEPCAO_SETOR", "CODIGO_BRC_BLOQ_REC_SETOR",
                                   "BRC_BLOQUEIO_RECEPCAO_MOTIVO", "DESCRICAO_BRC_BLOQ_REC_MOTIVO"})
            EXPECT_TRUE(Lista().FieldByName(coluna).IsNull()) << coluna;
    });
}

// The hour is kept twice, as the text the user edits and as a fraction of a day. Leaving the edit
// converts the first into the second, and a refused text must not touch the fraction.
TEST_F(AbasTest, AReservationHourPastTheDayIsRefusedAndKeepsTheStoredOne) {
    dialogs.Expect(DialogKind::Error, "'24:10' não é uma hora válida!");
    NoEditor([&] {
        auto& e = Editor();
        e.PageControl1->SetActivePage(e.tbRequisicoes);
        Set("GERA_RESERVA_PREVENTIVA", "1");
        Set("DESC_HR_EXECUCAO_JOB_RESERVA", "06:00");
        e.edtHoraExecucaoJobReserva->OnExit(e.edtHoraExecucaoJobReserva);
        // 06:00 is 6 of 24 hours, so 0.25.
        EXPECT_DOUBLE_EQ(Lista().FieldByName("HR_EXECUCAO_RESERVA").AsFloat(), 0.25);
        Set("DESC_HR_EXECUCAO_JOB_RESERVA", "24:10");
        EXPECT_THROW(e.edtHoraExecucaoJobReserva->OnExit(e.edtHoraExecucaoJobReserva), rtl::EAbort);
        EXPECT_EQ(e.ActiveControl(), e.edtHoraExecucaoJobReserva);
        // Still the 0.25 of the accepted text: the conversion of 24:10 failed before the column
        // was written.
        EXPECT_DOUBLE_EQ(Lista().FieldByName("HR_EXECUCAO_RESERVA").AsFloat(), 0.25);
    });
    EXPECT_EQ(dialogs.Pending(), 0u);
}

// Three outcomes are kept apart: a valid hour gives a fraction, an empty or malformed text gives
// Null, and a well-formed text outside the day throws.
TEST(HoraDeExecucao, TextsOfTheMaskBecomeDayFractionsOrNothing) {
    struct Caso {
        const char* texto;
        // Minus one can mark Null because a fraction of a day cannot be negative.
        double fracao;  // negative: Null
    };
    // 07:30 is 7/24 + 30/1440 = 0.3125, and a blank in place of the leading zero gives the same.
    // 00:00 gives 0, which is a value and not Null. 07:3 lacks a minute digit, so it counts as
    // malformed.
    for (const Caso& c : {Caso{"07:30", 0.3125}, Caso{" 7:30", 0.3125}, Caso{"00:00", 0},
                          Caso{"23:59", 23 / 24.0 + 59 / 1440.0}, Caso{":", -1}, Caso{"", -1},
                          Caso{"  :  ", -1}, Caso{"7h30", -1}, Caso{"07:3", -1}}) {
        const data::Variant valor = materials::FracaoDaHoraDeExecucao(c.texto);
        if (c.fracao < 0)
            EXPECT_TRUE(data::VarIsNull(valor)) << c.texto;
        else
            EXPECT_DOUBLE_EQ(valor.ToDouble(), c.fracao) << c.texto;
    }
    // These have the right shape but an impossible hour or minute. They raise EConvertError
    // instead of returning Null, so a caller can tell a wrong hour from one not filled in.
    for (const char* fora : {"24:00", "23:60", "99:99"})
        EXPECT_THROW(materials::FracaoDaHoraDeExecucao(fora), rtl::EConvertError) << fora;
}

// Changes settings belonging to different tabs in one editing session and saves once, to show that
// a single save carries them together.
TEST_F(AbasTest, ASaveStoresTheSettingsOfEveryTab) {
    Open();
    Edita([&] { ui::ClickControl(*window_->B_Altera); },
          [&] {
              auto& e = Editor();
              Set("PORTA_IMPRESSAO_ETIQUETAS", "COM2");
              Set("UTILIZA_ALCADA_MINIMO", "1");
              Sai(*e.DBEdit2, "8");
              Sai(*e.edtAlmoxarifadoReserva, "2");
              Set("CODIGO_TIPO_LIGACAO", "1");
              // A code in letters is typed, but the row stores a number: leaving the edit looks
              // PROD up, which is why the stored value expected below is 2.
              Sai(*e.edtSetorResponsavelBRC, "PROD");
          });
    // GoogleTest evaluates the streamed text only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Read back through the owner's separate session, so a value still waiting in the editor's own
    // query would not be found. Rows come in company order, which makes the first one company 1's.
    for (const auto& [coluna, valor] : {std::pair{"PORTA_IMPRESSAO_ETIQUETAS", "COM2"},
                                        {"UTILIZA_ALCADA_MINIMO", "1"},
                                        {"REQUISICAO_SAIDA", "8"},
                                        {"ALMOXARIFADO_RESERVA", "2"},
                                        {"CODIGO_TIPO_LIGACAO", "1"},
                                        {"BRC_BLOQUEIO_RECEPCAO_SETOR", "2"}})
        EXPECT_EQ(Stored(coluna).front(), valor) << coluna;
}

}  // namespace
