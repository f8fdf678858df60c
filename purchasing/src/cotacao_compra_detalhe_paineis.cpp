// The quotation editor's participant panels: the hidden template pnlFornecedor with its data
// objects is copied once per participant, every copy named after its template with "_" and
// the participant's number (Q_Fornecedor_3, cxGridFor_3QUANTIDADE_3), and the copies stand
// side by side in ScrollBox1, 380 pixels each, in participant order.
#include <algorithm>

#include "purchasing/cotacao_compra_detalhe.h"
#include "ui/application.h"
#include "ui/cx_grid.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/template_copy.h"

namespace purchasing {

namespace {

// Odd participants in light cyan with an aqua header, even ones in light yellow with a
// yellow header.
constexpr ui::TColor kPainelImpar = 0xFFFFD7;
// The bytes run blue, green, red: 0xCEFFFF is blue CE with full green and red, which gives the
// light yellow.
constexpr ui::TColor kPainelPar = 0xCEFFFF;
constexpr ui::TColor kCabecalhoImpar = 0xFFFF00;
constexpr ui::TColor kCabecalhoPar = 0x00FFFF;

// The panel's sections from top to bottom.
constexpr const char* kSecoes[] = {"pnlMovimentacao", "PanelFornecedor", "cxGrid",
                                   "PanelFornecedorCotacao", "PanelFornecedorBotoes"};
// The controls painted in the panel colour; the rest keep the template's.
constexpr const char* kCorDoPainel[] = {
    "pnlFornecedor",         "PanelFornecedorCotacao", "PanelFornecedorDados",
    "txtLocalEntrega",       "txtPrazoEntrega",        "txtMoeda",
    "rdgFretePorConta",      "txtCifraMoeda",          "txtValorTotal",
    "pnlAnexoFornecedor",    "lblCaminhoDocumento",    "txtAnexo",
    "PanelFornecedorBotoes", "lblCreditoFornecedor",   "pnlLinha"};
constexpr const char* kCorDoCabecalho[] = {"PanelFornecedor", "pnlBotoesFornecedor"};
// The template column whose copy shows the item's winner, not the participant's own field.
constexpr const char* kColunaVencedorItem = "VENCEDOR_ITEM";

std::string Sufixo(int n) {
    return "_" + std::to_string(n);
}

}  // namespace

std::string TF_CotacaoCompraDetalhe::SufixoNomeComponente(const std::string& ANome) {
    return ui::NameSuffix(ANome);
}

// Returns null when no component has the name; the callers use that to skip participants whose
// copies were never made.
ui::TComponent* TF_CotacaoCompraDetalhe::BuscaComponenteFornecedor(const std::string& ANome) const {
    return FindComponent(ANome);
}

ui::TComponent* TF_CotacaoCompraDetalhe::BuscaComponenteFornecedor(int n,
                                                                   const std::string& nome) const {
    return BuscaComponenteFornecedor(nome + Sufixo(n));
}

// The unnamed argument has no effect. The count is read afresh from the database on each call, and
// a negative total is raised to 0, so loops up to it simply don't run.
int TF_CotacaoCompraDetalhe::TotalFornecedores(bool) {
    AbreNoProcesso(*Q_TotalFornecedores);
    const int total = Q_TotalFornecedores->FieldByName("TOTAL_FORNECEDOR").AsInteger();
    Q_TotalFornecedores->Close();
    return std::max(0, total);
}

// Safe to repeat for the same participant: an existing Upd_Fornecedor_n shows that the set was
// already made, and the call returns without touching it.
void TF_CotacaoCompraDetalhe::CriaComponentesFornecedor(int n) {
    if (BuscaComponenteFornecedor(n, "Upd_Fornecedor") != nullptr)
        return;
    Q_Material->Close();  // its fields change with the participants
    // A copy that fails frees what it made, so no later lookup finds half a set.
    auto* painel = dynamic_cast<ui::TPanel*>(
        ui::CopyTemplate(*pnlFornecedor,
                         {Upd_Fornecedor, Q_Fornecedor, DS_Fornecedor, Q_PrazoPagamento,
                          DS_PrazoPagamento, cxGridLevel},
                         this, ScrollBox1, Sufixo(n)));
    const bool impar = n % 2 == 1;
    for (const char* nome : kCorDoPainel)
        Componente<ui::TControl>(n, nome)->SetColor(impar ? kPainelImpar : kPainelPar);
    for (const char* nome : kCorDoCabecalho)
        Componente<ui::TControl>(n, nome)->SetColor(impar ? kCabecalhoImpar : kCabecalhoPar);
    painel->Tag = -1;

    auto* view = Componente<ui::TcxGridDBTableView>(n, "cxGridFor");
    view->ContentStyle = impar ? AzulClaro : AmereloClaro;
    // For participant 3 the view is cxGridFor_3. Its column cxGridFor_3VENCEDOR_ITEM_3 is renamed
    // cxGridFor_3VENCEDOR and keeps its field name, while any other column gets the suffix on its
    // field, so QUANTIDADE becomes QUANTIDADE_3. The test must therefore use the copied name,
    // suffix included.
    for (int c = 0; c < view->ColumnCount(); ++c) {
        ui::TcxGridColumn& coluna = view->Columns(c);
        if (coluna.Name() == view->Name() + kColunaVencedorItem + Sufixo(n))
            coluna.SetName(view->Name() + "VENCEDOR");
        else
            coluna.FieldName += Sufixo(n);
    }
    view->Changed();
    MontaSecoesPainel(n);
    // Keeps the highest number ever created, even if panels are made out of order. Loops that run
    // up to it must allow for gaps.
    FUltimoIndiceFornecedorCriado = std::max(FUltimoIndiceFornecedorCriado, n);
}

// The sections stack by their tops: each one starts where the one above it ends.
void TF_CotacaoCompraDetalhe::MontaSecoesPainel(int n) {
    // All sections are hidden while they are moved and shown again only when every top is set.
    for (const char* secao : kSecoes)
        Componente<ui::TControl>(n, secao)->SetVisible(false);
    int topo = 0;
    int ordem = 0;
    for (const char* secao : kSecoes) {
        auto* controle = Componente<ui::TWinControl>(n, secao);
        controle->SetTabOrder(ordem++);
        // With heights of 30, 100 and 200, the first three tops are 0, 30 and 130.
        controle->SetTop(topo);
        topo += controle->Height();
    }
    for (const char* secao : kSecoes)
        Componente<ui::TControl>(n, secao)->SetVisible(true);
    // This dispatches queued messages, so other event handlers can run before the method returns.
    ui::Application().ProcessMessages();
}

// Walks every panel created so far, not just the current participants, so that panels left over
// from a larger count are hidden. With ocultarTodos all of them are hidden; otherwise numbers 1 to
// the total are shown from left to right.
void TF_CotacaoCompraDetalhe::OrganizaPaineisFornecedores(bool ocultarTodos) {
    const int total = TotalFornecedores();
    int x = 0;
    for (int n = 1; n <= FUltimoIndiceFornecedorCriado; ++n) {
        auto* painel = Componente<ui::TPanel>(n, "pnlFornecedor");
        if (painel == nullptr)
            continue;
        if (ocultarTodos || n > total) {
            painel->SetVisible(false);
            continue;
        }
        painel->SetLeft(x);
        painel->SetVisible(true);
        // Only shown panels move x on, so a missing number leaves no hole: three panels of 380
        // pixels stand at 0, 380 and 760.
        x += painel->Width();
    }
}

// Reloads each participant's row into its own panel. The panels are hidden first, so the user
// doesn't see them half filled while the queries reopen one by one.
void TF_CotacaoCompraDetalhe::OpenQueryFornecedor() {
    OrganizaPaineisFornecedores(true);
    // The destructor lays the panels out again on every way out, an exception included; without
    // it, a query that fails to open would leave them all hidden.
    struct Organiza {
        TF_CotacaoCompraDetalhe* editor;
        ~Organiza() { editor->OrganizaPaineisFornecedores(false); }
    } organiza{this};
    // The database may count more participants than there are panels, or fewer, so the loop stops
    // at the smaller number.
    const int total = std::min(TotalFornecedores(), FUltimoIndiceFornecedorCriado);
    int x = 0;
    for (int n = 1; n <= total; ++n) {
        auto* fornecedor = Componente<ui::TQuery>(n, "Q_Fornecedor");
        if (fornecedor == nullptr)
            continue;
        fornecedor->Close();
        fornecedor->ParamByName("ANO_PROCESSO")
            .SetValue(MainTable->FieldByName("ANO_PROCESSO").Value());
        fornecedor->ParamByName("NUMERO_PROCESSO")
            .SetValue(MainTable->FieldByName("NUMERO_PROCESSO").Value());
        // The panel number is the participant's ORDEM, and this is what ties Q_Fornecedor_3 to the
        // third participant of the process.
        fornecedor->ParamByName("ORDEM").SetAsInteger(n);
        fornecedor->Open();
        // Without a row the captions are emptied and the sections hidden, so nothing from an
        // earlier participant stays on the panel.
        const bool temLinha = !fornecedor->IsEmpty();
        Componente<ui::TLabel>(n, "txtRazaoFornecedor")
            ->SetCaption(temLinha ? fornecedor->FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString()
                                  : "");
        Componente<ui::TLabel>(n, "txtVendedorFornecedor")
            ->SetCaption(temLinha ? fornecedor->FieldByName("VENDEDOR").AsString() : "");
        for (const char* nome :
             {"PanelFornecedorBotoes", "PanelFornecedorCotacao", "imgFornecedor"})
            Componente<ui::TControl>(n, nome)->SetVisible(temLinha);
        auto* painel = Componente<ui::TPanel>(n, "pnlFornecedor");
        // Set on each reload, so the grid follows the read-only state in force at that moment.
        Componente<ui::TcxGridDBTableView>(n, "cxGridFor")->Editing = !SomenteLeitura();
        if (temLinha) {
            painel->SetLeft(x);
            painel->SetVisible(true);
            x += painel->Width();
        } else {
            painel->SetVisible(false);
        }
    }
    cxGridDBTableView5->Editing = !SomenteLeitura();
}

// Looks at the open participant queries rather than the database, so it reflects the rows as last
// loaded or edited. Participants whose query is missing, closed or empty are left out of both
// counts: with three rows and two of them closed, the answer is false.
bool TF_CotacaoCompraDetalhe::TodosEncerrados() {
    int comLinha = 0;
    int encerrados = 0;
    const int total = std::min(TotalFornecedores(), FUltimoIndiceFornecedorCriado);
    for (int n = 1; n <= total; ++n) {
        auto* fornecedor = Componente<ui::TQuery>(n, "Q_Fornecedor");
        if (fornecedor == nullptr || !fornecedor->Active() || fornecedor->IsEmpty())
            continue;
        ++comLinha;
        if (fornecedor->FieldByName("ENCERRADA").AsInteger() == 1)
            ++encerrados;
    }
    // Without the first test, a quotation with no participant rows would count as closed, since 0
    // equals 0.
    return comLinha > 0 && encerrados == comLinha;
}

// The two sides exclude each other: a winner can be chosen only once every participant with a row
// is closed, and from then on requests can no longer be added or removed.
void TF_CotacaoCompraDetalhe::HabilitaDesabilitaBotaoVencedor() {
    const bool encerrados = TodosEncerrados();
    b_vencedor->SetEnabled(encerrados);
    b_AdicionaSolicitacao->SetEnabled(!encerrados);
    b_ExcluiSolicitacao->SetEnabled(!encerrados);
}

}  // namespace purchasing
