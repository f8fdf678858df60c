// The tab "Ressarcimento" of the parameter editor: the generation mode with the defaults it
// proposes, the title's code fields, and the bank with its current account, which only a
// charge species of bank collection ("CO") enables.
#include "data/query.h"
#include "materials/campo_parametro.h"
#include "materials/contas_parametros.h"
#include "materials/parametro_materiais_registro.h"
#include "materials/parametros_materiais_detalhe.h"
#include "materials/statements.h"
#include "rtl/exceptions.h"
#include "rtl/strings.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"

namespace materials {

namespace {

constexpr const char* kPrefixoRessarcimento = "RESSARCIMENTO / ";
constexpr double kDiasVencimentoRessarcimento = 20;

// These names serve both the parameter row and the record read for the bank: BancoConfere copies
// each from one to the other under the same name, so both datasets need all three.
const std::vector<std::string> kContaCorrente = {
    "SEQUENCIAL_CONTA_CORRENTE", "NUMERO_CONTA_CORRENTE", "DESCRICAO_CONTA_CORRENTE"};

// Compares by number, so 12 and 12.0 are the same code. A null matches nothing, not even another
// null, which makes BancoConfere treat a bank as changed when none was verified before.
bool MesmoCodigo(const data::Variant& a, const data::Variant& b) {
    return !a.IsNull() && !b.IsNull() && a.ToDouble() == b.ToDouble();
}

}  // namespace

void TF_Parametros_Materiais_Detalhe::LimpaBancoRessarcimento() {
    for (const char* coluna : {"CODIGO_BANCO", "DESCRICAO_BANCO"})
        DefineSeEmEdicao(*MainTable, coluna, data::Variant::Null());
    for (const std::string& coluna : kContaCorrente)
        DefineSeEmEdicao(*MainTable, coluna, data::Variant::Null());
}

// The species type is trimmed before it is compared, so padding does not hide a "CO". Any other
// type, an empty one included, disables the bank and account fields and has them cleared, so that
// no bank stays behind them.
void TF_Parametros_Materiais_Detalhe::EspecieRessarcimentoAplicada(ui::TObject*) {
    const bool cobranca =
        rtl::Trim(MainTable->FieldByName("TIPO_ESPECIE_COBRANCA").AsString()) == "CO";
    HabilitaBancoRessarcimento(cobranca);
    if (!cobranca)
        LimpaBancoRessarcimento();
}

// Two conditions refuse an account: having child accounts, since entries belong on the last level,
// and not being active. They are tested in that order, so an inactive parent account gets the
// message about its level first.
void TF_Parametros_Materiais_Detalhe::ContaRessarcimentoConfere(ui::TObject*,
                                                                data::TDataSet& lido) {
    if (lido.FieldByName("POSSUI_FILHOS").AsFloat() != 0)
        RecusaComAviso("Não pode haver lançamentos para conta " + Edt_CodigoContaContabil->Text() +
                       " porque ela não é do Ultimo Nível");
    if (lido.FieldByName("ATIVA").AsFloat() != 1)
        RecusaComAviso("Conta Contábil Desativada!!");
}

void TF_Parametros_Materiais_Detalhe::AgenteAtivoRessarcimento(ui::TObject*, data::TDataSet& lido) {
    ConfereAgenteAtivo(lido, kAgenteInativoRessarcimento);
}

// The current accounts of the row's bank; of every bank while it has none.
void TF_Parametros_Materiais_Detalhe::ComBancoDaLinha(ui::TObject*, std::string& sql) {
    // A null bank and a bank 0 both go into the SQL as "0"; a bank 12 goes in as its own number.
    const data::Variant banco = MainTable->FieldByName("CODIGO_BANCO").Value();
    const bool doBanco = !banco.IsNull() && banco.ToDouble() != 0;
    sql = ComNumero(sql, ":BANCO", doBanco ? NumeroSql(banco) : std::string("0"));
}

// Both values are read from the row when the check runs, so the bank and the account identifier
// must be there before it. PesquisaContaCorrente relies on this when it writes the identifier
// first.
void TF_Parametros_Materiais_Detalhe::ContaCorrenteDoBanco(ui::TObject*, data::TQuery& leitura) {
    leitura.ParamByName("BANCO").SetValue(MainTable->FieldByName("CODIGO_BANCO").Value());
    leitura.ParamByName("ATUAL").SetValue(
        MainTable->FieldByName("SEQUENCIAL_CONTA_CORRENTE").Value());
}

// The bank's default account is copied only when the bank changes.
void TF_Parametros_Materiais_Detalhe::BancoConfere(ui::TObject*, data::TDataSet& lido) {
    // With bank 1 verified, checking 1 again returns here and keeps an account the user chose by
    // hand. Checking bank 2 goes on and overwrites all three account columns, with nulls too if
    // that bank has no default account.
    const data::Variant banco = lido.FieldByName("CODIGO_BANCO").Value();
    if (MesmoCodigo(banco, bancoVerificado_))
        return;
    for (const std::string& coluna : kContaCorrente)
        DefineSeEmEdicao(*MainTable, coluna, lido.FieldByName(coluna).Value());
    bancoVerificado_ = banco;
}

void TF_Parametros_Materiais_Detalhe::BancoLimpo(ui::TObject*) {
    // Once forgotten, the next bank counts as changed even if it is the same one, so its default
    // account is copied again.
    bancoVerificado_ = data::Variant::Null();
}

// The lookup gives the account's identifier: it and its number go to the row before the
// check, so that the account chosen is the one kept.
void TF_Parametros_Materiais_Detalhe::PesquisaContaCorrente(ui::TObject*) {
    // The button's state is tested here too, so a call that does not come from a click on it obeys
    // the same lock.
    if (!Spb_ContaCorrente->Enabled())
        return;
    if (Edt_SequencialContaCorrente->CanFocus())
        Edt_SequencialContaCorrente->SetFocus();
    // The SQL gets the row's bank when the lookup is run, not when the form is built, so a bank
    // changed in the meantime is respected.
    const data::Variant id = framework::NaPesquisaGlobal5(
        [this] {
            std::string sql = ::materials::statements::RessarcimentoContasCorrentes;
            ComBancoDaLinha(campoContaCorrente, sql);
            return sql;
        },
        5, 2, 1)();
    if (id.IsNull())
        return;
    // The row is put in edit state only after an account was chosen; giving up the lookup leaves
    // it as it was.
    if (!EmEdicao(*MainTable))
        MainTable->Edit();
    DefineColunaDerivada(MainTable->FieldByName("SEQUENCIAL_CONTA_CORRENTE"), id);
    MainTable->FieldByName("NUMERO_CONTA_CORRENTE")
        .SetValue(shell::BuscaValor("ZEVRA_FIN.CONTA_CORRENTE", "NUMERO_CONTA",
                                    "SEQUENCIAL_CONTA_CORRENTE", "", id));
    campoContaCorrente->Verificar();
}

void TF_Parametros_Materiais_Detalhe::AplicaRegrasAdiantamentoRessarcimento() {
    AplicaRegrasAdiantamentoCompras();
    // The bank already in the row counts as verified. Without this the first check of an unchanged
    // bank would replace the account stored in the row with the bank's default one.
    bancoVerificado_ = MainTable->FieldByName("CODIGO_BANCO").Value();
    // Every mode but "N" enables the fields, an empty one included.
    HabilitaRessarcimento(
        rtl::Trim(MainTable->FieldByName("RESSARCIMENTO_AUTOMATICO").AsString()) != "N");
}

void TF_Parametros_Materiais_Detalhe::HabilitaRessarcimento(bool ligado) {
    Habilita(*Edt_CodigoEmpresaLocal, ligado);
    // The state is read back from the first field instead of being taken from ligado. If Habilita
    // leaves that field disabled, the other fields and buttons of the title follow it.
    const bool segue = Edt_CodigoEmpresaLocal->Enabled();
    for (ui::TWinControl* controle : std::initializer_list<ui::TWinControl*>{
             Edt_SequencialEspecieTitulo, Edt_CodigoContaContabil, Edt_AgenteRessarcimento,
             Edt_IdEspecieCobranca, Edt_Moeda, Edt_PrefixoDocumento, SpE_DiaVencimento,
             Ckb_VencimentoProximoMes, Edit_SituacaoCliente})
        Habilita(*controle, segue);
    for (ui::TSpeedButton* botao :
         {Sp_EmpresaLocal, Spb_EspecieTitulo, Spb_ContaContabil, SpB_AgenteRessarcimento,
          Spb_EspecieCobranca, Spb_Moeda, Spb_SituacaoCliente})
        Habilita(*botao, segue);
    // The bank needs both conditions: generation switched on and a charge species of type "CO".
    HabilitaBancoRessarcimento(
        ligado && rtl::Trim(MainTable->FieldByName("TIPO_ESPECIE_COBRANCA").AsString()) == "CO");
}

void TF_Parametros_Materiais_Detalhe::HabilitaBancoRessarcimento(bool ligado) {
    Habilita(*Edt_CodigoBanco, ligado);
    Habilita(*Edt_SequencialContaCorrente, ligado);
    Habilita(*Spb_Banco, ligado);
    Habilita(*Spb_ContaCorrente, ligado);
}

void TF_Parametros_Materiais_Detalhe::RdG_RessarcimentoAutomaticoClick(ui::TObject*) {
    // A user without update rights must not get here any further: the lines below enable fields
    // and may put the row in edit state.
    if (MainTable == nullptr || NO_Update)
        return;
    const bool gera = RdG_RessarcimentoAutomatico->ItemIndex() > 0;  // not "Não Gerar"
    HabilitaRessarcimento(gera);
    if (!gera)
        return;
    // The defaults fill only what is missing. A row with no prefix and 0 days gets "RESSARCIMENTO
    // / " and 20, while one with 10 days keeps its 10.
    data::TDataSet& registro = *MainTable;
    if (!EmEdicao(registro))
        registro.Edit();
    if (rtl::Trim(registro.FieldByName("PREFIXO_DOCUMENTO").AsString()).empty())
        registro.FieldByName("PREFIXO_DOCUMENTO").SetAsString(kPrefixoRessarcimento);
    if (registro.FieldByName("DIAS_VENCIMENTO").AsFloat() == 0)
        registro.FieldByName("DIAS_VENCIMENTO").SetAsFloat(kDiasVencimentoRessarcimento);
    // Unlike the two values above, this flag is set without looking at what the row had, so each
    // click on a generating mode turns it on again.
    registro.FieldByName("VENCIMENTO_PROXIMO_MES").SetAsFloat(1);
}

}  // namespace materials
