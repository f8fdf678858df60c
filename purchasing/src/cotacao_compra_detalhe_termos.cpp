// The quotation editor's participant terms: the currency, delivery-place and payment-condition
// lookups of a panel, the rules a participant row meets before it is saved, its save through
// Upd_Fornecedor_n in a short transaction of its own with the orders brought in line inside
// it, and the delivery place of the process header.
#include <algorithm>
#include <cmath>

#include "consulta.h"
#include "framework/module_context.h"
#include "framework/pesquisa_global2.h"
#include "purchasing/cotacao_compra_detalhe.h"
#include "rtl/exceptions.h"
#include "shell/zevra_lookups.h"
#include "ui/db_edit.h"
#include "ui/db_lookup_combo_box.h"
#include "ui/dialogs.h"
#include "ui/speed_button.h"

namespace purchasing {

namespace {

constexpr const char* kPrazoNaoLocalizado = "Prazo Pagamento não localizado para o Fornecedor!";
constexpr const char* kValidadeVencida =
    "A Data de Validade deve ser maior ou igual a data atual! ";
constexpr const char* kPesquisaMoeda =
    "SELECT CODIGO_INDICE \"Código\", DESCRICAO \"Descrição\" FROM ZEVRA_FIN.INDICE";
constexpr const char* kPesquisaLocal =
    "SELECT SEQUENCIAL_LOCAL_ENTREGA \"Código\", DESCRICAO_LOCAL \"Descrição\" "
    "FROM ZEVRA_MAT.LOCAL_ENTREGA";
// The distinct currencies of the quotation once this row is saved.
constexpr const char* kMoedasAposGravar =
    "SELECT COUNT(DISTINCT CODIGO_MOEDA) MOEDAS FROM ("
    " SELECT CODIGO_MOEDA FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR"
    "  WHERE ID_COTACAO_COMPRA = :ID_COTACAO_COMPRA"
    "    AND ID_COTACAO_COMPRA_FORNECEDOR <> :ID_COTACAO_COMPRA_FORNECEDOR"
    " UNION ALL SELECT :CODIGO_MOEDA FROM DUAL)";
// A condition without a supplier is open to all of them; one with a supplier is found only for
// that supplier.
constexpr const char* kCondicaoDoFornecedor =
    "SELECT DESCRICAO, DESCONTO FROM ZEVRA_MAT.CONDICAO_PAGAMENTO_COMPRA"
    " WHERE ID_CONDICAO_PAGAMENTO_COMPRA = :ID_CONDICAO_PAGAMENTO_COMPRA"
    "   AND (CODIGO_FORNECEDOR IS NULL OR CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR)";
constexpr const char* kAlteraOrdens =
    "BEGIN ZEVRA_MAT.PKG_COTACAO_COMPRA.ALTERAR_ORDEM_COMPRA(:ANO_PROCESSO, :NUMERO_PROCESSO); "
    "END;";
// The fields the user changes on a panel; a winner leaves delivery term and payment
// condition alone changeable, for the user with the extension right.
constexpr const char* kCamposDoUsuario[] = {"CODIGO_MOEDA",
                                            "TIPO_FRETE",
                                            "VALOR_FRETE",
                                            "DESCONTO",
                                            "ACRESCIMO",
                                            "DESCRICAO_TIPO_DESCONTO",
                                            "DESCRICAO_TIPO_ACRESCIMO",
                                            "DATA_VALIDADE",
                                            "OBSERVACAO",
                                            "OBSERVACAO_FORNECEDOR",
                                            "SEQUENCIAL_LOCAL_ENTREGA",
                                            "NOME_ANEXO",
                                            "ENCERRADA",
                                            "ENVIOU_PROPOSTA"};

bool Editando(const data::TDataSet& dataSet) {
    return dataSet.State() == data::TDataSetState::dsEdit ||
           dataSet.State() == data::TDataSetState::dsInsert;
}

// Compares with the value held before the pending change, so it is meaningful only until that
// change is committed.
bool Mudou(const data::TField& campo) {
    return !(campo.Value() == campo.OldValue());
}

// Callers treat a clear result as nothing chosen and leave the row as it was.
data::Variant PesquisaPalavra(const std::string& sql) {
    return framework::Module().F_PesquisaGlobal2->Open(sql, 1, 1, 1, framework::pgWordSearch);
}

}  // namespace

// Throws when the control has no participant query, so callers can use the reference without a
// test.
data::TQuery& TF_CotacaoCompraDetalhe::FornecedorDoControle(ui::TObject* Sender) const {
    auto* fornecedor = Componente<ui::TQuery>(ParticipanteDoControle(Sender), "Q_Fornecedor");
    if (fornecedor == nullptr)
        throw rtl::Exception("Participante do controle não encontrado.");
    return *fornecedor;
}

// A value chosen in a lookup goes into the participant's row, which edits for it.
void TF_CotacaoCompraDetalhe::DefineTermo(data::TDataSet& fornecedor, const std::string& campo,
                                          const data::Variant& valor) {
    if (!Editando(fornecedor))
        fornecedor.Edit();
    fornecedor.FieldByName(campo).SetValue(valor);
}

// The lookup opens only after pending material data has been dealt with and the focus is on this
// panel's currency box. A cancelled lookup changes nothing.
void TF_CotacaoCompraDetalhe::btnMoedaClick(ui::TObject* Sender) {
    AtualizaDadosMateriais();
    const int n = ParticipanteDoControle(Sender);
    Componente<ui::TWinControl>(n, "edtMoeda")->SetFocus();
    const data::Variant moeda = PesquisaPalavra(kPesquisaMoeda);
    if (data::VarIsClear(moeda))
        return;
    DefineTermo(FornecedorDoControle(Sender), "CODIGO_MOEDA", moeda);
    // Called directly because the focus is still in the box: its exit event would fill the
    // description and symbol only later.
    edtMoedaExit(Sender);
}

// Copies the currency's description and symbol into the row. Outside edit mode it does nothing, so
// merely passing through the box never touches the row.
void TF_CotacaoCompraDetalhe::edtMoedaExit(ui::TObject* Sender) {
    data::TQuery& fornecedor = FornecedorDoControle(Sender);
    if (!Editando(fornecedor))
        return;
    const auto indice =
        Consulta("SELECT DESCRICAO, CIFRA FROM ZEVRA_FIN.INDICE WHERE CODIGO_INDICE = :CODIGO",
                 {{"CODIGO", fornecedor.FieldByName("CODIGO_MOEDA").Value()}});
    fornecedor.FieldByName("DESCRICAO_MOEDA").SetValue(indice->FieldByName("DESCRICAO").Value());
    fornecedor.FieldByName("CIFRA_MOEDA").SetValue(indice->FieldByName("CIFRA").Value());
}

void TF_CotacaoCompraDetalhe::edtMoedaKeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState) {
    auto* botao = Componente<ui::TSpeedButton>(ParticipanteDoControle(Sender), "btnMoeda");
    // F3 acts as the button does, and only while the button is enabled, so the key can't get round
    // a disabled lookup.
    if (Key == ui::VK_F3 && botao->Enabled())
        botao->Click();
}

