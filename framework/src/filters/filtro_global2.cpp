/*
 * Lets the user put together filter criteria in a grid and applies them to a query the caller
 * passes in. The rows live in Q_Criterio; the grid and the controls under it edit its current
 * record through DS_Criterio. Filtro opens that dataset, keeps the query's lines and parameter
 * values, and shows the form modally. On mrOk, Aplica turns the rows into a rewritten statement,
 * tries it on QryTeste and then opens the caller's query with it. OK ends up true only if both
 * runs succeed.
 */
#include "framework/filtro_global2.h"

#include <map>
#include <vector>

#include "framework/filtro_campos.h"
#include "framework/filtro_janela.h"
#include "framework/filtro_sql.h"
#include "framework/statements.h"
#include "rtl/strings.h"
#include "shell/module_context.h"
#include "shell/zevra_query.h"

namespace framework {

namespace {

constexpr int kVisibleRows = 8;
constexpr int kRowHeight = 20;

// Trimmed and in upper case, so the comparisons with NULO and ENTRE hold however the operator is
// spelt. It reads the dataset's current record.
std::string Operador(const data::TDataSet& criterios) {
    return rtl::AnsiUpperCase(rtl::Trim(criterios.FieldByName("OPERADOR").AsString()));
}

// The first value takes no text for NULO, the second only for ENTRE.
bool ValorFechado(int valor, const std::string& operador) {
    // IGUAL leaves the first value open and closes the second; NULO closes both, as it also
    // differs from ENTRE.
    return valor == 1 ? operador == "NULO" : operador != "ENTRE";
}

// The grid refuses the value cells its row's operator leaves unused, and the connector, field
// and operator cells take only an entry of their lists, spelt as the list spells it: a typed
// "ou" is "OU", a typed "PARECIDO" leaves the operator as it was.
class TGridCriterios : public ui::TDBGrid {
  public:
    using ui::TDBGrid::TDBGrid;

    // The list box whose entries a column's cells take.
    std::map<std::string, const ui::TCustomComboBox*> listas;

    bool CellReadOnly(int column) const override {
        if (ui::TDBGrid::CellReadOnly(column)) {
            return true;
        }
        const std::string& campo = VisibleColumn(column).FieldName;
        // 0 marks a column that holds no value, which the operator does not close.
        const int valor = campo == "VALOR1" ? 1 : campo == "VALOR2" ? 2 : 0;
        return valor != 0 && ValorFechado(valor, Operador(*DataSet()));
    }

    bool CellEdited(int row, int column, const std::string& text) override {
        const auto lista = listas.find(VisibleColumn(column).FieldName);
        if (lista == listas.end()) {
            return ui::TDBGrid::CellEdited(row, column, text);
        }
        const std::string digitado = rtl::AnsiUpperCase(rtl::Trim(text));
        // The entries are read at each edit. Without a match the loop falls through to false and
        // the base class does not see the text.
        for (const std::string& entrada : lista->second->Items()) {
            if (rtl::AnsiUpperCase(entrada) == digitado) {
                return ui::TDBGrid::CellEdited(row, column, entrada);
            }
        }
        return false;
    }
};

template <class T>
T* Bound(ui::TCustomForm& form, const std::string& name, data::TDataSource& source,
         const std::string& field, int left, int top, int width) {
    T* control = PlaceControl<T>(form, form, name, left, top, width, 24);
    control->SetDataSource(&source);
    control->SetDataField(field);
    return control;
}

struct Coluna {
    const char* campo;
    const char* rotulo;
    int left;
    int width;
};

// Each left is the previous left plus its width, as in 8 + 50 = 58 and 58 + 170 = 228. BuildRows
// repeats these numbers for the controls under the grid, so change both together. An empty rotulo
// gets no label.
constexpr Coluna kColunas[] = {
    {"CONECTOR", "", 8, 50},       {"CAMPO", "Campo", 58, 170}, {"OPERADOR", "Operador", 228, 120},
    {"VALOR1", "Valor", 348, 150}, {"VALOR2", "", 498, 150},
};

}  // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(ui::TComponent* owner) : TFilter(owner) {
    SetName("F_FiltroGlobal2");
    SetCaption("Filtro");
    SetBounds(0, 0, 680, 330);
    // The three texts are SQL comments without a statement; the criteria are edited as cached
    // updates, and Aplica reads them back from the dataset.
    Upd_Criterio.ModifySQL().Add("/* inserido para permitir alterar */");
    Upd_Criterio.InsertSQL().Add("/* inserido para permitir inserir */");
    Upd_Criterio.DeleteSQL().Add("/* inserido para permitir excluir */");
    Q_Criterio.SetDatabaseName(shell::Module().databaseName);
    Q_Criterio.SQL().SetText(statements::CriteriosVazios);
    Q_Criterio.SetCachedUpdates(true);
    Q_Criterio.SetUpdateObject(&Upd_Criterio);
    Q_Criterio.OnNewRecord = [this](data::TDataSet&) { Q_CriterioNewRecord(); };
    Q_Criterio.AfterOpen = [this](data::TDataSet& criterios) {
        // The handler belongs to the field, so it is set at each opening, once FieldByName can
        // find the field.
        criterios.FieldByName("OPERADOR").OnChange = [this](data::TField&) { OperadorChange(); };
    };
    DS_Criterio.SetDataSet(&Q_Criterio);
    QryTeste.SetDatabaseName(shell::Module().databaseName);
    BuildRows();
}

