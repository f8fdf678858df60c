/*
 * Edits one parameter row, and the lists that hang from it, in a tabbed form that shares the list
 * window's dataset. FormShow reloads the lists, applies the rules that enable or adjust fields,
 * and then takes two snapshots: the field values as the form opened, and the values as stored.
 * Closing uses the first to undo adjustments the user did not touch; Grava uses the second to
 * refuse a save over somebody else's change. Participant ranges are written from their own
 * dataset's events, apart from the row's save.
 */
#include "materials/parametros_materiais_detalhe.h"

#include "materials/faixas_participantes.h"
#include "materials/parametro_materiais_registro.h"
#include "materials/statements.h"
#include "rtl/ascii.h"
#include "rtl/exceptions.h"
#include "rtl/strings.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"
#include "ui/edit.h"
#include "ui/field_data_link.h"
#include "ui/form.h"
#include "ui/page_control.h"

namespace materials {

TF_Parametros_Materiais_Detalhe* F_Parametros_Materiais_Detalhe = nullptr;

namespace {

constexpr const char* kEmpresaJaCadastrada =
    "Já existe cadastro de Parâmetros Materiais para esta empresa !";
constexpr const char* kNotificacaoSemAutoTexto =
    "Ao marcar a opção de envio de notificação, o auto texto se torna obrigatório!";

constexpr const char* kAlteradoDepoisDaAbertura =
    "Os parâmetros desta empresa foram alterados depois que esta tela os leu! Por favor, saia e "
    "entre novamente nesta tela para atualizá-la!";

// Key for "no company chosen". DBLookupComboBox1CloseUp takes keys of zero or less as no choice,
// so -1 is not written to CODIGO_EMPRESA there.
constexpr int kSemEmpresa = -1;

ui::TMsgDlgType TipoDaCaixa(TipoAviso tipo) {
    switch (tipo) {
        case TipoAviso::Informacao:
            return ui::TMsgDlgType::mtInformation;
        case TipoAviso::Erro:
            return ui::TMsgDlgType::mtError;
        // CaixaAtencao does not get this far, because MostraRecusa shows it in a MessageBox of its
        // own.
        default:
            return ui::TMsgDlgType::mtWarning;
    }
}

// Whether every tab sheet holding the control is its page control's page shown.
bool NasPaginasMostradas(const ui::TControl& controle) {
    // Climbs through the parents because page controls are nested: a sheet can be the active page
    // of its own control and still be hidden by an outer one. A control outside tab sheets passes.
    for (const ui::TWinControl* pai = controle.Parent(); pai != nullptr; pai = pai->Parent()) {
        const auto* folha = dynamic_cast<const ui::TTabSheet*>(pai);
        if (folha != nullptr && folha->PageControl()->ActivePage() != folha)
            return false;
    }
    return true;
}

}  // namespace

TF_Parametros_Materiais_Detalhe::TF_Parametros_Materiais_Detalhe(ui::TComponent* owner)
    : framework::TF_DetailGrid2(owner) {
    BuildComponents();
    shell::ConnectToModule(*this);
    SpB_ObjetoCustoDifal->OnClick = [this](ui::TObject* sender) {
        PesquisaObjetoCustoDifal(sender);
    };
    // Two lookups keep rules of their own around the code field's.
    Spb_ContaCorrente->OnClick = [this](ui::TObject* sender) { PesquisaContaCorrente(sender); };
    Adiciona1->OnClick = [this](ui::TObject*) { B_Adiciona->Click(); };
    Exclui1->OnClick = [this](ui::TObject*) { B_Exclui->Click(); };
    Modifica1->Visible = false;
    DBEdit20->SetLimits(1, 9999);
    // The base handler is kept and called second, so the opening adjustments are undone while the
    // row is still in edit state.
    const ui::TCloseEvent fechaBase = OnClose;
    OnClose = [this, fechaBase](ui::TObject* sender, ui::TCloseAction& action) {
        DesfazAjustesDaAbertura();
        fechaBase(sender, action);
    };
}

bool TF_Parametros_Materiais_Detalhe::Editando() const {
    // Code that writes to columns asks this first, since a dataset that is merely browsing rejects
    // assignments.
    if (MainTable == nullptr)
        return false;
    const data::TDataSetState estado = MainTable->State();
    return estado == data::TDataSetState::dsEdit || estado == data::TDataSetState::dsInsert;
}

void TF_Parametros_Materiais_Detalhe::DefineDerivada(const std::string& coluna,
                                                     const data::Variant& valor) {
    DefineColunaDerivada(MainTable->FieldByName(coluna), valor);
}

void TF_Parametros_Materiais_Detalhe::LigaParametros(data::TDataSource& parametros) {
    // Kept so that ControleDaColuna can tell this row's controls from those bound to other
    // datasets.
    parametros_ = &parametros;
    for (int i = 0; i < ComponentCount(); ++i) {
        auto* controle = dynamic_cast<ui::DataAware*>(Components(i));
        // Binds controls that name a field but have no source yet. Those already tied to another
        // dataset keep it, and a second call with a different source would not move the ones bound
        // here.
        if (controle != nullptr && controle->DataSource() == nullptr &&
            !controle->DataField().empty())
            controle->SetDataSource(&parametros);
    }
}

// A column shown on two tabs (the due days) is taken from the one on the page shown.
ui::TWinControl* TF_Parametros_Materiais_Detalhe::ControleDaColuna(
    const std::string& coluna) const {
    if (coluna.empty())
        return nullptr;
    ui::TWinControl* primeiro = nullptr;
    for (int i = 0; i < ComponentCount(); ++i) {
        auto* controle = dynamic_cast<ui::DataAware*>(Components(i));
        if (controle == nullptr || controle->DataSource() != parametros_ ||
            !rtl::SameText(controle->DataField(), coluna))
            continue;
        auto* janela = dynamic_cast<ui::TWinControl*>(Components(i));
        // A match that can take the focus now wins at once; otherwise the first match found is
        // returned, even if hidden. Callers must therefore test CanFocus again before focusing,
        // and expect null when no control shows the column.
        if (janela != nullptr && NasPaginasMostradas(*janela) && janela->CanFocus())
            return janela;
        if (primeiro == nullptr)
            primeiro = janela;
    }
    return primeiro;
}

ContextoVerificacao TF_Parametros_Materiais_Detalhe::ContextoDaVerificacao() const {
    ContextoVerificacao contexto;
    const data::Variant chave = DBLookupComboBox1->KeyValue();
    // With no key or a closed company query, empresa and razaoSocial keep their defaults. With the
    // key -1, empresa becomes -1, and a null lookup gives an empty name.
    if (!chave.IsNull() && Q_Empresa->Active()) {
        contexto.empresa = chave.ToDouble();
        const data::Variant nome = Q_Empresa->Lookup("CODIGO_EMPRESA", {chave}, "NOME");
        contexto.razaoSocial = nome.IsNull() ? std::string() : nome.ToString();
    }
    // Returns nullopt when no control shows the column, which differs from a control with empty
    // text. The lambda holds this form's pointer, so the context must not outlive the form.
    contexto.textoDaEdicao = [this](const std::string& coluna) -> std::optional<std::string> {
        const ui::TWinControl* controle = ControleDaColuna(coluna);
        if (controle == nullptr)
            return std::nullopt;
        return controle->Text();
    };
    return contexto;
}

void TF_Parametros_Materiais_Detalhe::MostraRecusa(const Recusa& recusa) {
    if (recusa.tipo == TipoAviso::CaixaAtencao)
        ui::MessageBox(recusa.mensagem, "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
    else
        ui::MessageDlg(recusa.mensagem, TipoDaCaixa(recusa.tipo), ui::mbOK);
    // The page is switched before the control is looked up, because ControleDaColuna prefers one
    // on a page being shown and a control on a hidden page cannot take the focus.
    if (auto* pagina = dynamic_cast<ui::TTabSheet*>(FindComponent(recusa.pagina)))
        pagina->PageControl()->SetActivePage(pagina);
    ui::TWinControl* controle = ControleDaColuna(recusa.foco);
    if (controle == nullptr || !controle->CanFocus())
        return;
    controle->SetFocus();
    if (auto* edit = dynamic_cast<ui::TCustomEdit*>(controle);
        edit != nullptr && recusa.selecionaTexto)
        edit->SelectAll();
}

void TF_Parametros_Materiais_Detalhe::FormShow(ui::TObject* Sender) {
    PageControl1->SetActivePage(TabSheet1);
    PageControl2->SetActivePage(tsGeral);
    PageControl3->SetActivePage(TabSheet5);

    const bool incluindo =
        MainTable != nullptr && MainTable->State() == data::TDataSetState::dsInsert;
    // The company can be chosen just while inserting; on a stored row it stays fixed.
    DBLookupComboBox1->SetEnabled(incluindo);
    if (incluindo) {
        DBLookupComboBox1->SetKeyValue(kSemEmpresa);
        FirstTabField = DBLookupComboBox1;
    } else {
        FirstTabField = ControleDaColuna("PORTA_IMPRESSAO_ETIQUETAS");
    }

    framework::TF_DetailGrid2::FormShow(Sender);
    Q_Empresa->Close();
    Q_Empresa->Open();
    if (MainTable == nullptr)
        return;
    AplicaRegraCustoMedio();
    HabilitaMotivosWorkflow(ckbUtilizaWorkflowProduto->Checked());
    AplicaRegraCancelamentoRequisicoes();
    ReabreFaixas();
    ReabreUsuarios();
    AplicaRegrasCompras();
    AbreListasNotaEnergia();
    PreparaTolerancia();
    AplicaRegraTolerancia();
    AplicaRegrasDevolucao();
    AplicaRegraReserva();
    ReabreNormativaBRC();
    AplicaRegrasNormativaBRC();
    ReabreFaixasNumericas();
    const data::Variant unificado = shell::ValorConfiguracao("PLANO_CONTAS_UNIFICADO");
    plano_contas_unificado = unificado.IsNull() ? 0 : static_cast<int>(unificado.ToDouble());
    ValidaObjetoCustoDaContaContabil = true;
    AplicaRegrasDifal();
    ReabreCodigoBarras();
    AplicaRegrasAdiantamentoRessarcimento();
    // Has to follow the rule and list steps above, since they may change columns. A step moved
    // below it would have its change taken for the user's, and closing the form would not undo it.
    GuardaAbertura();
    GuardaGravado();
}

void TF_Parametros_Materiais_Detalhe::GuardaGravado() {
    gravado_.clear();
    // OldValue gives the key as it was read, whatever the edit holds. On an insert the snapshot
    // stays empty, and Grava then skips its comparison.
    if (MainTable->State() != data::TDataSetState::dsInsert)
        gravado_ = ValoresGravados(MainTable->FieldByName("ID_PARAMETRO_MATERIAIS").OldValue());
}

void TF_Parametros_Materiais_Detalhe::Grava() {
    // Reads the values again and compares them with the snapshot before the base class saves. If
    // the form opened on 5 and the value is now 8, the save is refused rather than replacing the
    // 8.
    if (!gravado_.empty() &&
        ValoresGravados(MainTable->FieldByName("ID_PARAMETRO_MATERIAIS").OldValue()) != gravado_) {
        ui::MessageDlg(kAlteradoDepoisDaAbertura, ui::TMsgDlgType::mtError, ui::mbOK);
        rtl::Abort();
    }
    framework::TF_DetailGrid2::Grava();
    // Refreshes the snapshot so a second save compares with what was just written. Without it,
    // saving 5 as 7 and then saving again would be refused because of the user's own change.
    GuardaGravado();
}

void TF_Parametros_Materiais_Detalhe::ReabreFaixas() {
    Q_Participantes->Close();
    Q_Participantes->ParamByName("ID_PARAMETRO_MATERIAIS")
        .SetAsFloat(MainTable->FieldByName("ID_PARAMETRO_MATERIAIS").AsFloat());
    Q_Participantes->Open();
    // Ranges carry the row's ID_PARAMETRO_MATERIAIS and are written on their own, so adding and
    // removing wait until the row has left the insert state.
    const bool gravado = MainTable->State() != data::TDataSetState::dsInsert;
    B_Adiciona->SetEnabled(gravado);
    B_Exclui->SetEnabled(gravado);
    Adiciona1->Enabled = gravado;
    Exclui1->Enabled = gravado;
}

void TF_Parametros_Materiais_Detalhe::Q_ParticipantesAfterOpen(data::TDataSet& DataSet) {
    DefineCamposFaixas(DataSet);
}

void TF_Parametros_Materiais_Detalhe::Q_ParticipantesNewRecord(data::TDataSet& DataSet) {
    dbgParticipantes->SetSelectedIndex(0);
    if (dbgParticipantes->CanFocus())
        dbgParticipantes->SetFocus();
    // Links the range to the row being edited; the range's own key comes from a separate sequence.
    DataSet.FieldByName("ID_PARAMETRO_MATERIAIS")
        .SetValue(MainTable->FieldByName("ID_PARAMETRO_MATERIAIS").Value());
    DataSet.FieldByName("ID_PARAM_COTACAO_PARTICIPANTE")
        .SetAsFloat(shell::ProximoSequencial("ZEVRA_MAT.SQ_PARAM_COTACAO_PARTICIPANTE"));
}

void TF_Parametros_Materiais_Detalhe::Q_ParticipantesBeforePost(data::TDataSet& DataSet) {
    const std::optional<RecusaFaixa> recusa = VerificaFaixa(DataSet, *Q_Confirmacao);
    if (!recusa)
        return;
    if (recusa->caixaDasFaixas)
        ui::MessageBox(recusa->mensagem, ".:: Adivertência ::.", ui::MB_OK | recusa->icone);
    else
        ui::MessageDlg(recusa->mensagem, ui::TMsgDlgType::mtInformation, ui::mbOK);
    // Puts the user on the column that was refused. Abort then stops the post and leaves the range
    // open for correction.
    dbgParticipantes->SetSelectedIndex(recusa->coluna);
    if (dbgParticipantes->CanFocus())
        dbgParticipantes->SetFocus();
    rtl::Abort();
}

void TF_Parametros_Materiais_Detalhe::Q_ParticipantesAfterPost(data::TDataSet&) {
    GravaFaixas();
}

void TF_Parametros_Materiais_Detalhe::GravaFaixas() {
    GravaLista(*Q_Participantes);
}

void TF_Parametros_Materiais_Detalhe::B_AdicionaClick(ui::TObject*) {
    Q_Participantes->Append();
}

void TF_Parametros_Materiais_Detalhe::btnExcluirClick(ui::TObject*) {
    const data::TDataSetState estado = Q_Participantes->State();
    // While a range is being typed, the button means "give up": the entry and pending updates are
    // dropped and the list is read again, with no question asked.
    if (estado == data::TDataSetState::dsInsert || estado == data::TDataSetState::dsEdit) {
        Q_Participantes->Cancel();
        Q_Participantes->CancelUpdates();
        Q_Participantes->Close();
        Q_Participantes->Open();
        return;
    }
    if (!dbgParticipantes->Focused() || Q_Participantes->IsEmpty())
        return;
    if (ui::MessageDlg("Deseja excluir registro?", ui::TMsgDlgType::mtConfirmation, ui::mbYesNo) !=
        ui::mrYes)
        return;
    Q_Participantes->Delete();
    // A delete does not fire AfterPost, the event that writes ranges after an edit, so it has to
    // be written here.
    GravaFaixas();
    Q_Participantes->Close();
    Q_Participantes->Open();
}

void TF_Parametros_Materiais_Detalhe::PreparaTolerancia() {
    if (MainTable == nullptr || !MainTable->Active())
        return;
    data::TDataSet& registro = *MainTable;
    // One stored value serves two edit columns. Type "P " is trimmed to "P", so a value of 5 goes
    // to PERC_TOLERANCIA_PRAZO_PAGTO; another type, or none, sends it to
    // DIAS_TOLERANCIA_PRAZO_PAGTO.
    const bool percentual =
        rtl::Trim(registro.FieldByName("TIPO_TOLERANCIA_PRAZO_PAGTO").AsString()) == "P";
    data::TField& edicao = registro.FieldByName(percentual ? "PERC_TOLERANCIA_PRAZO_PAGTO"
                                                           : "DIAS_TOLERANCIA_PRAZO_PAGTO");
    edicao.SetValue(registro.FieldByName("VALOR_TOLERANCIA_PRAZO_PAGTO").Value());
}

void TF_Parametros_Materiais_Detalhe::GuardaAbertura() {
    abertura_.clear();
    const data::TFields& campos = MainTable->Fields();
    // Values are stored as text by field position, so DesfazAjustesDaAbertura depends on the field
    // order staying the same while the form is open.
    for (int i = 0; i < campos.Count(); ++i)
        abertura_.push_back(data::VarToStr(campos[i].Value()));
}

void TF_Parametros_Materiais_Detalhe::DesfazAjustesDaAbertura() {
    if (MainTable == nullptr || MainTable->State() != data::TDataSetState::dsEdit)
        return;
    data::TFields& campos = MainTable->Fields();
    for (int i = 0; i < campos.Count() && i < static_cast<int>(abertura_.size()); ++i) {
        data::TField& campo = campos[i];
        const std::string lido = data::VarToStr(campo.OldValue());
        // Restores a column when the opening changed it and the user did not. Stored 5, opened as
        // 0 and still 0 goes back to 5; if the user typed 7, it differs from the opening value and
        // stays.
        if (data::VarToStr(campo.Value()) == abertura_[i] && abertura_[i] != lido)
            DefineColunaDerivada(campo, campo.OldValue());
    }
}

void TF_Parametros_Materiais_Detalhe::DBLookupComboBox1CloseUp(ui::TObject*) {
    const data::Variant chave = DBLookupComboBox1->KeyValue();
    if (chave.IsNull() || chave.ToDouble() <= 0 || MainTable == nullptr) {
        ReabreNormativaBRC();
        return;
    }
    // Counts rows of the chosen company other than the one being edited, so choosing the row's own
    // company again is accepted.
    auto outra = shell::NewQuery(statements::OutraLinhaDaEmpresa);
    outra->ParamByName("CODIGO_EMPRESA").SetValue(chave);
    outra->ParamByName("ID_PARAMETRO_MATERIAIS")
        .SetValue(MainTable->FieldByName("ID_PARAMETRO_MATERIAIS").Value());
    outra->Open();
    if (outra->FieldByName("QUANTIDADE").AsFloat() == 0) {
        MainTable->FieldByName("CODIGO_EMPRESA").SetValue(chave);
        ReabreNormativaBRC();
        return;
    }
    ui::MessageDlg(kEmpresaJaCadastrada, ui::TMsgDlgType::mtError, ui::mbOK);
    // The column and the combo box are cleared together, because the verification context takes
    // the company from the combo box and not from the column.
    MainTable->FieldByName("CODIGO_EMPRESA").Clear();
    DBLookupComboBox1->SetKeyValue(kSemEmpresa);
    if (DBLookupComboBox1->CanFocus())
        DBLookupComboBox1->SetFocus();
    rtl::Abort();
}

void TF_Parametros_Materiais_Detalhe::PageControl1Change(ui::TObject*) {
    if (PageControl1->ActivePage() == tbNomativaBRC)
        pgcNormativaBRC->SetActivePageIndex(0);
    if (PageControl1->ActivePage() == tbRequisicoes)
        view_MateriaisLeituraCodBarras->FullExpand();
}

void TF_Parametros_Materiais_Detalhe::B_GravaClick(ui::TObject* Sender) {
    data::TDataSet& registro = *MainTable;
    const auto semAutoTexto = [&](const char* opcao, const char* modelo) {
        // A flag of 1 with a null template is refused; with the flag at 0 the template may stay
        // empty.
        return registro.FieldByName(opcao).AsFloat() == 1 && registro.FieldByName(modelo).IsNull();
    };
    if (semAutoTexto("NOTIF_SOLICITACAO_REPROVADA", "ID_AUTO_TEXTO_SOL_REPROVADA") ||
        semAutoTexto("NOTIF_COMPRA_REPROVADA", "ID_AUTOTEXTO_COMPRAREPROVADA")) {
        ui::MessageDlg(kNotificacaoSemAutoTexto, ui::TMsgDlgType::mtWarning, ui::mbOK);
        rtl::Abort();
    }
    // Comes after the auto text check, so a refusal there leaves this dataset's edit unposted.
    if (Q_CONFIG_ZEVRA->State() == data::TDataSetState::dsEdit)
        Q_CONFIG_ZEVRA->Post();
    // Done before the base click, so the hour columns are handled before the row's save starts.
    if (registro.FieldByName("CANCELAR_REQUISICAO_AUTOMATIC").AsFloat() == 1)
        ConverteHoraCancelamento();
    framework::TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Parametros_Materiais_Detalhe::ConverteHoraCancelamento() {
    ExecutaOnExit();
    GravaHoraDeExecucao(*edtHoraExecCancelaRequisicoes, "DESC_HR_EXECUCAO_CANCELA_REQ",
                        "HR_EXECUCAO_CANCELAMENTO_REQ");
}

}  // namespace materials