// Follows the same steps as the currency lookup, with the delivery place's own box, statement and
// exit handler.
void TF_CotacaoCompraDetalhe::btnLocalEntregaClick(ui::TObject* Sender) {
    AtualizaDadosMateriais();
    const int n = ParticipanteDoControle(Sender);
    Componente<ui::TWinControl>(n, "edtLocalEntrega")->SetFocus();
    const data::Variant local = PesquisaPalavra(kPesquisaLocal);
    if (data::VarIsClear(local))
        return;
    DefineTermo(FornecedorDoControle(Sender), "SEQUENCIAL_LOCAL_ENTREGA", local);
    edtLocalEntregaExit(Sender);
}

void TF_CotacaoCompraDetalhe::edtLocalEntregaExit(ui::TObject* Sender) {
    data::TQuery& fornecedor = FornecedorDoControle(Sender);
    if (!Editando(fornecedor))
        return;
    // The description is looked up again from the code in the row, so a typed code and one chosen
    // in the lookup end up the same.
    fornecedor.FieldByName("DESCRICAO_LOCAL")
        .SetValue(shell::BuscaValor("ZEVRA_MAT.LOCAL_ENTREGA", "DESCRICAO_LOCAL",
                                    "SEQUENCIAL_LOCAL_ENTREGA", "",
                                    fornecedor.FieldByName("SEQUENCIAL_LOCAL_ENTREGA").Value()));
}

