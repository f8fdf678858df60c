// The purchase-request list's events: opening by write-off use, the query by company and
// situation, the editor's roads, row colours, Ctrl+A gathering and the write-off.
#include "purchasing/requests/solicitacao_compra2_novo.h"

#include "framework/listagem.h"
#include "purchasing/common/consulta.h"
#include "purchasing/requests/solicitacao_compra2_novo_legenda.h"
#include "purchasing/requests/solicitacao_compra_baixa.h"
#include "rtl/exceptions.h"
#include "rtl/strings.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace purchasing {

namespace {

struct Coluna {
    const char* campo;
    const char* titulo;
};

// The array order is the order of the grid's columns, and kColunaEmpenho depends on it.
constexpr Coluna kColunas[] = {
    {"CODIGO_EMPRESA", "Empresa"},
    {"TIPO", "Tipo"},
    {"DATA", "Data"},
    {"ID_SOLICITACAO_COMPRA", "Chave"},
    {"ANO_SOLICITACAO", "Ano"},
    {"NUMERO_SOLICITACAO", "Nº Solicitação"},
    {"CODIGO_MATERIAL", "Código"},
    {"MATERIAL", "Material"},
    {"QUANTIDADE", "Quantidade"},
    {"UNIDADE_MEDIDA", "Und."},
    {"CODIGO_OBJETO_CUSTO_ORCAMENTO", "Obj. de Custo"},
    {"CODIGO_EMPENHO", "Empenho"},
    {"FAMILIA", "Família"},
    {"GRUPO", "Grupo"},
    {"DATA_APROVACAO", "Data Aprovação"},
    {"AUTORIZANTE", "Usuário Aprovação"},
};
// Zero-based position of CODIGO_EMPENHO in kColunas, used by FormShow to rename the heading.
// Adding, removing or moving a column ahead of it means changing this number.
constexpr int kColunaEmpenho = 11;

constexpr const char* kSelecione = "Selecione a(s) solicitação(ões) primeiro!";
constexpr const char* kTipoIncorreto = "Tipo selecionado incorreto!! Selecione outro.";

void Informa(const std::string& mensagem) {
    ui::MessageDlg(mensagem, ui::TMsgDlgType::mtInformation, ui::mbOK);
}

}  // namespace

// Wires the grid, the query and the base form together. BuildComponents has to run first, since
// the lines after it use the controls, and the editor form is created last so that it can be given
// the list it shares with this form.
TF_Solicitacao_Compra2_Novo::TF_Solicitacao_Compra2_Novo(ui::TComponent* owner)
    : framework::TF_EntryGrid2(owner) {
    BuildComponents();
    shell::ConnectToModule(*this);
    DefineColunas();
    DBGrid1->SetOptions(DBGrid1->Options() | ui::dgMultiSelect);
    DBGrid1->OnGetRowStyle = [this](ui::TObject* s, ui::TGridCellStyle& e) {
        DBGrid1GetRowStyle(s, e);
    };
    DBGrid1->OnTitleClick = [](ui::TObject*, ui::TColumn* coluna) {
        framework::CliqueTituloAscendente(coluna);
    };
    B_Novo->OnClick = [this](ui::TObject* s) { B_NovoClick(s); };
    DS_Solicitacao_Compra->SetDataSet(&lista.Q_Solicitacao_Compra);
    // The handler captures this form, which is why the destructor takes it off the query again.
    lista.Q_Solicitacao_Compra.AfterScroll = [this](data::TDataSet&) {
        Q_Solicitacao_CompraAfterScroll();
    };
    // Hands the query and the grid to the base form through its own members.
    MainTable = &lista.Q_Solicitacao_Compra;
    Grid = DBGrid1;
    B_Print->SetEnabled(true);
    Imprime1->Enabled = true;
    lista.empresaSelecionada = shell::EmpresaAtual();
    Detalhe = ui::CreateForm<TF_Detalhe_Solicitacao_Compra2_Novo>(this);
    // The editor works on this same lista object, so both forms see one query and one selected
    // company.
    Detalhe->SetLista(lista);
}