void TF_FiltroGlobal2::BuildRows() {
    // The rest is placed from here: the grid is 8 * 20 + 4 = 164 high and ends at 254, and the
    // controls below it start at 264.
    constexpr int top = 90;
    PlaceControl<ui::TLabel>(*this, *this, "Label1", 8, top - 40, 160, 16)
        ->SetCaption("Critério de Seleção");
    for (const Coluna& coluna : kColunas) {
        if (*coluna.rotulo != '\0') {
            PlaceControl<ui::TLabel>(*this, *this, std::string("Label_") + coluna.campo,
                                     coluna.left, top - 22, coluna.width, 16)
                ->SetCaption(coluna.rotulo);
        }
    }
    Nav_Inserir =
        PlaceControl<ui::TSpeedButton>(*this, *this, "Nav_Inserir", 596, top - 26, 25, 22);
    Nav_Inserir->SetCaption("+");
    Nav_Inserir->SetHint("Inserir");
    Nav_Inserir->OnClick = [this](ui::TObject*) { Q_Criterio.Append(); };
    Nav_Excluir =
        PlaceControl<ui::TSpeedButton>(*this, *this, "Nav_Excluir", 622, top - 26, 25, 22);
    Nav_Excluir->SetCaption("-");
    Nav_Excluir->SetHint("Excluir");
    Nav_Excluir->OnClick = [this](ui::TObject*) {
        // A click with no row to delete does nothing.
        if (Q_Criterio.Active() && !Q_Criterio.IsEmpty()) {
            Q_Criterio.Delete();
        }
    };

    DBGrid_Criterio = PlaceControl<TGridCriterios>(*this, *this, "DBGrid_Criterio", 8, top, 660,
                                                   kVisibleRows * kRowHeight + 4);
    DBGrid_Criterio->SetOptions(ui::dgEditing);
    DBGrid_Criterio->SetDataSource(&DS_Criterio);
    for (const Coluna& coluna : kColunas) {
        ui::TColumn& c = DBGrid_Criterio->Columns().Add();
        c.FieldName = coluna.campo;
        c.Width = coluna.width;
    }
    // FieldName and Width are set after Add, so the grid is told once the columns are complete.
    DBGrid_Criterio->Columns().Changed();

    const int linha = top + kVisibleRows * kRowHeight + 14;
    CB_Conector =
        Bound<ui::TDBComboBox>(*this, "CB_Conector", DS_Criterio, "CONECTOR", 8, linha, 50);
    CB_Conector->SetItems({"E", "OU"});
    CB_Campo = Bound<ui::TDBComboBox>(*this, "CB_Campo", DS_Criterio, "CAMPO", 58, linha, 170);
    CB_Operador =
        Bound<ui::TDBComboBox>(*this, "CB_Operador", DS_Criterio, "OPERADOR", 228, linha, 120);
    CB_Operador->SetItems(OperadoresFiltro());
    // Valid because DBGrid_Criterio was created as a TGridCriterios above.
    auto* grade = static_cast<TGridCriterios*>(DBGrid_Criterio);
    for (ui::TDBComboBox* lista : {CB_Conector, CB_Campo, CB_Operador}) {
        lista->SetStyle(ui::TComboBoxStyle::csDropDownList);
        // The map holds the combo itself, not its entries, so the field names Filtro loads later
        // count too. VALOR1 and VALOR2 have no list and skip the matching.
        grade->listas[lista->DataField()] = lista;
    }
    ED_Valor1 = Bound<ui::TDBEdit>(*this, "ED_Valor1", DS_Criterio, "VALOR1", 348, linha, 150);
    ED_Valor2 = Bound<ui::TDBEdit>(*this, "ED_Valor2", DS_Criterio, "VALOR2", 498, linha, 150);
    for (auto [edit, valor] : {std::pair{ED_Valor1, 1}, std::pair{ED_Valor2, 2}}) {
        // Checked on entry and on click, as the operator may change in between. The lambdas copy
        // the pointer and the number because the loop's pair is gone when an event fires.
        edit->OnEnter = [this, e = edit, v = valor](ui::TObject*) { AjustaValor(*e, v); };
        edit->OnClick = [this, e = edit, v = valor](ui::TObject*) { AjustaValor(*e, v); };
    }
}

