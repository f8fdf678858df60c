// The parameter editor's tabs "Nota Energia Elétrica" and "Normativa BRC": the two lists of
// the electricity bills, and the BRC reception with its warehouse, sector and blocking reason
// as code fields under the BRC rule and the quality-control rule.
#include "materials/parametros_materiais_detalhe.h"
#include "shell/zevra_lookups.h"

namespace materials {

namespace {

// The columns the quality-control rule empties.
constexpr const char* kColunasControleQualidade[] = {
    "BRC_BLOQUEIO_RECEPCAO_MOTIVO", "CODIGO_BRC_BLOQ_REC_MOTIVO", "DESCRICAO_BRC_BLOQ_REC_MOTIVO",
    "BRC_BLOQUEIO_RECEPCAO_SETOR",  "CODIGO_BRC_BLOQ_REC_SETOR",  "DESCRICAO_BRC_BLOQ_REC_SETOR"};

}  // namespace

// The sector and the reason are read by their code as it is, not as the module binds text.
void TF_Parametros_Materiais_Detalhe::CodigoPeloValor(ui::TObject* Sender, data::TQuery& leitura) {
    const auto& campo = dynamic_cast<const framework::TCampoCodigo&>(*Sender);
    leitura.ParamByName("CODIGO").SetValue(campo.Edit()->Field()->Value());
}

void TF_Parametros_Materiais_Detalhe::AbreListasNotaEnergia() {
    for (data::TQuery* lista : {qryTipoLigacao, qryGrupoTensao}) {
        lista->Close();
        lista->Open();
    }
}

void TF_Parametros_Materiais_Detalhe::AplicaRegrasNormativaBRC() {
    chkUtilizaBRCClick(nullptr);
    ckbEnviaItensRecepcionadosControleQualidadeClick(nullptr);
}

void TF_Parametros_Materiais_Detalhe::chkUtilizaBRCClick(ui::TObject* Sender) {
    if (Sender != nullptr && !Visible())
        return;
    const bool brc = chkUtilizaBRC->Checked();
    HabilitaLinhasBRC(brc);
    edtAlmoxarifadoRecepcao->SetEnabled(brc);
    btnAlmoxarifadoRecepcao->SetEnabled(brc);
    ckbEnviaItensRecepcionadosControleQualidade->SetEnabled(brc);
    if (brc || !Editando())
        return;
    MainTable->FieldByName("ALMOXARIFADO_RECEP_MATERIAL").Clear();
    DefineDerivada("DESC_ALMOXARIFADO_RECEPCAO", data::Variant::Null());
    MainTable->FieldByName("BRC_CONTROLE_QUALIDADE").SetAsFloat(0);
    ckbEnviaItensRecepcionadosControleQualidadeClick(nullptr);
}

void TF_Parametros_Materiais_Detalhe::ckbEnviaItensRecepcionadosControleQualidadeClick(
    ui::TObject* Sender) {
    if (Sender != nullptr && !Visible())
        return;
    const bool controle = ckbEnviaItensRecepcionadosControleQualidade->Checked();
    for (ui::TControl* c :
         std::initializer_list<ui::TControl*>{edtSetorResponsavelBRC, btnSetorResponsavelBRC,
                                              edtMotivoBloqueioBRC, btnMotivoBloqueioBRC})
        c->SetEnabled(controle);
    if (controle)
        return;
    if (!Editando())
        MainTable->Edit();
    for (const char* coluna : kColunasControleQualidade)
        DefineDerivada(coluna, data::Variant::Null());
}

}  // namespace materials
