/*
 * Runs a search window that answers with a list of texts: one field of every ticked row in
 * multi-select, or all fields of a single row. The caller fills parametrosPesquisa and calls Open,
 * where Prepara opens the statement and lays out the columns before the window is shown and
 * Escolhidos collects the answer. FormShow starts a first search, and later ones also go through
 * Localiza, which rebuilds the statement from sql_ and may confirm the window by itself. The SEL
 * field holds each row's tick.
 */
#include "framework/pesquisa_global5_report.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "framework/module_context.h"
#include "rtl/exceptions.h"
#include "rtl/strings.h"
#include "shell/zevra_query.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/screen.h"

namespace framework {

namespace {

constexpr const char* kInformeSituacao = "Informe uma das situações, \"Ativo\" ou \"Inativo\" !";
constexpr const char* kCampoSelecao = "SEL";
constexpr const char* kCampoAtivoPadrao = "ATIVO";
// Up to this many entries (SEL counted) the columns share the grid's width; with more they
// are fitted to their contents.
constexpr int kEntradasRepartidas = 3;
// A fitted column gets this width per character plus the margin: a longest text of 10 characters
// gives 10 * 7 + 12 = 82.
constexpr int kLarguraCaractere = 7;
constexpr int kMargemColuna = 12;
constexpr int kBordasGrade = 4;

// A 1-based position as an index of a list of `count` entries; beyond either end, the entry
// at that end, so that a search always has a field and an operator.
int DentroDe(int posicao, std::size_t count) {
    // In a list of 5, position 0 gives index 0 and position 9 gives index 4. The inner max keeps
    // the upper bound at 0 for an empty list, as std::clamp needs a range that is not reversed.
    return std::clamp(posicao - 1, 0, std::max(static_cast<int>(count) - 1, 0));
}

int Caracteres(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so "São" counts as 3
    // although it takes 4 bytes.
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Only the active rows: " = 1 "; only the inactive ones: " = 0 "; both: no condition.
std::string CondicaoAtivo(const std::string& campo, bool ativos, bool inativos) {
    // Equal flags also cover neither box being checked, a case Localiza refuses before it gets
    // here.
    if (ativos == inativos)
        return {};
    // The text begins with AND, so it can only follow a statement that already has a WHERE
    // condition.
    return " AND " + NomeEntreAspas(campo) + (ativos ? " = 1 " : " = 0 ");
}

// Pairs DisableControls with EnableControls through its lifetime, so the controls are enabled
// again even if an exception leaves the scope. Copying is ruled out because a copy would enable
// them twice.
class ControlesDesligados {
  public:
    explicit ControlesDesligados(data::TDataSet& dataSet) : dataSet_(dataSet) {
        dataSet_.DisableControls();
    }
    ~ControlesDesligados() { dataSet_.EnableControls(); }
    ControlesDesligados(const ControlesDesligados&) = delete;
    ControlesDesligados& operator=(const ControlesDesligados&) = delete;

  private:
    data::TDataSet& dataSet_;
};

}  // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(ui::TComponent* owner)
    : FramedWindow(owner, ToolBarLook::LeadingSeparator) {
    BuildComponents();
    shell::ConnectToModule(*this);
    ComboBox2->SetItems({kOperadoresPesquisa5.begin(), kOperadoresPesquisa5.end()});
    grdColunas = {grdColuna1, grdColuna2, grdColuna3, grdColuna4, grdColuna5,
                  grdColuna6, grdColuna7, grdColuna8, grdColuna9};
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report() {
    // The module's pointer is cleared only if it refers to this window, so another instance
    // registered there is left alone.
    if (ModuleContext* module = InstalledModule();
        module && module->F_PesquisaGlobal5Report == this)
        module->F_PesquisaGlobal5Report = nullptr;
}

// Returns null on a cancel or a failure. A confirmed window gives a list, which is empty when
// there was no row or nothing was ticked.
std::unique_ptr<rtl::TStringList> TF_PesquisaGlobal5Report::Open() {
    try {
        Prepara();
        std::unique_ptr<rtl::TStringList> escolhidos;
        if (ShowModal() == ui::mrOk) {
            // Escolhidos still reads ResultField, so the parameters are reset only after it.
            escolhidos = Escolhidos();
            parametrosPesquisa = {};
        }
        Query->Close();
        return escolhidos;
    } catch (const std::exception& e) {
        // A failure is not a cancel: the user sees it before the caller gets nothing.
        Query->Close();
        ui::Application().HandleException(this, e);
        parametrosPesquisa = {};
        return nullptr;
    }
}

void TF_PesquisaGlobal5Report::Prepara() {
    TParametrosPesquisa& p = parametrosPesquisa;
    // The mode and the active field are copied into members because searches and painting need
    // them apart from the parameters, which are reset after use.
    multipla_ = p.utilizaMultiplasSelecao;
    pnlMultiplasSelecao->SetVisible(multipla_);
    grdColunSelecionado->Visible = multipla_;

    // A name given by the caller wins. Otherwise it is enough for the word to occur somewhere in
    // the upper-cased statement.
    if (p.nomeCampoAtivo.empty() &&
        rtl::AnsiUpperCase(p.Sql).find(kCampoAtivoPadrao) != std::string::npos)
        p.nomeCampoAtivo = kCampoAtivoPadrao;
    campoAtivo_ = p.nomeCampoAtivo;
    pnlAtivo->SetVisible(!campoAtivo_.empty());
    grdAtivo->FieldName = campoAtivo_;
    chkAtivos->SetVisible(!p.EscondeCheckAtivoInativo);
    chkInativos->SetVisible(!p.EscondeCheckAtivoInativo);

    // The search text belongs to the statement it was typed for: another one starts empty.
    if (p.Sql != sql_)
        Word_Search->SetText("");
    // The bare statement is kept because each search wraps it again from the start.
    sql_ = p.Sql;
    Query->SQL().Assign(EnvolvePesquisaComAlias(sql_));
    Query->Open();

    Localizar1->Enabled = true;
    ListaCampos();
    Tag = 1;
}

// Derives the grid's layout and the list of searchable fields from the open query. The order
// matters: the active field goes before the columns are counted, while SEL still counts for the
// layout and leaves only before the combo box is filled.
void TF_PesquisaGlobal5Report::ListaCampos() {
    std::vector<std::string> entradas;
    for (int i = 0; i < Query->FieldCount(); ++i)
        entradas.push_back(Query->Fields()[i].FieldName());
    LigaColunas(static_cast<int>(entradas.size()));

    // Drops at most one entry, the last whose upper-cased name matches. The base() of a reverse
    // iterator lies one past its element, hence the step with std::next before erasing.
    const auto remove = [&entradas](const std::string& nome) {
        const auto found = std::find_if(entradas.rbegin(), entradas.rend(), [&](const auto& e) {
            return rtl::AnsiUpperCase(e) == nome;
        });
        if (found != entradas.rend())
            entradas.erase(std::next(found).base());
    };
    if (!campoAtivo_.empty())
        remove(rtl::AnsiUpperCase(campoAtivo_));
    const int restantes = static_cast<int>(entradas.size());
    // With 4 entries left, multi-select shows columns 1 to 3, as SEL occupies the check-box
    // column, and single-select shows 1 to 4. Leaving out the active field hides the last bound
    // column, so that field has to come last in the statement.
    const int primeiraOculta = multipla_ ? restantes : restantes + 1;
    for (int i = 0; i < kColunasExibidas; ++i)
        grdColunas[i]->Visible = i + 1 < primeiraOculta;
    // A blank, because an empty caption shows the field's name.
    grdColunSelecionado->Caption = multipla_ ? " " : "";
    cxGrid1DBTableView1->Changed();
    AjustaLarguras(restantes);

    remove(kCampoSelecao);
    ComboBox1->SetItems(entradas);
    ComboBox1->SetItemIndex(DentroDe(parametrosPesquisa.DefaultField, entradas.size()));
    ComboBox2->SetItemIndex(
        DentroDe(parametrosPesquisa.DefaultOperator, kOperadoresPesquisa5.size()));
}

// Multi-select: field n in column n, so SEL lands in the check-box column; otherwise field n
// in column n + 1. Fields beyond the last column are searched and returned but not shown.
void TF_PesquisaGlobal5Report::LigaColunas(int campos) {
    for (int coluna = 0; coluna <= kColunasExibidas; ++coluna) {
        // In single-select the check-box column yields -1 and gets an empty field name, as do
        // columns beyond the last field.
        const int campo = multipla_ ? coluna : coluna - 1;
        ui::TcxGridColumn& column = coluna == 0 ? *grdColunSelecionado : *grdColunas[coluna - 1];
        column.FieldName = campo >= 0 && campo < campos ? Query->Fields()[campo].FieldName() : "";
    }
}

void TF_PesquisaGlobal5Report::AjustaLarguras(int entradas) {
    std::vector<ui::TcxGridColumn*> exibidas;
    for (ui::TcxGridColumn* column : grdColunas) {
        if (column->Visible)
            exibidas.push_back(column);
    }
    if (exibidas.empty())
        return;
    if (entradas <= kEntradasRepartidas) {
        // For a grid 604 wide without the check-box column, two columns get (604 - 4) / 2 = 300
        // each. The margin serves as the minimum when little room is left.
        const int livre =
            cxGrid1->Width() - (multipla_ ? grdColunSelecionado->ShownWidth() : 0) - kBordasGrade;
        for (ui::TcxGridColumn* column : exibidas)
            column->Width = std::max(livre / static_cast<int>(exibidas.size()), kMargemColuna);
    } else {
        for (ui::TcxGridColumn* column : exibidas) {
            data::TField* field = column->Field();
            // Starting from the title's length keeps the heading readable over short contents.
            // Every record is then measured for every shown column, so the time grows with both.
            int largest = Caracteres(field ? field->DisplayLabel() : column->FieldName);
            for (int recNo = 1; field != nullptr && recNo <= Query->RecordCount(); ++recNo) {
                Query->ForRecord(
                    recNo, [&] { largest = std::max(largest, Caracteres(field->DisplayText())); });
            }
            column->Width = largest * kLarguraCaractere + kMargemColuna;
        }
    }
    cxGrid1DBTableView1->Changed();
}

// Text kept from an earlier showing of the same statement is selected, so typing replaces it, and
// it already takes part in the search at the end.
void TF_PesquisaGlobal5Report::FormShow(ui::TObject*) {
    SetActiveControl(Word_Search);
    Word_Search->SelectAll();
    // One search for the showing, not one per box that changes.
    marcandoSituacao_ = true;
    chkInativos->SetChecked(false);
    chkAtivos->SetChecked(true);
    marcandoSituacao_ = false;
    // This search replaces the rows Prepara loaded, now with the active condition, and may confirm
    // the window at once if a single row is found.
    Localiza();
}

void TF_PesquisaGlobal5Report::FormClose(ui::TObject*, ui::TCloseAction&) {
    // After an OK the parameters must survive the closing, since Open still passes through
    // Escolhidos.
    if (ModalResult() != ui::mrOk)
        parametrosPesquisa = {};
}

void TF_PesquisaGlobal5Report::B_OKClick(ui::TObject*) {
    SetModalResult(ui::mrOk);
}

void TF_PesquisaGlobal5Report::B_CancelaClick(ui::TObject*) {
    SetModalResult(ui::mrCancel);
}

void TF_PesquisaGlobal5Report::B_LocalizaClick(ui::TObject*) {
    Localiza();
}

void TF_PesquisaGlobal5Report::Pesquisar1Click(ui::TObject*) {
    if (Localiza())
        cxGrid1->SetFocus();
}

void TF_PesquisaGlobal5Report::Word_SearchChange(ui::TObject*) {
    B_Localiza->SetEnabled(!Word_Search->Text().empty());
}

void TF_PesquisaGlobal5Report::SituacaoClick(ui::TObject*) {
    if (!marcandoSituacao_)
        Localiza();
}

CaixaPesquisa TF_PesquisaGlobal5Report::Caixa() const {
    if (RadioMinuscula->Checked())
        return CaixaPesquisa::Minusculas;
    if (RadioIdentico->Checked())
        return CaixaPesquisa::Identico;
    return CaixaPesquisa::Maiusculas;
}

// Returns true only when the search ran and found no row. A refused search and one that found rows
// both give false, so Pesquisar1Click moves the focus to the grid only for an empty result.
bool TF_PesquisaGlobal5Report::Localiza() {
    const bool filtraAtivo = !campoAtivo_.empty();
    if (filtraAtivo && !chkAtivos->Checked() && !chkInativos->Checked()) {
        ui::MessageDlg(kInformeSituacao, ui::TMsgDlgType::mtInformation, ui::mbOK);
        return false;
    }
    {
        ui::HourGlass hourGlass;
        // Starting again from the bare statement keeps the conditions of successive searches from
        // piling up.
        Query->SQL().Assign(EnvolvePesquisaComAlias(sql_));
        AplicaPesquisa(*Query, ComboBox1->Text(), ComboBox2->Text(), Word_Search->Text(), Caixa());
        if (filtraAtivo) {
            // The active condition is added last, after the search condition, because it is a
            // continuation that starts with AND.
            const std::string condicao =
                CondicaoAtivo(campoAtivo_, chkAtivos->Checked(), chkInativos->Checked());
            if (!condicao.empty())
                Query->SQL().Add(condicao);
        }
        Query->Open();
    }
    return !EncerraPorLinhas();
}

// Exactly one row confirms by itself; two or more go back to the first row. Either ends the
// action that searched.
bool TF_PesquisaGlobal5Report::EncerraPorLinhas() {
    if (Query->IsEmpty())
        return false;
    Query->First();
    if (Query->RecordCount() == 1)
        B_OK->Click();
    return true;
}

void TF_PesquisaGlobal5Report::btnSelecionarTodosClick(ui::TObject*) {
    Marca(Marcacao::Todos);
}

void TF_PesquisaGlobal5Report::btnDesmarcarTodosClick(ui::TObject*) {
    Marca(Marcacao::Nenhum);
}

void TF_PesquisaGlobal5Report::btnInverterSelecaoClick(ui::TObject*) {
    Marca(Marcacao::Inverte);
}

void TF_PesquisaGlobal5Report::Marca(Marcacao marcacao) {
    if (!Query->Active() || Query->IsEmpty())
        return;
    data::TField& sel = Query->FieldByName(kCampoSelecao);
    // The position is saved before the loop and restored while the controls are still disabled, so
    // the user does not see the grid run through the rows.
    const data::TBookmark atual = Query->GetBookmark();
    {
        ControlesDesligados desligados(*Query);
        for (Query->First(); !Query->Eof(); Query->Next()) {
            // A null SEL counts as not ticked, so inverting turns it into 1.
            const bool marcado = !sel.IsNull() && sel.AsInteger() == 1;
            Query->Edit();
            sel.SetAsInteger(marcacao == Marcacao::Todos    ? 1
                             : marcacao == Marcacao::Nenhum ? 0
                                                            : (marcado ? 0 : 1));
            Query->Post();
        }
        Query->GotoBookmark(atual);
    }
}

void TF_PesquisaGlobal5Report::cxGrid1DblClick(ui::TObject*) {
    if (!Query->Active() || Query->IsEmpty())
        return;
    // The answer in multi-select is made of ticked rows, so the row clicked is ticked before
    // confirming. Rows ticked earlier remain part of it.
    if (multipla_) {
        Query->Edit();
        Query->FieldByName(kCampoSelecao).SetAsInteger(1);
        Query->Post();
    }
    B_OK->Click();
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1StylesGetContentStyle(ui::TObject*,
                                                                        int RecordIndex,
                                                                        ui::TcxGridColumn*,
                                                                        ui::TcxStyle*& Style) {
    const data::TField* ativo = grdAtivo->Field();
    // RecordIndex counts from 0 and RecNo from 1, so record 3 is index 2. The current row's style
    // takes precedence over the inactive one.
    if (RecordIndex == Query->RecNo() - 1)
        Style = stlSelecionado;
    else if (!campoAtivo_.empty() && ativo != nullptr && ativo->AsString() != "1")
        Style = stlInativo;
    else
        Style = stlAtivo;
}

std::unique_ptr<rtl::TStringList> TF_PesquisaGlobal5Report::Escolhidos() {
    // This settles a pending edit first, so a tick just changed in the grid is posted before the
    // rows are read.
    Query->CheckBrowseMode();
    auto lista = std::make_unique<rtl::TStringList>();
    if (Query->IsEmpty())
        return lista;
    // A multi-select search with exactly one row takes the path below: all its fields are
    // returned, whatever its tick and ResultField.
    if (multipla_ && Query->RecordCount() != 1) {
        // ResultField counts from 0 here, so with 4 fields 0 to 3 are valid, whereas DefaultField
        // and DefaultOperator count from 1.
        const int posicao = parametrosPesquisa.ResultField;
        if (posicao < 0 || posicao >= Query->FieldCount())
            throw rtl::Exception("Campo de resultado " + std::to_string(posicao) +
                                 " fora dos campos da pesquisa");
        // Both references stay on their fields while the loop moves the query, so each pass reads
        // the values of the current row.
        const data::TField& sel = Query->FieldByName(kCampoSelecao);
        const data::TField& resultado = Query->Fields()[posicao];
        for (Query->First(); !Query->Eof(); Query->Next()) {
            if (!sel.IsNull() && sel.AsInteger() == 1)
                lista->Add(resultado.AsString());
        }
        return lista;
    }
    // Entry n of the list is field n of the current row, SEL and the active field included when
    // the statement has them.
    for (int i = 0; i < Query->FieldCount(); ++i)
        lista->Add(Query->Fields()[i].AsString());
    return lista;
}

}  // namespace framework
