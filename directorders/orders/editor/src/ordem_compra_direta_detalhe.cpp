// The editor's construction, its opening and what follows the order's situation; the totals
// and the checks before a save are in _totais.cpp, the code fields and the payment conditions
// in _campos.cpp, the item buttons in _itens.cpp.
#include "directorders/orders/editor/ordem_compra_direta_detalhe.h"

#include "data/dataset.h"
#include "data/fields.h"
#include "directorders/orders/editor/habilitacao_campos.h"
#include "directorders/orders/editor/situacao_gravada.h"
#include "directorders/orders/editor/situacao_ordem.h"
#include "rtl/exceptions.h"
#include "shell/transacao.h"
#include "shell/zevra_query.h"
#include "ui/form.h"

namespace directorders {

// The components must be built before anything is attached to them. The menu entries call the same
// handlers as the buttons, so a rule added to a button handler covers both.
TF_OrdemCompraDiretaDetalhe::TF_OrdemCompraDiretaDetalhe(ui::TComponent* owner)
    : framework::TCF_DetailGridXE(owner) {
    BuildComponents();
    shell::ConnectToModule(*this);
    Adiciona1->OnClick = [this](ui::TObject* sender) { B_AdicionaClick(sender); };
    Modifica1->OnClick = [this](ui::TObject* sender) { B_AlteraClick(sender); };
    Exclui1->OnClick = [this](ui::TObject* sender) { B_ExcluiClick(sender); };
    // A deletion on the items dataset is checked here, whatever control started it.
    Q_ItemCompra->BeforeDelete = [this](data::TDataSet&) { ConfereSituacao(); };
}

TF_OrdemCompraDiretaDetalhe::~TF_OrdemCompraDiretaDetalhe() = default;

// Only a pointer to the list is kept, so the list must outlive this window. It has to be set
// before the window is shown, because FormShow reads the header, which is the list's own dataset
// and not a copy.
void TF_OrdemCompraDiretaDetalhe::SetLista(ListaOrdemCompraDireta& lista) {
    lista_ = &lista;
    DS_OrdemCompra->SetDataSet(&lista.Ordens());
    DS_Empresa->SetDataSet(&lista.Empresa());
}

ListaOrdemCompraDireta& TF_OrdemCompraDiretaDetalhe::Lista() const {
    if (lista_ == nullptr)
        throw rtl::Exception("A janela " + Name() +
                             " não tem a lista das ordens: SetLista primeiro");
    return *lista_;
}

data::TDataSet& TF_OrdemCompraDiretaDetalhe::Cabecalho() const {
    return Lista().Ordens();
}

// Inserting counts as editing, so a new order's columns can be filled in too.
bool TF_OrdemCompraDiretaDetalhe::EditandoCabecalho() const {
    const data::TDataSetState estado = Cabecalho().State();
    return estado == data::TDataSetState::dsEdit || estado == data::TDataSetState::dsInsert;
}

// The item editor is created once, owned by this window, and is given the order it works on.
void TF_OrdemCompraDiretaDetalhe::FormCreate(ui::TObject* Sender) {
    TCF_DetailGridXE::FormCreate(Sender);
    F_OrdemCompraDiretaDetalheItem = ui::CreateForm<TF_OrdemCompraDiretaDetalheItem>(this);
    F_OrdemCompraDiretaDetalheItem->SetOrdem(*this);
}

// The steps depend on each other: the situation sets permiteAlteracao, which HabilitaCampos reads
// further down, and the payment conditions need the header's supplier. An exception along the way
// leaves the later steps undone.
void TF_OrdemCompraDiretaDetalhe::FormShow(ui::TObject* Sender) {
    FirstTabField = edtFornecedor;
    TCF_DetailGridXE::FormShow(Sender);
    data::TDataSet& cabecalho = Cabecalho();
    parametros_ = &Lista().ParametrosDaEmpresa();
    FItensRastreados = -1;
    PageControl1->SetActivePage(tsItens);
    // Keeps the situation the user sees when the window opens; ConfereSituacao compares the stored
    // one with it before each write.
    situacaoEsperada_ = cabecalho.FieldByName("SITUACAO_COMPRA").AsString();
    // Before the totals, which write the row only while the order may change.
    AplicaSituacao();
    AtualizaTotais();
    AbreCondicoesPagamento();
    const bool ordemVenda = cabecalho.FieldByName("ORIGEM").AsString() == "O";
    lblOrdemVenda->SetVisible(ordemVenda);
    txtOrdemVenda->SetVisible(ordemVenda);
    condicaoPagamentoCompraOld = cabecalho.FieldByName("ID_CONDICAO_PAGAMENTO_COMPRA").AsFloat();
    AtualizaCorSituacao();
    // Called by hand so that the destination fields match the check box from the start, not only
    // after the first click.
    DBCkB_RedespachoClick(DBCkB_Redespacho);
    // A reserved or unknown category shows its message and ends the opening here.
    if (edtCategoria->Enabled())
        campoCategoria->Verificar();
    Q_TipoAcrescimoDesconto->Close();
    Q_TipoAcrescimoDesconto->Open();
    HabilitaCampos();
    tsOcorrencias->SetTabVisible(
        parametros_->FieldByName("UTILIZA_CONSOLE_DIVERGENCIA").AsInteger() == 1);
    const bool pagamentoValidado =
        parametros_->FieldByName("ATIVA_VALIDACAO_PAGAMENTO_OC").AsInteger() == 1;
    colFormaPagamento->Visible = pagamentoValidado;
    colDadosPagamento->Visible = pagamentoValidado;
    grdParcelasView->Changed();
}

// Compares the situation stored in the database with the one this window expects, which catches an
// order changed from elsewhere in the meantime. An order still being inserted has no stored row to
// compare and is skipped.
void TF_OrdemCompraDiretaDetalhe::ConfereSituacao() const {
    data::TDataSet& cabecalho = Cabecalho();
    if (cabecalho.State() == data::TDataSetState::dsInsert)
        return;
    ConfereSituacaoGravada(cabecalho.FieldByName("ANO_ORDEM_COMPRA").Value(),
                           cabecalho.FieldByName("NUMERO_ORDEM_COMPRA").Value(), situacaoEsperada_);
}

// The check and the write share one transaction, with the check first: if it throws, grava never
// runs. Writes to the order should go through here rather than open their own.
void TF_OrdemCompraDiretaDetalhe::GravaNaOrdem(const std::function<void()>& grava) {
    shell::EmTransacao(Lista().Ordens().Database(), [&] {
        ConfereSituacao();
        grava();
    });
}

// The base editor's save, wrapped so that it gets the same check.
void TF_OrdemCompraDiretaDetalhe::Grava() {
    GravaNaOrdem([this] { TCF_DetailGridXE::Grava(); });
}

// For use after this window itself has changed the situation; without it the next ConfereSituacao
// would still compare with the old one. An order that is no longer found leaves an empty
// expectation.
void TF_OrdemCompraDiretaDetalhe::AssumeSituacaoGravada() {
    data::TDataSet& cabecalho = Cabecalho();
    situacaoEsperada_ = SituacaoGravada(cabecalho.FieldByName("ANO_ORDEM_COMPRA").Value(),
                                        cabecalho.FieldByName("NUMERO_ORDEM_COMPRA").Value())
                            .value_or("");
}

// Sets the button and the permission but does not touch the fields: after a change of situation
// HabilitaCampos has to follow, or they keep their earlier state.
void TF_OrdemCompraDiretaDetalhe::AplicaSituacao() {
    const EstadoSituacao estado =
        EstadoDaSituacao(Cabecalho().FieldByName("SITUACAO_COMPRA").AsString());
    B_FecharReabrir->SetCaption(estado.legendaFecharReabrir);
    B_FecharReabrir->SetEnabled(estado.fecharReabrirHabilitado);
    permiteAlteracao = estado.permiteAlteracao;
}

void TF_OrdemCompraDiretaDetalhe::AtualizaCorSituacao() {
    // The font is a copy, so the new colour takes effect only when it is set back.
    ui::TFont fonte = txtSituacao->Font();
    fonte.Color = EstadoDaSituacao(Cabecalho().FieldByName("SITUACAO_COMPRA").AsString()).cor;
    txtSituacao->SetFont(fonte);
}

// Only controls listed here follow the permission. B_Altera is not among them and is left as it
// is. HabilitaCampo throws for a kind it does not know, so a new entry may need support there
// first.
void TF_OrdemCompraDiretaDetalhe::HabilitaCampos() {
    for (ui::TControl* campo : std::initializer_list<ui::TControl*>{
             edtFornecedor,      edtCategoria,    edtEmissao,        edtFaturamento,
             edtMoeda,           btnFornecedor,   btnCategoria,      btnMoeda,
             cmbPrazoPagamento,  edtAcrescimo,    edtDesconto,       cmbTipoAcrescimo,
             cmbTipoDesconto,    grdParcelas,     btnGeraParcelas,   btnAlteraParcela,
             edtPrevisaoEntrega, edtLocalEntrega, edtTransportadora, rgFretePorConta,
             edtValorFrete,      btnLocalEntrega, btnTransportadora, edtJustificativa,
             B_Adiciona,         B_Exclui,        DBCkB_Redespacho})
        HabilitaCampo(*campo, permiteAlteracao);
}

// Occurrences are loaded when their tab is opened, not with the window. Returning to the items
// recalculates the totals.
void TF_OrdemCompraDiretaDetalhe::PageControl1Change(ui::TObject*) {
    if (PageControl1->ActivePage() == tsItens)
        AtualizaTotais();
    else if (PageControl1->ActivePage() == tsOcorrencias)
        frameOcorrencias->MostraOrdem(Cabecalho().FieldByName("ANO_ORDEM_COMPRA").Value(),
                                      Cabecalho().FieldByName("NUMERO_ORDEM_COMPRA").Value());
}

void TF_OrdemCompraDiretaDetalhe::DBCkB_RedespachoClick(ui::TObject*) {
    const bool redespacho = DBCkB_Redespacho->Checked();
    Destino->SetVisible(redespacho);
    DBT_Destino->SetVisible(redespacho);
}

}  // namespace directorders