void TF_CotacaoCompraDetalhe::edtLocalEntregaKeyDown(ui::TObject* Sender, ui::Word& Key,
                                                     ui::TShiftState) {
    if (Key == ui::VK_F3 &&
        Componente<ui::TControl>(ParticipanteDoControle(Sender), "btnLocalEntrega")->Enabled())
        btnLocalEntregaClick(Sender);
}

// Keeps the condition found on entry, so that the exit handler can tell a new choice from a mere
// visit. There is one stored value for all panels, which works because only one combo box has the
// focus at a time.
void TF_CotacaoCompraDetalhe::cmbPrazoPagamentoEnter(ui::TObject* Sender) {
    oldCondicaoPagamento =
        FornecedorDoControle(Sender).FieldByName("ID_CONDICAO_PAGAMENTO_COMPRA").Value();
}

// A condition of another supplier is refused and keeps the focus; one with a discount brings
// it, in percent, when it is a new choice.
void TF_CotacaoCompraDetalhe::cmbPrazoPagamentoExit(ui::TObject* Sender) {
    data::TQuery& fornecedor = FornecedorDoControle(Sender);
    if (!Editando(fornecedor))
        return;
    const data::TField& condicao = fornecedor.FieldByName("ID_CONDICAO_PAGAMENTO_COMPRA");
    // No condition is a valid state: its description is cleared and the handler ends, leaving the
    // discount and total as they are.
    if (condicao.IsNull() || condicao.AsFloat() <= 0) {
        fornecedor.FieldByName("DESCRICAO_CONDICAO_PAGAMENTO").Clear();
        return;
    }
    const auto lida =
        Consulta(kCondicaoDoFornecedor,
                 {{"ID_CONDICAO_PAGAMENTO_COMPRA", condicao.Value()},
                  {"CODIGO_FORNECEDOR", fornecedor.FieldByName("CODIGO_FORNECEDOR").Value()}});
    // No row means that the condition doesn't exist or belongs to another supplier. Abort raises a
    // silent exception, as the user has already seen the message.
    if (lida->IsEmpty()) {
        ui::MessageDlg(kPrazoNaoLocalizado, ui::TMsgDlgType::mtError, ui::mbOK);
        rtl::Abort();
    }
    fornecedor.FieldByName("DESCRICAO_CONDICAO_PAGAMENTO")
        .SetValue(lida->FieldByName("DESCRICAO").Value());
    // Entering with condition 5 and leaving with 5 keeps a discount typed by hand. Changing to
    // condition 7 with DESCONTO 3 writes 3 and "%" over it; a new condition without a discount
    // leaves the old one in place.
    if (!(condicao.Value() == oldCondicaoPagamento) &&
        lida->FieldByName("DESCONTO").AsFloat() > 0) {
        fornecedor.FieldByName("DESCONTO").SetValue(lida->FieldByName("DESCONTO").Value());
        fornecedor.FieldByName("DESCRICAO_TIPO_DESCONTO").SetAsString("%");
    }
    // Comes last, so that the total is worked out with the discount just written.
    ValorTotalFornecedor(ParticipanteDoControle(Sender));
}