// The scroll handler is removed before the query closes, so that closing cannot call back into a
// form that is being destroyed.
TF_Solicitacao_Compra2_Novo::~TF_Solicitacao_Compra2_Novo() {
    lista.Q_Solicitacao_Compra.AfterScroll = nullptr;
    lista.Q_Solicitacao_Compra.Close();
}

void TF_Solicitacao_Compra2_Novo::DefineColunas() {
    for (const Coluna& c : kColunas) {
        ui::TColumn& coluna = DBGrid1->Columns().Add();
        coluna.FieldName = c.campo;
        coluna.Title.Caption = c.titulo;
    }
    // Called once after all the columns are in place rather than for each one.
    DBGrid1->Columns().Changed();
}

SituacoesSolicitacao TF_Solicitacao_Compra2_Novo::Situacoes() const {
    return {.aguardando = CheckBox1->Checked(),
            .aprovada = CheckBox2->Checked(),
            .naoAprovada = CheckBox3->Checked(),
            .emCompra = CheckBox4->Checked(),
            .comprada = CheckBox5->Checked(),
            .baixada = CheckBox6->Checked()};
}

// A cleared combo becomes company 0, so the query parameter always receives a value.
data::Variant TF_Solicitacao_Compra2_Novo::EmpresaDoCombo() const {
    const data::Variant empresa = DBLookupComboBox1->KeyValue();
    return data::VarIsClear(empresa) ? data::Variant(0) : empresa;
}

// Opens the list for the current company, then shapes the filter panel around lista.utilizaBaixa.
// Without write-off use, its controls are hidden and the panel shrinks from 110 to 64.
void TF_Solicitacao_Compra2_Novo::FormShow(ui::TObject* Sender) {
    Combo_Tipo->SetItemIndex(0);
    lista.AbreSituacoes(shell::EmpresaAtual(), Situacoes());
    const bool baixa = lista.utilizaBaixa;
    for (ui::TControl* controle :
         std::initializer_list<ui::TControl*>{Label2, Combo_Tipo, Label3, Edit_Solicitacao,
                                              b_baixar, b_LimparSolicitacoes, CheckBox6})
        controle->SetVisible(baixa);
    Panel_Filtro->SetHeight(baixa ? 110 : 64);
    framework::TF_EntryGrid2::FormShow(Sender);
    // The button is disabled for users who may not update, and b_baixarClick tests the same flag
    // again before acting.
    b_baixar->SetEnabled(!NO_Update);
    // The companies are loaded afresh on each show, before the combo is given its key.
    Q_Empresa->Close();
    Q_Empresa->Open();
    DBLookupComboBox1->SetKeyValue(shell::EmpresaAtual());
    const bool unificado = shell::ValorConfiguracao("PLANO_CONTAS_UNIFICADO").ToInteger() == 1;
    DBGrid1->Columns()[kColunaEmpenho].Title.Caption = unificado ? "Conta Contábil" : "Empenho";
    DBGrid1->Columns().Changed();
    // Called directly so that the button's caption matches the current row even if no scroll event
    // has followed the wiring above.
    Q_Solicitacao_CompraAfterScroll();
}

// Takes the company and the check boxes as they stand now. empresaSelecionada is kept in step
// because the editor shares the list.
void TF_Solicitacao_Compra2_Novo::b_executaClick(ui::TObject*) {
    lista.empresaSelecionada = EmpresaDoCombo();
    lista.ReabreSituacoes(EmpresaDoCombo(), Situacoes());
}

void TF_Solicitacao_Compra2_Novo::ExecutarConsulta2Click(ui::TObject* Sender) {
    // The menu item follows the button's state, so it does nothing while the button is disabled.
    if (b_executa->Enabled())
        b_executaClick(Sender);
}

