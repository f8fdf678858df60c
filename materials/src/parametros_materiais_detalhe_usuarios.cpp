// The parameter editor's purchasing users: who may settle divergences of supplies entry notes
// and who takes part in the blind physical count, per company. Each list is written at once
// by its own statements, outside the save of the parameter row.
#include <string>

#include "data/fields.h"
#include "framework/pesquisa_global.h"
#include "materials/parametros_materiais_detalhe.h"
#include "materials/statements.h"
#include "rtl/exceptions.h"
#include "shell/transacao.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"
#include "ui/form.h"

namespace materials {

namespace {

// The accounts that hold the role and are employees, but for those already in the list.
data::Variant EscolheUsuario(const char* candidatos, const data::Variant& empresa) {
    // Inside the lambda, candidatos is the query being prepared and hides the outer parameter of
    // that name, which is the SQL text. A null result means that no user was chosen.
    return framework::PesquisaPorPalavras(candidatos, 1, [&](data::TQuery& candidatos) {
        candidatos.ParamByName("CODIGO_EMPRESA").SetValue(empresa);
    });
}

}  // namespace

// Runs one writing statement in a transaction of its own. The caller's function binds the
// parameters before the transaction starts, so an error in binding leaves nothing to undo.
void TF_Parametros_Materiais_Detalhe::ExecutaGravando(
    const std::string& sql, const std::function<void(data::TQuery&)>& liga) {
    auto comando = shell::NewQuery(sql);
    liga(*comando);
    shell::EmTransacao(
        comando->Database(), [&] { comando->ExecSQL(); }, false);
}

// Sends the list's pending changes to the database and then empties its cache of them. The order
// matters: if ApplyUpdates raises, CommitUpdates is not reached and the changes are still pending.
// The product lines of the BRC tab are written through here too.
void TF_Parametros_Materiais_Detalhe::GravaLista(data::TQuery& lista) {
    shell::EmTransacao(
        lista.Database(),
        [&] {
            lista.ApplyUpdates();
            lista.CommitUpdates();
        },
        false);
}

// The company comes from the combo box, not from the row. The click handler is called by hand at
// the end, so that the buttons and the grid match the option of the company now shown.
void TF_Parametros_Materiais_Detalhe::ReabreUsuarios() {
    const data::Variant empresa = DBLookupComboBox1->KeyValue();
    ReabreLista(*Q_Compras_Usuarios, empresa);
    ReabreLista(*Q_ConferenciaFisicaUsuarios, empresa);
    DBCheckBox6Click(DBCheckBox6);
}

void TF_Parametros_Materiais_Detalhe::ReabreLista(data::TQuery& lista,
                                                  const data::Variant& empresa) {
    // The list is closed before its parameter changes, so that opening it runs the query again.
    // Without a company it is opened with -1 instead of null, and stays an active dataset.
    lista.Close();
    lista.ParamByName("CODIGO_EMPRESA").SetValue(empresa.IsNull() ? data::Variant(-1) : empresa);
    lista.Open();
}

// The list is written at once, so a user without update rights keeps it locked whatever the
// option says.
void TF_Parametros_Materiais_Detalhe::DBCheckBox6Click(ui::TObject*) {
    const bool ligado = DBCheckBox6->Checked() && !NO_Update;
    b_adiciona_usuario->SetEnabled(ligado);
    b_exclui_usuario->SetEnabled(ligado);
    grd_PermissaoBaixa->SetEnabled(ligado);
    Adiciona2->Enabled = ligado;
    Exclui2->Enabled = ligado;
}

// Tells the caller whether it may go on. A row that is not being edited has nothing to save and
// gives true; a save stopped by its own checks gives false. Only EAbort is taken as such a stop;
// any other exception passes to the caller.
bool TF_Parametros_Materiais_Detalhe::GravaAntesDeAdicionar() {
    const data::TDataSetState estado = MainTable->State();
    if (estado != data::TDataSetState::dsEdit && estado != data::TDataSetState::dsInsert)
        return true;
    try {
        Grava();
    } catch (const rtl::EAbort&) {
        return false;
    }
    // The save ended the editing the user was in, so it is taken up again before the list is
    // changed.
    MainTable->Edit();
    return true;
}

void TF_Parametros_Materiais_Detalhe::AdicionaUsuario(data::TQuery& lista, const char* candidatos,
                                                      const char* insercao) {
    if (NO_Update || !GravaAntesDeAdicionar())
        return;
    // The company is read after the save, so the candidates, the new record and the reopened list
    // all use the one in the saved row.
    const data::Variant empresa = MainTable->FieldByName("CODIGO_EMPRESA").Value();
    const data::Variant usuario = EscolheUsuario(candidatos, empresa);
    if (usuario.IsNull())
        return;
    ExecutaGravando(insercao, [&](data::TQuery& comando) {
        comando.ParamByName("USUARIO").SetValue(usuario);
        comando.ParamByName("CODIGO_EMPRESA").SetValue(empresa);
    });
    // The insertion went straight to the database, past the open list, so the list has to be read
    // again to show the new user.
    ReabreLista(lista, empresa);
}

void TF_Parametros_Materiais_Detalhe::ExcluiUsuario(data::TQuery& lista, const char* exclusao,
                                                    const std::string& chave) {
    // Removing does not save the parameter row first, as adding does: it needs only the identifier
    // of the current record, so an open edit is left as it is. With an empty list there is no such
    // record and nothing is asked.
    if (NO_Update || !lista.Active() || lista.IsEmpty())
        return;
    if (ui::MessageDlg("Deseja excluir registro?", ui::TMsgDlgType::mtConfirmation, ui::mbYesNo) !=
        ui::mrYes)
        return;
    // The identifier is copied out of the list before anything runs, so the statement does not
    // depend on the list's position.
    const data::Variant id = lista.FieldByName(chave).Value();
    ExecutaGravando(exclusao,
                    [&](data::TQuery& comando) { comando.ParamByName("ID").SetValue(id); });
    ReabreLista(lista, MainTable->FieldByName("CODIGO_EMPRESA").Value());
}

void TF_Parametros_Materiais_Detalhe::b_adiciona_usuarioClick(ui::TObject*) {
    // DBCheckBox6Click sets this button's state, so testing it here applies both the option and
    // the update rights.
    if (!b_adiciona_usuario->Enabled())
        return;
    AdicionaUsuario(*Q_Compras_Usuarios, statements::CandidatosDivergencia,
                    statements::InsereUsuarioDivergencia);
}

void TF_Parametros_Materiais_Detalhe::b_exclui_usuarioClick(ui::TObject*) {
    if (!b_exclui_usuario->Enabled())
        return;
    ExcluiUsuario(*Q_Compras_Usuarios, statements::ExcluiUsuarioDivergencia,
                  "ID_PARAMETRO_MATERIAIS_USUARIO");
}

// The blind count list has no option to test here; the NO_Update test in AdicionaUsuario and
// ExcluiUsuario is what locks it.
void TF_Parametros_Materiais_Detalhe::b_adiciona_usuario_conferenciaClick(ui::TObject*) {
    AdicionaUsuario(*Q_ConferenciaFisicaUsuarios, statements::CandidatosConferencia,
                    statements::InsereUsuarioConferencia);
}

void TF_Parametros_Materiais_Detalhe::b_exclui_usuario_conferenciaClick(ui::TObject*) {
    ExcluiUsuario(*Q_ConferenciaFisicaUsuarios, statements::ExcluiUsuarioConferencia,
                  "ID_PARAMETRO_MAT_CONF_CEGA");
}

// A change posted in this list goes to the database at once, without waiting for the parameter
// row. The list is not reopened, so the cursor stays on the record.
void TF_Parametros_Materiais_Detalhe::Q_ConferenciaFisicaUsuariosAfterPost(data::TDataSet&) {
    GravaLista(*Q_ConferenciaFisicaUsuarios);
}

}  // namespace materials
