// The tab "Devolução" of the parameter editor: the code fields of the return's document and of
// each financial option, the options with their defaults and the enabling of their groups.
#include "materials/campo_parametro.h"
#include "materials/contas_parametros.h"
#include "materials/parametro_materiais_registro.h"
#include "materials/parametros_materiais_detalhe.h"
#include "rtl/exceptions.h"
#include "rtl/strings.h"
#include "shell/clausula_in.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"

namespace materials {

namespace {

// The list of offered codes is cleared and filled under this one key, so both steps in
// AtualizaOpcoesDevolucaoFinanceira must use it.
constexpr int kChaveOpcoes = 10;

// The reverse of Codigo: a missing default becomes null, the form in which the combos and the
// record express it.
data::Variant Padrao(const std::optional<std::string>& codigo) {
    return codigo ? data::Variant(*codigo) : data::Variant::Null();
}

// Null and empty text both mean no default, so the state never holds an empty code as if it were a
// choice.
std::optional<std::string> Codigo(const data::Variant& valor) {
    if (valor.IsNull() || valor.ToString().empty())
        return std::nullopt;
    return valor.ToString();
}

}  // namespace

// Enables a control only when its option is on and the form allows updates: NO_Update wins over
// the option, so the callers need not test it.
void TF_Parametros_Materiais_Detalhe::Habilita(ui::TWinControl& controle, bool ligado) {
    const bool habilitado = ligado && !NO_Update;
    controle.SetEnabled(habilitado);
    // Check boxes and radio groups keep their colour, as they have no text background to show the
    // state; the other controls turn grey when disabled.
    const bool caixa = dynamic_cast<ui::TCustomCheckBox*>(&controle) != nullptr ||
                       dynamic_cast<ui::TCustomRadioGroup*>(&controle) != nullptr;
    if (!caixa)
        controle.SetColor(habilitado ? ui::clWindow : ui::clBtnFace);
}

// The same rule for the small buttons, which take no colour.
void TF_Parametros_Materiais_Detalhe::Habilita(ui::TSpeedButton& botao, bool ligado) {
    botao.SetEnabled(ligado && !NO_Update);
}

// The accounts of the row's company: the lookup takes it written in, the reading bound.
void TF_Parametros_Materiais_Detalhe::ComEmpresaDaLinha(ui::TObject*, std::string& sql) {
    sql = ComNumero(sql, ":EMPRESA", NumeroSql(MainTable->FieldByName("CODIGO_EMPRESA").Value()));
}

void TF_Parametros_Materiais_Detalhe::EmpresaDaLinha(ui::TObject*, data::TQuery& leitura) {
    leitura.ParamByName("EMPRESA").SetValue(MainTable->FieldByName("CODIGO_EMPRESA").Value());
}

void TF_Parametros_Materiais_Detalhe::AgenteAtivoDevolucao(ui::TObject*, data::TDataSet& lido) {
    ConfereAgenteAtivo(lido, kAgenteInativoDevolucao);
}

// Runs once the account field is filled, and passes the internal code from the row rather than the
// number typed.
void TF_Parametros_Materiais_Detalhe::ContaAdtoPreenchida(ui::TObject*) {
    AplicaObjetoCustoContaAdto(MainTable->FieldByName("CODIGO_CONTA_CONTABIL_ADTO").Value());
}

// Brings the tab in line with the record: the four groups follow the record's columns, then the
// lists of defaults are rebuilt with the defaults stored in it. A column enables its group only
// with the value 1.
void TF_Parametros_Materiais_Detalhe::AplicaRegrasDevolucao() {
    const auto ligado = [this](const char* coluna) {
        return MainTable->FieldByName(coluna).AsFloat() == 1;
    };
    HabilitaAdiantamentoDevolucao(ligado("GERA_ADIANTAMENTO_DEVOLUCAO"));
    HabilitaTituloReceberDevolucao(ligado("GERAR_TITULO_RECEBER"));
    HabilitaTipoBaixaDevolucao(ligado("ABATIMENTO_TITULO_DEVOLUCAO"));
    HabilitaOcorrenciaDevolucao(ligado("GERAR_OCORRENCIA"));
    AtualizaOpcoesDevolucaoFinanceira(
        MainTable->FieldByName("DEVOLUCAO_FINANCEIRA_DEFAULT").Value(),
        MainTable->FieldByName("DEVOLUCAO_MT_PRIMA_DEFAULT").Value());
}

// Ties each option to its box, so that the state, the clicks and the refusal work on the same
// control. The default branch answers for Ocorrencia, so an option added later would fall on its
// box unless it gets a case.
ui::TDBCheckBox& TF_Parametros_Materiais_Detalhe::CaixaDaOpcao(OpcaoDevolucao opcao) const {
    switch (opcao) {
        case OpcaoDevolucao::Abatimento:
            return *ckUtilizaAbatimentotTitulo;
        case OpcaoDevolucao::TituloReceber:
            return *chkGerarTituloReceber;
        case OpcaoDevolucao::Adiantamento:
            return *ckbGerarAdiantamentoDevolucao;
        default:
            return *ckbGeraOcorrencia;
    }
}

// Takes the state from the controls, not from the record. A box must therefore show its new value
// before this is called, or the rules will work on the old one.
EstadoDevolucao TF_Parametros_Materiais_Detalhe::EstadoDaDevolucao() const {
    EstadoDevolucao estado;
    for (OpcaoDevolucao opcao : kOpcoesDevolucao)
        estado.Marca(opcao, CaixaDaOpcao(opcao).Checked());
    estado.permiteAlterar = ckbPermiteAlterarDevFinanceira->Checked();
    estado.padraoSuprimento = Codigo(cmbDevolucaoFinanceiraDefault->KeyValue());
    estado.padraoMateriaPrima = Codigo(cmbDevolucaoFinanceiraDefaultMP->KeyValue());
    return estado;
}

// Rebuilds the list of codes that may be chosen as default, shows the two defaults and writes them
// to the record. The options come from the boxes, the defaults from the caller.
void TF_Parametros_Materiais_Detalhe::AtualizaOpcoesDevolucaoFinanceira(
    const data::Variant& padraoSuprimento, const data::Variant& padraoMateriaPrima) {
    EstadoDevolucao estado = EstadoDaDevolucao();
    // The list is cleared first, otherwise the code of an option just unchecked would remain on
    // offer. It is filled before the queries below are opened.
    shell::LimpaClausulaIn(kChaveOpcoes);
    for (const std::string& codigo : estado.CodigosOferecidos())
        shell::InsereClausulaIn(kChaveOpcoes, codigo);
    const auto mostra = [](data::TQuery& opcoes, ui::TDBLookupComboBox& combo,
                           const data::Variant& padrao) {
        // Closing first forces the query to run again, as one already open would keep its former
        // rows.
        opcoes.Close();
        opcoes.Open();
        // The null test comes first, so Locate is never asked for a missing default. A code that
        // is no longer among the rows leaves the combo empty instead of showing a choice that is
        // not offered.
        const bool oferecido = !padrao.IsNull() && opcoes.Locate("CODIGO", {padrao});
        combo.SetKeyValue(oferecido ? padrao : data::Variant::Null());
    };
    mostra(*Q_DevolucaoFinanceiraDefault, *cmbDevolucaoFinanceiraDefault, padraoSuprimento);
    mostra(*Q_DevolucaoFinanceiraDefaultMP, *cmbDevolucaoFinanceiraDefaultMP, padraoMateriaPrima);
    for (ui::TDBLookupComboBox* combo :
         {cmbDevolucaoFinanceiraDefault, cmbDevolucaoFinanceiraDefaultMP}) {
        // The combos are locked by being read-only, not disabled, and they open only when changing
        // is permitted and NO_Update is off.
        combo->SetReadOnly(!estado.permiteAlterar || NO_Update);
        combo->SetColor(estado.permiteAlterar && !NO_Update ? ui::clWindow : ui::clBtnFace);
    }
    data::TDataSet& registro = *MainTable;
    // From here on the record is written, so a record being viewed gets its lists and combos
    // refreshed and nothing more.
    if (!EmEdicao(registro))
        return;
    // The defaults are stored as text, with null kept as null so that it does not turn into an
    // empty code.
    const auto texto = [](const data::Variant& v) {
        return v.IsNull() ? data::Variant::Null() : data::Variant(v.ToString());
    };
    registro.FieldByName("DEVOLUCAO_FINANCEIRA_DEFAULT").SetValue(texto(padraoSuprimento));
    registro.FieldByName("DEVOLUCAO_MT_PRIMA_DEFAULT").SetValue(texto(padraoMateriaPrima));
}

// The common path of the four option boxes: it rebuilds the state before the click, asks
// CliqueOpcaoDevolucao for the outcome, and then either undoes the mark or applies the new
// defaults and enables the group.
void TF_Parametros_Materiais_Detalhe::CliqueOpcao(OpcaoDevolucao opcao) {
    // The flag tells a click by the user from a box changed by this code. Without it, a SetChecked
    // made while applying a result could run the whole rule again from inside itself.
    if (!Showing() || aplicandoDevolucao_ || MainTable == nullptr || NO_Update)
        return;
    ui::TDBCheckBox& caixa = CaixaDaOpcao(opcao);
    const bool marcada = caixa.Checked();
    EstadoDevolucao antes = EstadoDaDevolucao();
    // The box already shows the new value, so its mark is turned back to get the state before the
    // click: for a box just checked, the state read says marked and is set to unmarked.
    antes.Marca(opcao, !marcada);
    data::TDataSet& registro = *MainTable;
    if (opcao == OpcaoDevolucao::Abatimento || opcao == OpcaoDevolucao::TituloReceber) {
        // For either of these two options both columns are written from their boxes before the
        // rule is asked, so the record agrees with the screen on the pair.
        for (OpcaoDevolucao escrita : {OpcaoDevolucao::Abatimento, OpcaoDevolucao::TituloReceber})
            DefineSeEmEdicao(registro, ColunaDaOpcao(escrita),
                             CaixaDaOpcao(escrita).Checked() ? 1.0 : 0.0);
    }
    const ResultadoClique resultado = CliqueOpcaoDevolucao(antes, opcao, marcada);
    if (resultado.recusa) {
        ui::MessageDlg(*resultado.recusa, ui::TMsgDlgType::mtError, ui::mbOK);
        // A refused option is unchecked on screen and set to 0 in the record, with the flag raised
        // so that the change is not taken for a click. The abort then leaves the method, so
        // neither the defaults nor the group are touched.
        aplicandoDevolucao_ = true;
        caixa.SetChecked(false);
        DefineSeEmEdicao(registro, ColunaDaOpcao(opcao), 0.0);
        aplicandoDevolucao_ = false;
        rtl::Abort();
    }
    AtualizaOpcoesDevolucaoFinanceira(Padrao(resultado.estado.padraoSuprimento),
                                      Padrao(resultado.estado.padraoMateriaPrima));
    // The group follows the mark only after the rule has accepted it.
    HabilitaGrupoDevolucao(opcao, marcada);
}

void TF_Parametros_Materiais_Detalhe::ckUtilizaAbatimentotTituloClick(ui::TObject*) {
    CliqueOpcao(OpcaoDevolucao::Abatimento);
}

void TF_Parametros_Materiais_Detalhe::chkGerarTituloReceberClick(ui::TObject*) {
    CliqueOpcao(OpcaoDevolucao::TituloReceber);
}

void TF_Parametros_Materiais_Detalhe::ckbGerarAdiantamentoDevolucaoClick(ui::TObject*) {
    CliqueOpcao(OpcaoDevolucao::Adiantamento);
}

void TF_Parametros_Materiais_Detalhe::ckbGeraOcorrenciaClick(ui::TObject*) {
    CliqueOpcao(OpcaoDevolucao::Ocorrencia);
}

void TF_Parametros_Materiais_Detalhe::ckbPermiteAlterarDevFinanceiraClick(ui::TObject*) {
    AplicaPermiteAlterarDevFinanceira();
}

// Applies the permission to change the financial return to the whole set: the function
// AplicaPermiteAlterar works out the new marks and defaults, which are then carried to the record,
// the boxes, the groups and the combos.
void TF_Parametros_Materiais_Detalhe::AplicaPermiteAlterarDevFinanceira() {
    if (!Showing() || MainTable == nullptr || !EmEdicao(*MainTable) || NO_Update)
        return;
    const bool permite = ckbPermiteAlterarDevFinanceira->Checked();
    // The state is read before a box is changed, so the rule sees the marks as the user left them.
    const EstadoDevolucao estado = AplicaPermiteAlterar(EstadoDaDevolucao(), permite);
    aplicandoDevolucao_ = true;
    try {
        for (OpcaoDevolucao opcao : kOpcoesDevolucao) {
            DefineSeEmEdicao(*MainTable, ColunaDaOpcao(opcao), estado.Marcada(opcao) ? 1.0 : 0.0);
            CaixaDaOpcao(opcao).SetChecked(estado.Marcada(opcao));
        }
    } catch (...) {
        // The flag is lowered on failure too; left raised, it would make CliqueOpcao ignore the
        // clicks that follow.
        aplicandoDevolucao_ = false;
        throw;
    }
    aplicandoDevolucao_ = false;
    // Ocorrencia is left out: its mark is set with the others above, but its group is not switched
    // here.
    for (OpcaoDevolucao opcao :
         {OpcaoDevolucao::Adiantamento, OpcaoDevolucao::TituloReceber, OpcaoDevolucao::Abatimento})
        HabilitaGrupoDevolucao(opcao, permite);
    // This comes after the boxes are set, because the list of offered codes is built from what
    // they show.
    AtualizaOpcoesDevolucaoFinanceira(Padrao(estado.padraoSuprimento),
                                      Padrao(estado.padraoMateriaPrima));
}

void TF_Parametros_Materiais_Detalhe::HabilitaGrupoDevolucao(OpcaoDevolucao opcao, bool ligado) {
    switch (opcao) {
        case OpcaoDevolucao::Abatimento:
            HabilitaTipoBaixaDevolucao(ligado);
            break;
        case OpcaoDevolucao::TituloReceber:
            HabilitaTituloReceberDevolucao(ligado);
            break;
        case OpcaoDevolucao::Adiantamento:
            HabilitaAdiantamentoDevolucao(ligado);
            break;
        // The remaining option, Ocorrencia, is handled here, as in CaixaDaOpcao.
        default:
            HabilitaOcorrenciaDevolucao(ligado);
    }
}

void TF_Parametros_Materiais_Detalhe::HabilitaTipoBaixaDevolucao(bool ligado) {
    Habilita(*edtTipoBaixa, ligado);
    Habilita(*btnTipoBaixa, ligado);
}

// Enables the fields of the receivable title together with their search buttons, so that a
// disabled field cannot be filled through its button.
void TF_Parametros_Materiais_Detalhe::HabilitaTituloReceberDevolucao(bool ligado) {
    for (ui::TWinControl* edit : std::initializer_list<ui::TWinControl*>{
             edtEmpresaLocal, edtMoeda, edtContaContabil, edtEspecieCobrancaTit, edtEspecieTitulo,
             edtAgenteTitulo, edtDiasVencimento, rgPermiteGerarBoleto})
        Habilita(*edit, ligado);
    for (ui::TSpeedButton* botao : {btnEmpresaLocal, btnMoeda, btnContaContabil,
                                    btnEspecieCobrancaTit, btnEspecieTitulo, btnAgenteTit})
        Habilita(*botao, ligado);
}

void TF_Parametros_Materiais_Detalhe::HabilitaAdiantamentoDevolucao(bool ligado) {
    for (ui::TDBEdit* edit : {edtEmpresaLocalAdto, edtEspecieTituloAdto, edtTipoBaixaAdto,
                              edtContaContabilAdto, edtObjetoCustoAdto})
        Habilita(*edit, ligado);
    for (ui::TSpeedButton* botao : {btnEmpresaLocalAdto, btnEspecieTituloAdto, btnTipoBaixaAdto,
                                    btnContaContabilAdto, btnObjetoCustoAdto})
        Habilita(*botao, ligado);
}

void TF_Parametros_Materiais_Detalhe::HabilitaOcorrenciaDevolucao(bool ligado) {
    Habilita(*edtOcorrencia, ligado);
    Habilita(*btnOcorrencia, ligado);
}

// Read by the internal code the account check has just filled, so that an account of another
// company with the same number never decides the cost object.
void TF_Parametros_Materiais_Detalhe::AplicaObjetoCustoContaAdto(const data::Variant& conta) {
    const ObjetoCustoDaConta objeto = LeObjetoCustoDaConta(conta);
    data::TDataSet& registro = *MainTable;
    // The writes below need the record in edit mode, so it is opened here when it is not.
    if (!EmEdicao(registro))
        registro.Edit();
    // The column receives the number of linked objects, so it can hold more than 0 or 1.
    DefineColunaDerivada(registro.FieldByName("POSSUI_CENTRO_CUSTO_ADTO"), objeto.vinculados);
    const bool fixo = objeto.possuiCentroCusto == 1 && objeto.vinculados == 1;
    const bool livre = !fixo && objeto.possuiCentroCusto != 0;
    // The code and its description are written together, from the single object or as null, so one
    // never describes another.
    if (fixo || !livre) {
        registro.FieldByName("CODIGO_OBJETO_CUSTO_ADTO")
            .SetValue(fixo ? objeto.codigo : data::Variant::Null());
        DefineColunaDerivada(registro.FieldByName("DESC_OBJTO_CUSTO_ADTO"),
                             fixo ? objeto.descricao : data::Variant::Null());
    }
    edtObjetoCustoAdto->SetReadOnly(!livre);
    edtObjetoCustoAdto->SetTabStop(livre);
    edtObjetoCustoAdto->SetColor(livre ? ui::clWindow : ui::clBtnFace);
    // The button also obeys NO_Update, since a search would change the field.
    btnObjetoCustoAdto->SetEnabled(livre && !NO_Update);
}

}  // namespace materials