void TF_FiltroGlobal2::Q_CriterioNewRecord() {
    Q_Criterio.FieldByName("CONECTOR").SetAsString("E");
    Q_Criterio.FieldByName("OPERADOR").SetAsString("IGUAL");
    data::TField& campo = Q_Criterio.FieldByName("CAMPO");
    // A field name already set is kept; otherwise the first name Filtro found is used.
    if (campo.IsNull()) {
        campo.SetAsString(CampoDefault);
    }
}

void TF_FiltroGlobal2::OperadorChange() {
    const std::string operador = Operador(Q_Criterio);
    // NULO passes both tests and loses both values, ENTRE keeps both, the others lose only the
    // second.
    if (operador == "NULO") {
        Q_Criterio.FieldByName("VALOR1").Clear();
    }
    if (operador != "ENTRE") {
        Q_Criterio.FieldByName("VALOR2").Clear();
    }
}

void TF_FiltroGlobal2::AjustaValor(ui::TDBEdit& edit, int valor) {
    // Active is tested first, so a closed dataset is not read and leaves the edit writable.
    const bool fechado = Q_Criterio.Active() && ValorFechado(valor, Operador(Q_Criterio));
    edit.SetReadOnly(fechado);
    edit.SetCursor(fechado ? ui::crNo : ui::crDefault);
}

void TF_FiltroGlobal2::B_OKClick(ui::TObject*) {
    SetModalResult(ui::mrOk);
}

void TF_FiltroGlobal2::Filtro(data::TQuery& MTable) {
    // Opened only when closed, so the rows of an earlier call stay for the next one.
    if (!Q_Criterio.Active()) {
        Q_Criterio.Open();
    }
    const std::vector<std::string> campos = NomesDosCampos(MTable);
    CB_Campo->SetItems(campos);
    CampoDefault = campos.empty() ? std::string() : campos.front();
    // Values and lines are copied before the form shows; Aplica needs them to put the query back
    // if the new statement fails.
    ParametersValues = MTable.Params();
    const rtl::TStringList sql = MTable.SQL().Lines();
    OK = false;
    if (ShowModal() != ui::mrOk) {
        return;
    }
    Aplica(MTable, sql);
}

void TF_FiltroGlobal2::Aplica(data::TQuery& MTable, const rtl::TStringList& sql) {
    // Posts a row still being edited, so its last change counts.
    Q_Criterio.CheckBrowseMode();
    std::vector<CriterioFiltro> criterios;
    for (Q_Criterio.First(); !Q_Criterio.Eof(); Q_Criterio.Next()) {
        const std::string nome = rtl::Trim(Q_Criterio.FieldByName("CAMPO").AsString());
        const data::TField* campo = MTable.FindField(nome);
        // The field's own spelling is preferred because the name ends up in double quotes, where
        // SQL can distinguish case. An unknown name goes on as typed, for the test run to judge.
        criterios.push_back({Q_Criterio.FieldByName("CONECTOR").AsString(),
                             campo != nullptr ? campo->FieldName() : nome,
                             Q_Criterio.FieldByName("OPERADOR").AsString(),
                             Q_Criterio.FieldByName("VALOR1").AsString(),
                             Q_Criterio.FieldByName("VALOR2").AsString(),
                             ClasseDoCampo(MTable, nome)});
    }
    FiltroReescrito reescrito;
    try {
        // Inside the try because an unknown operator or connector or a bad date throws here. Until
        // the test has passed only QryTeste is changed, so the caller's query stays as it was.
        reescrito = ReescreveWhere(sql, criterios);
        QryTeste.Close();
        QryTeste.SQL().SetText(reescrito.Teste());
        QryTeste.Params().AssignValues(ParametersValues);
        // Must come second: ParametersValues may still hold an earlier filter's values under the
        // same generated names, and the new ones have to win.
        QryTeste.Params().AssignValues(reescrito.parametros);
        QryTeste.Open();
        QryTeste.Close();
    } catch (const EDataInvalida&) {
        ErroFiltro("Data Inválida!\n\rFormato válido : DD/MM/AAAA");
        return;
    } catch (const std::exception&) {
        ErroFiltro("Erro no Critério de Seleção!");
        return;
    }
    // The false condition spares the database the values, so a value it cannot convert
    // fails only now: the browse query then gets its own statement back.
    const bool aberta = MTable.Active();
    try {
        MTable.SQL().SetText(reescrito.Comando());
        MTable.Params().AssignValues(ParametersValues);
        MTable.Params().AssignValues(reescrito.parametros);
        MTable.Open();
    } catch (const std::exception&) {
        // The statement comes back before its values, since the parameters belong to it, and the
        // query returns to the open or closed state it had. OK stays false.
        MTable.SQL().Assign(sql);
        MTable.Params().AssignValues(ParametersValues);
        MTable.SetActive(aberta);
        ErroFiltro("Erro no Critério de Seleção!");
        return;
    }
    OK = true;
}

}  // namespace framework
