// The status window's showing and its search; the code fields are in
// consulta_ordem_compra_situacao_campos.cpp, the consistency of the filters in
// consulta_ordem_compra_situacao_filtros.cpp, the detail tabs in
// consulta_ordem_compra_situacao_detalhes.cpp.
#include "orderstatus/consulta_ordem_compra_situacao.h"

#include "data/fields.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "rtl/number_format.h"
#include "shell/clausula_in.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"

namespace orderstatus {

TF_Consulta_Ordem_Compra_Situacao* F_Consulta_Ordem_Compra_Situacao = nullptr;

namespace {

// Two decimals and at least one digit before them: with Brazilian separators 1234,5 shows as
// 1.234,50 and 0,5 as 0,50.
constexpr const char* kFormatoValor = "#,###,##0.00";

// The money columns the list shows and the totals under it.
constexpr const char* kCamposValor[] = {"TOTAL_APROVADO",        "TOTAL_PENDENTE",
                                        "TOTAL_REPROVADA",       "VALOR_DESCONTO",
                                        "VALOR_ACRESCIMO",       "TOTAL_VALOR_DESCONTO",
                                        "TOTAL_VALOR_ACRESCIMO", "TOTAL_GERAL_ITEM",
                                        "TOTAL_GERAL_FRETE",     "TOTAL_GERAL_IMPOSTO",
                                        "VALOR_TOTAL_ORDEM",     "TOTAL_OC",
                                        "TOTAL_GERAL_OC",        "SUBTOTAL",
                                        "VALOR_FRETE",           "VALOR_IPI"};

}  // namespace

// The components must exist before anything else here touches them, and AplicaRegras comes last
// because it writes the starting rules (approved orders, issue date, general mode) into the
// buttons.
TF_Consulta_Ordem_Compra_Situacao::TF_Consulta_Ordem_Compra_Situacao(ui::TComponent* owner)
    : TF_Single_Form(owner) {
    BuildComponents();
    shell::ConnectToModule(*this);
    CriaCamposRateio();

    // The filters are the single row of Filtros. Its fields are defined before the dataset is
    // created, and the row appended here is the one that later writes edit.
    Filtros->FieldDefs().Add("CODIGO_FORNECEDOR", data::TFieldType::ftLargeint);
    Filtros->FieldDefs().Add("USUARIO", data::TFieldType::ftString, 30);
    Filtros->FieldDefs().Add("CODIGO_MATERIAL", data::TFieldType::ftLargeint);
    Filtros->FieldDefs().Add("NOTA_ENTRADA", data::TFieldType::ftLargeint);
    Filtros->FieldDefs().Add("NUMERO_ORDEM", data::TFieldType::ftLargeint);
    Filtros->CreateDataSet();
    Filtros->Append();
    Filtros->FieldByName("CODIGO_FORNECEDOR").SetValue(std::int64_t{0});
    Filtros->FieldByName("USUARIO").SetAsString(kTodosCompradores);
    Filtros->FieldByName("CODIGO_MATERIAL").SetValue(std::int64_t{0});
    Filtros->FieldByName("NOTA_ENTRADA").SetValue(std::int64_t{0});
    // NUMERO_ORDEM is left null, which b_executaClick takes as no order entered.
    Filtros->Post();

    // The buyer's lookup opens from its button only.
    Edit1->OnKeyDown = nullptr;
    AplicaRegras();
}

TF_Consulta_Ordem_Compra_Situacao::~TF_Consulta_Ordem_Compra_Situacao() {
    // Cleared only when it points to this window, so destroying one instance does not drop the
    // pointer to another.
    if (F_Consulta_Ordem_Compra_Situacao == this)
        F_Consulta_Ordem_Compra_Situacao = nullptr;
}

void TF_Consulta_Ordem_Compra_Situacao::FormShow(ui::TObject*) {
    Q_Empresa->Close();
    Q_Empresa->Open();
    // The session's company when the user has it, else the first of the list, so that the
    // company shown is the one searched.
    if (!Q_Empresa->Locate("CODIGO_EMPRESA", shell::EmpresaAtual()))
        Q_Empresa->First();
    DBLookupComboBox1->SetKeyValue(Q_Empresa->FieldByName("CODIGO_EMPRESA").Value());
    Edit_Ano_Ordem->SetText("0");
    pgcDetalhes->SetActivePageIndex(0);
    pgcTextosSolicitacao->SetActivePage(tsObservacao);
    // The date is read once, so both ends of the period start on the same day even around
    // midnight.
    const rtl::TDateTime hoje = rtl::Date();
    DateEdit1->SetDate(hoje);
    DateEdit2->SetDate(hoje);
    if (DateEdit1->CanFocus())
        DateEdit1->SetFocus();
}

// Reads the row Q_Empresa stands on, not the combo box, so whatever changes the combo must also
// move the dataset. 0 means there is no company to read.
double TF_Consulta_Ordem_Compra_Situacao::EmpresaSelecionada() const {
    if (!Q_Empresa->Active() || Q_Empresa->IsEmpty())
        return 0;
    return Q_Empresa->FieldByName("CODIGO_EMPRESA").AsFloat();
}

void TF_Consulta_Ordem_Compra_Situacao::DBLookupComboBox1Click(ui::TObject*) {
    // Moves the dataset to the chosen company, since the search takes it from there. The move also
    // runs the scroll handler that shows or hides the divergence tab.
    Q_Empresa->Locate("CODIGO_EMPRESA", DBLookupComboBox1->KeyValue());
}

// Null and 0 both come back as 0, so an emptied filter reaches the search as "any".
std::int64_t TF_Consulta_Ordem_Compra_Situacao::Codigo(const char* campo) const {
    const data::TField& field = Filtros->FieldByName(campo);
    return field.IsNull() ? 0 : field.AsLargeInt();
}

// Posts at once, so a search started right after reads the new value. An edit already under way is
// joined, not started again, and is posted along with this field.
void TF_Consulta_Ordem_Compra_Situacao::DefineCodigo(const char* campo,
                                                     const data::Variant& valor) {
    if (Filtros->State() != data::TDataSetState::dsEdit)
        Filtros->Edit();
    Filtros->FieldByName(campo).SetValue(valor);
    Filtros->Post();
}

// Does not return to its caller: Abort leaves by an exception after the message and the focus. The
// search relies on this, as it reads the optional year right after a refusal without testing it
// again.
void TF_Consulta_Ordem_Compra_Situacao::Recusa(const char* mensagem, ui::TWinControl& foco) {
    ui::MessageDlg(mensagem, ui::TMsgDlgType::mtWarning, ui::mbOK);
    if (foco.CanFocus())
        foco.SetFocus();
    rtl::Abort();
}

// The period comes from the caller because a mode replaces the dates on screen. Requisitions go
// only as a yes or no; their numbers were stored beforehand under kChaveSolicitacoes.
FiltrosConsulta TF_Consulta_Ordem_Compra_Situacao::FiltrosDaBusca(const Periodo& periodo) const {
    int anoOrdem = 0;
    rtl::TryStrToInt(Edit_Ano_Ordem->Text(), anoOrdem);
    return {.empresa = EmpresaSelecionada(),
            .dataInicial = periodo.inicial,
            .dataFinal = periodo.final,
            .situacao = regras_.situacao(),
            .periodo = regras_.periodo(),
            .fornecedor = Codigo("CODIGO_FORNECEDOR"),
            .anoOrdem = anoOrdem,
            .numeroOrdem = Codigo("NUMERO_ORDEM"),
            .material = Codigo("CODIGO_MATERIAL"),
            .notaEntrada = Codigo("NOTA_ENTRADA"),
            .comprador = Filtros->FieldByName("USUARIO").AsString(),
            .solicitacoes = !LinhasPreenchidas(M_Solicitacao->Text()).empty()};
}

void TF_Consulta_Ordem_Compra_Situacao::b_executaClick(ui::TObject*) {
    // A code still being typed reaches its field and its check first.
    SetActiveControl(nullptr);
    // The numbers of the former search are dropped first; otherwise they would add to the ones
    // typed now.
    shell::LimpaClausulaIn(kChaveSolicitacoes);
    const std::vector<std::string> solicitacoes = LinhasPreenchidas(M_Solicitacao->Text());
    for (const std::string& linha : solicitacoes)
        shell::InsereClausulaIn(kChaveSolicitacoes, rtl::StrToInt(linha));
    // These two refusals come before the order list is closed, so a search stopped here leaves the
    // former result on screen.
    if (CkB_SolicitacoesCompra->Checked() && solicitacoes.empty())
        Recusa("Solicitações Compra não foi informada. Favor verificar !", *M_Solicitacao);
    if (CkB_OrdemCompra->Checked() && Filtros->FieldByName("NUMERO_ORDEM").IsNull())
        Recusa("Ordem Compra não foi informada. Favor verificar !", *Edit_Ordem);

    // The dates on screen hold only in the general mode. With a mode ticked, the period becomes
    // the one PeriodoDoAno gives for that mode's year.
    Periodo periodo{DateEdit1->Date(), DateEdit2->Date()};
    Q_OrdemCompra->Close();
    // Set before the list opens, so the details read for its first order are those of the first
    // tab. With the list closed, pgcDetalhesChange does nothing.
    pgcDetalhes->SetActivePageIndex(0);
    if (CkB_OrdemCompra->Checked()) {
        const std::optional<Periodo> ano = PeriodoDoAno(Edit_Ano_Ordem->Text());
        if (!ano)
            Recusa("Deve ser informado um ano válido para a Ordem Compra. Favor verificar !",
                   *Edit_Ano_Ordem);
        periodo = *ano;
    } else if (CkB_SolicitacoesCompra->Checked()) {
        const std::optional<Periodo> ano = PeriodoDoAno(Edt_Ano_Solicitacao->Text());
        if (!ano)
            Recusa("Deve ser informado um ano válido para a Solicitações Compra. Favor verificar !",
                   *Edt_Ano_Solicitacao);
        periodo = *ano;
    }

    // Each parameter is set by name from ParametrosOrdemCompra, so every name it returns must
    // exist in the statement of Q_OrdemCompra.
    for (const ParametroConsulta& parametro : ParametrosOrdemCompra(FiltrosDaBusca(periodo)))
        Q_OrdemCompra->ParamByName(parametro.nome).SetValue(parametro.valor);
    Q_OrdemCompra->Open();
    // The totals panel shows only for a search of every situation.
    pnlTotais->SetVisible(rbTodas->Checked());
}

// Runs at each opening of the list. Every name in kCamposValor must be a column of the query, as
// FieldByName fails on one that is not there.
void TF_Consulta_Ordem_Compra_Situacao::Q_OrdemCompraAfterOpen(data::TDataSet& dataSet) {
    for (const char* campo : kCamposValor)
        dataSet.FieldByName(campo).SetDisplayFormat(kFormatoValor);
}

void TF_Consulta_Ordem_Compra_Situacao::LinhasAlternadas(ui::TObject*, int RecordIndex,
                                                         ui::TcxGridColumn*, ui::TcxStyle*& Style) {
    // Indexes start at 0, so records 1, 3, 5, that is the second, fourth and sixth, get the
    // alternate style. The others keep the style passed in.
    if (RecordIndex % 2 == 1)
        Style = stlLinhaAlternada;
}

}  // namespace orderstatus
