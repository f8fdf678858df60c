/*
 * Runs the quotation editor's window over one purchase process: a pivot of the requested items
 * with columns for each participant, a block of controls per participant, and buttons that follow
 * the state of the process. FormShow reads the conversion and company parameters, counts the
 * participants and makes their blocks before it loads the pivot, because the loading depends on
 * all of these. The count in participantes_ must match the process whenever the pivot is
 * calculated. Changes to the requests post pending edits, rebuild blocks and pivot, and then
 * adjust the offered quantities. Closing posts what is pending unless the user cancels.
 */
#include "purchasing/quotation/editor/cotacao_compra_detalhe.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "database/cotacao_compra_fornecedor_columns.h"
#include "framework/loading.h"
#include "lang/language_dispatcher.h"
#include "lang/translation_table.h"
#include "purchasing/common/edicao.h"
#include "purchasing/quotation/cotacao_compra_detalhe_solicitacao.h"
#include "purchasing/quotation/cotacao_compra_pivot.h"
#include "purchasing/quotation/cotacao_compra_ultimas_compras.h"
#include "purchasing/quotation/editor/statements.h"
#include "purchasing/quotation/exclui_solicitacao_cotacao.h"
#include "purchasing/quotation/item_participante.h"
#include "rtl/exceptions.h"
#include "rtl/string_list.h"
#include "shell/module_context.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"
#include "shell/zevra_record.h"
#include "status_pictures.h"
#include "ui/db_radio_group.h"
#include "ui/dialogs.h"
#include "ui/image.h"
#include "ui/scroll_box.h"
#include "ui/speed_button.h"
#include "ui/template_copy.h"

