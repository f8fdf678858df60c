// The parameter editor's tab "Compras": the rules of its code fields (declared in the form: the
// responsible employee, the auto-text selectors and the advance's), and the rules that enable
// the tab's controls as its options change (the check boxes run theirs when a record's values load
// into them, too).
#include <cstdint>
#include <string>

#include "data/fields.h"
#include "materials/contas_parametros.h"
#include "materials/hora_execucao.h"
#include "materials/parametro_materiais_registro.h"
#include "materials/parametros_materiais_detalhe.h"
#include "materials/statements.h"
#include "rtl/exceptions.h"
#include "rtl/strings.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"
#include "ui/form.h"

namespace materials {

namespace {

constexpr const char* kFuncionarioInexistente = "Funcionário Inexistente !";
constexpr const char* kFuncionarioInativo =
    "Atenção! Esse Funcionário encontra-se inativado no Sistema. Verificar o Cadastro de "
    "Entidades! ";
constexpr const char* kHoraInvalida = "não é uma hora válida!";

// Empties a column of the record being edited, derived or not, unless it already is empty.
void Esvazia(data::TDataSet& registro, const char* coluna) {
    // Outside edit mode nothing is written, so the callers can run while the record is only being
    // viewed, without each testing the state first.
    if (!EmEdicao(registro))
        return;
    data::TField& campo = registro.FieldByName(coluna);
    // An empty column is left alone, so clearing it twice causes one write at most.
    if (!campo.IsNull())
        DefineColunaDerivada(campo, data::Variant::Null());
}

// Writes a value only while the record is being edited and only when it differs from the one
// there. Outside edit mode the call is dropped without notice, so a caller that must write has to
// open the edit first, as AplicaObjetoCustoContaAdtoOC does.
void Define(data::TDataSet& registro, const char* coluna, const data::Variant& valor) {
    if (!EmEdicao(registro))
        return;
    data::TField& campo = registro.FieldByName(coluna);
    // The two values are compared as text, so a difference of type alone does not cause a write.
    if (data::VarToStr(campo.Value()) != data::VarToStr(valor))
        DefineColunaDerivada(campo, valor);
}

// Turns a code read as a floating number into plain digits for SQL text: 12.0 gives "12", where
// std::to_string on the double itself would give "12.000000". A fraction is cut, not rounded.
std::string Inteiro(double valor) {
    return std::to_string(static_cast<std::int64_t>(valor));
}

}  // namespace

// A code without an employee, or of an employee whose entity is inactive, is refused.
void TF_Parametros_Materiais_Detalhe::FuncionarioAtivo(ui::TObject*, const data::Variant&) {
    // The entity comes from the row that the code field has just read, so this check depends on
    // that reading having taken place.
    const data::Variant entidade =
        campoFuncionarioSolicitacao->Lido()->FieldByName("ID_ENTIDADE").Value();
    // A null entity passes this test; only an entity reported as inactive, with 0, is refused. The
    // abort comes after the message, so the user knows why the code was not taken.
    if (!entidade.IsNull() && shell::EntidadeAtiva(entidade.ToDouble()) == 0) {
        ui::MessageDlg(kFuncionarioInativo, ui::TMsgDlgType::mtError, ui::mbOK);
        rtl::Abort();
    }
}

void TF_Parametros_Materiais_Detalhe::FuncionarioInexistente(ui::TObject*) {
    Esvazia(*MainTable, "USUARIO_SOLICITACAO_AUTOMATICA");
}

// Keeps the internal sequence of the title species in step with the code typed. A null description
// empties the sequence; otherwise it is looked up by the code already in the row, so that code
// must be written before this runs.
void TF_Parametros_Materiais_Detalhe::EspecieTituloAdtoOCDescrita(ui::TObject*,
                                                                  const data::Variant& descricao) {
    data::TDataSet& registro = *MainTable;
    Define(registro, "ESPECIE_TITULO_ADTO_OC",
           descricao.IsNull()
               ? data::Variant::Null()
               : shell::BuscaValor("ZEVRA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO",
                                   "CODIGO_ESPECIE", "",
                                   registro.FieldByName("CODIGO_ESPECIE_ADTO_OC").Value()));
}

// Writes the company into the lookup's SQL as a number, in place of :EMPRESA. ContaAdtoOCParams
// gives the same company to the reading as a parameter, so the lookup and the check work on the
// same company.
void TF_Parametros_Materiais_Detalhe::ComEmpresaAdtoOC(ui::TObject*, std::string& sql) {
    sql = ComNumero(sql, ":EMPRESA", Inteiro(MainTable->FieldByName("CODIGO_EMPRESA").AsFloat()));
}

// The account is read by its number as it is, in the row's company.
void TF_Parametros_Materiais_Detalhe::ContaAdtoOCParams(ui::TObject*, data::TQuery& leitura) {
    leitura.ParamByName("EMPRESA").SetValue(MainTable->FieldByName("CODIGO_EMPRESA").Value());
    leitura.ParamByName("CODIGO").SetValue(MainTable->FieldByName("CONTA_ADTO_OC").Value());
}

// Fills in what follows from the account just read: its internal code, then the state of the cost
// object. When no description was found only the internal code is emptied. The number typed stays,
// and the cost object rule is not run.
void TF_Parametros_Materiais_Detalhe::ContaAdtoOCDescrita(ui::TObject*,
                                                          const data::Variant& descricao) {
    data::TDataSet& registro = *MainTable;
    if (descricao.IsNull()) {
        Esvazia(registro, "CONTA_CONTABIL_ADTO_OC");
        return;
    }
    const data::TDataSet& conta = *campoContaAdtoOC->Lido();
    // The internal code must be in the row before AplicaObjetoCustoContaAdtoOC runs, since that
    // method reads the account from this column and would otherwise decide by the previous
    // account.
    Define(registro, "CONTA_CONTABIL_ADTO_OC", conta.FieldByName("CODIGO_CONTA_CONTABIL").Value());
    // An account without a cost centre can keep no cost object, so the code and its description go
    // together.
    if (conta.FieldByName("POSSUI_CENTRO_CUSTO").AsFloat() == 0) {
        Esvazia(registro, "OBJETO_CUSTO_ADTO_OC");
        Esvazia(registro, "DESC_OBJTO_CUSTO_ADTO_OC");
    }
    AplicaObjetoCustoContaAdtoOC();
}

// With the field empty, both the number and the internal code go, so no internal code is left
// behind pointing at an account the user has removed.
void TF_Parametros_Materiais_Detalhe::ContaAdtoOCVazia(ui::TObject*) {
    Esvazia(*MainTable, "CONTA_ADTO_OC");
    Esvazia(*MainTable, "CONTA_CONTABIL_ADTO_OC");
}

// Installs the text rule of the employee column and then runs the click rules by hand, so that the
// controls match the boxes even when no click has happened.
void TF_Parametros_Materiais_Detalhe::AplicaRegrasCompras() {
    // A code that is no number never reaches the row: the employee does not exist.
    MainTable->FieldByName("USUARIO_SOLICITACAO_AUTOMATICA").OnSetText =
        [this](data::TField& campo, const std::string& texto) {
            // Blanks at the ends are dropped before the test: " 12 " is stored as "12", while
            // "12a", "-5" and "1.5" are refused because of a character that is no digit. Empty
            // text holds no such character, so it passes.
            const std::string codigo = rtl::Trim(texto);
            if (codigo.find_first_not_of("0123456789") == std::string::npos) {
                campo.SetAsString(codigo);
                return;
            }
            // The column is cleared before the message, so the former employee does not remain in
            // the row after a refusal. The focus goes back to the field before the abort, because
            // nothing after the abort runs.
            campo.Clear();
            ui::MessageDlg(kFuncionarioInexistente, ui::TMsgDlgType::mtError, ui::mbOK);
            if (DBEUsuarioSolicitacaoAutomatica->CanFocus())
                DBEUsuarioSolicitacaoAutomatica->SetFocus();
            rtl::Abort();
        };
    chbUnicaSolicitacaoClick(chbUnicaSolicitacao);
    chbUtilizaNotifyFollowUPClick(chbUtilizaNotifyFollowUP);
    chbUtilizaProcessoWEBClick(chbUtilizaProcessoWEB);
    dbcMonitorarProcessoCompraClick(dbcMonitorarProcessoCompra);
}

// The group's rule is called directly so that the right field shows without waiting for the user
// to choose again.
void TF_Parametros_Materiais_Detalhe::AplicaRegraTolerancia() {
    rdgPercentualClick(rdgPercentual);
}

void TF_Parametros_Materiais_Detalhe::AplicaRegrasAdiantamentoCompras() {
    // The cost object rule runs only for a row that has an account number. It may put the record
    // into edit mode, so merely applying the rules can start an edit when updating is allowed.
    if (MainTable->FieldByName("CONTA_ADTO_OC").AsFloat() > 0)
        AplicaObjetoCustoContaAdtoOC();
    // The permission is read from the row's column here, whereas cbAtivarAlcadaComprasClick
    // follows the box.
    cbAprovarOcAlcada->SetEnabled(MainTable->FieldByName("ATIVAR_ALCADAS_COMPRAS").AsFloat() == 1);
}

// A click on the label turns the option over in the record, as a click on a box would. A value of
// 1 becomes 0 and another value becomes 1, so the column ends with one of the two. Outside edit
// mode the click does nothing.
void TF_Parametros_Materiais_Detalhe::Label26Click(ui::TObject*) {
    if (MainTable == nullptr || !EmEdicao(*MainTable))
        return;
    data::TField& atualiza = MainTable->FieldByName("COMPRA_ATUALIZA_TABELA_PRECO");
    atualiza.SetAsInteger(atualiza.AsFloat() == 1 ? 0 : 1);
}

void TF_Parametros_Materiais_Detalhe::chbUnicaSolicitacaoClick(ui::TObject*) {
    rdgUnicaSolicitacao->SetEnabled(chbUnicaSolicitacao->Checked());
}

void TF_Parametros_Materiais_Detalhe::cxSCompraReprovadaClick(ui::TObject*) {
    seletorSolicitacaoReprovada->Habilita(*txtAutoTextoSolReprovada, cxSCompraReprovada->Checked());
}

void TF_Parametros_Materiais_Detalhe::cxOrdemCompraRClick(ui::TObject*) {
    seletorCompraReprovada->Habilita(*txtAutoTextoCompraReprovada, cxOrdemCompraR->Checked());
}

// The link and the auto-text go through Habilita, which also keeps them disabled under NO_Update
// and changes their colour; the group and the button follow the box alone.
void TF_Parametros_Materiais_Detalhe::chbUtilizaProcessoWEBClick(ui::TObject*) {
    const bool ligado = chbUtilizaProcessoWEB->Checked();
    gbProcessoWeb->SetEnabled(ligado);
    btnAutoTextoProcessoWEB->SetEnabled(ligado);
    Habilita(*edtLinkProcessoWEB, ligado);
    Habilita(*edtAutoTextoProcessoWEB, ligado);
}

// One field shows at a time: index 0 shows the percentage, index 1 the days. With no item chosen,
// index -1, both are hidden.
void TF_Parametros_Materiais_Detalhe::rdgPercentualClick(ui::TObject*) {
    edtPercentualPrazo->SetVisible(rdgPercentual->ItemIndex() == 0);
    edtDiasPrazo->SetVisible(rdgPercentual->ItemIndex() == 1);
}

void TF_Parametros_Materiais_Detalhe::cbAtivarAlcadaComprasClick(ui::TObject*) {
    const bool ligado = cbAtivarAlcadaCompras->Checked();
    // Approval by levels makes no sense once the levels are off, so its column goes back to 0. It
    // is written only in edit mode and only when it is 1, so a record that is just being loaded is
    // not changed.
    if (!ligado && MainTable != nullptr && EmEdicao(*MainTable) &&
        MainTable->FieldByName("APROVAR_OC_ALCADA").AsFloat() == 1)
        MainTable->FieldByName("APROVAR_OC_ALCADA").SetAsInteger(0);
    cbAprovarOcAlcada->SetEnabled(ligado);
}

// Turning the notification off empties its last and next run and its hour. The Showing test keeps
// a box that changes before the form is on screen from wiping the columns, and Esvazia adds the
// need for edit mode.
void TF_Parametros_Materiais_Detalhe::DBCheckBoxnotfcClick(ui::TObject*) {
    if (!Showing() || MainTable == nullptr || DBCheckBoxnotfc->Checked())
        return;
    for (const char* coluna :
         {"DESC_ULTIMA_EXEC", "DESC_PROXIMA_EXEC", "HR_EXECUCAO_PRAZO_ENTREGA"})
        Esvazia(*MainTable, coluna);
}

// The hour is read as the job hours are; an empty mask is no hour, which only matters while
// the notification that runs at it is on (the save checks it then too).
void TF_Parametros_Materiais_Detalhe::edtHoraPrazoExit(ui::TObject*) {
    const std::string texto = rtl::Trim(edtHoraPrazo->Text());
    // A mask with no digits trims to ":" and counts as empty. With the notification on, the same
    // text goes on to HoraDoDiaValida instead of being let through.
    if ((texto.empty() || texto == ":") && !DBCheckBoxnotfc->Checked())
        return;
    if (HoraDoDiaValida(texto))
        return;
    ui::ShowMessage(kHoraInvalida);
    if (edtHoraPrazo->CanFocus())
        edtHoraPrazo->SetFocus();
    rtl::Abort();
}

void TF_Parametros_Materiais_Detalhe::chbUtilizaNotifyFollowUPClick(ui::TObject*) {
    const bool ligado = chbUtilizaNotifyFollowUP->Checked();
    Habilita(*edtAutoTextoFollowUP, ligado);
    btnAutoTextoOrdemFollowUP->SetEnabled(ligado);
    txtAutoTextoFollowUp->SetEnabled(ligado);
}

void TF_Parametros_Materiais_Detalhe::dbcMonitorarProcessoCompraClick(ui::TObject*) {
    const bool ligado = dbcMonitorarProcessoCompra->Checked();
    // The list names its element type because the controls are of different classes, from which no
    // common type would be deduced.
    for (ui::TControl* controle : std::initializer_list<ui::TControl*>{
             DBEAutoTextoMonitorar, dbeQtdHrSolicitaUrgente, dbeQtdHrSolicitaNormal,
             dbeQtdHrProcessoCompra, dbeQtdHrRequisicaoMaterial, dbeMonitorarEmailDest,
             dbeMonitorarEmailDestCC, dbcReenviarMonitorarProcessoCompra})
        controle->SetEnabled(ligado);
    // The resend interval is not in the list above, as it depends on two boxes. Its own rule is
    // run here so that it follows monitoring too.
    dbcReenviarMonitorarProcessoCompraClick(dbcReenviarMonitorarProcessoCompra);
}

// The interval needs both boxes: with resending checked and monitoring off it stays disabled,
// though the resend box keeps its mark.
void TF_Parametros_Materiais_Detalhe::dbcReenviarMonitorarProcessoCompraClick(ui::TObject*) {
    dbeQtdHrReenvio->SetEnabled(dbcMonitorarProcessoCompra->Checked() &&
                                dbcReenviarMonitorarProcessoCompra->Checked());
}

// The account is the row's own (its internal code): an account number alone may be another
// company's account, with other cost objects.
void TF_Parametros_Materiais_Detalhe::AplicaObjetoCustoContaAdtoOC() {
    auto q = shell::NewQuery(statements::ObjetosCustoContaAdtoOC);
    q->ParamByName("CONTA").SetValue(MainTable->FieldByName("CONTA_CONTABIL_ADTO_OC").Value());
    q->Open();
    // No row for the account counts as no cost centre and no linked object, which leads to the
    // emptied and locked case.
    const double possui = q->IsEmpty() ? 0 : q->FieldByName("POSSUI_CENTRO_CUSTO").AsFloat();
    const double quantidade = q->IsEmpty() ? 0 : q->FieldByName("QUANTIDADE").AsFloat();
    data::TDataSet& registro = *MainTable;
    // Define and Esvazia write only in edit mode, so the edit is opened first. Under NO_Update it
    // is not opened, and on a record that is not being edited those calls then change nothing.
    if (!EmEdicao(registro) && !NO_Update)
        registro.Edit();
    // Despite its name, this column takes the number of linked objects, not the flag: an account
    // with 3 objects stores 3.
    Define(registro, "POSSUI_CENTRO_CUSTO_ADTO_OC", quantidade);
    const bool unico = possui == 1 && quantidade == 1;
    if (unico) {
        const data::Variant objeto = q->FieldByName("OBJETO").Value();
        Define(registro, "OBJETO_CUSTO_ADTO_OC", objeto);
        Define(registro, "DESC_OBJTO_CUSTO_ADTO_OC",
               shell::BuscaValor("ZEVRA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", "",
                                 objeto));
    } else if (possui == 0) {
        Esvazia(registro, "OBJETO_CUSTO_ADTO_OC");
        Esvazia(registro, "DESC_OBJTO_CUSTO_ADTO_OC");
    }
    // A locked field is read-only, skipped by the tab key and grey, and its search button is
    // disabled, so the object cannot be changed by either way.
    const bool livre = !unico && possui != 0;
    DBEditObjetoCustoAdto_OC->SetReadOnly(!livre);
    DBEditObjetoCustoAdto_OC->SetTabStop(livre);
    DBEditObjetoCustoAdto_OC->SetColor(livre ? ui::clWindow : ui::clBtnFace);
    b_objetocustoAdto_OC->SetEnabled(livre);
}

}  // namespace materials