// A new company runs the query again with the situations of the last run.
void TF_Solicitacao_Compra2_Novo::DBLookupComboBox1CloseUp(ui::TObject*) {
    lista.empresaSelecionada = EmpresaDoCombo();
    data::TQuery& q = lista.Q_Solicitacao_Compra;
    // Only the company parameter is replaced. Check boxes changed since the last run have no
    // effect here and wait for b_executaClick.
    q.Close();
    q.ParamByName("CODIGO_EMPRESA").SetValue(EmpresaDoCombo());
    q.Open();
}

void TF_Solicitacao_Compra2_Novo::B_NovoClick(ui::TObject*) {
    // Set before the call, so the editor already knows its mode when it opens the record: 'N' for
    // a new one, 'A' for a change.
    Detalhe->situacao = 'N';
    Detalhe->NovoRegistro(lista.Q_Solicitacao_Compra);
}

void TF_Solicitacao_Compra2_Novo::B_AlteraClick(ui::TObject* Sender) {
    framework::TF_EntryGrid2::B_AlteraClick(Sender);
    // An empty list has no current row to edit, so the editor is not opened.
    if (lista.Q_Solicitacao_Compra.IsEmpty())
        return;
    Detalhe->situacao = 'A';
    Detalhe->AlteraRegistro(lista.Q_Solicitacao_Compra);
}

void TF_Solicitacao_Compra2_Novo::B_ExcluiClick(ui::TObject* Sender) {
    framework::TF_EntryGrid2::B_ExcluiClick(Sender);
    if (!lista.Q_Solicitacao_Compra.IsEmpty())
        Detalhe->ExcluiRegistro(lista.Q_Solicitacao_Compra);
}

void TF_Solicitacao_Compra2_Novo::B_FiltroClick(ui::TObject* Sender) {
    framework::TF_EntryGrid2::B_FiltroClick(Sender);
    // After filtering, the combo shows the company of the row the filter landed on. The query is
    // not run again here.
    if (!lista.Q_Solicitacao_Compra.IsEmpty())
        DBLookupComboBox1->SetKeyValue(
            lista.Q_Solicitacao_Compra.FieldByName("CODIGO_EMPRESA").Value());
}

void TF_Solicitacao_Compra2_Novo::B_PrintClick(ui::TObject* Sender) {
    framework::TF_EntryGrid2::B_PrintClick(Sender);
}

// A row counts as selected only while the grid has the focus. CorDaSolicitacao returning
// clWindowText means no special colour, and the style then keeps its own font colour.
void TF_Solicitacao_Compra2_Novo::DBGrid1GetRowStyle(ui::TObject*, ui::TGridCellStyle& Style) {
    const data::TQuery& q = lista.Q_Solicitacao_Compra;
    const bool selecionada =
        DBGrid1->Focused() && DBGrid1->SelectedRows().Contains(q.GetBookmark());
    const ui::TColor cor = CorDaSolicitacao(q, lista.utilizaBaixa, selecionada);
    if (cor != ui::clWindowText)
        Style.Font.Color = cor;
}

// A filled DATA_BAIXA marks the current row as written off, and the button then offers to cancel.
// With a closed or empty query it falls back to the write-off caption.
void TF_Solicitacao_Compra2_Novo::Q_Solicitacao_CompraAfterScroll() {
    const data::TQuery& q = lista.Q_Solicitacao_Compra;
    const bool baixada = q.Active() && !q.IsEmpty() && !q.FieldByName("DATA_BAIXA").IsNull();
    b_baixar->SetCaption(baixada ? "&Cancelar baixa" : "&Baixar");
}

void TF_Solicitacao_Compra2_Novo::b_legendaClick(ui::TObject*) {
    auto* legenda = ui::CreateForm<TF_Solicitacao_Compra2_Novo_Legenda>(this);
    try {
        legenda->ShowModal();
    } catch (...) {
        legenda->Free();
        throw;
    }
    legenda->Free();
}

