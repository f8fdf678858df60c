/*
 * Lets the user find materials by family, group and code and tick the wanted ones, keeping the
 * ticks in the shell's IN-clause list under kChave. The filter edits turn their codes into names
 * on exit, and a code of 0 means no filter. A search empties that list and opens Q_Material with
 * the three codes; from then on each tick posted in the grid passes through Q_MaterialAfterPost,
 * which adds the material to the list or takes it out. Marking, unmarking or inverting all rows
 * goes through Remarca instead, which rebuilds the list itself and uses remarcando_ to silence
 * that handler.
 */
#include "materials/pesquisa_material_familia_grupo.h"

#include <string>

#include "framework/enter_key.h"
#include "framework/pesquisa_global.h"
#include "framework/pesquisa_global2.h"
#include "materials/statements.h"
#include "shell/clausula_in.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"
#include "ui/form.h"

namespace materials {

TF_PesquisaMaterialFamiliaGrupo* F_PesquisaMaterialFamiliaGrupo = nullptr;

namespace {

constexpr const char* kTodas = "< Todas >";
constexpr const char* kTodos = "< Todos >";

std::string Nome(const data::Variant& valor) {
    return data::VarIsNull(valor) ? std::string() : valor.ToString();
}

}  // namespace

TF_PesquisaMaterialFamiliaGrupo::TF_PesquisaMaterialFamiliaGrupo(ui::TComponent* owner)
    : framework::TF_Global_Form5(owner) {
    // The components are built first, so that connecting the form to the module finds its datasets
    // in place.
    BuildComponents();
    shell::ConnectToModule(*this);
}

TF_PesquisaMaterialFamiliaGrupo::~TF_PesquisaMaterialFamiliaGrupo() {
    // The global is cleared only if it still points to this form; another instance may have taken
    // it since.
    if (F_PesquisaMaterialFamiliaGrupo == this)
        F_PesquisaMaterialFamiliaGrupo = nullptr;
}

// A number that cannot be read counts as 0, the same as an empty filter, so the exits and the
// search need no error handling of their own.
int TF_PesquisaMaterialFamiliaGrupo::Codigo(const ui::TNumericEdit& edit) {
    try {
        return static_cast<int>(edit.Value());
    } catch (const std::exception&) {
        return 0;
    }
}

// The list outlives the form, so the ticks of an earlier use are removed before the user starts.
void TF_PesquisaMaterialFamiliaGrupo::FormShow(ui::TObject*) {
    shell::LimpaClausulaIn(kChave);
}

void TF_PesquisaMaterialFamiliaGrupo::FormClose(ui::TObject*, ui::TCloseAction& Action) {
    // The form is destroyed once closed, so a pointer to it must not be used after that.
    Action = ui::TCloseAction::caFree;
}

void TF_PesquisaMaterialFamiliaGrupo::FormKeyPress(ui::TObject*, ui::Char& Key) {
    framework::HandleEnterKey(*this, Key, {.memoKeepsEnter = true, .packGridKeepsEnter = true});
}

void TF_PesquisaMaterialFamiliaGrupo::B_OKClick(ui::TObject*) {
    // Neither this button nor the cancel one touches the ticks, which are in the list already; the
    // modal result is what tells the two apart.
    SetModalResult(ui::mrOk);
}

void TF_PesquisaMaterialFamiliaGrupo::B_CancelaClick(ui::TObject*) {
    SetModalResult(ui::mrCancel);
}

// A new filter lists nothing until the next search; the ticks already in key 1 stay.
void TF_PesquisaMaterialFamiliaGrupo::FiltroChange(ui::TObject*) {
    Q_Material->Close();
}

void TF_PesquisaMaterialFamiliaGrupo::FiltroKeyDown(ui::TObject* Sender, ui::Word& Key,
                                                    ui::TShiftState) {
    if (Key != ui::VK_F3)
        return;
    // The key is consumed, so nothing else handles F3 after the lookup. A sender that is neither
    // the family nor the group edit opens the material lookup.
    Key = 0;
    if (Sender == Edit2)
        SpeedButton2->Click();
    else if (Sender == Edit3)
        SpeedButton3->Click();
    else
        SpeedButton1->Click();
}

void TF_PesquisaMaterialFamiliaGrupo::Edit2Exit(ui::TObject*) {
    const int familia = Codigo(*Edit2);
    // A group is looked up within its family, so its edit and button work only once a family is
    // given.
    Edit3->SetEnabled(familia != 0);
    SpeedButton3->SetEnabled(familia != 0);
    if (familia == 0) {
        lblNomeFamilia->SetCaption(kTodas);
        lblNomeGrupo->SetCaption(kTodos);
        return;
    }
    lblNomeFamilia->SetCaption(
        Nome(shell::BuscaValor("ZEVRA_MAT.Familia", "Nome", "Codigo_Familia", "", familia)));
    // The old group name may belong to another family, so it is blanked. The focus then goes to
    // the group edit, whose exit writes the name again.
    lblNomeGrupo->SetCaption("");
    if (Edit3->CanFocus())
        Edit3->SetFocus();
}

void TF_PesquisaMaterialFamiliaGrupo::Edit3Exit(ui::TObject*) {
    const int grupo = Codigo(*Edit3);
    if (grupo == 0) {
        lblNomeGrupo->SetCaption(kTodos);
        return;
    }
    // The group is searched together with the family code, since the same group code may exist in
    // more than one family.
    lblNomeGrupo->SetCaption(
        Nome(shell::BuscaValor("ZEVRA_MAT.Grupo", "Nome", "Codigo_Grupo",
                               "codigo_familia = " + std::to_string(Codigo(*Edit2)), grupo)));
}

// Joins the filters that are not 0. Family 3 with group 0 gives "codigo_familia = 3"; family 3
// with group 7 gives "codigo_familia = 3 AND codigo_grupo = 7"; two zeros give an empty text. The
// word WHERE is left to the caller, and only whole numbers enter the text.
std::string TF_PesquisaMaterialFamiliaGrupo::CondicaoFamiliaGrupo() const {
    std::string condicao;
    for (const auto& [coluna, codigo] :
         {std::pair{"codigo_familia", Codigo(*Edit2)}, std::pair{"codigo_grupo", Codigo(*Edit3)}}) {
        if (codigo == 0)
            continue;
        condicao += (condicao.empty() ? "" : " AND ") + std::string(coluna) + " = " +
                    std::to_string(codigo);
    }
    return condicao;
}

// Without a family any material is named, as its lookup offers any.
void TF_PesquisaMaterialFamiliaGrupo::Edit1Exit(ui::TObject*) {
    const int material = Codigo(*Edit1);
    if (material == 0) {
        lblNomeMaterial->SetCaption(kTodos);
        return;
    }
    // A material outside the chosen family or group is not found, and its name is left blank.
    lblNomeMaterial->SetCaption(Nome(shell::BuscaValor(
        "ZEVRA_MAT.Material", "Nome", "Codigo_Material", CondicaoFamiliaGrupo(), material)));
}

void TF_PesquisaMaterialFamiliaGrupo::Escolhido(ui::TNumericEdit& edit,
                                                const data::Variant& codigo) {
    if (data::VarIsNull(codigo))
        return;
    // Setting the value does not run the edit's exit, so it is called by hand; otherwise the name
    // and the group's enabled state would still be those of the old code. A lookup that was given
    // up returns above and keeps the code as it was.
    edit.SetValue(codigo.ToDouble());
    edit.OnExit(&edit);
}

void TF_PesquisaMaterialFamiliaGrupo::SpeedButton2Click(ui::TObject*) {
    Escolhido(*Edit2, framework::PesquisaPorPalavras(statements::FamiliasDaPesquisa, 2));
}

void TF_PesquisaMaterialFamiliaGrupo::SpeedButton3Click(ui::TObject*) {
    const int familia = Codigo(*Edit2);
    Escolhido(*Edit3, framework::PesquisaPorPalavras(
                          statements::GruposDaPesquisa, 2, [familia](data::TQuery& grupos) {
                              grupos.ParamByName("CODIGO_FAMILIA").SetValue(familia);
                          }));
}

void TF_PesquisaMaterialFamiliaGrupo::SpeedButton1Click(ui::TObject*) {
    std::string sql = std::string(statements::MateriaisDaPesquisa) + "\n";
    // The condition must go in before the ORDER BY added below. With no filter the WHERE is left
    // out altogether, as an empty one would not be valid SQL.
    if (const std::string condicao = CondicaoFamiliaGrupo(); !condicao.empty())
        sql += " WHERE " + condicao + "\n";
    auto pesquisa = ui::CreateForm<framework::TF_PesquisaGlobal2>(this);
    const data::Variant codigo =
        pesquisa->Open(sql + " ORDER BY Nome", 1, 2, 1, framework::pgStyle::pgWordSearch);
    pesquisa->Free();
    Escolhido(*Edit1, codigo);
}

void TF_PesquisaMaterialFamiliaGrupo::B_LocalizaClick(ui::TObject*) {
    // The new rows replace the old ones, so ticks from the previous search are dropped with them;
    // materials of two searches are not added together.
    shell::LimpaClausulaIn(kChave);
    grd_Materiais->BeginUpdate();
    try {
        Q_Material->Close();
        // An empty filter is bound as 0, not as null, and the query's statement must take it as
        // such.
        Q_Material->ParamByName("CODIGO_FAMILIA").SetValue(Codigo(*Edit2));
        Q_Material->ParamByName("CODIGO_GRUPO").SetValue(Codigo(*Edit3));
        Q_Material->ParamByName("CODIGO_MATERIAL").SetValue(Codigo(*Edit1));
        Q_Material->Open();
    } catch (...) {
        // The grid's update lock has to be released on failure too, or the grid would stay frozen
        // after the error is shown.
        grd_Materiais->EndUpdate();
        throw;
    }
    grd_Materiais->EndUpdate();
    // A single result needs no choice, so it is ticked for the user. With none or several nothing
    // is ticked, and Post is not called.
    if (Q_Material->RecordCount() == 1) {
        Q_Material->Edit();
        Q_Material->FieldByName("SELECIONA").SetAsInteger(1);
        Q_Material->Post();  // the tick goes to key 1 as the user's would
    }
    view_Materiais->FullExpand();
}

void TF_PesquisaMaterialFamiliaGrupo::Q_MaterialAfterPost(data::TDataSet& DataSet) {
    // Remarca has already emptied the list and inserts the ticked materials itself; handling its
    // posts here as well would insert each of them twice.
    if (remarcando_)
        return;
    const data::Variant codigo = DataSet.FieldByName("CODIGO_MATERIAL").Value();
    if (DataSet.FieldByName("SELECIONA").AsInteger() == 1) {
        shell::InsereClausulaIn(kChave, codigo);
        return;
    }
    // Any value but 1 counts as unticked, and only this material is taken out of the list, under
    // the same key.
    auto exclui = shell::NewQuery(statements::DesmarcaMaterial);
    exclui->ParamByName("CHAVE").SetAsInteger(kChave);
    exclui->ParamByName("NUMERO").SetValue(codigo);
    exclui->ExecSQL();
}

// Gives each row the tick that valor returns for its old one and rebuilds the list to match. Ticks
// 1, 0, 1 inverted become 0, 1, 0, and only the second material is inserted. The list is emptied
// even when the query is closed, since no row is then shown as ticked.
void TF_PesquisaMaterialFamiliaGrupo::Remarca(const std::function<int(int)>& valor) {
    shell::LimpaClausulaIn(kChave);
    if (!Q_Material->Active())
        return;
    // The loop walks through all the rows, so the user's position is kept here and restored at the
    // end.
    const data::TBookmark atual = Q_Material->GetBookmark();
    // The two field references follow the current record, so they are taken once and read the
    // right row at each step.
    data::TField& seleciona = Q_Material->FieldByName("SELECIONA");
    data::TField& codigo = Q_Material->FieldByName("CODIGO_MATERIAL");
    remarcando_ = true;
    Q_Material->DisableControls();
    try {
        for (Q_Material->First(); !Q_Material->Eof(); Q_Material->Next()) {
            // The old tick is read before the row enters edit state and is overwritten.
            const int novo = valor(seleciona.AsInteger());
            Q_Material->Edit();
            seleciona.SetAsInteger(novo);
            Q_Material->Post();
            if (novo == 1)
                shell::InsereClausulaIn(kChave, codigo.Value());
        }
        Q_Material->GotoBookmark(atual);
    } catch (...) {
        // The flag must be reset on the way out of an error too; left on, it would keep later
        // ticks of the user from reaching the list.
        remarcando_ = false;
        Q_Material->EnableControls();
        throw;
    }
    remarcando_ = false;
    Q_Material->EnableControls();
}

void TF_PesquisaMaterialFamiliaGrupo::MarcaTodos(int valor) {
    Remarca([valor](int) { return valor; });
}

void TF_PesquisaMaterialFamiliaGrupo::InverteSelecao() {
    // Anything but 1 is taken as unticked and becomes 1, so the result is always 0 or 1.
    Remarca([](int antes) { return antes == 1 ? 0 : 1; });
}

void TF_PesquisaMaterialFamiliaGrupo::b_SelecionarTodosClick(ui::TObject*) {
    MarcaTodos(1);
}

void TF_PesquisaMaterialFamiliaGrupo::b_DesmarcarTodosClick(ui::TObject*) {
    MarcaTodos(0);
}

void TF_PesquisaMaterialFamiliaGrupo::b_InverterSelecaoClick(ui::TObject*) {
    InverteSelecao();
}

void TF_PesquisaMaterialFamiliaGrupo::b_ExpandirClick(ui::TObject*) {
    view_Materiais->FullExpand();
}

void TF_PesquisaMaterialFamiliaGrupo::b_RetrairClick(ui::TObject*) {
    view_Materiais->FullCollapse();
}

}  // namespace materials
