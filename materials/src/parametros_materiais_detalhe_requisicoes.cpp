// The parameter editor's tab "Requisições": the preventive reservation with its warehouse (its
// code field, as the reception's, declared in the form) and job hour, and the automatic
// cancellation of pending requisitions with its days and job hour. The barcode exit is in
// parametros_materiais_detalhe_codigo_barras.cpp.
#include "materials/contas_parametros.h"
#include "materials/hora_execucao.h"
#include "materials/parametros_materiais_detalhe.h"
#include "rtl/exceptions.h"
#include "rtl/strings.h"
#include "ui/dialogs.h"

namespace materials {

namespace {

constexpr const char* kConfirmaCancelamento =
    "As requisições não atendidas serão canceladas automaticamente a partir do próximo dia. "
    "Confirma a operação ?";

// The colour passed in is used only while the control is off; switched on, it takes the window
// colour again.
void HabilitaComCor(ui::TControl& controle, bool ligado, ui::TColor desligado) {
    controle.SetEnabled(ligado);
    controle.SetColor(ligado ? ui::clWindow : desligado);
}

}  // namespace

// The warehouses are the row's company's; 0 while it has none.
int TF_Parametros_Materiais_Detalhe::EmpresaOuZero() const {
    // The table is tested first, so the call also works while there is no MainTable. Both that
    // case and an empty CODIGO_EMPRESA end as 0, which keeps the SQL and the parameter below a
    // valid number.
    const data::Variant empresa = MainTable == nullptr
                                      ? data::Variant::Null()
                                      : MainTable->FieldByName("CODIGO_EMPRESA").Value();
    return data::VarIsNull(empresa) ? 0 : static_cast<int>(empresa.ToDouble());
}

// The lookup takes the company as a number written into its SQL text, while EmpresaDoAlmoxarifado
// binds it as a parameter. Both get it from EmpresaOuZero, so the search and the check of a typed
// code look at the same company.
void TF_Parametros_Materiais_Detalhe::ComEmpresaOuZero(ui::TObject*, std::string& sql) {
    sql = ComNumero(sql, ":EMPRESA", std::to_string(EmpresaOuZero()));
}

void TF_Parametros_Materiais_Detalhe::EmpresaDoAlmoxarifado(ui::TObject*, data::TQuery& leitura) {
    leitura.ParamByName("EMPRESA").SetAsInteger(EmpresaOuZero());
}

// An unknown code is dropped from the row.
void TF_Parametros_Materiais_Detalhe::LimpaCodigo(ui::TObject* Sender) {
    // The column to clear is the one the sender's edit is bound to, so one handler can serve
    // several code fields. The cast is to a reference: a sender that is not a TCampoCodigo raises
    // std::bad_cast.
    const auto& campo = dynamic_cast<const framework::TCampoCodigo&>(*Sender);
    MainTable->FieldByName(campo.Edit()->DataField()).Clear();
}

void TF_Parametros_Materiais_Detalhe::ckbGerarReservaMateriaisExecucaoPreventivasClick(
    ui::TObject*) {
    // Clicks that come while the form is not visible are ignored. AplicaRegraReserva has no such
    // test, so it can be called directly to set the controls at that time.
    if (Visible())
        AplicaRegraReserva();
}

// The three edits become read-only and grey instead of disabled, and their values stay in the row
// when the reservation is switched off. The cancellation rule differs: it disables its edits and
// sets the days to 0.
void TF_Parametros_Materiais_Detalhe::AplicaRegraReserva() {
    const bool reserva = ckbGerarReservaMateriaisExecucaoPreventivas->Checked();
    for (ui::TDBEdit* edit :
         {edtAlmoxarifadoReserva, edtDiasExecucaoReserva, edtHoraExecucaoJobReserva}) {
        edit->SetReadOnly(!reserva);
        edit->SetColor(reserva ? ui::clWindow : ui::clBtnFace);
    }
    btnAlmoxarifadoReserva->SetEnabled(reserva);
}

void TF_Parametros_Materiais_Detalhe::DBCheckBox10Click(ui::TObject*) {
    // The row must already be in edit or insert state, because the unticked path writes
    // DIAS_REQUISICAO.
    if (!Editando() || !Visible())
        return;
    const bool cancela = DBCheckBox10->Checked();
    if (cancela && ui::MessageDlg(kConfirmaCancelamento, ui::TMsgDlgType::mtConfirmation,
                                  ui::mbYesNo) != ui::mrYes) {
        // The nested click disables both edits and sets the days to 0. This outer call must return
        // at once, since cancela is still true here and going on would enable the edits again.
        DBCheckBox10->SetChecked(false);  // clicks again, unchecked
        return;
    }
    HabilitaComCor(*DBEdit20, cancela, ui::clMenu);
    HabilitaComCor(*edtHoraExecCancelaRequisicoes, cancela, ui::clMenu);
    if (cancela) {
        if (DBEdit20->CanFocus())
            DBEdit20->SetFocus();
        return;
    }
    MainTable->FieldByName("DIAS_REQUISICAO").SetAsFloat(0);
}

void TF_Parametros_Materiais_Detalhe::AplicaRegraCancelamentoRequisicoes() {
    if (!DBCheckBox10->Checked())
        HabilitaComCor(*DBEdit20, false, ui::clMenu);
}

// The row holds the hour twice: the text column the user types in and the column with the value
// converted from it. GravaHoraDeExecucao derives the second from the first when the edit is left.
void TF_Parametros_Materiais_Detalhe::edtHoraExecucaoJobReservaExit(ui::TObject*) {
    GravaHoraDeExecucao(*edtHoraExecucaoJobReserva, "DESC_HR_EXECUCAO_JOB_RESERVA",
                        "HR_EXECUCAO_RESERVA");
}

void TF_Parametros_Materiais_Detalhe::edtHoraExecCancelaRequisicoesExit(ui::TObject*) {
    GravaHoraDeExecucao(*edtHoraExecCancelaRequisicoes, "DESC_HR_EXECUCAO_CANCELA_REQ",
                        "HR_EXECUCAO_CANCELAMENTO_REQ");
}

void TF_Parametros_Materiais_Detalhe::GravaHoraDeExecucao(ui::TWinControl& edit, const char* texto,
                                                          const char* fracao) {
    if (!Editando())
        return;
    data::Variant valor;
    try {
        valor = FracaoDaHoraDeExecucao(MainTable->FieldByName(texto).AsString());
    } catch (const rtl::EConvertError& erro) {
        ui::MessageDlg(erro.what(), ui::TMsgDlgType::mtError, ui::mbOK);
        if (edit.CanFocus())
            edit.SetFocus();
        // The abort comes before the converted column is touched, so a text that cannot be
        // converted leaves the previous hour there and returns the user to the edit.
        rtl::Abort();
    }
    data::TField& hora = MainTable->FieldByName(fracao);
    // An unchanged hour is not written again. The null test comes before the comparison so that an
    // hour worth 0 still reaches an empty column, even where an empty column reads as 0.
    if (data::VarIsNull(valor))
        hora.Clear();
    else if (hora.IsNull() || hora.AsFloat() != valor.ToDouble())
        hora.SetValue(valor);
}

}  // namespace materials
