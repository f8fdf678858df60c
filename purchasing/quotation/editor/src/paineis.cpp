// The quotation editor's participant panels: the hidden template pnlFornecedor with its data
// objects is copied once per participant, every copy named after its template with "_" and
// the participant's number (Q_Fornecedor_3, cxGridFor_3QUANTIDADE_3), and the copies stand
// side by side in ScrollBox1, 420 pixels each, in participant order.
#include <algorithm>

#include "purchasing/common/janela_de_uso.h"
#include "purchasing/payment_terms/condicao_pagamento_compra.h"
#include "purchasing/quotation/brc_rastreabilidade.h"
#include "purchasing/quotation/cotacao_compra_anexo.h"
#include "purchasing/quotation/cotacao_compra_aviso_credito.h"
#include "purchasing/quotation/cotacao_compra_observacao.h"
#include "purchasing/quotation/cotacao_compra_precos.h"
#include "purchasing/quotation/editor/cotacao_compra_detalhe.h"
#include "purchasing/quotation/item_participante.h"
#include "status_pictures.h"
#include "ui/application.h"
#include "ui/cx_date_edit.h"
#include "ui/cx_grid.h"
#include "ui/db_radio_group.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/scroll_box.h"
#include "ui/template_copy.h"

namespace purchasing {

namespace {

// Odd participants in light cyan with an aqua header, even ones in light yellow with a
// yellow header.
constexpr ui::TColor kPainelImpar = 0xFFFFD7;
// The colour bytes run blue, green, red from high to low: 0xCEFFFF is blue 206 with full green and
// red, a light yellow, and 0xFFFF00 below is full blue and green, an aqua.
constexpr ui::TColor kPainelPar = 0xCEFFFF;
constexpr ui::TColor kCabecalhoImpar = 0xFFFF00;
constexpr ui::TColor kCabecalhoPar = 0x00FFFF;

using Copia = TF_CotacaoCompraDetalhe_pnlFornecedor;
using Controles = std::vector<ui::TControl*>;

// The panel's sections from top to bottom.
std::vector<ui::TWinControl*> Secoes(const Copia& p) {
    // The order here is the layout: MontaSecoesPainel takes both the tops and the tab order from
    // it, so moving an entry moves the section on screen and in keyboard order.
    return {p.pnlMovimentacao(), p.PanelFornecedor(), p.cxGrid(), p.PanelFornecedorCotacao(),
            p.PanelFornecedorBotoes()};
}
// The controls painted in the panel colour; the rest keep the template's.
Controles CorDoPainel(const Copia& p) {
    return {p.pnlFornecedor(),         p.PanelFornecedorCotacao(), p.PanelFornecedorDados(),
            p.txtLocalEntrega(),       p.txtPrazoEntrega(),        p.txtMoeda(),
            p.rdgFretePorConta(),      p.txtCifraMoeda(),          p.txtValorTotal(),
            p.pnlAnexoFornecedor(),    p.lblCaminhoDocumento(),    p.txtAnexo(),
            p.PanelFornecedorBotoes(), p.lblCreditoFornecedor(),   p.pnlLinha()};
}
Controles CorDoCabecalho(const Copia& p) {
    return {p.PanelFornecedor(), p.pnlBotoesFornecedor()};
}
// A closed participant keeps these disabled; an open one enables them (the freight value
// only for a recipient's freight).
Controles TermosDoAberto(const Copia& p) {
    // The freight value is left out because it needs a second condition, and the delivery and
    // payment terms because Prorrogaveis gives them a looser rule. MostraEstadoFornecedor handles
    // both apart.
    return {p.edtLocalEntrega(), p.btnLocalEntrega(), p.edtMoeda(),         p.btnMoeda(),
            p.edtObservacao(),   p.edtValidade(),     p.rdgFretePorConta(), p.ComboProposta()};
}
// Painted in the window colour while they can be typed into, else in the panel colour.
Controles Editaveis(const Copia& p) {
    return {p.edtMoeda(), p.edtObservacao(), p.edtValorFrete(), p.edtValidade(),
            p.edtLocalEntrega()};
}
// What the user with the extension right may still change on a closed participant.
Controles Prorrogaveis(const Copia& p) {
    return {p.edtPrazoEntrega(), p.cmbPrazoPagamento()};
}
Controles BotoesDoAberto(const Copia& p) {
    return {p.btnEnviarProposta(), p.btnExcluiFornecedor(), p.btnAdicDocumento(),
            p.btnExcDocumento()};
}
// The template column whose copy shows the item's winner, not the participant's own field.
constexpr const char* kColunaVencedorItem = "VENCEDOR_ITEM";

}  // namespace

std::string TF_CotacaoCompraDetalhe::SufixoNomeComponente(const std::string& ANome) {
    return ui::NameSuffix(ANome);
}

// Gives null when no component has that name, which is how callers learn that a participant has no
// copy yet.
ui::TComponent* TF_CotacaoCompraDetalhe::BuscaComponenteFornecedor(const std::string& ANome) const {
    return FindComponent(ANome);
}

// The query is opened and closed within the call, so each call counts again in the database and
// sees participants added or removed since the last one. The result is never negative.
int TF_CotacaoCompraDetalhe::TotalFornecedores(bool) {
    AbreNoProcesso(*Q_TotalFornecedores);
    const int total = Q_TotalFornecedores->FieldByName("TOTAL_FORNECEDOR").AsInteger();
    Q_TotalFornecedores->Close();
    return std::max(0, total);
}

// Makes the panel set for participant n once; a second call with the same n changes nothing.
// InsereFornecedor relies on this, since a removed participant's hidden panel may already hold
// that number.
void TF_CotacaoCompraDetalhe::CriaComponentesFornecedor(int n) {
    // One object stands for the whole set: a failed copy leaves nothing behind, so finding
    // Upd_Fornecedor means that the rest exists too.
    if (CopiaDoParticipante(n).Upd_Fornecedor() != nullptr)
        return;
    Q_Material->Close();  // its fields change with the participants
    // A copy that fails frees what it made, so no later lookup finds half a set.
    auto* painel = dynamic_cast<ui::TPanel*>(
        ui::CopyTemplate(*pnlFornecedor,
                         {Upd_Fornecedor, Q_Fornecedor, DS_Fornecedor, Q_PrazoPagamento,
                          DS_PrazoPagamento, cxGridLevel},
                         this, ScrollBox1, Sufixo(n)));
    const bool impar = n % 2 == 1;
    const Copia copia = CopiaDoParticipante(n);
    for (ui::TControl* controle : CorDoPainel(copia))
        controle->SetColor(impar ? kPainelImpar : kPainelPar);
    for (ui::TControl* controle : CorDoCabecalho(copia))
        controle->SetColor(impar ? kCabecalhoImpar : kCabecalhoPar);
    // The tag stays at -1 until Q_FornecedorAfterOpen finds a row and stores the result of
    // VerificaHologBRCFornecedor in it.
    painel->Tag = -1;

    auto* view = CopiaDoParticipante(n).cxGridFor();
    view->ContentStyle = impar ? AzulClaro : AmereloClaro;
    // The item query has one set of fields per participant, so the copied columns must be bound to
    // their own. For participant 3 a column on VALOR_UNITARIO gets "_3" added and reads
    // VALOR_UNITARIO_3.
    for (int c = 0; c < view->ColumnCount(); ++c) {
        ui::TcxGridColumn& coluna = view->Columns(c);
        // The winner column keeps its field name without a suffix, because the item has a single
        // VENCEDOR field holding the winner's number, while VENCEDOR_3 only flags participant 3.
        // The copy cxGridFor_3VENCEDOR_ITEM_3 is renamed cxGridFor_3VENCEDOR.
        if (coluna.Name() == view->Name() + kColunaVencedorItem + Sufixo(n))
            coluna.SetName(view->Name() + "VENCEDOR");
        else
            coluna.FieldName += Sufixo(n);
    }
    view->Changed();
    MontaSecoesPainel(n);
    // The highest number ever given a panel. It bounds the loops over panels and is not lowered
    // here when a participant goes, so that leftover panels are still found and hidden.
    FUltimoIndiceFornecedorCriado = std::max(FUltimoIndiceFornecedorCriado, n);
}

// The sections stack by their tops: each one starts where the one above it ends.
void TF_CotacaoCompraDetalhe::MontaSecoesPainel(int n) {
    const std::vector<ui::TWinControl*> secoes = Secoes(CopiaDoParticipante(n));
    // All sections are hidden before the first one moves and shown after the last, so no
    // half-stacked panel is seen. Sections 20, 60 and 200 high get the tops 0, 20 and 80.
    for (ui::TWinControl* secao : secoes)
        secao->SetVisible(false);
    int topo = 0;
    int ordem = 0;
    for (ui::TWinControl* secao : secoes) {
        secao->SetTabOrder(ordem++);
        secao->SetTop(topo);
        topo += secao->Height();
    }
    for (ui::TWinControl* secao : secoes)
        secao->SetVisible(true);
    // Waiting messages are handled here, clicks included, so other handlers can run before this
    // call returns.
    ui::Application().ProcessMessages();
}

// Lays the panels out from the left in participant order, or hides them all when ocultarTodos is
// true. With two participants, three panels made and a width of 420, the lefts are 0 and 420 and
// the third is hidden.
void TF_CotacaoCompraDetalhe::OrganizaPaineisFornecedores(bool ocultarTodos) {
    const int total = TotalFornecedores();
    int x = 0;
    for (int n = 1; n <= FUltimoIndiceFornecedorCriado; ++n) {
        auto* painel = CopiaDoParticipante(n).pnlFornecedor();
        // A number without a panel takes no width, so the next panel closes the gap.
        if (painel == nullptr)
            continue;
        if (ocultarTodos || n > total) {
            painel->SetVisible(false);
            continue;
        }
        painel->SetLeft(x);
        painel->SetVisible(true);
        x += painel->Width();
    }
}

// Reads each participant's row again and fills its panel. The panels are hidden during the work
// and laid out again at the end.
void TF_CotacaoCompraDetalhe::OpenQueryFornecedor() {
    OrganizaPaineisFornecedores(true);
    // The layout sits in a destructor so that it also runs when a query fails to open; otherwise
    // the panels would stay hidden after the error.
    struct Organiza {
        TF_CotacaoCompraDetalhe* editor;
        ~Organiza() { editor->OrganizaPaineisFornecedores(false); }
    } organiza{this};
    // Participants counted in the database but without a panel are left out, as are panels whose
    // number lies beyond the current count.
    const int total = std::min(TotalFornecedores(), FUltimoIndiceFornecedorCriado);
    int x = 0;
    for (int n = 1; n <= total; ++n) {
        const Copia copia = CopiaDoParticipante(n);
        auto* fornecedor = copia.Q_Fornecedor();
        if (fornecedor == nullptr)
            continue;
        // The query is closed before its parameters change, so that Open runs it with the new
        // values. ORDEM is the panel's number, which ties panel n to the participant at position
        // n.
        fornecedor->Close();
        fornecedor->ParamByName("ANO_PROCESSO")
            .SetValue(MainTable->FieldByName("ANO_PROCESSO").Value());
        fornecedor->ParamByName("NUMERO_PROCESSO")
            .SetValue(MainTable->FieldByName("NUMERO_PROCESSO").Value());
        fornecedor->ParamByName("ORDEM").SetAsInteger(n);
        fornecedor->Open();
        const bool temLinha = !fornecedor->IsEmpty();
        // Without a row the captions are emptied, since a reused panel would otherwise go on
        // showing the supplier it held before.
        copia.txtRazaoFornecedor()->SetCaption(
            temLinha ? fornecedor->FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString() : "");
        copia.txtVendedorFornecedor()->SetCaption(
            temLinha ? fornecedor->FieldByName("VENDEDOR").AsString() : "");
        for (ui::TControl* controle :
             Controles{copia.PanelFornecedorBotoes(), copia.PanelFornecedorCotacao(),
                       copia.imgFornecedor()})
            controle->SetVisible(temLinha);
        if (temLinha)
            ExibeTipoEnvioFornecedor(fornecedor->FieldByName("TIPO_ENVIO_PROPOSTA").AsString(),
                                     copia.ComboProposta());
        auto* painel = copia.pnlFornecedor();
        copia.cxGridFor()->Editing = !SomenteLeitura();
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

// Looks at the rows held in the panels, so a closing made by another user counts only after the
// queries are opened again. Panels that are missing, not open or without a row are skipped.
bool TF_CotacaoCompraDetalhe::TodosEncerrados() {
    int comLinha = 0;
    int encerrados = 0;
    const int total = std::min(TotalFornecedores(), FUltimoIndiceFornecedorCriado);
    for (int n = 1; n <= total; ++n) {
        auto* fornecedor = CopiaDoParticipante(n).Q_Fornecedor();
        if (fornecedor == nullptr || !fornecedor->Active() || fornecedor->IsEmpty())
            continue;
        ++comLinha;
        if (fornecedor->FieldByName("ENCERRADA").AsInteger() == 1)
            ++encerrados;
    }
    // Without the first test a process with no participants would count as closed, as 0 equals 0.
    // With three rows, two of them closed, the answer is false.
    return comLinha > 0 && encerrados == comLinha;
}

// The winner can be determined only once all participants are closed, and requests can be added or
// removed only before that, so the buttons always stand opposite. Call it after the participants'
// rows have been read.
void TF_CotacaoCompraDetalhe::HabilitaDesabilitaBotaoVencedor() {
    const bool encerrados = TodosEncerrados();
    b_vencedor->SetEnabled(encerrados);
    b_AdicionaSolicitacao->SetEnabled(!encerrados);
    b_ExcluiSolicitacao->SetEnabled(!encerrados);
}

// Turns the stored sending type into the combo's entry, going by its first letter. An empty type
// or a missing combo leaves everything as it is.
void TF_CotacaoCompraDetalhe::ExibeTipoEnvioFornecedor(const std::string& Tipo,
                                                       ui::TComboBox* SenderCombo) {
    if (Tipo.empty() || SenderCombo == nullptr)
        return;
    const bool web = Q_Parametros->FieldByName("UTILIZA_PROCESSO_WEB").AsInteger() == 1;
    switch (Tipo.front()) {
        case 'I':
            SenderCombo->SetItemIndex(0);
            break;
        case 'E':
            SenderCombo->SetItemIndex(1);
            break;
        case 'W':
            // When the parameter does not allow the web process, 'W' falls back to index 1, the
            // entry that 'E' uses.
            SenderCombo->SetItemIndex(web ? 2 : 1);
            break;
        default:
            // An unknown letter keeps the current entry and skips the click handler below.
            return;
    }
    // Runs the handler of a user's choice. It reads the participant from the combo's name, so the
    // combo must be a numbered copy.
    ComboPropostaClick(SenderCombo);
}

// The participant comes from the data set's name, so Q_Fornecedor_3 updates panel 3. Keep the
// suffix if the object is ever renamed.
void TF_CotacaoCompraDetalhe::Q_FornecedorAfterOpen(data::TDataSet& DataSet) {
    const int n = NumeroParticipante(DataSet.Name());
    for (const char* campo : {"DESCONTO", "ACRESCIMO", "VALOR_FRETE", "VALOR_TOTAL"})
        DataSet.FieldByName(campo).SetDisplayFormat(",0.00");
    // This comes before the empty check so that a panel that lost its row does not keep the
    // payment terms of its former supplier.
    auto* prazos = CopiaDoParticipante(n).Q_PrazoPagamento();
    prazos->Close();
    prazos->ParamByName("CODIGO_FORNECEDOR")
        .SetValue(DataSet.FieldByName("CODIGO_FORNECEDOR").Value());
    prazos->Open();
    if (DataSet.IsEmpty())
        return;
    MostraEstadoFornecedor(n, DataSet);
    CopiaDoParticipante(n).lblCreditoFornecedor()->SetVisible(
        DataSet.FieldByName("TEM_CREDITO").AsInteger() > 0);
    CopiaDoParticipante(n).pnlFornecedor()->Tag =
        VerificaHologBRCFornecedor(DataSet.FieldByName("CODIGO_FORNECEDOR").AsFloat());
}

// Brings the whole panel in line with its row: what is enabled, the colours, the closing button
// and the status picture. Read-only use overrides every other condition.
void TF_CotacaoCompraDetalhe::MostraEstadoFornecedor(int n, data::TDataSet& fornecedor) {
    const bool encerrada = fornecedor.FieldByName("ENCERRADA").AsInteger() == 1;
    const ui::TColor corPainel = n % 2 == 1 ? kPainelImpar : kPainelPar;
    const Copia copia = CopiaDoParticipante(n);
    auto habilita = [&](ui::TControl* controle, bool habilitado) {
        controle->SetEnabled(habilitado && !SomenteLeitura());
    };
    auto pinta = [&](ui::TControl* controle, bool editavel) {
        controle->SetColor(editavel ? ui::clWindow : corPainel);
    };
    // This depends on read-only use alone. Whether the participant is closed is decided control by
    // control below, because some terms may stay open to change.
    CopiaDoParticipante(n).PanelFornecedorDados()->SetEnabled(!SomenteLeitura());
    for (ui::TControl* controle : TermosDoAberto(copia))
        habilita(controle, !encerrada);
    for (ui::TControl* controle : BotoesDoAberto(copia))
        habilita(controle, !encerrada);
    // An open participant passes whatever the right; a closed one passes only when
    // v_permiteAlterar is not 0.
    const bool prorrogavel = !encerrada || v_permiteAlterar != 0;
    for (ui::TControl* controle : Prorrogaveis(copia)) {
        habilita(controle, prorrogavel);
        pinta(controle, prorrogavel && !SomenteLeitura());
    }
    // Index 1 is the recipient's freight. Any other choice, or a closed participant, keeps the
    // value disabled.
    const bool freteEditavel =
        !encerrada && CopiaDoParticipante(n).rdgFretePorConta()->ItemIndex() == 1;
    habilita(copia.edtValorFrete(), freteEditavel);
    for (ui::TControl* controle : Editaveis(copia))
        pinta(controle, !encerrada && !SomenteLeitura());

    // One button works both ways, so its glyph and caption name the next action: closing while
    // open, undoing the closing once closed.
    auto* encerrar = CopiaDoParticipante(n).btnEncerrarCotacao();
    encerrar->SetGlyph(encerrada ? ui::TStandardGlyph::sgCancela : ui::TStandardGlyph::sgOK);
    encerrar->SetCaption(NoIdioma(encerrada ? kDesfazerEncerramento : kEncerrarCotacao));

    ParticipanteConvite status;
    status.encerrada = encerrada;
    status.encerradaWeb = fornecedor.FieldByName("ENCERRADA_WEB").AsInteger() == 1;
    status.enviouProposta = fornecedor.FieldByName("ENVIOU_PROPOSTA").AsInteger() == 1;
    MostraImagemStatus(n, ImagemStatusFornecedor(n, status));
}

void TF_CotacaoCompraDetalhe::MostraImagemStatus(int n, const ImagemStatus& status) {
    auto* imagem = CopiaDoParticipante(n).imgFornecedor();
    if (imagem == nullptr)
        return;
    // When the status has no picture the old one is cleared, or the panel would show its previous
    // status beside the new hint.
    if (const std::vector<std::uint8_t>* figura = StatusPicture(status.imagem))
        imagem->LoadFromBytes(*figura);
    else
        imagem->ClearPicture();
    imagem->SetHint(status.hint);
}

// The fixed columns' grids end where the participants' grids end, above the scroll bar.
void TF_CotacaoCompraDetalhe::pnlFornecedorResize(ui::TObject* Sender) {
    // The gap left by the scroll bar becomes the bottom margin: a box 600 high with a panel 583
    // high gives 17. A panel taller than the box gives 0.
    const int margem =
        std::max(0, ScrollBox1->Height() - dynamic_cast<ui::TControl*>(Sender)->Height());
    for (ui::TControl* coluna :
         {static_cast<ui::TControl*>(pnlLabels), static_cast<ui::TControl*>(pnlFornecedorTotal)}) {
        ui::TControl::TMargins margens{0, 0, 0, margem};
        coluna->SetAlignWithMargins(true);
        coluna->SetMargins(margens);
    }
}

void TF_CotacaoCompraDetalhe::SpeedButton3Click(ui::TObject*) {
    ScrollBox1->SetHorzScrollPosition(0);
}

// The end is where the last panel ends, whatever their number.
void TF_CotacaoCompraDetalhe::SpeedButton2Click(ui::TObject*) {
    ScrollBox1->SetHorzScrollPosition(ScrollBox1->HorzScrollMax());
}

void TF_CotacaoCompraDetalhe::btnVoltaClick(ui::TObject* Sender) {
    // The panel is found two parents above the button, so the button's nesting must stay as it is.
    // A panel 420 wide moves 425 to the left.
    Painel = dynamic_cast<ui::TPanel*>(dynamic_cast<ui::TControl*>(Sender)->Parent()->Parent());
    Painel->SetLeft(Painel->Left() - Painel->Width() - 5);
}

void TF_CotacaoCompraDetalhe::btnAvancaClick(ui::TObject* Sender) {
    Painel = dynamic_cast<ui::TPanel*>(dynamic_cast<ui::TControl*>(Sender)->Parent()->Parent());
    Painel->SetLeft(Painel->Left() + Painel->Width() + 10);
}

// Reads the number behind the suffix's first character: "_12" gives 12, while "_" or "_3a" gives
// 0. As numbering starts at 1, 0 means no participant.
int TF_CotacaoCompraDetalhe::NumeroParticipante(const std::string& nome) {
    const std::string sufixo = SufixoNomeComponente(nome);
    if (sufixo.size() < 2 ||
        !std::all_of(sufixo.begin() + 1, sufixo.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return std::stoi(sufixo.substr(1));
}

// A null Sender, or one that is no component, also gives 0.
int TF_CotacaoCompraDetalhe::ParticipanteDoControle(ui::TObject* Sender) const {
    auto* componente = dynamic_cast<ui::TComponent*>(Sender);
    return componente == nullptr ? 0 : NumeroParticipante(componente->Name());
}

void TF_CotacaoCompraDetalhe::btnExcluiFornecedorClick(ui::TObject* Sender) {
    // ExcluiParticipante checks for read-only use itself, so the check is not repeated here.
    ExcluiParticipante(ParticipanteDoControle(Sender));
}

void TF_CotacaoCompraDetalhe::txtRazaoFornecedorClick(ui::TObject* Sender) {
    AlteraParticipante(ParticipanteDoControle(Sender));
}

// There is no read-only check because ExibeTipoEnvioFornecedor also comes through here just to
// show a stored type.
void TF_CotacaoCompraDetalhe::ComboPropostaClick(ui::TObject* Sender) {
    ComboPropostaClick(ParticipanteDoControle(Sender));
}

void TF_CotacaoCompraDetalhe::EnviarProposta(ui::TObject* Sender) {
    if (!SomenteLeitura())
        EnviarProposta(ParticipanteDoControle(Sender));
}

void TF_CotacaoCompraDetalhe::AlterarVencedor(ui::TObject* Sender) {
    if (!SomenteLeitura())
        AlterarVencedor(ParticipanteDoControle(Sender));
}

void TF_CotacaoCompraDetalhe::EncerrarCotacao(ui::TObject* Sender) {
    if (!SomenteLeitura())
        EncerrarCotacao(ParticipanteDoControle(Sender));
}

void TF_CotacaoCompraDetalhe::AdicionarRemoverVencedor(ui::TObject* Sender) {
    if (!SomenteLeitura())
        AdicionarRemoverVencedor(ParticipanteDoControle(Sender));
}

// Runs the freight handler for each participant as if its radio group had been clicked.
// IncluiParticipante calls it after the panels are built again, and numbers without a panel are
// skipped.
void TF_CotacaoCompraDetalhe::AplicaRegraFrete() {
    for (int n = 1; n <= participantes_; ++n)
        if (auto* frete = CopiaDoParticipante(n).rdgFretePorConta())
            rdgFretePorContaClick(frete);
}

void TF_CotacaoCompraDetalhe::btnAdicDocumentoClick(ui::TObject* Sender) {
    if (!SomenteLeitura())
        purchasing::btnAdicDocumentoClick(
            *CopiaDoParticipante(ParticipanteDoControle(Sender)).Q_Fornecedor());
}

void TF_CotacaoCompraDetalhe::btnExcDocumentoClick(ui::TObject* Sender) {
    if (!SomenteLeitura())
        purchasing::btnExcDocumentoClick(
            *CopiaDoParticipante(ParticipanteDoControle(Sender)).Q_Fornecedor());
}

void TF_CotacaoCompraDetalhe::txtAnexoClick(ui::TObject* Sender) {
    purchasing::txtAnexoClick(*CopiaDoParticipante(ParticipanteDoControle(Sender)).Q_Fornecedor());
}

void TF_CotacaoCompraDetalhe::VerificarCreditos(ui::TObject* Sender) {
    // Typed prices of the current item are taken in before the credits are looked at.
    AtualizaDadosMateriais();
    purchasing::VerificarCreditos(
        this, *CopiaDoParticipante(ParticipanteDoControle(Sender)).Q_Fornecedor());
}

void TF_CotacaoCompraDetalhe::AlterarObservacao(ui::TObject* Sender) {
    AtualizaDadosMateriais();
    // The window is held here for the whole call, since AlterarObservacao receives it by reference
    // only.
    auto janela = CriaJanelaDeUso<TF_CotacaoCompraObservacao>(this);
    purchasing::AlterarObservacao(
        *janela, *CopiaDoParticipante(ParticipanteDoControle(Sender)).DS_Fornecedor());
}

}  // namespace purchasing