// Prepares and checks the row before it is posted: it sets the conversion flag, derives the coded
// columns, then tests the validity and whether the quotation may still change. An exception from
// any step stops the post.
void TF_CotacaoCompraDetalhe::Q_FornecedorBeforePost(data::TDataSet& DataSet) {
    const int n = NumeroParticipante(DataSet.Name());
    // The stored currency of this row is left out and the pending one is put in its place. If the
    // others use 1 and this row changes to 2, the count is 2 and converter_ becomes "S"; if all
    // use 1 it becomes "N". COUNT DISTINCT skips nulls, so a quotation with no currency at all
    // counts 0 and also gives "S".
    const auto moedas =
        Consulta(kMoedasAposGravar,
                 {{"ID_COTACAO_COMPRA", MainTable->FieldByName("ID_COTACAO_COMPRA").Value()},
                  {"ID_COTACAO_COMPRA_FORNECEDOR",
                   DataSet.FieldByName("ID_COTACAO_COMPRA_FORNECEDOR").Value()},
                  {"CODIGO_MOEDA", DataSet.FieldByName("CODIGO_MOEDA").Value()}});
    converter_ = moedas->FieldByName("MOEDAS").AsInteger() == 1 ? "N" : "S";

    const int formato = Componente<ui::TComboBox>(n, "ComboProposta")->ItemIndex();
    DataSet.FieldByName("FORMATO_ENVIO").SetAsString(formato == 0 ? "I" : formato == 1 ? "E" : "W");
    // The type comes from the first character of the description: "%" gives P, and any other text,
    // an empty one too, gives V. The "%" written by cmbPrazoPagamentoExit depends on this.
    auto tipo = [](const data::TField& descricao) {
        return descricao.AsString().starts_with("%") ? "P" : "V";
    };
    DataSet.FieldByName("TIPO_DESCONTO")
        .SetAsString(tipo(DataSet.FieldByName("DESCRICAO_TIPO_DESCONTO")));
    DataSet.FieldByName("TIPO_ACRESCIMO")
        .SetAsString(tipo(DataSet.FieldByName("DESCRICAO_TIPO_ACRESCIMO")));

    // The validity is checked by the save that closes the quotation; a participant closed
    // before keeps its flag when its total or terms change after its validity passed.
    const data::TField& validade = DataSet.FieldByName("DATA_VALIDADE");
    const data::TField& encerrada = DataSet.FieldByName("ENCERRADA");
    // floor drops the server's time of day, so a validity of today still passes: 45000 is not
    // below floor(45000.6). An empty validity isn't checked.
    if (DataSet.Modified() && encerrada.AsInteger() == 1 && Mudou(encerrada) &&
        !validade.IsNull() && validade.AsFloat() < std::floor(shell::DataServidor())) {
        ui::MessageDlg(kValidadeVencida, ui::TMsgDlgType::mtError, ui::mbOK);
        // The flag is taken back before the abort, so the row stays in edit as an open
        // participant.
        DataSet.FieldByName("ENCERRADA").SetAsInteger(0);
        rtl::Abort();
    }
    // A terms-only change stays possible after the winners for the user with the right, so
    // that the orders can follow it.
    const bool soPrazos =
        v_permiteAlterar != 0 &&
        std::none_of(std::begin(kCamposDoUsuario), std::end(kCamposDoUsuario),
                     [&](const char* campo) { return Mudou(DataSet.FieldByName(campo)); });
    if (!soPrazos)
        VerificaCotacaoEncerrada();
}

