/*
 * Runs the window that lists the material parameters in a grid over Q_Parametros and passes
 * insert, edit and delete on to the detail form. FormCreate makes that form and binds its controls
 * to DS_Parametros, so it has to run before a button or a post uses the global pointer. Saving
 * comes back here through the dataset events: before the post the row is checked and may be
 * refused, after it the monitoring job is updated. Refusals end in rtl::Abort, which throws out of
 * the running operation.
 */
#include "materials/parametros_materiais.h"

#include "materials/jobs_parametros.h"
#include "materials/parametro_materiais_registro.h"
#include "materials/parametro_materiais_verificacoes.h"
#include "materials/parametros_materiais_detalhe.h"
#include "materials/statements.h"
#include "rtl/exceptions.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"

namespace materials {

TF_Parametros_Materiais* F_Parametros_Materiais = nullptr;

namespace {

constexpr const char* kExclusaoRecusada =
    "Não foi possível excluir! O Parâmetro desta empresa possui itens!\r"
    "Por favor, verifique na aba compras, sub-aba Usuários.";

}  // namespace

TF_Parametros_Materiais::TF_Parametros_Materiais(ui::TComponent* owner)
    : framework::TF_EntryGrid2(owner) {
    BuildComponents();
    DefineComandosParametros(*Q_Parametros, *Upd_Parametros);
    shell::ConnectToModule(*this);
    B_Novo->OnClick = [this](ui::TObject* sender) { B_NovoClick(sender); };
    B_Print->SetEnabled(true);
    Grid = DBGrid1;
}

void TF_Parametros_Materiais::FormCreate(ui::TObject* Sender) {
    framework::TF_EntryGrid2::FormCreate(Sender);
    MainTable = Q_Parametros;
    F_Parametros_Materiais_Detalhe = ui::CreateForm<TF_Parametros_Materiais_Detalhe>(this);
    F_Parametros_Materiais_Detalhe->LigaParametros(*DS_Parametros);
}

void TF_Parametros_Materiais::FormDestroy(ui::TObject* Sender) {
    framework::TF_EntryGrid2::FormDestroy(Sender);
    // The pointer is global, so another list window may have replaced it with a detail form of its
    // own. The owner test keeps this window from freeing that one, and the reset to null lets a
    // later test see that the form is gone.
    if (F_Parametros_Materiais_Detalhe != nullptr &&
        F_Parametros_Materiais_Detalhe->Owner() == this) {
        F_Parametros_Materiais_Detalhe->Free();
        F_Parametros_Materiais_Detalhe = nullptr;
    }
}

void TF_Parametros_Materiais::B_NovoClick(ui::TObject*) {
    F_Parametros_Materiais_Detalhe->NovoRegistro(*Q_Parametros);
}

void TF_Parametros_Materiais::B_AlteraClick(ui::TObject* Sender) {
    framework::TF_EntryGrid2::B_AlteraClick(Sender);
    F_Parametros_Materiais_Detalhe->AlteraRegistro(*Q_Parametros);
}

void TF_Parametros_Materiais::B_ExcluiClick(ui::TObject* Sender) {
    framework::TF_EntryGrid2::B_ExcluiClick(Sender);
    if (Q_Parametros->IsEmpty())
        return;
    // Leaves by exception when the company still has users listed, so ExcluiRegistro is reached
    // with a count of zero.
    VerificaExclusao();
    F_Parametros_Materiais_Detalhe->ExcluiRegistro(*Q_Parametros);
}

void TF_Parametros_Materiais::B_PrintClick(ui::TObject* Sender) {
    Grid = DBGrid1;
    framework::TF_EntryGrid2::B_PrintClick(Sender);
}

void TF_Parametros_Materiais::DBGrid1DblClick(ui::TObject*) {
    B_Altera->Click();
}

void TF_Parametros_Materiais::DBGrid1TitleClick(ui::TObject*, ui::TColumn* Column) {
    OnCliqueTitulo(Column);
}

void TF_Parametros_Materiais::VerificaExclusao() {
    auto itens = shell::NewQuery(statements::UsuariosDaEmpresa);
    itens->ParamByName("CODIGO_EMPRESA")
        .SetValue(Q_Parametros->FieldByName("CODIGO_EMPRESA").Value());
    itens->Open();
    // The query yields a count: 0 lets the delete go on, while 3 shows the warning and aborts
    // B_ExcluiClick.
    if (itens->FieldByName("QUANTIDADE").AsFloat() == 0)
        return;
    ui::MessageDlg(kExclusaoRecusada, ui::TMsgDlgType::mtWarning, ui::mbOK);
    rtl::Abort();
}

bool TF_Parametros_Materiais::NecessitaAgente(const data::TDataSet& Registro) const {
    const data::Variant necessita =
        shell::BuscaValor("ZEVRA_FIN.PARAMETROS", "NECESSITA_AGENTE", "CODIGO_EMPRESA", "",
                          Registro.FieldByName("CODIGO_EMPRESA").Value());
    // A null lookup result counts as "no agent needed", and so does a number other than 1.
    return !necessita.IsNull() && necessita.ToDouble() == 1;
}

void TF_Parametros_Materiais::Q_ParametrosAfterOpen(data::TDataSet& DataSet) {
    DefineCamposParametros(DataSet);
}

void TF_Parametros_Materiais::Q_ParametrosAfterInsert(data::TDataSet& DataSet) {
    PreencheNovoParametro(DataSet, shell::ProximoSequencial("ZEVRA_MAT.SQ_PARAMETRO_MATERIAIS"));
}

void TF_Parametros_Materiais::Q_ParametrosBeforePost(data::TDataSet& DataSet) {
    // The detail form supplies the company and the text being edited; the callbacks added below
    // need this window's queries and dialogs. VerificaParametro receives them and decides whether
    // to call them.
    ContextoVerificacao contexto = F_Parametros_Materiais_Detalhe->ContextoDaVerificacao();
    contexto.necessitaAgente = [this](const data::TDataSet& registro) {
        return NecessitaAgente(registro);
    };
    contexto.atualizaJobCancelamento = AtualizaJobCancelamentoRequisicao;
    contexto.atualizaJobsPrazoEReserva = [this](data::TDataSet& registro) {
        AtualizaJobPrazoEntrega(registro);
        AtualizaJobReserva(
            registro, *Q_ValidaJob, *Q_AtualizaParametrosReserva, [](const std::string& pergunta) {
                // Closing the box without an answer counts as no, since the test is for mrYes.
                return ui::MessageDlg(pergunta, ui::TMsgDlgType::mtConfirmation, ui::mbYesNo) ==
                       ui::mrYes;
            });
    };
    // An empty result lets the post continue. Otherwise the reason is shown first, and Abort then
    // stops the post with the row still being edited.
    if (const auto recusa = VerificaParametro(DataSet, contexto)) {
        F_Parametros_Materiais_Detalhe->MostraRecusa(*recusa);
        rtl::Abort();
    }
}

// The row's jobs go with it, in the delete's transaction.
void TF_Parametros_Materiais::Q_ParametrosBeforeDelete(data::TDataSet& DataSet) {
    RemoveJobsDaEmpresa(DataSet);
}

void TF_Parametros_Materiais::Q_ParametrosAfterPost(data::TDataSet& DataSet) {
    // The row is already posted here, so the message informs and cannot refuse the save.
    if (const auto mensagem = AtualizaJobMonitoramento(DataSet))
        ui::MessageDlg(*mensagem, ui::TMsgDlgType::mtInformation, ui::mbOK);
}

}  // namespace materials
