// The purchase-request editor's events: opening, the field rules, the two save buttons and
// the read-only road of the request-item picker.
#include "purchasing/requests/detalhe_solicitacao_compra2_novo.h"

#include <cmath>
#include <initializer_list>

#include "purchasing/common/consulta.h"
#include "purchasing/requests/solicitacao_compra_regras.h"
#include "purchasing/requests/solicitacoes_pendentes.h"
#include "purchasing/requests/statements.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "shell/zevra_controls.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace purchasing {

namespace {

// Height of the window with the classification box showing. AplicaClassificacao derives both
// heights from this constant and not from the current height, so repeated calls do not shrink the
// window further.
constexpr int kAltura = 660;

// Enabled state and colour change together, so that a locked edit also looks locked. The
// service-order edit passes its own grey for the disabled state.
void Colore(ui::TControl& controle, bool habilitado, ui::TColor desabilitado = ui::clMenu) {
    controle.SetEnabled(habilitado);
    controle.SetColor(habilitado ? ui::clWindow : desabilitado);
}

}  // namespace

// The components must exist before the module connection and the attachments are attached to them.
// No request list is known yet: until SetLista runs there are no rule objects and Registro raises.
// The pending-requests button stays hidden until AtualizaEstoque finds a figure to list.
TF_Detalhe_Solicitacao_Compra2_Novo::TF_Detalhe_Solicitacao_Compra2_Novo(ui::TComponent* owner)
    : framework::TF_DetailGrid2(owner) {
    BuildComponents();
    shell::ConnectToModule(*this);
    LigaAnexos();
    B_SolicitacoesPendentes->Hide();
}

// The list keeps a callback that captures this editor. Clearing it lets the list outlive the
// window and post later without calling a destroyed object. The list must therefore still exist
// here, so an owner of both frees the editor first.
TF_Detalhe_Solicitacao_Compra2_Novo::~TF_Detalhe_Solicitacao_Compra2_Novo() {
    if (lista_ != nullptr)
        lista_->completaContexto = nullptr;
}

// The one way to the row being edited, which is the list query's current row and not a copy. Code
// that may run before SetLista has to test lista_ first, as VerificaTipoAplicacao does.
data::TDataSet& TF_Detalhe_Solicitacao_Compra2_Novo::Registro() const {
    if (lista_ == nullptr)
        throw rtl::Exception("O editor de solicitações não tem lista de solicitações.");
    return lista_->Q_Solicitacao_Compra;
}

bool TF_Detalhe_Solicitacao_Compra2_Novo::Inserindo() const {
    return Registro().State() == data::TDataSetState::dsInsert;
}

bool TF_Detalhe_Solicitacao_Compra2_Novo::Editando() const {
    return Registro().State() == data::TDataSetState::dsEdit;
}

// Ties the editor to a list and must come before anything that reads the row. The rule objects
// hold a reference to the list's query and callbacks into this window, so the list has to outlive
// their use.
void TF_Detalhe_Solicitacao_Compra2_Novo::SetLista(SolicitacaoCompraLista& lista) {
    lista_ = &lista;
    MainTable = &lista.Q_Solicitacao_Compra;
    DS_Solicitacao->SetDataSet(&lista.Q_Solicitacao_Compra);
    // Runs at each post and not now, so the checks get what the window shows at that moment.
    lista.completaContexto = [this](ContextoChecagem& c) { CompletaContexto(c); };
    regrasMaterial_ = std::make_unique<RegrasMaterial>(ContextoMaterial{
        .registro = lista.Q_Solicitacao_Compra,
        .verificaConta = [this] { campoEmpenho->Verificar(); },
        .verificaObjetoCusto = [this] { campoObjetoCusto->Verificar(); },
        .atualizaEstoque = [this] { AtualizaEstoque(); },
        .habilitaPrevisao =
            [this](bool habilitada) { AdrockDBDateTimeEdit2->SetEnabled(habilitada); }});
    // The unified-chart setting is passed as a function because Abertura reads it from the
    // configuration only after this object is built; a copied value would be out of date.
    regrasClassificacao_ = std::make_unique<RegrasClassificacao>(ContextoClassificacao{
        .registro = lista.Q_Solicitacao_Compra,
        .planoContasUnificado = [this] { return plano_contas_unificado == 1; },
        .nomeMaterial = [this] { return DBEdit4->Text(); },
        .nomeGrupo = [this] { return DBEdit9->Text(); },
        .verificaObjetoCusto = [this] { campoObjetoCusto->Verificar(); },
        .mostraObjetoCusto =
            [this](ObjetoCustoDaConta estado, const data::Variant& descricao) {
                MostraObjetoCusto(estado, descricao);
            }});
}