// The row and the orders that follow its terms are written in one transaction: a failure
// leaves neither, and the row stays in edit with its change pending.
void TF_CotacaoCompraDetalhe::Q_FornecedorAfterPost(data::TDataSet& DataSet) {
    auto& fornecedor = dynamic_cast<data::TQuery&>(DataSet);
    // Read before the updates are applied and committed, while the old values can still be
    // compared.
    const bool termosMudaram = Mudou(DataSet.FieldByName("PRAZO_ENTREGA")) ||
                               Mudou(DataSet.FieldByName("ID_CONDICAO_PAGAMENTO_COMPRA"));
    try {
        // If a transaction is already open on this database, the writes join it and its owner
        // commits them.
        NaTransacao(fornecedor.Database(), [&] {
            fornecedor.ApplyUpdates();
            if (!termosMudaram)
                return;
            // Runs after ApplyUpdates so that the procedure finds the new terms in the table, and
            // only when the process already has orders to change.
            AbreNoProcesso(*Q_ExisteOrdemCompra);
            if (!Q_ExisteOrdemCompra->IsEmpty())
                Executa(kAlteraOrdens,
                        {{"ANO_PROCESSO", MainTable->FieldByName("ANO_PROCESSO").Value()},
                         {"NUMERO_PROCESSO", MainTable->FieldByName("NUMERO_PROCESSO").Value()}});
        });
    } catch (...) {
        // The post has already ended the edit state, so it is entered again before the error goes
        // on.
        fornecedor.Edit();
        throw;
    }
    // Drops the cached change, so it must wait until the transaction has succeeded; done earlier,
    // a failure would lose what the user typed.
    fornecedor.CommitUpdates();
    MontarAbrirQueryMaterial();
}

// 0 stands for all participants, any other number for that one alone. Each Post goes through the
// checks and the save above, so a refused row raises an exception and ends the loop, and the
// participants after it are not posted.
void TF_CotacaoCompraDetalhe::AtualizaDadosFornecedor(int n) {
    const int primeiro = n == 0 ? 1 : n;
    const int ultimo = n == 0 ? std::min(TotalFornecedores(), FUltimoIndiceFornecedorCriado) : n;
    for (int i = primeiro; i <= ultimo; ++i) {
        auto* fornecedor = Componente<ui::TQuery>(i, "Q_Fornecedor");
        if (fornecedor != nullptr && Editando(*fornecedor))
            fornecedor->Post();
    }
}

// Leaving the panel section saves the row, so the user needs no separate save for a participant.
void TF_CotacaoCompraDetalhe::PanelFornecedorCotacaoExit(ui::TObject* Sender) {
    AtualizaDadosFornecedor(ParticipanteDoControle(Sender));
}

// The header's counterpart of btnLocalEntregaClick: the chosen place goes into MainTable, and the
// exit handler is called at once to fill its description.
void TF_CotacaoCompraDetalhe::b_LocalClick(ui::TObject*) {
    DBEdit3->SetFocus();
    const data::Variant local = PesquisaPalavra(kPesquisaLocal);
    if (data::VarIsClear(local))
        return;
    DefineTermo(*MainTable, "SEQUENCIAL_LOCAL_ENTREGA", local);
    DBEdit3Exit(DBEdit3);
}

void TF_CotacaoCompraDetalhe::DBEdit3Exit(ui::TObject*) {
    // The description is written only while the header is being edited, as a field can't be set in
    // browse mode.
    if (!Editando(*MainTable))
        return;
    MainTable->FieldByName("DESCRICAO_LOCAL")
        .SetValue(shell::BuscaValor("ZEVRA_MAT.LOCAL_ENTREGA", "DESCRICAO_LOCAL",
                                    "SEQUENCIAL_LOCAL_ENTREGA", "",
                                    MainTable->FieldByName("SEQUENCIAL_LOCAL_ENTREGA").Value()));
}

void TF_CotacaoCompraDetalhe::DBEdit3KeyDown(ui::TObject*, ui::Word& Key, ui::TShiftState) {
    // As on the panels, the key works only while the button is enabled.
    if (Key == ui::VK_F3 && b_Local->Enabled())
        b_Local->Click();
}

}  // namespace purchasing
