// The parameter editor's barcode exit on "Requisições": the options and the company's list of
// materials whose exit needs a reading, stored at once outside the row's save. Materials come
// from the material search, which leaves the picked codes in the IN-list's key 1.
#include "materials/parametros_materiais_detalhe.h"
#include "materials/pesquisa_material_familia_grupo.h"
#include "materials/statements.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"
#include "ui/form.h"

namespace materials {

namespace {

// However the add ends, the search window goes and the list shows expanded.
struct FimDaInclusao {
    ui::TcxGridTableView& lista;
    ~FimDaInclusao() {
        if (F_PesquisaMaterialFamiliaGrupo != nullptr)
            F_PesquisaMaterialFamiliaGrupo->Free();
        lista.FullExpand();
    }
};

}  // namespace

void TF_Parametros_Materiais_Detalhe::cbUtilizaSaidaMateriaisLeituraCodBarrasClick(ui::TObject*) {
    HabilitaLeituraCodBarras(cbUtilizaSaidaMateriaisLeituraCodBarras->Checked());
}

// The list is written at once, so a user without update rights finds its type and buttons
// locked whatever the option says; switching the option off keeps the listed materials.
void TF_Parametros_Materiais_Detalhe::HabilitaLeituraCodBarras(bool ligado) {
    cbBloquearRequisicaoCodBarras->SetEnabled(ligado);
    if (!ligado && Editando())
        MainTable->FieldByName("BLOQUEAR_REQUISI_ERRO_LEITURA").SetAsFloat(0);
    const bool edita = ligado && !NO_Update;
    view_MateriaisLeituraCodBarrasTIPO->Editing = edita;
    view_MateriaisLeituraCodBarras->Changed();
    btnIncluiMaterialLeituraCodBarrasObrigatorio->SetEnabled(edita);
    btnExcluiMaterialLeituraCodBarrasObrigatorio->SetEnabled(edita);
    ui::TFont titulo = gbMateriaisLeituraCodBarrasObrigatorio->Font();
    titulo.Color = ligado ? ui::clWindowText : ui::clGray;
    gbMateriaisLeituraCodBarrasObrigatorio->SetFont(titulo);
}

void TF_Parametros_Materiais_Detalhe::ReabreCodigoBarras() {
    Q_TipoCodBarras->Close();
    Q_TipoCodBarras->Open();
    ReabreLista(*Q_MaterialSaidaCodBarras, DBLookupComboBox1->KeyValue());
    HabilitaLeituraCodBarras(MainTable->FieldByName("CODIGO_BARRAS_SAIDA_MATERIAL").AsFloat() == 1);
}

void TF_Parametros_Materiais_Detalhe::btnIncluiMaterialLeituraCodBarrasObrigatorioClick(
    ui::TObject*) {
    if (!btnIncluiMaterialLeituraCodBarrasObrigatorio->Enabled())
        return;
    const data::Variant empresa = DBLookupComboBox1->KeyValue();
    const FimDaInclusao fim{*view_MateriaisLeituraCodBarras};
    F_PesquisaMaterialFamiliaGrupo = ui::CreateForm<TF_PesquisaMaterialFamiliaGrupo>(this);
    if (F_PesquisaMaterialFamiliaGrupo->ShowModal() != ui::mrOk || empresa.IsNull() ||
        empresa.ToDouble() <= 0)
        return;
    ExecutaGravando(statements::InsereMateriaisCodBarras, [&](data::TQuery& insere) {
        insere.ParamByName("CODIGO_EMPRESA").SetValue(empresa);
    });
    ReabreLista(*Q_MaterialSaidaCodBarras, empresa);
}

void TF_Parametros_Materiais_Detalhe::btnExcluiMaterialLeituraCodBarrasObrigatorioClick(
    ui::TObject*) {
    if (!btnExcluiMaterialLeituraCodBarrasObrigatorio->Enabled() ||
        !Q_MaterialSaidaCodBarras->Active() || Q_MaterialSaidaCodBarras->IsEmpty())
        return;
    if (ui::MessageDlg("Deseja excluir o registro?", ui::TMsgDlgType::mtConfirmation,
                       ui::mbYesNo) != ui::mrYes)
        return;
    Q_MaterialSaidaCodBarras->Delete();
    view_MateriaisLeituraCodBarras->FullExpand();
}

void TF_Parametros_Materiais_Detalhe::Q_MaterialSaidaCodBarrasAfterPost(data::TDataSet&) {
    GravaLista(*Q_MaterialSaidaCodBarras);
}

}  // namespace materials
