// The parameter editor's product lines on "Normativa BRC": the line each active group of the
// company's available materials converts to, written into the group the moment it is posted,
// whether or not the parameter row is saved afterwards.
#include "framework/campo_codigo.h"
#include "materials/parametros_materiais_detalhe.h"
#include "materials/statements.h"
#include "rtl/exceptions.h"
#include "rtl/strings.h"
#include "shell/zevra_lookups.h"
#include "ui/dialogs.h"

namespace materials {

void TF_Parametros_Materiais_Detalhe::ReabreNormativaBRC() {
    ReabreLista(*Q_MateriaisBRC, DBLookupComboBox1->KeyValue());
}

void TF_Parametros_Materiais_Detalhe::HabilitaLinhasBRC(bool ligado) {
    const bool edita = ligado && !NO_Update;
    btnAlterarConfiguracoes->SetEnabled(edita);
    grdMateriaisBRCCodigoLinha->Editing = edita;
    grdMateriaisBRCView->Changed();
}

// A row being edited is saved first (its checks may stop here) and edited again.
void TF_Parametros_Materiais_Detalhe::btnAlterarConfiguracoesClick(ui::TObject*) {
    if (!btnAlterarConfiguracoes->Enabled() || !GravaAntesDeAdicionar())
        return;
    if (!Q_MateriaisBRC->Active() || Q_MateriaisBRC->IsEmpty())
        return;
    Q_MateriaisBRC->Edit();
    for (int i = 0; i < grdMateriaisBRCView->VisibleColumnCount(); ++i) {
        if (&grdMateriaisBRCView->VisibleColumn(i) == grdMateriaisBRCCodigoLinha)
            grdMateriaisBRCView->SetFocusedColumnIndex(i);
    }
    if (grdMateriaisBRC->CanFocus())
        grdMateriaisBRC->SetFocus();
}

void TF_Parametros_Materiais_Detalhe::grdMateriaisBRCCodigoLinhaPropertiesButtonClick(ui::TObject*,
                                                                                      int) {
    if (!grdMateriaisBRCCodigoLinha->Editing || !Q_MateriaisBRC->Active() ||
        Q_MateriaisBRC->IsEmpty())
        return;
    const data::Variant codigo =
        framework::NaPesquisaGlobal5([] { return std::string(statements::LinhasProduto); })();
    if (data::VarIsNull(codigo))
        return;
    Q_MateriaisBRC->Edit();
    Q_MateriaisBRC->FieldByName("CODIGO_LINHA").SetAsString(codigo.ToString());
    Q_MateriaisBRC->Post();
    Q_MateriaisBRC->Edit();
}

// A blank code takes the group's line away; an unknown one is refused and the group keeps
// the line it had.
void TF_Parametros_Materiais_Detalhe::Q_MateriaisBRCBeforePost(data::TDataSet& DataSet) {
    data::TField& sequencial = DataSet.FieldByName("SEQUENCIAL_LINHA");
    data::TField& descricao = DataSet.FieldByName("DESCRICAO_LINHA");
    const std::string codigo = rtl::Trim(DataSet.FieldByName("CODIGO_LINHA").AsString());
    if (codigo.empty()) {
        sequencial.Clear();
        descricao.Clear();
        return;
    }
    if (const auto linha = shell::BuscaRegistro("zevra_ven.linha", "sequencial_linha, descricao",
                                                "codigo_linha", "", codigo)) {
        sequencial.SetAsString(linha->ParamByName("sequencial_linha").AsString());
        descricao.SetAsString(linha->ParamByName("descricao").AsString());
        return;
    }
    ui::MessageDlg("Atenção! Linha de Produto não Encontrada no Sistema! ",
                   ui::TMsgDlgType::mtError, ui::mbOK);
    sequencial.Clear();
    descricao.Clear();
    DataSet.Cancel();
    rtl::Abort();
}

void TF_Parametros_Materiais_Detalhe::Q_MateriaisBRCAfterPost(data::TDataSet& DataSet) {
    const std::vector<data::Variant> grupo{DataSet.FieldByName("CODIGO_FAMILIA").Value(),
                                           DataSet.FieldByName("CODIGO_GRUPO").Value()};
    GravaLista(*Q_MateriaisBRC);
    ReabreNormativaBRC();
    Q_MateriaisBRC->Locate("CODIGO_FAMILIA;CODIGO_GRUPO", grupo);
}

}  // namespace materials
