/*
 * Shows a modal search window over a query given by the caller and returns the chosen values as
 * text. The caller fills parametrosPesquisa and calls Open; Prepara runs the query once to learn
 * its fields and set up the grid, FormShow runs the first filtered search, and each later search
 * rebuilds the SQL from sql_ in Localiza. Escolhidos then reads the result while the query is
 * still open. Marks for multiple selection live in the SEL field of the rows themselves.
 * parametrosPesquisa serves one showing: it is emptied after a result, a cancel or a failure.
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
// Red in the lowest byte, then green and blue: 10, 36 and 106.
constexpr ui::TColor kAzulSelecao = 10 | (36 << 8) | (106 << 16);
// Up to this many entries (SEL counted) the columns share the grid's width; with more they
// are fitted to their contents.
constexpr int kEntradasRepartidas = 3;
// Fitted widths in pixels: a longest text of 10 characters gives 10 * 7 + 12 = 82.
constexpr int kLarguraCaractere = 7;
constexpr int kMargemColuna = 12;
constexpr int kLarguraSelecao = 24;
constexpr int kBordasGrade = 4;

template <class T>
T* Place(ui::TCustomForm& form, ui::TWinControl& parent, const std::string& name, int left, int top,
         int width, int height) {
    T* control = new T(&form);
    control->SetName(name);
    control->SetParent(&parent);
    control->SetBounds(left, top, width, height);
    return control;
}

ui::TPanel* PlacePanel(ui::TCustomForm& form, const std::string& name, int top, int height) {
    auto* panel = Place<ui::TPanel>(form, form, name, 0, top, form.Width(), height);
    panel->SetAlign(ui::TAlign::alTop);
    panel->SetBevelOuter(ui::TBevelCut::bvNone);
    panel->SetShowCaption(false);
    return panel;
}

ui::TMenuItem* AddItem(ui::TCustomForm& form, ui::TPopupMenu& menu, const std::string& name,
                       const std::string& caption, ui::Word key, ui::TNotifyEvent click) {
    auto* item = new ui::TMenuItem(&form);
    item->SetName(name);
    item->SetCaption(caption);
    item->SetShortCut(ui::ShortCut(key));
    item->OnClick = std::move(click);
    menu.Items().Add(item);
    return item;
}

// A 1-based position as an index of a list of `count` entries; beyond either end, the entry
// at that end, so that a search always has a field and an operator.
int DentroDe(int posicao, std::size_t count) {
    // Of 5 entries, position 0 gives index 0, 2 gives 1 and 9 gives 4. The inner max keeps the
    // upper bound from dropping to -1 for an empty list, which std::clamp does not allow.
    return std::clamp(posicao - 1, 0, std::max(static_cast<int>(count) - 1, 0));
}

// Counts characters of UTF-8 text by skipping continuation bytes, whose top bits are 10: "ção" has
// 5 bytes and counts as 3.
int Caracteres(std::string_view text) {
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Only the active rows: " = 1 "; only the inactive ones: " = 0 "; both: no condition.
std::string CondicaoAtivo(const std::string& campo, bool ativos, bool inativos) {
    // Equal flags also cover none checked, but Localiza refuses that case before calling.
    if (ativos == inativos)
        return {};
    return " AND " + NomeEntreAspas(campo) + (ativos ? " = 1 " : " = 0 ");
}

// Keeps the data set's controls disabled for a scope, also when an exception leaves it. Not
// copyable, as a second destructor would enable them once too often.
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
    : ui::TForm(owner), Query(shell::NewQuery("")) {
    SetName("F_PesquisaGlobal5Report");
    SetCaption("Pesquisa ");
    Position = ui::TPosition::poScreenCenter;
    SetBounds(0, 0, 640, 420);

    ToolBar1 = BuildToolBarPanel(*this, true).ToolBar1;
    B_OK = AddToolButton(*this, *ToolBar1, "B_OK", "&OK", "");
    B_Cancela = AddToolButton(*this, *ToolBar1, "B_Cancela", "&Cancela", "");
    B_Localiza =
        AddToolButton(*this, *ToolBar1, "B_Localiza", "&Localizar", "Localiza um registro");
    B_Localiza->SetEnabled(false);
    B_OK->OnClick = [this](ui::TObject*) { SetModalResult(ui::mrOk); };
    B_Cancela->OnClick = [this](ui::TObject*) { SetModalResult(ui::mrCancel); };
    B_Localiza->OnClick = [this](ui::TObject*) { Localiza(); };

    pnlPesquisa = PlacePanel(*this, "pnlPesquisa", 50, 60);
    ComboBox1 = Place<ui::TComboBox>(*this, *pnlPesquisa, "ComboBox1", 8, 6, 180, 22);
    ComboBox1->SetStyle(ui::TComboBoxStyle::csDropDownList);
    ComboBox2 = Place<ui::TComboBox>(*this, *pnlPesquisa, "ComboBox2", 194, 6, 100, 22);
    ComboBox2->SetStyle(ui::TComboBoxStyle::csDropDownList);
    ComboBox2->SetItems({kOperadoresPesquisa5.begin(), kOperadoresPesquisa5.end()});
    Word_Search = Place<ui::TEdit>(*this, *pnlPesquisa, "Word_Search", 300, 6, 320, 22);
    Word_Search->OnChange = [this](ui::TObject*) {
        B_Localiza->SetEnabled(!Word_Search->Text().empty());
    };
    RadioMaiuscula = Place<ui::TRadioButton>(*this, *pnlPesquisa, "RadioMaiuscula", 8, 34, 100, 20);
    RadioMaiuscula->SetCaption("&Maiúsculas");
    RadioMaiuscula->SetChecked(true);
    RadioMinuscula =
        Place<ui::TRadioButton>(*this, *pnlPesquisa, "RadioMinuscula", 112, 34, 100, 20);
    RadioMinuscula->SetCaption("Mi&núsculas");
    RadioIdentico = Place<ui::TRadioButton>(*this, *pnlPesquisa, "RadioIdentico", 216, 34, 100, 20);
    RadioIdentico->SetCaption("&Idêntico");

    pnlAtivo = PlacePanel(*this, "pnlAtivo", 110, 26);
    chkAtivos = Place<ui::TCheckBox>(*this, *pnlAtivo, "chkAtivos", 8, 3, 90, 20);
    chkAtivos->SetCaption("Ativos");
    chkAtivos->SetChecked(true);
    chkInativos = Place<ui::TCheckBox>(*this, *pnlAtivo, "chkInativos", 104, 3, 90, 20);
    chkInativos->SetCaption("Inativos");
    // Attached after chkAtivos is first checked, so building the form starts no search.
    chkAtivos->OnClick = [this](ui::TObject*) { SituacaoClick(); };
    chkInativos->OnClick = [this](ui::TObject*) { SituacaoClick(); };

    pnlMultiplasSelecao = PlacePanel(*this, "pnlMultiplasSelecao", 136, 30);
    // Makes one marking button. The handler takes marcacao by value because it outlives this call.
    const auto botao = [this](const char* name, const char* hint, Marcacao marcacao, int left) {
        auto* button = Place<ui::TSpeedButton>(*this, *pnlMultiplasSelecao, name, left, 3, 120, 24);
        button->SetCaption(hint);
        button->SetHint(hint);
        button->SetShowHint(true);
        button->OnClick = [this, marcacao](ui::TObject*) { Marca(marcacao); };
        return button;
    };
    btnSelecionarTodos = botao("btnSelecionarTodos", "Selecionar Todos", Marcacao::Todos, 8);
    btnDesmarcarTodos = botao("btnDesmarcarTodos", "Desmarcar Todos", Marcacao::Nenhum, 132);
    btnInverterSelecao = botao("btnInverterSelecao", "Inverter Seleção", Marcacao::Inverte, 256);

    Query->SetName("Query");
    // With cached updates a posted mark stays in the data set instead of going to the database.
    Query->SetCachedUpdates(true);
    DataSource1.SetDataSet(Query.get());
    cxStyleRepository1 = new ui::TcxStyleRepository(this);
    cxStyleRepository1->SetName("cxStyleRepository1");
    stlSelecionado = &cxStyleRepository1->CreateStyle("stlSelecionado");
    stlSelecionado->Color = kAzulSelecao;
    stlSelecionado->Font.Color = ui::clWhite;
    stlInativo = &cxStyleRepository1->CreateStyle("stlInativo");
    stlInativo->Font.Color = ui::clRed;
    stlAtivo = &cxStyleRepository1->CreateStyle("stlAtivo");
    stlAtivo->Font.Color = ui::clBlack;

    cxGrid1 = Place<ui::TcxGrid>(*this, *this, "cxGrid1", 0, 166, 640, 254);
    cxGrid1->SetAlign(ui::TAlign::alClient);
    cxGrid1->OnDblClick = [this](ui::TObject*) { GradeDblClick(); };
    cxGrid1DBTableView1 = new ui::TcxGridDBTableView(this);
    cxGrid1DBTableView1->SetName("cxGrid1DBTableView1");
    cxGrid1DBTableView1->SetDataSource(&DataSource1);
    cxGrid1DBTableView1->Inserting = false;
    cxGrid1DBTableView1->Deleting = false;
    grdColunSelecionado = &cxGrid1DBTableView1->CreateColumn("grdColunSelecionado");
    grdColunSelecionado->Editor = ui::TcxColumnEditor::ceCheckBox;
    grdColunSelecionado->ValueChecked = "1";
    grdColunSelecionado->ValueUnchecked = "0";
    grdColunSelecionado->ImmediatePost = true;
    grdColunSelecionado->Width = kLarguraSelecao;
    for (int i = 0; i < kColunasExibidas; ++i) {
        grdColunas[i] = &cxGrid1DBTableView1->CreateColumn("grdColuna" + std::to_string(i + 1));
        grdColunas[i]->Editing = false;
    }
    // Kept invisible: it binds the active field so that ConteudoEstilo can read it while a row is
    // drawn.
    grdAtivo = &cxGrid1DBTableView1->CreateColumn("grdAtivo");
    grdAtivo->Visible = false;
    grdAtivo->Editing = false;
    cxGrid1DBTableView1->OnGetContentStyle = [this](ui::TObject*, int RecordIndex,
                                                    ui::TcxGridColumn*, ui::TcxStyle*& Style) {
        ConteudoEstilo(RecordIndex, Style);
    };
    cxGrid1DBTableView1->Changed();
    cxGrid1->SetActiveView(cxGrid1DBTableView1);

    PopupMenu1 = new ui::TPopupMenu(this);
    PopupMenu1->SetName("PopupMenu1");
    // The OK and Cancela entries press the buttons, so keyboard and mouse end the window the same
    // way.
    OK1 = AddItem(*this, *PopupMenu1, "OK1", "&OK", ui::VK_RETURN,
                  [this](ui::TObject*) { B_OK->Click(); });
    Cancela1 = AddItem(*this, *PopupMenu1, "Cancela1", "&Cancela", ui::VK_ESCAPE,
                       [this](ui::TObject*) { B_Cancela->Click(); });
    Localizar1 = AddItem(*this, *PopupMenu1, "Localizar1", "&Localizar", ui::VK_F3,
                         [this](ui::TObject*) { Localiza(); });
    Localizar1->Enabled = false;
    SetPopupMenu(PopupMenu1);
    PopupMenu2 = new ui::TPopupMenu(this);
    PopupMenu2->SetName("PopupMenu2");
    Pesquisar1 = AddItem(*this, *PopupMenu2, "Pesquisar1", "&Localizar", ui::VK_RETURN,
                         [this](ui::TObject*) {
                             if (Localiza())
                                 cxGrid1->SetFocus();
                         });
    // The search box has its own menu, where Enter searches; in the form's menu Enter means OK.
    Word_Search->SetPopupMenu(PopupMenu2);

    OnShow = [this](ui::TObject*) { FormShow(); };
    OnClose = [this](ui::TObject*, ui::TCloseAction&) {
        // After OK the parameters must survive, since Escolhidos still needs ResultField; Open
        // empties them afterwards.
        if (ModalResult() != ui::mrOk)
            parametrosPesquisa = {};
    };
    Realign();
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report() {
    // DataSource1 is a member and is destroyed before the view, which the form's base class frees;
    // the view must let go of it first.
    cxGrid1DBTableView1->SetDataSource(nullptr);
    if (ModuleContext* module = InstalledModule();
        module && module->F_PesquisaGlobal5Report == this)
        module->F_PesquisaGlobal5Report = nullptr;
}

// Returns null after a cancel or a failure, and a list after OK; that list is empty when no row
// was found or, with several rows to mark, none was marked. The order matters: Escolhidos needs
// the open query and the parameters, so both are released only after it.
std::unique_ptr<rtl::TStringList> TF_PesquisaGlobal5Report::Open() {
    try {
        Prepara();
        std::unique_ptr<rtl::TStringList> escolhidos;
        if (ShowModal() == ui::mrOk) {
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
    multipla_ = p.utilizaMultiplasSelecao;
    pnlMultiplasSelecao->SetVisible(multipla_);
    grdColunSelecionado->Visible = multipla_;

    // A name given by the caller wins; otherwise the default applies when the SQL, compared in
    // upper case, mentions it. Without either, the active panel stays hidden and no condition is
    // added.
    if (p.nomeCampoAtivo.empty() &&
        rtl::AnsiUpperCase(p.Sql).find(kCampoAtivoPadrao) != std::string::npos)
        p.nomeCampoAtivo = kCampoAtivoPadrao;
    campoAtivo_ = p.nomeCampoAtivo;
    pnlAtivo->SetVisible(!campoAtivo_.empty());
    grdAtivo->FieldName = campoAtivo_;
    chkAtivos->SetVisible(!p.EscondeCheckAtivoInativo);
    chkInativos->SetVisible(!p.EscondeCheckAtivoInativo);

    sql_ = p.Sql;
    // Opened without the active filter so that ListaCampos has real fields to bind. sql_ stays as
    // given, because every search starts again from it.
    Query->SQL().Assign(EnvolvePesquisaComAlias(sql_));
    Query->Open();

    Localizar1->Enabled = true;
    ListaCampos();
    Tag = 1;
}

// Binds the grid and fills the field box. In multiple mode with SEL, CODIGO, NOME and ATIVO,
// dropping ATIVO leaves 3, and the columns with i + 1 < 3 show: CODIGO and NOME. In single mode
// CODIGO, NOME and ATIVO leave 2, the limit becomes 3, and the same two show. Columns are hidden
// by count from the end, so the active field has to come last in the query to be the one hidden.
void TF_PesquisaGlobal5Report::ListaCampos() {
    std::vector<std::string> entradas;
    for (int i = 0; i < Query->FieldCount(); ++i)
        entradas.push_back(Query->Fields()[i].FieldName());
    LigaColunas(static_cast<int>(entradas.size()));

    const auto remove = [&entradas](const std::string& nome) {
        // Searches from the back, so of two equal names the last is removed. next(found).base() is
        // the forward iterator to the very element found.
        const auto found = std::find_if(entradas.rbegin(), entradas.rend(), [&](const auto& e) {
            return rtl::AnsiUpperCase(e) == nome;
        });
        if (found != entradas.rend())
            entradas.erase(std::next(found).base());
    };
    if (!campoAtivo_.empty())
        remove(rtl::AnsiUpperCase(campoAtivo_));
    const int restantes = static_cast<int>(entradas.size());
    const int primeiraOculta = multipla_ ? restantes : restantes + 1;
    for (int i = 0; i < kColunasExibidas; ++i)
        grdColunas[i]->Visible = i + 1 < primeiraOculta;
    // A blank, because an empty caption shows the field's name.
    grdColunSelecionado->Caption = multipla_ ? " " : "";
    cxGrid1DBTableView1->Changed();
    // SEL is still counted here, as kEntradasRepartidas expects; it is removed just after because
    // it is no field to search by.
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
    // Column 0 is the check box, hence one turn more than there are text columns; in single mode
    // it gets field -1 and stays unbound.
    for (int coluna = 0; coluna <= kColunasExibidas; ++coluna) {
        const int campo = multipla_ ? coluna : coluna - 1;
        ui::TcxGridColumn& column = coluna == 0 ? *grdColunSelecionado : *grdColunas[coluna - 1];
        column.FieldName = campo >= 0 && campo < campos ? Query->Fields()[campo].FieldName() : "";
    }
}

// Shares the width or fits it to the contents. A grid 640 wide in multiple mode with two columns
// shown gives (640 - 24 - 4) / 2 = 306 each. When fitting, each bound column measures the text of
// every row, so the cost grows with rows times columns.
void TF_PesquisaGlobal5Report::AjustaLarguras(int entradas) {
    std::vector<ui::TcxGridColumn*> exibidas;
    for (ui::TcxGridColumn* column : grdColunas) {
        if (column->Visible)
            exibidas.push_back(column);
    }
    // Also prevents a division by zero below.
    if (exibidas.empty())
        return;
    if (entradas <= kEntradasRepartidas) {
        const int livre = cxGrid1->Width() - (multipla_ ? kLarguraSelecao : 0) - kBordasGrade;
        for (ui::TcxGridColumn* column : exibidas)
            column->Width = std::max(livre / static_cast<int>(exibidas.size()), kMargemColuna);
    } else {
        for (ui::TcxGridColumn* column : exibidas) {
            data::TField* field = column->Field();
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

void TF_PesquisaGlobal5Report::FormShow() {
    SetActiveControl(Word_Search);
    Word_Search->SelectAll();
    // One search for the showing, not one per box that changes.
    marcandoSituacao_ = true;
    chkInativos->SetChecked(false);
    chkAtivos->SetChecked(true);
    marcandoSituacao_ = false;
    // A single row found here confirms at once, before the user has chosen anything.
    Localiza();
}

// Does nothing while FormShow sets the boxes itself.
void TF_PesquisaGlobal5Report::SituacaoClick() {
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

// Returns true only when the search ran and found no row; a refused search and one that found rows
// both give false. Without an active field the boxes are not consulted.
bool TF_PesquisaGlobal5Report::Localiza() {
    const bool filtraAtivo = !campoAtivo_.empty();
    if (filtraAtivo && !chkAtivos->Checked() && !chkInativos->Checked()) {
        ui::MessageDlg(kInformeSituacao, ui::TMsgDlgType::mtInformation, ui::mbOK);
        return false;
    }
    {
        ui::HourGlass hourGlass;
        // Starts from sql_ each time, so conditions of an earlier search do not pile up.
        Query->SQL().Assign(EnvolvePesquisaComAlias(sql_));
        AplicaPesquisa(*Query, ComboBox1->Text(), ComboBox2->Text(), Word_Search->Text(), Caixa());
        if (filtraAtivo) {
            const std::string condicao =
                CondicaoAtivo(campoAtivo_, chkAtivos->Checked(), chkInativos->Checked());
            // Begins with AND, so it is added last, after the text AplicaPesquisa worked on.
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

void TF_PesquisaGlobal5Report::Marca(Marcacao marcacao) {
    if (!Query->Active() || Query->IsEmpty())
        return;
    data::TField& sel = Query->FieldByName(kCampoSelecao);
    const data::TBookmark atual = Query->GetBookmark();
    {
        // The cursor returns to its row while controls are still disabled, and they are enabled
        // again even if a Post throws.
        ControlesDesligados desligados(*Query);
        for (Query->First(); !Query->Eof(); Query->Next()) {
            // A null mark counts as unmarked, so inverting sets it to 1.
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

void TF_PesquisaGlobal5Report::GradeDblClick() {
    if (!Query->Active() || Query->IsEmpty())
        return;
    // Marks the clicked row as well; rows marked earlier stay in the result. In single mode
    // Escolhidos takes the current row.
    if (multipla_) {
        Query->Edit();
        Query->FieldByName(kCampoSelecao).SetAsInteger(1);
        Query->Post();
    }
    B_OK->Click();
}

void TF_PesquisaGlobal5Report::ConteudoEstilo(int RecordIndex, ui::TcxStyle*& Style) {
    const data::TField* ativo = grdAtivo->Field();
    // RecordIndex starts at 0 and RecNo at 1. The current row is tested first, so an inactive one
    // is not drawn in red while selected.
    if (RecordIndex == Query->RecNo() - 1)
        Style = stlSelecionado;
    else if (!campoAtivo_.empty() && ativo != nullptr && ativo->AsString() != "1")
        Style = stlInativo;
    else
        Style = stlAtivo;
}

// The result has two shapes. With multiple selection and more than one row, the list holds one
// value per marked row, taken from field ResultField, which is 0-based and counts SEL. In single
// mode, or when just one row was found, it holds all fields of the current row in query order,
// shown or not, and no mark is needed.
std::unique_ptr<rtl::TStringList> TF_PesquisaGlobal5Report::Escolhidos() {
    // Posts a check box still being edited, so its mark is counted.
    Query->CheckBrowseMode();
    auto lista = std::make_unique<rtl::TStringList>();
    if (Query->IsEmpty())
        return lista;
    if (multipla_ && Query->RecordCount() != 1) {
        const int posicao = parametrosPesquisa.ResultField;
        // Checked before any row is read; Open shows the exception and returns null.
        if (posicao < 0 || posicao >= Query->FieldCount())
            throw rtl::Exception("Campo de resultado " + std::to_string(posicao) +
                                 " fora dos campos da pesquisa");
        const data::TField& sel = Query->FieldByName(kCampoSelecao);
        const data::TField& resultado = Query->Fields()[posicao];
        for (Query->First(); !Query->Eof(); Query->Next()) {
            if (!sel.IsNull() && sel.AsInteger() == 1)
                lista->Add(resultado.AsString());
        }
        return lista;
    }
    for (int i = 0; i < Query->FieldCount(); ++i)
        lista->Add(Query->Fields()[i].AsString());
    return lista;
}

}  // namespace framework