// The pending figures go over as the caption text, so the checks judge the rounded figure the user
// sees. They are only as fresh as the last AtualizaEstoque.
void TF_Detalhe_Solicitacao_Compra2_Novo::CompletaContexto(ContextoChecagem& c) const {
    c.planoContasUnificado = plano_contas_unificado == 1;
    c.classificacaoVisivel = GrupoClassificacao->Visible();
    c.solicitacoesPendentes = stSolicitacoesPendentes->Caption();
    c.ordensPendentes = stOrdensPendentes->Caption();
}

// The list is set first because the opening reads its row, and somenteLeitura_ before Abertura
// because that method branches on it. Everything is disabled in one sweep, then the few controls
// needed for reading and closing are enabled again, so that order cannot be swapped.
void TF_Detalhe_Solicitacao_Compra2_Novo::PreparaSomenteLeitura(SolicitacaoCompraLista& lista) {
    SetLista(lista);
    somenteLeitura_ = true;
    NO_Update = true;
    for (framework::TCampoCodigo* campo :
         {campoEmpresa, campoAlmoxarifado, campoMaterial, campoSolicitante, campoOrdemServico,
          campoEmpenho, campoObjetoCusto})
        campo->SetSuspenso(true);
    shell::HabilitaControles(*this, false);
    B_Novo->Hide();
    B_Grava->Hide();
    B_Grava->SetEnabled(false);
    Novo1->Visible = false;
    Grava1->Visible = false;
    // Ctrl+S reaches the menu entry without the button, so it is disabled as well as hidden.
    Grava1->Enabled = false;
    B_Sair->SetEnabled(true);
    // The memos are enabled but read-only: a long text can still be scrolled and selected, which a
    // disabled memo would prevent.
    DBMemo1->SetEnabled(true);
    DBMemo1->SetReadOnly(true);
    DBMemo2->SetEnabled(true);
    DBMemo2->SetReadOnly(true);
    AdrockDBRadioGroup1->SetReadOnly(true);
    DBCheckBox1->SetEnabled(false);
    B_VisualizaAnexo->SetEnabled(true);
    FirstTabField = nullptr;
    // The opening runs here, before the window is shown; FormShow then returns at once and does
    // not repeat it.
    Abertura();
}

void TF_Detalhe_Solicitacao_Compra2_Novo::MostraSomenteLeitura(SolicitacaoCompraLista& lista) {
    PreparaSomenteLeitura(lista);
    ShowModal();
}

// Starts a request from values another window supplies. The list is opened on its selected company
// if it is closed, where 0 means every company. The four values go into the row before the window
// shows, so the opening already fills names and stock figures from them.
void TF_Detalhe_Solicitacao_Compra2_Novo::CriaSolicitacao(SolicitacaoCompraLista& lista,
                                                          double CodigoMaterial, double Quantidade,
                                                          double CodigoObjetoCusto,
                                                          double CodigoSolicitante) {
    SetLista(lista);
    if (!lista.Q_Solicitacao_Compra.Active())
        lista.AbreEmpresa(lista.empresaSelecionada);
    situacao = 'N';
    Novo();
    data::TDataSet& registro = Registro();
    registro.FieldByName("CODIGO_MATERIAL").SetAsFloat(CodigoMaterial);
    registro.FieldByName("QUANTIDADE").SetAsFloat(Quantidade);
    registro.FieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO").SetAsFloat(CodigoObjetoCusto);
    registro.FieldByName("CODIGO_FUNCIONARIO").SetAsFloat(CodigoSolicitante);
    ShowModal();
    // A row still in insert state after the window closes was not saved. It is cancelled so that
    // the caller's list is not left with a half-made request.
    if (Inserindo())
        registro.Cancel();
}

// The read-only road has run the opening already, without the window.
void TF_Detalhe_Solicitacao_Compra2_Novo::FormShow(ui::TObject* Sender) {
    if (somenteLeitura_)
        return;
    FirstTabField = AdrockDBDateTimeEdit1;
    framework::TF_DetailGrid2::FormShow(Sender);
    Abertura();
}

