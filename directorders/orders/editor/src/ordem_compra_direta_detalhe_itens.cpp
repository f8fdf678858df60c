// The item buttons (and the items grid's menu and double click): the item editor opens on the
// items dataset, with a new order saved first so that it exists before its first item. A new
// item's defaults, and the rules that refuse an item as it is posted.
#include <optional>

#include "data/fields.h"
#include "directorders/orders/editor/ordem_compra_direta_detalhe.h"
#include "rtl/exceptions.h"
#include "shell/zevra_lookups.h"
#include "ui/dialogs.h"

namespace directorders {

void TF_OrdemCompraDiretaDetalhe::Q_ItemCompraAfterInsert(data::TDataSet& DataSet) {
    data::TDataSet& cabecalho = Cabecalho();
    // The key is drawn at insertion, not at posting, so the item editor can already open the
    // distribution by it while the item is still new.
    DataSet.FieldByName("ID_ITEM_COMPRA")
        .SetAsFloat(shell::ProximoSequencial("ZEVRA_MAT.SQ_ITEM_COMPRA"));
    for (const char* chave : {"ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA"})
        DataSet.FieldByName(chave).SetValue(cabecalho.FieldByName(chave).Value());
    DataSet.FieldByName("TIPO_IPI").SetAsString("P");
    const std::string aplicacao = cabecalho.FieldByName("APLICACAO").AsString();
    // A header category starting with "A" or "D" makes the new item direct application, and "E"
    // makes it stock. With "A" this is just the starting choice, which the item editor lets the
    // user change.
    DataSet.FieldByName("TIPO_APLICACAO")
        .SetAsString(aplicacao.starts_with("A") || aplicacao.starts_with("D") ? "A" : "E");
    // Zeros instead of nulls, so the discount, surcharge and IPI columns start with defined
    // amounts.
    for (const char* valor :
         {"DESCONTO_PERCENTUAL", "DESCONTO_VALOR", "ACRESCIMO_PERCENTUAL", "ACRESCIMO_VALOR",
          "DESCONTO_PROMOCIONAL", "DESCONTO_OUTROS", "QUANTIDADE_GERADA", "VALOR_ICMS_ST",
          "PERCENTUAL_IPI", "VALOR_IPI", "IPI"})
        DataSet.FieldByName(valor).SetAsFloat(0);
    // A waiver given for one item must not reach the next one inserted.
    F_OrdemCompraDiretaDetalheItem->vNaoValidarDistribuicao = false;
}

void TF_OrdemCompraDiretaDetalhe::Q_ItemCompraBeforePost(data::TDataSet& DataSet) {
    // Runs before anything is written, so a failed check of the order's situation leaves the item
    // as it was.
    ConfereSituacao();
    // Copied at every post, so the zero set at insertion does not survive and later changes of
    // quantity are followed.
    DataSet.FieldByName("QUANTIDADE_GERADA").SetValue(DataSet.FieldByName("QUANTIDADE").Value());
    data::TDataSet& cabecalho = Cabecalho();
    const std::optional<RecusaItem> recusa = regrasItem_.Recusa({
        .ano = cabecalho.FieldByName("ANO_ORDEM_COMPRA").Value(),
        .numero = cabecalho.FieldByName("NUMERO_ORDEM_COMPRA").Value(),
        .empresa = Lista().Empresa().FieldByName("CODIGO_EMPRESA").AsInteger(),
        .fornecedor = cabecalho.FieldByName("CODIGO_FORNECEDOR").Value(),
        .itensRastreados = FItensRastreados,
        .utilizaNormativaBrc = parametros_ != nullptr &&
                               parametros_->FieldByName("UTILIZA_NORMATIVA_BRC").AsInteger() == 1,
        .codigoMaterial = DataSet.FieldByName("CODIGO_MATERIAL").Value(),
        .tipoAplicacao = DataSet.FieldByName("TIPO_APLICACAO").AsString(),
        .idTipoMaterialBrc = DataSet.FieldByName("ID_TIPO_MATERIAL_BRC").AsInteger(),
        .descricaoTipoMaterialBrc = DataSet.FieldByName("DESCRICAO_TIPO_MATERIAL_BRC").AsString(),
    });
    if (!recusa)
        return;
    // The refused item could otherwise hold the window open: FormCloseQuery would still demand a
    // valid distribution for it.
    if (recusa->dispensaDistribuicao)
        F_OrdemCompraDiretaDetalheItem->vNaoValidarDistribuicao = true;
    ui::MessageDlg(recusa->mensagem, recusa->tipo, ui::mbOK);
    // The user has already read the message; Abort raises a silent exception that stops the post
    // without showing a second one.
    rtl::Abort();
}

// Saves the header, runs the operation and refreshes the totals on either outcome, since a failure
// may come after part of the work was stored. If the header's save fails, the operation does not
// run. The exception is passed on, so a silent Abort also stops the caller.
void TF_OrdemCompraDiretaDetalhe::OperaItem(ui::TSpeedButton& botao,
                                            const std::function<void()>& operacao) {
    if (!botao.Enabled())
        return;
    try {
        GravaCabecalho();
        operacao();
    } catch (...) {
        AtualizaTotais();
        throw;
    }
    AtualizaTotais();
}

void TF_OrdemCompraDiretaDetalhe::B_AdicionaClick(ui::TObject*) {
    OperaItem(*B_Adiciona, [this] { F_OrdemCompraDiretaDetalheItem->NovoRegistro(*Q_ItemCompra); });
}

// An order without items has none to change or delete.
void TF_OrdemCompraDiretaDetalhe::B_AlteraClick(ui::TObject*) {
    // Emptiness is tested inside the operation, after the header's save, so it describes the items
    // as they stand when the editor would open.
    OperaItem(*B_Altera, [this] {
        if (!Q_ItemCompra->IsEmpty())
            F_OrdemCompraDiretaDetalheItem->AlteraRegistro(*Q_ItemCompra);
    });
}

void TF_OrdemCompraDiretaDetalhe::B_ExcluiClick(ui::TObject*) {
    OperaItem(*B_Exclui, [this] {
        if (!Q_ItemCompra->IsEmpty())
            F_OrdemCompraDiretaDetalheItem->ExcluiRegistro(*Q_ItemCompra, true, ui::mrNone);
    });
}

}  // namespace directorders