namespace purchasing {

namespace sql = quotation::editor::statements;

TF_CotacaoCompraDetalhe* F_CotacaoCompraDetalhe = nullptr;

const lang::Texts kEncerrarCotacao{"Encerrar Cotação", "Cerca Cotación", "Close Quotation"};
const lang::Texts kDesfazerEncerramento{"Desfazer Encerramento Cotação", "Deshacer Cierre Cotación",
                                        "Undo Quotation Close"};

// The text is picked for the language active at the moment of the call; the returned string does
// not follow a later change of language.
std::string NoIdioma(const lang::Texts& textos) {
    return textos.In(shell::Module().languages->ActiveLanguage());
}

namespace {

namespace cf = database::cotacao_compra_fornecedor;

constexpr const char* kCarregando = "Carregando dados. Por favor aguarde...";
constexpr const char* kCotacaoEncerrada =
    "Não é possível alterar os dados, a cotação está encerrada!";

using lang::TranslatedProperty::Caption;
using lang::TranslatedProperty::Hint;

// One translated property of one component, found by its name. The name is plain text, so the
// compiler does not notice when a component is renamed. A component takes one row per property, as
// B_Localiza does for caption and hint.
struct TextoTraduzido {
    const char* componente;
    lang::TranslatedProperty propriedade;
    lang::Texts textos;
};

// Portuguese, Spanish, English. The participants' copies take the template's texts when they
// are made.
const TextoTraduzido kTraducoes[] = {
    {"F_CotacaoCompraDetalhe",
     Caption,
     {"Detalhes Compra de Suprimentos", "Detalhes Compra de Suprimentos",
      "Supplies Purchase Details"}},
    {"B_Novo", Caption, {"&Novo", "&Nuevo", "&New"}},
    {"B_Grava", Caption, {"&Grava", "&Graba", "&Save"}},
    {"B_Sair", Caption, {"&Sair", "&Salir", "E&xit"}},
    {"B_Localiza", Caption, {"Localiza", "Encuentra", "Refresh"}},
    {"B_Localiza", Hint, {"Atualiza Tela", "Actualiza Pantalla", "Refresh the screen"}},
    {"b_EnviarConvite", Caption, {"Enviar Convites", "Enviar Invitaciones", "Send Invitations"}},
    {"lblProcesso", Caption, {"Processo Compra", "Proceso Compra", "Purchase Process"}},
    {"lblDataAbertura", Caption, {"Data Abertura", "Fecha Apertura", "Opening Date"}},
    {"lblDescricao", Caption, {"Descrição", "Descripción", "Description"}},
    {"lblLocalEntrega", Caption, {"Local Entrega", "Lugar Entrega", "Delivery Place"}},
    {"DBCkB_Redespacho", Caption, {"Redespacho", "Redespacho", "Reshipment"}},
    {"Destino", Caption, {"Destino", "Destino", "Destination"}},
    {"DBCkB_Contrato", Caption, {"Contrato", "Contrato", "Contract"}},
    {"gbOrdensCompras",
     Caption,
     {" Ordens de Compras ", " Órdenes de Compra ", " Purchase Orders "}},
    {"b_AdicionaSolicitacao", Caption, {"Incluir Solicitação", "Incluir Solicitud", "Add Request"}},
    {"b_ExcluiSolicitacao",
     Caption,
     {"Excluir Solicitação", "Excluir Solicitud", "Remove Request"}},
    {"btnAdicionaFornecedor",
     Caption,
     {"Incluir Participante", "Incluir Participante", "Add Participant"}},
    {"b_AdicionaSolicitacao", Hint, {"Incluir Solicitação", "Incluir Solicitud", "Add Request"}},
    {"b_ExcluiSolicitacao", Hint, {"Excluir Solicitação", "Excluir Solicitud", "Remove Request"}},
    {"btnAdicionaFornecedor",
     Hint,
     {"Incluir Participante", "Incluir Participante", "Add Participant"}},
    {"pnlTituloTotal", Caption, {"Valor Ideal", "Valor Ideal", "Ideal Value"}},
    {"btnVencedor", Caption, {"Alterar Vencedor", "Cambiar Ganador", "Change Winner"}},
    {"btnAlteraVencedor", Caption, {"Adicionar Vencedor", "Agregar Ganador", "Add Winner"}},
    {"SpeedButton3",
     Hint,
     {"Inicio dos Fornecedores", "Inicio de los Proveedores", "First Suppliers"}},
    {"SpeedButton2",
     Hint,
     {"Final dos Fornecedores", "Final de los Proveedores", "Last Suppliers"}},
    {"btnEncerrarCotacao", Caption, kEncerrarCotacao},
    {"btnEnviarProposta", Caption, AparenciaDoFormato(FormatoEnvio::Web).caption},
    {"lblCreditoFornecedor",
     Caption,
     {"Existem Créditos...", "Existen Créditos...", "Credits to identify..."}},
    {"lblCaminhoDocumento", Caption, {"Anexo", "Adjunto", "Attachment"}},
    {"cxGridDBTableView5NOME_MATERIAL", Caption, {"Material", "Material", "Material"}},
    {"cxGridDBTableView5QUANTIDADE_SOLICITACAO", Caption, {"Qtde", "Cant.", "Qty"}},
    {"cxGridDBTableView5CODIGO_UNIDADE_MEDIDA", Caption, {"Und", "Unid.", "Unit"}},
    {"cxGrid5DBTableView1MENOR_VALOR", Caption, {"Valor Ideal", "Valor Ideal", "Ideal Value"}},
    {"cxGridForQUANTIDADE", Caption, {"Disp.", "Disp.", "Avail."}},
    {"cxGridForVALOR_UNITARIO", Caption, {"Unitário", "Unitario", "Unit Price"}},
    {"cxGridForTIPO_IMPOSTO", Caption, {"Tipo", "Tipo", "Type"}},
    {"cxGridForACRESCIMO", Caption, {"Acresc", "Recargo", "Surch."}},
    {"cxGridForDESCONTO", Caption, {"Desc", "Desc", "Disc."}},
    {"cxGridForMARCA", Caption, {"Marca", "Marca", "Brand"}},
    {"lblRotuloLocalEntrega", Caption, {"Local Entrega", "Lugar Entrega", "Delivery Place"}},
    {"lblRotuloPrazoEntrega", Caption, {"Prazo Entrega", "Plazo Entrega", "Delivery Term"}},
    {"lblRotuloValidade", Caption, {"Validade", "Validez", "Valid Until"}},
    {"lblRotuloPrazoPagamento", Caption, {"Prazo Pagamento", "Plazo Pago", "Payment Term"}},
    {"lblRotuloMoeda", Caption, {"Moeda", "Moneda", "Currency"}},
    {"lblRotuloFrete", Caption, {"Frete por Conta", "Flete por Cuenta", "Freight Paid By"}},
    {"lblRotuloValorFrete", Caption, {"Valor Frete", "Valor Flete", "Freight"}},
    {"lblRotuloObservacoes", Caption, {"Observações", "Observaciones", "Remarks"}},
    {"lblRotuloDesconto", Caption, {"Desconto", "Descuento", "Discount"}},
    {"lblRotuloAcrescimo", Caption, {"Acréscimo", "Recargo", "Surcharge"}},
    {"lblRotuloFormatoEnvio", Caption, {"Formato Envio", "Formato Envío", "Send Format"}},
};

// Breaks a text into its lines, the form in which a combo takes its items.
std::vector<std::string> Linhas(const std::string& texto) {
    rtl::TStringList lista;
    lista.SetText(texto);
    std::vector<std::string> linhas;
    for (int i = 0; i < lista.Count(); ++i)
        linhas.push_back(lista[i]);
    return linhas;
}

// The wait overlay over a window while the work of one scope runs, held in the window's
// field and released also on error.
class Carregando {
  public:
    // Keeps a reference to the window's field, so the field must outlive this object. One field
    // serves one overlay at a time: a second one started on it would replace the pointer the first
    // still has to free.
    Carregando(ui::TControl* janela, framework::TF_Loading*& campo) : campo_(campo) {
        campo_ = ui::CreateForm<framework::TF_Loading>(nullptr);
        campo_->ExecutaLoading(janela, kCarregando, ui::clBlack, 170);
    }
    ~Carregando() {
        campo_->Free();
        campo_ = nullptr;
    }
    // A copy would free the same overlay a second time.
    Carregando(const Carregando&) = delete;
    Carregando& operator=(const Carregando&) = delete;

