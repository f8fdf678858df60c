// The parameter editor's tabs "Geral", "Custo Médio" and "Alçada": the rules of the species and
// label layout code fields (declared in the form), the workflow rule and the average-cost rule.
#include "materials/parametros_materiais_detalhe.h"
#include "rtl/exceptions.h"
#include "shell/zevra_lookups.h"
#include "ui/dialogs.h"

namespace materials {

// The sequence follows the code in the row, not the description received, which is ignored. A null
// code is passed on as null without a lookup, so emptying the code empties the sequence.
void TF_Parametros_Materiais_Detalhe::EspecieGeralDescrita(ui::TObject*, const data::Variant&) {
    const data::Variant codigo = MainTable->FieldByName("CODIGO_ESPECIE").Value();
    MainTable->FieldByName("SEQUENCIAL_ESPECIE_DEFAULT")
        .SetValue(data::VarIsNull(codigo)
                      ? codigo
                      : shell::BuscaValor("ZEVRA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO",
                                          "CODIGO_ESPECIE", "", codigo));
}

void TF_Parametros_Materiais_Detalhe::LayoutEtiquetaAtivo(ui::TObject*,
                                                          const data::Variant& codigo) {
    // Only an answer of 0 counts as inactive. The refusal then shows the code, returns to the
    // field and aborts, in that order, since the abort ends the method.
    if (shell::LayoutExportacaoAtivo(codigo.ToDouble()) != 0)
        return;
    ui::MessageDlg(
        "O Layout (" + data::VarToStr(codigo) + ") encontra-se inativo! Por favor, verifique! ",
        ui::TMsgDlgType::mtError, ui::mbOK);
    if (DBEdit18->CanFocus())
        DBEdit18->SetFocus();
    rtl::Abort();
}

void TF_Parametros_Materiais_Detalhe::ckbUtilizaWorkflowProdutoClick(ui::TObject*) {
    if (!Visible() || MainTable == nullptr)
        return;
    const bool ligado = ckbUtilizaWorkflowProduto->Checked();
    // The controls follow the box even outside edit mode; the columns below are cleared only when
    // the box is off and the record is being edited.
    HabilitaMotivosWorkflow(ligado);
    if (ligado || !Editando())
        return;
    // The two reasons and their descriptions go together, so no description outlives its code.
    MainTable->FieldByName("ID_MOTIVO_INATIVAR_INCLUSAO").Clear();
    MainTable->FieldByName("ID_MOTIVO_INATIVAR_ALTERACAO").Clear();
    DefineDerivada("DESC_MOTIVO_INATIVAR_INCLUSAO", data::Variant::Null());
    DefineDerivada("DESC_MOTIVO_INATIVAR_ALTERACAO", data::Variant::Null());
}

// The fields become read-only and grey, so their text can still be read, while the buttons are
// disabled.
void TF_Parametros_Materiais_Detalhe::HabilitaMotivosWorkflow(bool ligado) {
    for (ui::TDBEdit* edit : {edtMotivoInativarInclusao, edtMotivoInativarAlteracao}) {
        edit->SetReadOnly(!ligado);
        edit->SetColor(ligado ? ui::clWindow : ui::clBtnFace);
    }
    btnMotivoInativarInclusao->SetEnabled(ligado);
    btnMotivoInativarAlteracao->SetEnabled(ligado);
}

void TF_Parametros_Materiais_Detalhe::DBCheckBox3Click(ui::TObject*) {
    AplicaRegraCustoMedio();
}

void TF_Parametros_Materiais_Detalhe::AplicaRegraCustoMedio() {
    // Outside edit mode the whole rule is skipped, the field's enabling and colour included.
    if (!Editando())
        return;
    const bool desconto = DBCheckBox3->Checked();
    DBEdit5->SetEnabled(desconto);
    DBEdit5->SetColor(desconto ? ui::clWindow : ui::clMenu);
    // Without the discount the percentage goes to 0, so a value such as 5 does not stay in the
    // record behind a disabled field.
    if (!desconto)
        MainTable->FieldByName("PERCENTUAL_DESCONTO_CUSTO").SetAsFloat(0);
}

}  // namespace materials
