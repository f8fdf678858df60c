// The parameter editor's tabs "Nota Energia Elétrica" and "Normativa BRC": the two lists of
// the electricity bills, and the BRC reception with its warehouse, sector and blocking reason
// as code fields under the BRC rule and the quality-control rule.
#include "materials/parametros_materiais_detalhe.h"
#include "shell/zevra_lookups.h"

namespace materials {

namespace {

// A code typed in place of a stored id: where it is looked up, and the columns of the row.
struct CodigoDeId {
    const char* tabela;
    const char* campoId;
    const char* campoCodigo;
    const char* condicao;
    const char* colunaId;
    const char* colunaDescricao;
    const char* mensagem;
};

constexpr CodigoDeId kSetor{"ZEVRA_PCP.SETOR_INDUSTRIA",
                            "ID_SETOR_INDUSTRIA",
                            "CODIGO_SETOR",
                            "ATIVO = 1",
                            "BRC_BLOQUEIO_RECEPCAO_SETOR",
                            "DESCRICAO_BRC_BLOQ_REC_SETOR",
                            "Atenção! Setor Responsável não localizado. Por favor verifique!"};
constexpr CodigoDeId kMotivo{"ZEVRA_PCP.MOTIVO_BLOQUEIO",
                             "ID_MOTIVO_BLOQUEIO",
                             "CODIGO_MOTIVO_BLOQUEIO",
                             "ATIVO = 1 AND TIPO = 'B'",
                             "BRC_BLOQUEIO_RECEPCAO_MOTIVO",
                             "DESCRICAO_BRC_BLOQ_REC_MOTIVO",
                             "Atenção! Motivo Bloqueio não localizado. Por favor verifique!"};

// The columns the quality-control rule empties.
constexpr const char* kColunasControleQualidade[] = {
    "BRC_BLOQUEIO_RECEPCAO_MOTIVO", "CODIGO_BRC_BLOQ_REC_MOTIVO", "DESCRICAO_BRC_BLOQ_REC_MOTIVO",
    "BRC_BLOQUEIO_RECEPCAO_SETOR",  "CODIGO_BRC_BLOQ_REC_SETOR",  "DESCRICAO_BRC_BLOQ_REC_SETOR"};

}  // namespace

void TF_Parametros_Materiais_Detalhe::DeclaraCamposNormativaBRC() {
    DeclaraAlmoxarifado(edtAlmoxarifadoRecepcao, btnAlmoxarifadoRecepcao,
                        "ALMOXARIFADO_RECEP_MATERIAL", "DESC_ALMOXARIFADO_RECEPCAO");
    const auto codigoDeId = [this](ui::TDBEdit* edit, ui::TSpeedButton* botao,
                                   const CodigoDeId& c) {
        const auto limpaId = [this, c] { MainTable->FieldByName(c.colunaId).Clear(); };
        Declara({.edit = edit,
                 .botao = botao,
                 .pesquisa = framework::NaPesquisaGlobal5([c] {
                     return std::string("SELECT /*PRG #4773*/ ") + c.campoCodigo +
                            " \"Código\", DESCRICAO \"Descrição\"\n  FROM " + c.tabela +
                            "\n WHERE " + c.condicao + "\n ORDER BY " + c.campoCodigo;
                 }),
                 .descricao =
                     [this, c](const data::Variant& codigo) {
                         const auto achado =
                             shell::BuscaRegistro(c.tabela, std::string(c.campoId) + ", DESCRICAO",
                                                  c.campoCodigo, c.condicao, codigo);
                         if (!achado)
                             return data::Variant::Null();
                         MainTable->FieldByName(c.colunaId)
                             .SetAsString(achado->ParamByName(c.campoId).AsString());
                         return data::Variant(achado->ParamByName("DESCRICAO").AsString());
                     },
                 .mensagemNaoEncontrado = c.mensagem,
                 .tipoMensagem = ui::TMsgDlgType::mtWarning,
                 .zeroEhVazio = false,
                 .aoVerificar = NaColuna(c.colunaDescricao),
                 .aoNaoEncontrar = limpaId,
                 .aoEsvaziar = limpaId});
    };
    codigoDeId(edtSetorResponsavelBRC, btnSetorResponsavelBRC, kSetor);
    codigoDeId(edtMotivoBloqueioBRC, btnMotivoBloqueioBRC, kMotivo);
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
