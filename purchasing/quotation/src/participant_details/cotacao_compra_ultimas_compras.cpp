// The last-purchases window: three read-only lists of one item, opened when it is shown, and
// the justification of an adjusted quantity edited again.
#include "purchasing/quotation/cotacao_compra_ultimas_compras.h"

#include "framework/direitos.h"
#include "purchasing/common/janela_de_uso.h"
#include "purchasing/credits/grade_credito.h"
#include "purchasing/quotation/cotacao_compra_detalhe_justificativa.h"
#include "rtl/number_format.h"
#include "shell/zevra_query.h"

namespace purchasing {

TF_CotacaoCompraUltimasCompras::TF_CotacaoCompraUltimasCompras(ui::TComponent* owner)
    : framework::TF_Single_Form(owner) {
    BuildComponents();
    shell::ConnectToModule(*this);
    // Each grid is given its query, then field, heading and width for every column, and last the
    // names of its quantity and value fields. The queries are still without parameters here;
    // MostraItem supplies them.
    MontaGrade(*grdUltimasCompras, *Q_UltimasCompras,
               {
                   {"DATA", "Data", 80},
                   {"CODIGO_EMPRESA", "Empresa", 60},
                   {"NOTA_ENTRADA", "Nota Entrada", 90},
                   {"QUANTIDADE_CONVERSAO", "Quantidade", 100},
                   {"CODIGO_UNIDADE_MEDIDA", "Und", 40},
                   {"VALOR_ULTIMA_COMPRA", "Valor", 100},
                   {"FORNECEDOR_ULTIMA_COMPRA", "Fornecedor", 300},
               },
               {"QUANTIDADE_CONVERSAO", "VALOR_ULTIMA_COMPRA"});
    MontaGrade(*grdEstoque, *Q_Estoque,
               {
                   {"CODIGO_EMPRESA", "Código Empresa", 100},
                   {"CODIGO_ALMOXARIFADO", "Código", 60},
                   {"NOME_ALMOXARIFADO", "Almoxarifado", 300},
                   {"QUANTIDADE_ATUAL", "Quantidade", 100},
                   {"CODIGO_UNIDADE_MEDIDA", "Und", 40},
               },
               {"QUANTIDADE_ATUAL"});
    MontaGrade(*grdQtdeAjustada, *Q_QtdeAjustada,
               {
                   {"CODIGO_FORNECEDOR", "Código", 60},
                   {"RAZAO_SOCIAL", "Participante", 260},
                   {"QUANTIDADE_AJUSTADA", "Qtde Ajustada", 100},
                   {"CODIGO_UNIDADE_MEDIDA", "Und", 40},
                   {"JUSTIFICATIVA_QUANTIDADE", "Justiticativa", 360},
               },
               {"QUANTIDADE_AJUSTADA"});
}

// Has to run before the window is shown: it loads the three lists and keeps the item that the
// justification button needs later.
void TF_CotacaoCompraUltimasCompras::MostraItem(const ItemCotacao& item) {
    item_ = item;
    PageControl1->SetActivePage(tsUltimasCompras);
    // The code is held as a floating value; going through an integer shows 1234 instead of
    // 1234.000000.
    edtMaterial->SetText(std::to_string(static_cast<long long>(item.codigoMaterial)));
    edtDescricao->SetText(item.nomeMaterial);
    // Two decimals with grouped thousands, followed by the unit of measure.
    edtQtdeSolicitada->SetText(rtl::FormatFloat(",0.00", item.quantidadeSolicitacao) + " " +
                               item.codigoUnidadeMedida);
    // All three lists depend on the material, so they are closed before it changes; left open,
    // they would still show the previous item's rows.
    for (data::TQuery* query : {Q_UltimasCompras, Q_Estoque, Q_QtdeAjustada}) {
        query->Close();
        query->ParamByName("CODIGO_MATERIAL").SetAsFloat(item.codigoMaterial);
    }
    // Only the adjusted quantities belong to one process; purchases and stock are looked up by
    // material alone.
    Q_QtdeAjustada->ParamByName("ANO_PROCESSO").SetAsFloat(item.anoProcesso);
    Q_QtdeAjustada->ParamByName("NUMERO_PROCESSO").SetAsFloat(item.numeroProcesso);
    // A second loop, so that no query opens before its last parameter is set.
    for (data::TQuery* query : {Q_UltimasCompras, Q_Estoque, Q_QtdeAjustada})
        query->Open();
    // The justification is written at once: a user who may only look cannot change it.
    btnAlterarRemessa->SetEnabled(!framework::LeDireitos().NO_Update);
}

void TF_CotacaoCompraUltimasCompras::btnAlterarRemessaClick(ui::TObject*) {
    // Without a current row there is no supplier to look up and no justification to edit.
    if (!Q_QtdeAjustada->Active() || Q_QtdeAjustada->IsEmpty())
        return;
    Q_Fornecedor->Close();
    Q_Fornecedor->ParamByName("ANO_PROCESSO").SetAsFloat(item_.anoProcesso);
    Q_Fornecedor->ParamByName("NUMERO_PROCESSO").SetAsFloat(item_.numeroProcesso);
    // The supplier comes from the selected row and the process from the item shown; together they
    // pick the participant whose justification is edited.
    Q_Fornecedor->ParamByName("CODIGO_FORNECEDOR")
        .SetValue(Q_QtdeAjustada->FieldByName("CODIGO_FORNECEDOR").Value());
    Q_Fornecedor->Open();
    {
        // The inner block lets go of the window before the list is read again. The window works on
        // Q_Fornecedor through a pointer, so that query must stay open while it is shown.
        JanelaDeUso<TF_CotacaoCompraDetalheJustificativa> janela =
            CriaJanelaDeUso<TF_CotacaoCompraDetalheJustificativa>(this);
        janela->QueryFornecedor = Q_Fornecedor;
        janela->vencedor = false;
        janela->alteracaoJustificativa = true;
        janela->Item.codigoMaterial = item_.codigoMaterial;
        janela->Item.nomeMaterial = item_.nomeMaterial;
        // The memo starts from the text in the list, so the user changes the existing
        // justification instead of writing it anew.
        janela->Memo1->SetText(Q_QtdeAjustada->FieldByName("JUSTIFICATIVA_QUANTIDADE").AsString());
        janela->ShowModal();
    }
    // Read again even if nothing was changed, as the window's result is not examined. Reopening
    // puts the cursor back on the first row.
    Q_QtdeAjustada->Close();
    Q_QtdeAjustada->Open();
}

void MostraUltimasCompras(ui::TComponent* owner, const ItemCotacao& item) {
    JanelaDeUso<TF_CotacaoCompraUltimasCompras> janela =
        CriaJanelaDeUso<TF_CotacaoCompraUltimasCompras>(owner);
    // The lists are loaded first, because ShowModal does not return until the window is closed.
    janela->MostraItem(item);
    janela->ShowModal();
}

}  // namespace purchasing