  private:
    framework::TF_Loading*& campo_;
};

}  // namespace

TF_CotacaoCompraDetalhe::TF_CotacaoCompraDetalhe(ui::TComponent* owner)
    : framework::TF_DetailGrid2(owner) {
    // The captions of the process buttons are long; buttons take the width they are made with.
    ToolBar1->ButtonWidth = 108;
    BuildComponents();
    // The select and the three write statements come from the same column definitions, so what
    // Q_Fornecedor reads and what Upd_Fornecedor writes stay in step. They are set after
    // BuildComponents and before the window is connected to the module.
    Q_Fornecedor->SQL().SetText(std::string(cf::kSelect));
    Upd_Fornecedor->InsertSQL().SetText(std::string(cf::kInsert));
    Upd_Fornecedor->ModifySQL().SetText(std::string(cf::kUpdate));
    Upd_Fornecedor->DeleteSQL().SetText(std::string(cf::kDelete));
    shell::ConnectToModule(*this);
    for (const TextoTraduzido& t : kTraducoes)
        Traducao()->AddProperty(t.componente, t.propriedade, t.textos);
}

void TF_CotacaoCompraDetalhe::FormCreate(ui::TObject* Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    // No participant block exists yet. DescartaAlteracoes uses this index as a limit, so it never
    // asks for the data of a block that was not made.
    FUltimoIndiceFornecedorCriado = 0;
    Timer1->SetInterval(cxHintStyleController->HidePause);
    // The picture must exist under this name, as the result is used without a check.
    imgBRCFOOD->LoadFromBytes(*StatusPicture("ImageBRCFOOD"));
}

// Opens a query on the process being edited, which is identified by year and number together. The
// query must declare both parameters; closing it first makes a repeated call read again with the
// current values.
void TF_CotacaoCompraDetalhe::AbreNoProcesso(data::TQuery& query) {
    query.Close();
    query.ParamByName("ANO_PROCESSO").SetValue(MainTable->FieldByName("ANO_PROCESSO").Value());
    query.ParamByName("NUMERO_PROCESSO")
        .SetValue(MainTable->FieldByName("NUMERO_PROCESSO").Value());
    query.Open();
}

// The header shows the list's own row of the process. Opened without a list, the controls get a
// null source and are bound to nothing.
void TF_CotacaoCompraDetalhe::LigaCabecalho() {
    data::TDataSource* linha = lista_ ? &lista_->FonteProcesso() : nullptr;
    for (ui::DataAware* controle :
         std::initializer_list<ui::DataAware*>{DBText2, DBText3, DBEdit2, DBEdit3, DBText1,
                                               DBCkB_Redespacho, DBCkB_Contrato, mmOrdensCompra})
        controle->SetDataSource(linha);
    // The destination comes from the list's company source, not from the process row.
    DBT_Destino->SetDataSource(lista_ ? &lista_->FonteEmpresa() : nullptr);
}

void TF_CotacaoCompraDetalhe::LeDireitoProrrogacao() {
    auto funcionario = shell::NewQuery(sql::DireitoDeProrrogar);
    funcionario->ParamByName("USERNAME").SetAsString(shell::UsuarioAtual());
    funcionario->Open();
    // A user without a row in the query gets 0, the same as one whose row does not grant the
    // right.
    v_permiteAlterar = funcionario->IsEmpty()
                           ? 0
                           : funcionario->FieldByName("PERMITE_PRORROGAR_ENTR_VENC").AsInteger();
}

// The order matters: converter_, the company parameters and participantes_ are set before
// MontarAbrirQueryMaterial, which uses them directly or through the pivot's open events. The
// buttons are set after the data is loaded.
void TF_CotacaoCompraDetalhe::FormShow(ui::TObject* Sender) {
    SetWindowState(ui::TWindowState::wsMaximized);
    FirstTabField = DBEdit2;
    LigaCabecalho();
    TF_DetailGrid2::FormShow(Sender);
    // Covers the window until FormShow returns, also when one of the steps below raises an error.
    Carregando carregando(this, FLoading);
    FInserindoFornecedor = false;
    // Means that no traced item count is known; Q_MaterialAfterOpen replaces it when the company
    // uses the norm.
    FItensRastreados = -1;
    LeDireitoProrrogacao();

    Q_VerificaConversao->Close();
    Q_VerificaConversao->ParamByName("ID_COTACAO_COMPRA")
        .SetValue(MainTable->FieldByName("ID_COTACAO_COMPRA").Value());
    Q_VerificaConversao->Open();
    converter_ = Q_VerificaConversao->FieldByName("CONVERTER").AsString();
    // Closed and opened again so that Q_ParametrosBeforeOpen fills in the company of the process
    // now shown.
    Q_Parametros->Close();
    Q_Parametros->Open();
    pnlFornecedor->SetVisible(false);
    participantes_ = TotalFornecedores();
    for (int n = 1; n <= participantes_; ++n) {
        CriaComponentesFornecedor(n);
        CopiaDoParticipante(n).ComboProposta()->SetItems(Linhas(ListaTiposEnvio()));
    }
    MontarAbrirQueryMaterial();
    OpenQueryFornecedor();
    AplicaRegraFrete();
    HabilitaBotoes();
    // The invitations take the company's data, link and template from this row later on, so it
    // stays open.
    Q_Dados_Empresa->Close();
    Q_Dados_Empresa->ParamByName("CODIGO_EMPRESA")
        .SetValue(MainTable->FieldByName("CODIGO_EMPRESA").Value());
    Q_Dados_Empresa->Open();
    // Called directly because showing the window is not a click: the destination must match the
    // stored option from the start.
    DBCkB_RedespachoClick(DBCkB_Redespacho);
    ScrollBox1->SetHorzScrollPosition(0);
}

// Runs at each opening, wherever it is asked for, so ListaTiposEnvio can open the query without
// setting the company itself.
void TF_CotacaoCompraDetalhe::Q_ParametrosBeforeOpen(data::TDataSet&) {
    Q_Parametros->ParamByName("CODIGO_EMPRESA")
        .SetValue(MainTable->FieldByName("CODIGO_EMPRESA").Value());
}

// Calculates the pivot for the current process and loads it into Q_Material. The participants'
// columns follow participantes_, so after a change in their number the count must be taken before
// this call.
void TF_CotacaoCompraDetalhe::MontarAbrirQueryMaterial() {
    ParametrosPivot parametros;
    parametros.anoProcesso = MainTable->FieldByName("ANO_PROCESSO").AsFloat();
    parametros.numeroProcesso = MainTable->FieldByName("NUMERO_PROCESSO").AsFloat();
    // Without participants the base date and the conversion keep their defaults; only the process
    // key is passed.
    if (participantes_ > 0) {
        parametros.dataBase = MainTable->FieldByName("DATA_ABERTURA").Value();
        parametros.converter = converter_;
    }
    CarregaPivot(*Q_Material, CalculaPivotMaterial(parametros, participantes_));
    TotalSegueValores(*Q_Material, participantes_);
}

// Marks the loading, so that scrolling during it does not set the editable cells again for each
// row and leaving the grid does not post. Q_MaterialAfterOpen lowers the flag.
void TF_CotacaoCompraDetalhe::Q_MaterialBeforeOpen(data::TDataSet&) {
    FConsultandoMaterial = true;
}

// While a supplier is being inserted only the flag is lowered; formats, editable cells and the BRC
// picture are left as they are.
void TF_CotacaoCompraDetalhe::Q_MaterialAfterOpen(data::TDataSet& DataSet) {
    if (!FInserindoFornecedor) {
        for (const char* campo : {"MENOR_VALOR", "TOTAL_MENOR_VALOR", "VALOR_ULTIMA_COMPRA"})
            DataSet.FieldByName(campo).SetDisplayFormat(",0.00");
        for (int n = 1; n <= participantes_; ++n) {
            DataSet.FieldByName("VALOR_UNITARIO" + Sufixo(n)).SetDisplayFormat(",0.00000");
            for (const char* campo :
                 {"VALOR_IMPOSTO", "PERCENTUAL_ICMS", "VALOR_TOTAL", "VALOR_ACRESCIMO",
                  "VALOR_DESCONTO", "VALOR_ICMS_ST", "PERCENTUAL_MENOR_VALOR"})
                DataSet.FieldByName(campo + Sufixo(n)).SetDisplayFormat(",0.00");
        }
        // Needed here because the scroll handler ignores the moves made during loading, and the
        // row now current would otherwise keep older settings.
        HabilitaDesabilitaGrid();
        if (Q_Parametros->FieldByName("UTILIZA_NORMATIVA_BRC").AsInteger() != 1) {
            imgBRCFOOD->SetVisible(false);
            FItensRastreados = -1;
        } else {
            // The count is taken from the row current after opening. An empty pivot gives -1, and
            // the picture shows only above zero: 3 shows it, 0 and -1 hide it.
            FItensRastreados =
                DataSet.IsEmpty() ? -1 : DataSet.FieldByName("ITENS_BRC_RASTREADO").AsInteger();
            imgBRCFOOD->SetVisible(FItensRastreados > 0);
        }
    }
    FConsultandoMaterial = false;
}

void TF_CotacaoCompraDetalhe::Q_MaterialAfterScroll(data::TDataSet&) {
    if (!FConsultandoMaterial)
        HabilitaDesabilitaGrid();
}

// Participant n's columns carry the suffix Sufixo(n); a column missing from the pivot is skipped.
// OfertaSegueSolicitacao later reads this read-only state to find which offers it may change.
void TF_CotacaoCompraDetalhe::DefineEdicaoParticipante(int n, bool editavel) {
    for (const std::string& campo : CamposEditaveisParticipante())
        if (data::TField* field = Q_Material->FindField(campo + Sufixo(n)))
            field->SetReadOnly(!editavel);
}

// Decided per item: a participant's cells are editable only on the items it quotes and while
// its quotation is open.
void TF_CotacaoCompraDetalhe::HabilitaDesabilitaGrid() {
    for (int n = 1; n <= participantes_; ++n) {
        // Null means the participant does not quote this item. So null locks the cells, 0 opens
        // them and 1 locks them again, while a read-only window or an empty pivot locks them
        // whatever the value.
        const data::TField& encerrada = Q_Material->FieldByName("ENCERRADA" + Sufixo(n));
        DefineEdicaoParticipante(n, !SomenteLeitura() && !Q_Material->IsEmpty() &&
                                        !encerrada.IsNull() && encerrada.AsFloat() <= 0);
    }
}

// Asks the database each time instead of keeping the answer, so a winner stored since the last
// call is seen.
bool TF_CotacaoCompraDetalhe::ExisteVencedor() {
    Q_ExisteVencedor->Close();
    Q_ExisteVencedor->ParamByName("ID_COTACAO_COMPRA")
        .SetValue(MainTable->FieldByName("ID_COTACAO_COMPRA").Value());
    Q_ExisteVencedor->Open();
    return !Q_ExisteVencedor->IsEmpty();
}

// Three states decide the buttons. With orders, participants and requests are locked and the
// orders box shows. With a winner but no orders, the closing window and the change of winner are
// available, but no invitations or new participants. With neither, the quotation is open for
// inviting and for closing each participant.
void TF_CotacaoCompraDetalhe::HabilitaBotoes() {
    AbreNoProcesso(*Q_ExisteOrdemCompra);
    const bool ordens = !Q_ExisteOrdemCompra->IsEmpty();
    // Orders take precedence: when there are any, vencedor is false and the winner is not even
    // looked up.
    const bool vencedor = !ordens && ExisteVencedor();

    MostraEstadoProcesso(ordens, vencedor);
    if (ordens) {
        b_vencedor->SetEnabled(false);
        b_AdicionaSolicitacao->SetEnabled(false);
        b_ExcluiSolicitacao->SetEnabled(false);
    } else {
        HabilitaDesabilitaBotaoVencedor();
    }
    // Stays available once orders exist, since the closing can also be undone from that window.
    b_FecharCotacao->SetEnabled(ordens || vencedor);
    b_EnviarConvite->SetEnabled(!ordens && !vencedor);
    btnAdicionaFornecedor->SetEnabled(!ordens && !vencedor && !SomenteLeitura());
    for (int n = 1; n <= participantes_; ++n) {
        // The block's panel also depends on the window being editable, which the winner buttons
        // below do not test themselves.
        CopiaDoParticipante(n).PanelFornecedorBotoes()->SetEnabled(!ordens && !SomenteLeitura());
        CopiaDoParticipante(n).btnVencedor()->SetEnabled(vencedor);
        CopiaDoParticipante(n).btnAlteraVencedor()->SetEnabled(vencedor);
        CopiaDoParticipante(n).btnEncerrarCotacao()->SetEnabled(!ordens && !vencedor);
    }
    DBCkB_Redespacho->SetEnabled(!ordens);
    gbOrdensCompras->SetVisible(ordens);
}

// Reads the data again for the participants already counted; their blocks are not rebuilt.
void TF_CotacaoCompraDetalhe::B_LocalizaClick(ui::TObject*) {
    Carregando carregando(this, FLoading);
    MontarAbrirQueryMaterial();
    OpenQueryFornecedor();
}

void TF_CotacaoCompraDetalhe::DBCkB_RedespachoClick(ui::TObject*) {
    const bool marcado = DBCkB_Redespacho->Checked();
    DBT_Destino->SetVisible(marcado);
    Destino->SetVisible(marcado);
}

// A stored winner counts as a closed quotation. After the message Abort raises an exception, so
// the code following the call in the caller does not run.
void TF_CotacaoCompraDetalhe::VerificaCotacaoEncerrada() {
    if (ExisteVencedor()) {
        ui::MessageDlg(kCotacaoEncerrada, ui::TMsgDlgType::mtInformation, ui::mbOK);
        rtl::Abort();
    }
}

void TF_CotacaoCompraDetalhe::cxGridExit(ui::TObject*) {
    // The loading flag is tested first, which spares a database query for each focus change during
    // a load. Once a winner exists, nothing is posted from here.
    if (FConsultandoMaterial || ExisteVencedor())
        return;
    AtualizaDadosMateriais();
}

// Posts only a row that is in edit and otherwise does nothing, so callers can use it before any
// step that needs the typed values stored.
void TF_CotacaoCompraDetalhe::AtualizaDadosMateriais() {
    if (Q_Material->State() == data::TDataSetState::dsEdit)
        Q_Material->Post();
}

// The base class runs first because it settles, through Action, whether the window closes at all.
void TF_CotacaoCompraDetalhe::FormClose(ui::TObject* Sender, ui::TCloseAction& Action) {
    TF_DetailGrid2::FormClose(Sender, Action);
    // Cancel keeps the editor as the user left it: nothing is posted, nothing read again.
    if (Action == ui::TCloseAction::caNone)
        return;
    if (SomenteLeitura()) {
        Q_Material->Cancel();
    } else if (Q_Material->Active() && !ExisteVencedor() &&
               (Q_Material->UpdatesPending() || shell::RegistroAlterado(Q_Material))) {
        // Puts the row in edit even when only cached changes are pending, so that the Post that
        // follows has a row to write.
        Q_Material->Edit();
        Q_Material->Post();
    }
    // Separate from the item test above: the suppliers' pending data is written also when the
    // pivot had no changes or a winner exists.
    if (!SomenteLeitura())
        GravaFornecedoresPendentes();
    if (lista_ != nullptr)
        lista_->Relocaliza();
}

void TF_CotacaoCompraDetalhe::DescartaAlteracoes() {
    if (Q_Material->Active())
        Q_Material->CancelUpdates();
    // Visits only blocks that were both counted and made: with 5 participants and 3 blocks it
    // stops at 3. The suppliers' changes go before the base class discards the rest.
    for (int n = 1; n <= std::min(participantes_, FUltimoIndiceFornecedorCriado); ++n) {
        data::TQuery* fornecedor = DadosFornecedor(n);
        if (fornecedor != nullptr && fornecedor->Active())
            fornecedor->CancelUpdates();
    }
    TF_DetailGrid2::DescartaAlteracoes();
}

// Binding or releasing requests changes the items, and contract suppliers may have joined:
// the participants' blocks and the pivot are built again over what the process now holds.
void TF_CotacaoCompraDetalhe::RecarregaItensParticipantes() {
    Carregando carregando(this, FLoading);
    // Counted again first, as the blocks, the pivot's columns and the buttons below all go by this
    // number.
    participantes_ = TotalFornecedores();
    for (int n = 1; n <= participantes_; ++n)
        CriaComponentesFornecedor(n);
    MontarAbrirQueryMaterial();
    OpenQueryFornecedor();
    HabilitaBotoes();
}

// The offered quantities of the pivot's current row follow its requested one (in the quotation
// unit): every open participant's with `todas`, else only those that offered what was requested
// before (a quantity the buyer typed stays). The row's requested quantity is kept with each
// participant, so that the next change tells the two apart; the post recomputes the item's
// totals, drops a quantity justification no longer needed and writes the row back.
void TF_CotacaoCompraDetalhe::OfertaSegueSolicitacao(bool todas) {
    const data::Variant pedida = Q_Material->FieldByName("QTDE_CONVERTIDA_SOLICITACAO").Value();
    bool mudou = false;
    for (int n = 1; n <= participantes_; ++n) {
        data::TField& oferta = Q_Material->FieldByName("QUANTIDADE_COMPRA" + Sufixo(n));
        data::TField& solicitada = Q_Material->FieldByName("QUANTIDADE" + Sufixo(n));
        // Read-only offers belong to participants that are closed or do not quote the item.
        // Without todas, a participant whose kept quantity already equals the requested one has
        // nothing to follow.
        if (oferta.ReadOnly() || (!todas && solicitada.Value() == pedida))
            continue;
        // The row enters edit at the first real change only, so a row where nothing moved is
        // neither edited nor posted.
        if (!mudou)
            Q_Material->Edit();
        mudou = true;
        // Must compare before the kept quantity is overwritten below. When the request goes from
        // 10 to 15, an offer of 10 equals the old request and becomes 15, while a typed 8 stays 8;
        // both participants then keep 15 as the requested quantity.
        if (todas || oferta.Value() == solicitada.Value())
            oferta.SetValue(pedida);
        solicitada.SetValue(pedida);
    }
    if (mudou)
        Q_Material->Post();
}

void TF_CotacaoCompraDetalhe::b_AdicionaSolicitacaoClick(ui::TObject*) {
    // Requests join a stored quotation: a new process is saved first, and edited on.
    if (Editando(*MainTable)) {
        Grava();
        Altera();
    }
    // Typed values are posted before the rebuild, which loads the pivot anew.
    AtualizaDadosMateriais();
    MostraSolicitacoesCotacao(this, MainTable->FieldByName("ID_COTACAO_COMPRA").AsFloat());
    RecarregaItensParticipantes();
    // A request added to a material already quoted raises what its open bids offer.
    for (Q_Material->First(); !Q_Material->Eof(); Q_Material->Next())
        OfertaSegueSolicitacao(false);
    // Comes after the loop because the suppliers' totals depend on the offered quantities just
    // raised.
    AtualizaValoresTotaisFornecedores();
    RelocalizaProcesso();
}

void TF_CotacaoCompraDetalhe::cxGridDBTableView5DETALHESPropertiesButtonClick(ui::TObject*, int) {
    if (Q_Material->IsEmpty())
        return;
    // Posts the typed values before the item is handed to the other window, which gets its own
    // copy of the item's fields.
    AtualizaDadosMateriais();
    AtualizaDadosFornecedor(0);
    MostraUltimasCompras(
        this,
        ItemCotacao{
            .codigoMaterial = Q_Material->FieldByName("CODIGO_MATERIAL").AsFloat(),
            .nomeMaterial = Q_Material->FieldByName("NOME_MATERIAL").AsString(),
            .quantidadeSolicitacao = Q_Material->FieldByName("QUANTIDADE_SOLICITACAO").AsFloat(),
            .codigoUnidadeMedida = Q_Material->FieldByName("CODIGO_UNIDADE_MEDIDA").AsString(),
            .anoProcesso = MainTable->FieldByName("ANO_PROCESSO").AsFloat(),
            .numeroProcesso = MainTable->FieldByName("NUMERO_PROCESSO").AsFloat()});
}

// A refused removal leaves everything as it was; any other outcome rebuilds the items,
// recalculates the suppliers' totals and locates the process again.
void TF_CotacaoCompraDetalhe::b_ExcluiSolicitacaoClick(ui::TObject*) {
    if (Q_Material->IsEmpty())
        return;
    AtualizaDadosMateriais();
    // Kept by value before the removal: the rebuild loads the pivot again, and the row has to be
    // found by its material afterwards.
    const data::Variant material = Q_Material->FieldByName("CODIGO_MATERIAL").Value();
    const RemocaoSolicitacao remocao = ExcluiSolicitacaoCotacao(
        MainTable->FieldByName("ID_COTACAO_COMPRA").AsFloat(), material.ToDouble());
    if (remocao == RemocaoSolicitacao::Recusada)
        return;
    RecarregaItensParticipantes();
    // The material stays with fewer requests: its open bids offer what is still requested.
    if (remocao == RemocaoSolicitacao::SolicitacaoLiberada &&
        Q_Material->Locate("CODIGO_MATERIAL", material))
        OfertaSegueSolicitacao(true);
    AtualizaValoresTotaisFornecedores();
    RelocalizaProcesso();
}

}  // namespace purchasing