// The opening steps; on the read-only road they fill the window and enable nothing.
void TF_Detalhe_Solicitacao_Compra2_Novo::Abertura() {
    // The steps depend on each other: a new request is numbered before its figures are read,
    // fields are enabled before narrower locks are applied, and the unified-chart setting is read
    // before the classification box is laid out.
    PageControl1->SetActivePage(TabSheet1);
    // A setting of 0 fixes the request date, shown in silver; any other value lets the user type
    // it, except on the read-only road.
    const bool dataFixa = shell::ValorConfiguracao("DATA_SOLICITACAO_COMPRA").ToInteger() == 0;
    AdrockDBDateTimeEdit1->SetReadOnly(dataFixa || somenteLeitura_);
    AdrockDBDateTimeEdit1->SetColor(dataFixa ? ui::clSilver : ui::clWindow);
    PreencheRotulos();
    if (!somenteLeitura_) {
        if (Editando() && situacao == 'N')
            AdrockDBRadioGroup1->SetFocus();
        // The service order starts closed here and opens when the user picks direct application,
        // through HabilitaOrdemServico.
        if (!Editando()) {
            edtOrdemServico->SetEnabled(false);
            btnOrdemServico->SetEnabled(false);
        }
    }
    // The code 'N' marks a new request; with any other the type is locked. The numbering must not
    // be reached on the read-only road, because it writes to the row and would renew its year and
    // date.
    if (situacao != 'N') {
        AdrockDBRadioGroup1->SetEnabled(false);
    } else if (!somenteLeitura_) {
        AdrockDBRadioGroup1->SetEnabled(true);
        NumeraNovaSolicitacao();
    }
    AtualizaEstoque();
    if (!somenteLeitura_) {
        if (Editando()) {
            const data::TField& processo = Registro().FieldByName("NUMERO_PROCESSO");
            HabilitaMaterial(SemCodigo(processo));
            if (Registro().FieldByName("APROVADO").AsString() != "S") {
                HabilitaCampos(true);
                // Comes after HabilitaCampos, which enables every database edit; the user's right
                // over the account then narrows that.
                HabilitaEmpenho();
            } else {
                HabilitaCampos(false);
            }
        } else if (Inserindo()) {
            HabilitaMaterial(true);
        }
        // Has to follow HabilitaCampos, which would otherwise open the company again on an
        // existing request under data replication.
        TravaEmpresa();
    }
    plano_contas_unificado = shell::ValorConfiguracao("PLANO_CONTAS_UNIFICADO").ToInteger();
    // A request without an account has no flags to read: its cost object stays.
    if (Editando() && plano_contas_unificado == 1 &&
        !SemCodigo(Registro().FieldByName("CODIGO_EMPENHO")))
        regrasClassificacao_->VerificaContaContabil(
            Registro().FieldByName("CODIGO_EMPENHO").Value());
    AplicaClassificacao();
    AbreAnexos();
}

// Year and date come from the server's clock, as every stamp of the system does.
void TF_Detalhe_Solicitacao_Compra2_Novo::NumeraNovaSolicitacao() {
    data::TDataSet& registro = Registro();
    // Fields can be assigned only in insert or edit state, so a row being browsed is put in edit
    // first.
    if (!Inserindo() && !Editando())
        registro.Edit();
    registro.FieldByName("TIPO").SetAsInteger(1);
    // A number is drawn only when the row has none, so running this again does not use up another
    // sequence value. Type, year, form and date are set again each time.
    if (registro.FieldByName("NUMERO_SOLICITACAO").IsNull())
        registro.FieldByName("NUMERO_SOLICITACAO")
            .SetAsFloat(shell::ProximoSequencial("ZEVRA_MAT.SQ_SOLICITACAO_COMPRA"));
    // One reading of the clock gives both year and date, so they cannot disagree around midnight
    // on New Year's Eve: 31/12/2023 23:59:59 gives year 2023 and that same date.
    const rtl::TDateTime agora = shell::DataServidor();
    int ano = 0, mes = 0, dia = 0;
    rtl::DecodeDate(agora, ano, mes, dia);
    registro.FieldByName("ANO_SOLICITACAO").SetAsInteger(ano);
    registro.FieldByName("FORMA").SetAsInteger(1);
    registro.FieldByName("DATA").SetAsDateTime(agora);
    // Forgets the last material checked, so that the first one entered here counts as a change and
    // its lead time can set the delivery date.
    regrasMaterial_->Reinicia();
}