void TF_Solicitacao_Compra2_Novo::FormKeyDown(ui::TObject* Sender, ui::Word& Key,
                                              ui::TShiftState Shift) {
    framework::TF_EntryGrid2::FormKeyDown(Sender, Key, Shift);
    if (Shift.ctrl && (Key == 'A' || Key == 'a')) {
        ReuneSolicitacao();
        // Clearing the key marks the stroke as handled, so the focused control does not also act
        // on Ctrl+A.
        Key = 0;
    }
}

void TF_Solicitacao_Compra2_Novo::ReuneSolicitacao() {
    data::TQuery& q = lista.Q_Solicitacao_Compra;
    if (!q.Active() || q.IsEmpty())
        return;
    aux = q.FieldByName("NUMERO_SOLICITACAO").AsString();
    // With "12,15" in the box and 20 on the current row, the text becomes "12,15,20". Starting
    // from the box's text keeps numbers typed by hand.
    soma = Edit_Solicitacao->Text().empty() ? aux : Edit_Solicitacao->Text() + "," + aux;
    Edit_Solicitacao->SetText(soma);
    ui::TBookmarkList& marcadas = DBGrid1->SelectedRows();
    // The bookmarks are copied out first, because clearing the selection below would empty the
    // list they come from.
    std::vector<data::TBookmark> linhas;
    for (int i = 0; i < marcadas.Count(); ++i)
        linhas.push_back(marcadas.Items(i));
    // With nothing marked, the current row alone is hidden.
    if (linhas.empty())
        linhas.push_back(q.GetBookmark());
    marcadas.Clear();
    lista.OcultaLinhas(linhas);
}

// The type chosen in the combo must agree with the current row: index 0 writes off a row not yet
// written off, index 1 cancels one that is. Any other pairing, including no type chosen, gets the
// warning.
void TF_Solicitacao_Compra2_Novo::b_baixarClick(ui::TObject*) {
    if (NO_Update) {
        ui::MessageDlg("Usuário sem permissão para baixar ou cancelar a baixa de solicitações!",
                       ui::TMsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    const data::TQuery& q = lista.Q_Solicitacao_Compra;
    const bool baixada = q.Active() && !q.IsEmpty() && !q.FieldByName("DATA_BAIXA").IsNull();
    const int tipo = Combo_Tipo->ItemIndex();
    if (tipo == 0 && !baixada)
        Baixa(true);
    else if (tipo == 1 && baixada)
        Baixa(false);
    else
        ui::MessageDlg(kTipoIncorreto, ui::TMsgDlgType::mtWarning, ui::mbOK);
}

// Serves both directions, chosen by the flag.
void TF_Solicitacao_Compra2_Novo::Baixa(bool baixar) {
    if (rtl::Trim(Edit_Solicitacao->Text()).empty()) {
        ui::MessageDlg(kSelecione, ui::TMsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    // Parsed before the question is asked, so a malformed list raises its exception before the
    // user confirms anything.
    const std::vector<long long> numeros = NumerosDaLista(Edit_Solicitacao->Text());
    const char* pergunta = baixar ? "Deseja baixar o(s) registro(s) selecionado(s) ?"
                                  : "Deseja cancelar a(s) baixa(s) deste(s) registro(s) ?";
    if (ui::MessageDlg(pergunta, ui::TMsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo) !=
        ui::mrYes) {
        Informa(baixar ? "Registro(s) não baixado(s)!" : "Baixa(s) cancelada(s)!");
        return;
    }
    BaixaSolicitacoes(numeros, baixar);
    // Reached only when the statement has run; if it throws, the numbers stay in the box for
    // another try.
    Edit_Solicitacao->SetText("");
    Informa(baixar ? "Registro(s) baixado(s)!!" : "Registro(s) cancelado(s)!!");
}

void TF_Solicitacao_Compra2_Novo::b_LimparSolicitacoesClick(ui::TObject*) {
    Edit_Solicitacao->SetText("");
    soma.clear();
}

}  // namespace purchasing
