// The quotation editor's grids over the item pivot: a participant's rows in its parity colour,
// bold on the items it wins; hints over the cells with the item's requester or the price's
// distance from the ideal value, hidden after the hint controller's pause; Enter in a cell as
// Tab; and every grid at the same vertical scroll position as the one the user scrolls.
#include <cmath>
#include <string>
#include <vector>

#include "purchasing/quotation/editor/cotacao_compra_detalhe.h"
#include "purchasing/quotation/editor/statements.h"
#include "rtl/number_format.h"
#include "shell/zevra_query.h"
#include "ui/application.h"
#include "ui/cx_grid.h"
#include "ui/speed_button.h"
#include "ui/template_copy.h"

namespace purchasing {

namespace sql = quotation::editor::statements;

namespace {

constexpr const char* kQuebra = "\r";

int InteiroOu(const std::string& texto, int padrao) {
    int valor = 0;
    return rtl::TryStrToInt(texto, valor) ? valor : padrao;
}

// The participant number of a participant's view (cxGridFor_3 is 3), 0 for any other view.
int Participante(const ui::TComponent& view) {
    const std::string sufixo = ui::NameSuffix(view.Name());
    if (sufixo.size() < 2 || view.Name().rfind("cxGridFor_", 0) != 0)
        return 0;
    return InteiroOu(sufixo.substr(1), 0);
}

std::string CampoFocado(const ui::TcxGridTableView& view) {
    return view.VisibleColumnCount() > 0 ? view.VisibleColumn(view.FocusedColumnIndex()).FieldName
                                         : std::string();
}

}  // namespace

void TF_CotacaoCompraDetalhe::cxGridForStylesGetContentStyle(ui::TObject* Sender, int,
                                                             ui::TcxGridColumn*,
                                                             ui::TcxStyle*& Style) {
    // The grids keep the rows they drew, so a row drawn while the pivot opens is styled as
    // soon as its winner columns exist rather than waiting for the open to end.
    auto* view = dynamic_cast<ui::TcxGridTableView*>(Sender);
    const int n = view != nullptr ? Participante(*view) : 0;
    const data::TDataSet* pivot = n > 0 ? view->DataSet() : nullptr;
    if (pivot == nullptr || !Q_Parametros->Active())
        return;
    const bool impar = n % 2 == 1;
    const bool variosVencedores =
        Q_Parametros->FieldByName("PERMITE_VARIOS_VENCEDORES").AsInteger() != 0;
    const data::TField* coluna =
        pivot->FindField(variosVencedores ? "VENCEDOR_" + std::to_string(n) : "VENCEDOR");
    if (coluna == nullptr)
        return;
    const bool vencedor = coluna->AsInteger() == (variosVencedores ? 1 : n);
    if (auto* botao = CopiaDoParticipante(n).btnAlteraVencedor())
        botao->SetVisible(variosVencedores);
    if (vencedor)
        Style = impar ? AzulVencedor : AmareloVencedor;
    else
        Style = impar ? AzulClaro : AmereloClaro;
}

void TF_CotacaoCompraDetalhe::EscondeHint() {
    Timer1->SetEnabled(false);
    cxHintStyleController->HideHint();
    FHintDisplayed = false;
}

void TF_CotacaoCompraDetalhe::cxGridForMouseMove(ui::TObject* Sender, ui::TShiftState, int X,
                                                 int Y) {
    auto* grade = dynamic_cast<ui::TcxGrid*>(Sender);
    if (FConsultandoMaterial || grade == nullptr || grade->ActiveView() == nullptr)
        return;
    ui::TcxGridTableView& view = *grade->ActiveView();
    const ui::TcxGridHitTest celula = view.GetHitTest(X, Y);
    if (!celula.IsCell) {
        EscondeHint();
        return;
    }
    if (celula.RecordIndex == FGridRecord && celula.Item == FItem && FHintDisplayed)
        return;
    EscondeHint();
    FItem = celula.Item;
    FGridRecord = celula.RecordIndex;
    std::string texto;
    if (&view == cxGridDBTableView5)
        texto = HintItem(view, celula.RecordIndex);
    else if (const int n = Participante(view); n > 0)
        texto = HintPreco(view, n, celula.RecordIndex);
    if (texto.empty())
        return;
    const ui::TPoint tela = grade->ClientToScreen({X, Y});
    cxHintStyleController->ShowHint(tela.X, tela.Y, texto);
    FHintDisplayed = true;
    Timer1->SetEnabled(true);
}

std::string TF_CotacaoCompraDetalhe::HintItem(const ui::TcxGridTableView& view, int record) {
    std::string codigo;
    std::string nome;
    std::string solicitante;
    if (CampoFocado(view) == "NOME_MATERIAL") {
        view.ForRecord(record, [&] {
            codigo = Q_Material->FieldByName("CODIGO_MATERIAL").DisplayText();
            nome = Q_Material->FieldByName("NOME_MATERIAL").DisplayText();
        });
        solicitante = SolicitanteMaterial(codigo);
    }
    return "Código: " + codigo + kQuebra + "Descrição: " + nome + kQuebra + kQuebra +
           "Solicitante: " + solicitante + kQuebra +
           "Marca Solicitada: " + Q_Material->FieldByName("MARCA_SOLICITACAO").AsString();
}

// The first requester of the process's request lines for the material: the code shown, or
// the current item's when the code shown is not a number.
std::string TF_CotacaoCompraDetalhe::SolicitanteMaterial(const std::string& codigo) {
    auto consulta = shell::NewQuery(sql::SolicitanteDoMaterial);
    consulta->ParamByName("ANO_PROCESSO").SetValue(MainTable->FieldByName("ANO_PROCESSO").Value());
    consulta->ParamByName("NUMERO_PROCESSO")
        .SetValue(MainTable->FieldByName("NUMERO_PROCESSO").Value());
    const int material = InteiroOu(codigo, Q_Material->FieldByName("CODIGO_MATERIAL").AsInteger());
    consulta->ParamByName("CODIGO_MATERIAL").SetAsInteger(material);
    consulta->Open();
    return consulta->IsEmpty() ? std::string() : consulta->FieldByName("SOLICITANTE").AsString();
}

std::string TF_CotacaoCompraDetalhe::HintPreco(const ui::TcxGridTableView& view, int n,
                                               int record) {
    const std::string sufixo = "_" + std::to_string(n);
    const std::string campo = CampoFocado(view);
    if (campo != "VALOR_UNITARIO" + sufixo && campo != "VALOR_TOTAL" + sufixo)
        return {};
    std::string texto;
    view.ForRecord(record, [&] {
        const data::TField& percentual = Q_Material->FieldByName("PERCENTUAL_MENOR_VALOR" + sufixo);
        if (percentual.IsNull())
            return;
        const double p = percentual.AsFloat();
        if (p == 0)
            texto = "Valor Ideal";
        else
            texto = rtl::FormatFloat(",0.00", std::abs(p)) + "%" +
                    (p > 0 ? " maior que o ideal" : " menor que o ideal");
    });
    return texto;
}

void TF_CotacaoCompraDetalhe::cxGridForMouseUp(ui::TObject* Sender, ui::TMouseButton,
                                               ui::TShiftState Shift, int X, int Y) {
    cxGridForMouseMove(Sender, Shift, X, Y);
}

void TF_CotacaoCompraDetalhe::Timer1Timer(ui::TObject*) {
    Timer1->SetEnabled(false);
    cxHintStyleController->HideHint();
    ui::Application().ProcessMessages();
    FHintDisplayed = false;
}

void TF_CotacaoCompraDetalhe::cxGridForEditKeyDown(ui::TObject*, ui::TcxGridColumn*, ui::Word& Key,
                                                   ui::TShiftState) {
    if (!FConsultandoMaterial && Key == ui::VK_RETURN)
        Key = ui::VK_TAB;
}

void TF_CotacaoCompraDetalhe::cxGridForEditKeyPress(ui::TObject*, ui::TcxGridColumn*, ui::Char&) {
    if (!FConsultandoMaterial)
        HabilitaDesabilitaGrid();
}

// The views show the one pivot: scrolling any of them scrolls the others to the same record.
void TF_CotacaoCompraDetalhe::cxGridTopRecordIndexChanged(ui::TObject* Sender) {
    auto* origem = dynamic_cast<ui::TcxGridTableView*>(Sender);
    if (FRolandoGrades || origem == nullptr)
        return;
    std::vector<ui::TcxGridTableView*> views = {cxGridDBTableView5, cxGrid5DBTableView1};
    for (int n = 1; n <= FUltimoIndiceFornecedorCriado; ++n)
        if (auto* view = CopiaDoParticipante(n).cxGridFor())
            views.push_back(view);
    FRolandoGrades = true;
    const int topo = origem->TopRecordIndex();
    for (ui::TcxGridTableView* view : views)
        if (view != origem)
            view->SetTopRecordIndex(topo);
    FRolandoGrades = false;
}

}  // namespace purchasing