// Shows the names behind the row's codes. A missing code gives an empty caption without a query.
// The service order needs no lookup, as its description comes with the row.
void TF_Detalhe_Solicitacao_Compra2_Novo::PreencheRotulos() {
    const data::TDataSet& r = Registro();
    auto rotulo = [&](ui::TLabel& label, const char* tabela, const char* campo, const char* chave,
                      const char* coluna) {
        const data::TField& codigo = r.FieldByName(coluna);
        label.SetCaption(
            SemCodigo(codigo)
                ? ""
                : shell::BuscaValor(tabela, campo, chave, "", codigo.Value()).ToString());
    };
    rotulo(*lblEmpresa, "ZEVRA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "CODIGO_EMPRESA");
    rotulo(*Label17, "ZEVRA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO",
           "CODIGO_OBJETO_CUSTO_ORCAMENTO");
    rotulo(*Label18, "ZEVRA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", "CODIGO_EMPENHO");
    rotulo(*lblSolicitante, "ZEVRA_RH.FUNCIONARIO", "NOME", "CODIGO_FUNCIONARIO",
           "CODIGO_FUNCIONARIO");
    rotulo(*lblAlmoxarifado, "ZEVRA_MAT.V_ALMOXARIFADO", "NOME", "CODIGO_ALMOXARIFADO",
           "CODIGO_ALMOXARIFADO");
    lblOrdemServico->SetCaption(SemCodigo(r.FieldByName("SEQUENCIAL_ORDEM_SERVICO"))
                                    ? ""
                                    : r.FieldByName("DESCRICAO_ORDEM_SERVICO").AsString());
}

void TF_Detalhe_Solicitacao_Compra2_Novo::HabilitaMaterial(bool habilitado) {
    Colore(*DBEdit2, habilitado);
    Colore(*DBEdit3, habilitado);
    SpeedButton6->SetEnabled(habilitado);
}

// Without replication the company is always open. With it, an insert has the company open and
// focused, while any other state locks it, so an existing request keeps its company.
void TF_Detalhe_Solicitacao_Compra2_Novo::TravaEmpresa() {
    const bool replicacao = shell::ValorConfiguracao("UTILIZA_REPLICACAO_DADOS").ToInteger() == 1;
    const bool habilitada = !replicacao || Inserindo();
    Colore(*DBEdit1, habilitada);
    b_Empresa->SetEnabled(habilitada);
    if (replicacao && Inserindo() && DBEdit1->CanFocus())
        DBEdit1->SetFocus();
}

// Under the unified chart only a direct application is classified; the window keeps its
// height with the box and loses the box's height without it.
void TF_Detalhe_Solicitacao_Compra2_Novo::AplicaClassificacao() {
    const bool unificado = plano_contas_unificado == 1;
    Label15->SetCaption(unificado ? "Conta Contábil" : "Empenho");
    // Item 0 is the stock request and item 1 the direct application. Under the unified chart item
    // 0 hides the box: with a box 120 high the window becomes 660 - 120 = 540. Without the unified
    // chart the box stays for both types.
    const bool visivel = !unificado || AdrockDBRadioGroup1->ItemIndex() != 0;
    GrupoClassificacao->SetVisible(visivel);
    SetHeight(visivel ? kAltura : kAltura - GrupoClassificacao->Height());
    // A hidden box checks nothing, not even when a save runs the account's exit check.
    campoEmpenho->SetSuspenso(!visivel || somenteLeitura_);
    campoObjetoCusto->SetSuspenso(!visivel || somenteLeitura_);
}

// Only Livre lets the user type or look up a cost object. Fixo and Vazio both lock the field and
// replace its caption, with the description given or with nothing; Livre leaves the caption as it
// stands.
void TF_Detalhe_Solicitacao_Compra2_Novo::MostraObjetoCusto(ObjetoCustoDaConta estado,
                                                            const data::Variant& descricao) {
    const bool livre = estado == ObjetoCustoDaConta::Livre;
    SpeedButton4->SetEnabled(livre);
    DBEdit12->SetReadOnly(!livre);
    if (!livre)
        Label17->SetCaption(data::VarIsClear(descricao) ? "" : descricao.ToString());
}

// Reads all the figures at once for the row's current material and warehouse. Besides informing
// the user, the two pending captions feed the checks before posting, so this has to run again when
// the material changes.
void TF_Detalhe_Solicitacao_Compra2_Novo::AtualizaEstoque() {
    figuras_ = LeFigurasEstoque(Registro());
    stEstoqueInicial->SetCaption(FormataFigura(figuras_.atual));
    stEstoqueMinimo->SetCaption(FormataFigura(figuras_.minimo));
    stEstoqueMaximo->SetCaption(FormataFigura(figuras_.maximo));
    stConsumoAtual->SetCaption(FormataFigura(figuras_.mesAtual));
    stConsumoAnterior->SetCaption(FormataFigura(figuras_.mesAnterior));
    stConsumoTrimestral->SetCaption(FormataFigura(figuras_.consumoMedio));
    stSolicitacoesPendentes->SetCaption(FormataFigura(figuras_.solicitacoesPendentes));
    stOrdensPendentes->SetCaption(FormataFigura(figuras_.ordensPendentes));
    stPrecoUltimaCompra->SetCaption(FormataFigura(figuras_.precoUltimaCompra));
    // The test is on the formatted text: a quantity of 0.004 shows as zero and keeps the button
    // hidden.
    B_SolicitacoesPendentes->SetVisible(!FiguraZerada(stSolicitacoesPendentes->Caption()));
}

// Finds the fields by walking the window's components by type, so a database edit, memo, check box
// or speed button added later is covered without being listed. Controls with rules of their own
// are put right after the loop, and callers apply further locks after this method.
void TF_Detalhe_Solicitacao_Compra2_Novo::HabilitaCampos(bool habilitado) {
    for (int i = 0; i < ComponentCount(); ++i) {
        ui::TComponent* componente = Components(i);
        // Attachments can still be opened when an approved request has its fields locked.
        if (componente == B_VisualizaAnexo)
            continue;
        if (auto* controle = dynamic_cast<ui::TControl*>(componente);
            controle != nullptr &&
            (dynamic_cast<ui::TDBEdit*>(componente) || dynamic_cast<ui::TDBMemo*>(componente) ||
             dynamic_cast<ui::TDBCheckBox*>(componente) ||
             dynamic_cast<ui::TSpeedButton*>(componente)))
            controle->SetEnabled(habilitado);
    }
    // The type of an existing request never changes.
    AdrockDBRadioGroup1->SetEnabled(habilitado && situacao == 'N');
    // The always-disabled figures of the material stay so.
    for (ui::TControl* mostra : std::initializer_list<ui::TControl*>{DBEdit4, DBEdit6, DBEdit9,
                                                                     DBEdit10, DBEdit7, DBEdit8})
        mostra->SetEnabled(false);
    // Ctrl+S saves no more than the button does.
    Grava1->Enabled = habilitado;
    // Closing the window and starting another request stay possible even when the fields have just
    // been disabled.
    B_Sair->SetEnabled(true);
    B_Novo->SetEnabled(true);
}

// The account may be changed only by a user whose employee row grants it. A user without such a
// row keeps the default of false and finds it locked.
void TF_Detalhe_Solicitacao_Compra2_Novo::HabilitaEmpenho() {
    const bool altera = FuncionarioDoUsuario().alteraEmpenho;
    for (ui::TControl* controle :
         std::initializer_list<ui::TControl*>{DBEdit14, SpeedButton5, Label15, Label18})
        controle->SetEnabled(altera);
}

void TF_Detalhe_Solicitacao_Compra2_Novo::AdrockDBRadioGroup1Click(ui::TObject*) {
    AplicaClassificacao();
    HabilitaOrdemServico();
}

void TF_Detalhe_Solicitacao_Compra2_Novo::HabilitaOrdemServico() {
    // With the type locked, the service order is left alone; going on could clear the one stored
    // in an existing request.
    if (!AdrockDBRadioGroup1->Enabled() || somenteLeitura_)
        return;
    const bool direta = AdrockDBRadioGroup1->ItemIndex() == 1;
    Colore(*edtOrdemServico, direta, ui::clBtnFace);
    btnOrdemServico->SetEnabled(direta);
    // Only a direct application carries a service order, so changing to a stock request removes it
    // from the row as well as from the window.
    if (!direta && (Editando() || Inserindo())) {
        Registro().FieldByName("SEQUENCIAL_ORDEM_SERVICO").Clear();
        lblOrdemServico->SetCaption("");
    }
}

void TF_Detalhe_Solicitacao_Compra2_Novo::VerificaTipoAplicacao(ui::TObject*) {
    // The test of lista_ comes before the state tests, which would raise without a list.
    if (somenteLeitura_ || lista_ == nullptr || !(Editando() || Inserindo()))
        return;
    if (AdrockDBRadioGroup1->ItemIndex() != 0)
        return;
    const auto q = Consulta(requests::statements::MaterialDeAplicacaoDireta,
                            {{"MATERIAL", Registro().FieldByName("CODIGO_MATERIAL").Value()}});
    // An empty result means the material is not bound to direct application, and the chosen type
    // stands. Otherwise the type is changed from 1 to 2 first and the user told afterwards.
    if (q->IsEmpty())
        return;
    Registro().FieldByName("TIPO").SetAsInteger(2);
    if (AdrockDBRadioGroup1->CanFocus())
        AdrockDBRadioGroup1->SetFocus();
    ui::MessageDlg("Para o material informado, o tipo de Aplicação deve ser Direta.",
                   ui::TMsgDlgType::mtWarning, ui::mbOK);
}

void TF_Detalhe_Solicitacao_Compra2_Novo::B_SolicitacoesPendentesClick(ui::TObject*) {
    // A window that sets this handler takes over the listing and receives only the material;
    // otherwise the modal list opens with the whole request as its key.
    if (AoAbrirSolicitacoesPendentes) {
        AoAbrirSolicitacoesPendentes(Registro().FieldByName("CODIGO_MATERIAL").Value());
        return;
    }
    MostraSolicitacoesPendentes(this, SolicitacaoPendenteDe(Registro()));
}

// The save buttons' own checks; the account's exit check runs when it has text, else the
// material's.
bool TF_Detalhe_Solicitacao_Compra2_Novo::VerificaAntesDeGravar(bool comDatas) {
    // A rule that refuses shows its message and raises rtl::EAbort, so the save stops by exception
    // there. The checks further down show a message and return false.
    if (!DBEdit14->Text().empty())
        campoEmpenho->Verificar();
    else
        campoMaterial->Verificar();
    // Only the plain save asks for these date checks; B_NovoClick passes false and skips them.
    if (comDatas) {
        const data::TField& previsao = Registro().FieldByName("PREVISAO_ENTREGA");
        if (previsao.IsNull()) {
            ui::MessageDlg(
                "Atenção! A Previsão de Entrega deve ser preenchida. Por favor, "
                "verifique!",
                ui::TMsgDlgType::mtError, ui::mbOK);
            return false;
        }
        // Only the days are compared. A request dated 45000.6 and a delivery of 45000.0 both give
        // 45000 and pass; a delivery of 44999.9 gives 44999 and is refused.
        if (std::floor(previsao.AsDateTime()) <
            std::floor(Registro().FieldByName("DATA").AsDateTime())) {
            ui::MessageDlg("A data de solicitação (" + AdrockDBDateTimeEdit1->Text() +
                               ")\nnão pode ser maior do que a\ndata prevista para entrega (" +
                               AdrockDBDateTimeEdit2->Text() + ").",
                           ui::TMsgDlgType::mtWarning, ui::mbOK);
            return false;
        }
        SetActiveControl(nullptr);
    }
    // The account is required only while its box shows, since a stock request under the unified
    // chart has no place to enter one.
    if (GrupoClassificacao->Visible() && SemCodigo(Registro().FieldByName("CODIGO_EMPENHO"))) {
        ui::MessageDlg("É necessário informar o Empenho !", ui::TMsgDlgType::mtError, ui::mbOK);
        if (DBEdit12->CanFocus())
            DBEdit12->SetFocus();
        return false;
    }
    if (SemCodigo(Registro().FieldByName("CODIGO_FUNCIONARIO"))) {
        ui::MessageDlg("Precisa digitar Solicitante !", ui::TMsgDlgType::mtError, ui::mbOK);
        if (DBEdit11->CanFocus())
            DBEdit11->SetFocus();
        return false;
    }
    return true;
}

void TF_Detalhe_Solicitacao_Compra2_Novo::B_GravaClick(ui::TObject* Sender) {
    if (somenteLeitura_ || !VerificaAntesDeGravar(true))
        return;
    // Set only after the checks pass, so a refused save leaves a new request marked as new.
    situacao = 'A';
    framework::TF_DetailGrid2::B_GravaClick(Sender);
}

// Finishes the current request and goes on to another in the same window. What concerns the
// current row comes before the base class's handler; what follows it prepares the window for the
// next row.
void TF_Detalhe_Solicitacao_Compra2_Novo::B_NovoClick(ui::TObject* Sender) {
    if (somenteLeitura_)
        return;
    if (!VerificaAntesDeGravar(false))
        return;
    // Brings the pending captions up to date, because the checks before posting read them from the
    // window.
    AtualizaEstoque();
    // HabilitaCampos further down enables the type only for 'N', so the mark must be set before
    // it.
    situacao = 'N';
    // The delivery date is a day: a time it came with goes before the save.
    data::TField& previsao = Registro().FieldByName("PREVISAO_ENTREGA");
    if (!previsao.IsNull())
        previsao.SetAsDateTime(std::floor(previsao.AsDateTime()));
    AdrockDBRadioGroup1->SetEnabled(true);
    SpeedButton6->SetEnabled(true);
    framework::TF_DetailGrid2::B_NovoClick(Sender);
    lblEmpresa->SetCaption("");
    lblAlmoxarifado->SetCaption("");
    lblOrdemServico->SetCaption("");
    // The request just left may have been approved and locked, so both panels are opened again.
    // HabilitaCampos follows to disable once more the figures that are for display only.
    shell::HabilitaControles(*Panel1, true);
    shell::HabilitaControles(*PageControl1, true);
    HabilitaCampos(true);
    B_Grava->SetEnabled(true);
    Grava1->Enabled = true;
    for (ui::TControl* edit :
         std::initializer_list<ui::TControl*>{DBEdit2, DBEdit3, DBEdit13, DBEdit5, edtOrdemServico})
        Colore(*edit, true);
    campoSolicitante->Verificar();
    // The loop above has just opened the service order for any type; this closes it again unless
    // the new request is a direct application.
    HabilitaOrdemServico();
    // Comes last so that the captions show the names of codes the new row already holds, not those
    // of the previous request.
    PreencheRotulos();
}

void TF_Detalhe_Solicitacao_Compra2_Novo::FormClose(ui::TObject* Sender, ui::TCloseAction& Action) {
    // An attachment row still being edited is posted first, so that the change is not left hanging
    // when the window closes.
    if (Q_Anexos->State() == data::TDataSetState::dsEdit)
        Q_Anexos->Post();
    // The read-only road skips the base class's closing, and Action keeps the value it came with.
    if (!somenteLeitura_)
        framework::TF_DetailGrid2::FormClose(Sender, Action);
    // The window may be shown again for another request, so the names and locks of this one are
    // removed.
    for (ui::TLabel* rotulo :
         {lblEmpresa, lblAlmoxarifado, lblSolicitante, lblOrdemServico, Label17, Label18})
        rotulo->SetCaption("");
    AdrockDBRadioGroup1->SetEnabled(true);
    SpeedButton6->SetEnabled(true);
    if (!somenteLeitura_)
        HabilitaCampos(true);
}

// Shows one request for reading only, on a list of its own. The list is a local variable and the
// editor's destructor still uses it, so the editor is freed on both the normal and the failing
// path before the list goes out of scope.
void MostraSolicitacaoCompra(const data::Variant& ano, const data::Variant& numero) {
    SolicitacaoCompraLista lista;
    lista.AbreSolicitacao(ano, numero);
    // An unknown year and number raise before any window is created, so there is nothing to free
    // on this path.
    if (lista.Q_Solicitacao_Compra.IsEmpty())
        throw rtl::Exception("Solicitação de compra " + Codigo(ano) + "/" + Codigo(numero) +
                             " não encontrada.");
    auto* editor = ui::CreateForm<TF_Detalhe_Solicitacao_Compra2_Novo>(nullptr);
    try {
        editor->MostraSomenteLeitura(lista);
    } catch (...) {
        editor->Free();
        throw;
    }
    editor->Free();
}

}  // namespace purchasing
