// The tab "DIFAL" of the parameter editor: the payable title of the rate difference, its
// supplier, account and cost object, and the cost object offered only with "Nota Entrada".
#include "materials/contas_parametros.h"
#include "materials/parametros_materiais_detalhe.h"
#include "materials/statements.h"
#include "rtl/exceptions.h"
#include "rtl/strings.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"

namespace materials {

// The company is the one chosen in this tab's combo, not the record's CODIGO_EMPRESA as in the
// return tab. It is written into the lookup's SQL here and bound as a parameter in EmpresaDifal.
void TF_Parametros_Materiais_Detalhe::ComEmpresaDifal(ui::TObject*, std::string& sql) {
    sql = ComNumero(sql, ":EMPRESA", NumeroSql(DBLookupComboBox1->KeyValue()));
}

void TF_Parametros_Materiais_Detalhe::EmpresaDifal(ui::TObject*, data::TQuery& leitura) {
    leitura.ParamByName("EMPRESA").SetValue(DBLookupComboBox1->KeyValue());
}

void TF_Parametros_Materiais_Detalhe::ContaDifalAtiva(ui::TObject*, data::TDataSet& lido) {
    // Only the value 1 counts as active for an account, while ObjetoCustoDifalAtivo refuses a cost
    // object only on 0.
    if (lido.FieldByName("ATIVA").AsFloat() != 1)
        RecusaComAviso("ATENÇÃO! Conta Contábil Desativada!");
}

// Under a unified chart, an account with a cost centre and linked cost objects takes only
// those; the lookup's choice is not restricted a second time by the exit check.
std::string TF_Parametros_Materiais_Detalhe::RestricaoObjetoCustoDifal(bool naVerificacao) {
    if (plano_contas_unificado != 1 || (naVerificacao && !ValidaObjetoCustoDaContaContabil))
        return "";
    auto conta = shell::NewQuery(statements::ContaDifalComObjetos);
    conta->ParamByName("CONTA").SetValue(
        MainTable->FieldByName("CODIGO_CONTA_CONTABIL_DIFAL").Value());
    conta->ParamByName("EMPRESA").SetValue(DBLookupComboBox1->KeyValue());
    conta->Open();
    // Without the account, without a cost centre or with no linked object there is nothing to
    // restrict to: a cost centre with 0 linked objects leaves the query open, with 2 it takes only
    // those.
    if (conta->IsEmpty() || conta->FieldByName("POSSUI_CENTRO_CUSTO").AsFloat() != 1 ||
        conta->FieldByName("VINCULADOS").AsFloat() == 0)
        return "";
    // The closing parenthesis ends the one left open in the statement's text, so the two must be
    // changed together. The number is the internal code from the row just read.
    return std::string(statements::ObjetosCustoDaContaDifal) + " " +
           NumeroSql(conta->FieldByName("CODIGO_CONTA_CONTABIL").Value()) + ")";
}

void TF_Parametros_Materiais_Detalhe::ObjetosCustoDifal(ui::TObject*, std::string& sql) {
    sql += RestricaoObjetoCustoDifal(false);
}

void TF_Parametros_Materiais_Detalhe::ObjetoCustoDifal(ui::TObject*, std::string& sql) {
    sql += RestricaoObjetoCustoDifal(true);
}

void TF_Parametros_Materiais_Detalhe::ObjetoCustoDifalAtivo(ui::TObject*, data::TDataSet& lido) {
    if (lido.FieldByName("ATIVO").AsFloat() == 0)
        RecusaComAviso("Objeto de Custo não esta Ativo!!");
}

// The lookup chosen by the button is not restricted a second time by the check that follows.
void TF_Parametros_Materiais_Detalhe::PesquisaObjetoCustoDifal(ui::TObject*) {
    // The flag is lowered only while the search runs and raised again on both ways out. If an
    // exception left it down, later checks of a typed cost object would go unrestricted.
    ValidaObjetoCustoDaContaContabil = false;
    try {
        campoObjetoCustoDifal->Pesquisar();
    } catch (...) {
        ValidaObjetoCustoDaContaContabil = true;
        throw;
    }
    ValidaObjetoCustoDaContaContabil = true;
}

// Enabling and visibility are separate rules: the first follows the record's option, the second
// the chosen source of the tax, so both are run.
void TF_Parametros_Materiais_Detalhe::AplicaRegrasDifal() {
    HabilitaTituloPagarDifal(MainTable->FieldByName("GERAR_TITULO_PAGAR_DIFAL").AsFloat() == 1);
    RdG_BuscaTipoImpostoDifalClick(RdG_BuscaTipoImpostoDifal);
}

// The first item of the group, index 0, is the choice under which the cost object is offered.
bool TF_Parametros_Materiais_Detalhe::NotaEntradaDifal() const {
    return RdG_BuscaTipoImpostoDifal->ItemIndex() == 0;
}

void TF_Parametros_Materiais_Detalhe::HabilitaTituloPagarDifal(bool ligado) {
    Habilita(*Edt_CodigoFornecedorDifal, ligado);
    for (ui::TWinControl* controle : std::initializer_list<ui::TWinControl*>{
             Edt_ContaContabilDifal, RdG_BuscaTipoImpostoDifal, Edt_PrefixoDocumentoDifal,
             SpEdt_DiaVencimentoDifal, RdG_FatorGeradorVencimento, CkB_VencimentoProximoMesDifal,
             CkB_AntecipaVencimentoDifal})
        Habilita(*controle, ligado);
    Habilita(*SpB_FornecedorDifal, ligado);
    Habilita(*SpB_ContaContabilDifal, ligado);
    // The cost object's field and button are switched only under the choice that makes them
    // visible.
    if (NotaEntradaDifal()) {
        Habilita(*Edt_CodigoObjetoCustoDifal, ligado);
        Habilita(*SpB_ObjetoCustoDifal, ligado);
    }
}

void TF_Parametros_Materiais_Detalhe::Ckb_GerarTituloPagarDifalClick(ui::TObject*) {
    HabilitaTituloPagarDifal(Ckb_GerarTituloPagarDifal->Checked());
}

// Shows or hides the label, the code, the button and the description as one set. Their values and
// enabled state are not changed here.
void TF_Parametros_Materiais_Detalhe::RdG_BuscaTipoImpostoDifalClick(ui::TObject*) {
    const bool visivel = NotaEntradaDifal();
    for (ui::TControl* controle :
         std::initializer_list<ui::TControl*>{lblObjetoCustoDifal, Edt_CodigoObjetoCustoDifal,
                                              SpB_ObjetoCustoDifal, edtDescObjetoCustoDifal})
        controle->SetVisible(visivel);
}

}  // namespace materials
