// The parameter editor's tabs "Geral", "Custo Médio" and "Alçada": the species, label layout
// and product-workflow reasons as code fields, the workflow rule and the average-cost rule.
#include "materials/parametros_materiais_detalhe.h"
#include "rtl/exceptions.h"
#include "shell/zevra_lookups.h"
#include "ui/dialogs.h"

namespace materials {

namespace {

using framework::CampoCodigo;
using framework::DescricaoEm;
using framework::NaPesquisaGlobal5;

// A description looked up without a message: an unknown code gives an empty text.
CampoCodigo::Descricao SemAviso(CampoCodigo::Descricao descricao) {
    return [descricao = std::move(descricao)](const data::Variant& codigo) {
        const data::Variant valor = descricao(codigo);
        return data::VarIsNull(valor) ? data::Variant(std::string()) : valor;
    };
}

constexpr const char* kMotivosBloqueio =
    "SELECT /*PRG #4773*/ ID_MOTIVO_BLOQUEIO_MATERIAL \"Código\", DESCRICAO \"Descrição\"\n"
    "  FROM ZEVRA_MAT.MOTIVO_BLOQUEIO_MATERIAL\n"
    " WHERE ATIVO = 1 AND TIPO = 'B'\n"
    " ORDER BY ID_MOTIVO_BLOQUEIO_MATERIAL";
constexpr const char* kMotivoAtivo = "ATIVO = 1 AND TIPO = 'B'";

}  // namespace

void TF_Parametros_Materiais_Detalhe::DeclaraCamposGeral() {
    Declara({.edit = DBEdit6,
             .botao = b_EspecieTitulo,
             .pesquisa = NaPesquisaGlobal5([] {
                 return "SELECT /*PRG #4773*/ CODIGO_ESPECIE \"Código\", DESCRICAO \"Descrição\"\n"
                        "  FROM ZEVRA_FIN.ESPECIE_TITULO ORDER BY CODIGO_ESPECIE";
             }),
             .descricao =
                 SemAviso(DescricaoEm("ZEVRA_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE")),
             .zeroEhVazio = false,
             .aoVerificar = [this](const data::Variant& descricao) {
                 NaColuna("DESCRICAO")(descricao);
                 const data::Variant codigo = MainTable->FieldByName("CODIGO_ESPECIE").Value();
                 MainTable->FieldByName("SEQUENCIAL_ESPECIE_DEFAULT")
                     .SetValue(data::VarIsNull(codigo)
                                   ? codigo
                                   : shell::BuscaValor("ZEVRA_FIN.ESPECIE_TITULO",
                                                       "SEQUENCIAL_ESPECIE_TITULO",
                                                       "CODIGO_ESPECIE", "", codigo));
             }});

    Declara(
        {.edit = DBEdit18,
         .botao = b_LayoutEtiquetaMaterial,
         .pesquisa = NaPesquisaGlobal5([] {
             return "SELECT /*PRG #4773*/ ID_LAYOUT_EXP \"Código\", DESCRICAO \"Descrição\"\n"
                    "  FROM ZEVRA_VEN.LAYOUT_EXP WHERE ATIVO = 1 ORDER BY ID_LAYOUT_EXP";
         }),
         .descricao = SemAviso(DescricaoEm("ZEVRA_VEN.LAYOUT_EXP", "DESCRICAO", "ID_LAYOUT_EXP")),
         .aoVerificar = NaColuna("DESCRICAO_LAYOUT_EXP"),
         .antesDeBuscar = [this](const data::Variant& codigo) {
             if (shell::LayoutExportacaoAtivo(codigo.ToDouble()) != 0)
                 return;
             ui::MessageDlg("O Layout (" + data::VarToStr(codigo) +
                                ") encontra-se inativo! Por favor, verifique! ",
                            ui::TMsgDlgType::mtError, ui::mbOK);
             if (DBEdit18->CanFocus())
                 DBEdit18->SetFocus();
             rtl::Abort();
         }});

    const auto motivo = [this](ui::TDBEdit* edit, ui::TSpeedButton* botao, const char* coluna,
                               const char* mensagem) {
        Declara({.edit = edit,
                 .botao = botao,
                 .pesquisa = NaPesquisaGlobal5([] { return kMotivosBloqueio; }),
                 .descricao = DescricaoEm("ZEVRA_MAT.MOTIVO_BLOQUEIO_MATERIAL", "DESCRICAO",
                                          "ID_MOTIVO_BLOQUEIO_MATERIAL", kMotivoAtivo),
                 .mensagemNaoEncontrado = mensagem,
                 .tipoMensagem = ui::TMsgDlgType::mtWarning,
                 .aoVerificar = NaColuna(coluna)});
    };
    motivo(edtMotivoInativarInclusao, btnMotivoInativarInclusao, "DESC_MOTIVO_INATIVAR_INCLUSAO",
           "Atenção! Motivo Bloqueio Inclusão não localizado. Por favor verifique!");
    motivo(edtMotivoInativarAlteracao, btnMotivoInativarAlteracao, "DESC_MOTIVO_INATIVAR_ALTERACAO",
           "Atenção! Motivo Bloqueio Alteração não localizado. Por favor verifique!");
}

void TF_Parametros_Materiais_Detalhe::ckbUtilizaWorkflowProdutoClick(ui::TObject*) {
    if (!Visible() || MainTable == nullptr)
        return;
    const bool ligado = ckbUtilizaWorkflowProduto->Checked();
    HabilitaMotivosWorkflow(ligado);
    if (ligado || !Editando())
        return;
    MainTable->FieldByName("ID_MOTIVO_INATIVAR_INCLUSAO").Clear();
    MainTable->FieldByName("ID_MOTIVO_INATIVAR_ALTERACAO").Clear();
    DefineDerivada("DESC_MOTIVO_INATIVAR_INCLUSAO", data::Variant::Null());
    DefineDerivada("DESC_MOTIVO_INATIVAR_ALTERACAO", data::Variant::Null());
}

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
    if (!Editando())
        return;
    const bool desconto = DBCheckBox3->Checked();
    DBEdit5->SetEnabled(desconto);
    DBEdit5->SetColor(desconto ? ui::clWindow : ui::clMenu);
    if (!desconto)
        MainTable->FieldByName("PERCENTUAL_DESCONTO_CUSTO").SetAsFloat(0);
}

}  // namespace materials
