// The status window's item list: the current order's items with their shares of its freight,
// discounts and surcharges, worked out by RateiaOrdem over the items listed, and the
// requisitions of the current item that the analytic report prints.
#include <vector>

#include "data/fields.h"
#include "orderstatus/consulta_ordem_compra_situacao.h"

namespace orderstatus {

namespace {

// Shared by the calculated fields and the query's own money and quantity fields, so both show two
// decimals.
constexpr const char* kFormatoItem = "###,###,##0.00";

// clang-format off
constexpr const char* kCamposRateio[] = {
    "RATEIO_DESCONTOS", "RATEIO_ACRESCIMOS", "RATEIO_FRETE",
    "FRETE_ITEM", "DESCONTO_ITEM", "ACRESCIMO_ITEM", "VALOR_TOTAL_ITEM",
};
// clang-format on

constexpr const char* kCamposFormatados[] = {"QUANTIDADE", "VALOR_TOTAL", "VALOR_UNITARIO",
                                             "VALOR_IPI"};

rtl::Currency Dinheiro(const data::TDataSet& itens, const char* campo) {
    return itens.FieldByName(campo).AsCurrency();
}

}  // namespace

// The fields are calculated: their values come from Q_ItemCompraCalcFields, not from the query. A
// name added to kCamposRateio needs its value there too.
void TF_Consulta_Ordem_Compra_Situacao::CriaCamposRateio() {
    for (const char* nome : kCamposRateio) {
        auto& campo = Q_ItemCompra->AddField<data::TBCDField>(nome);
        campo.SetFieldKind(data::TFieldKind::fkCalculated);
        campo.SetDisplayFormat(kFormatoItem);
    }
}

// The query is closed before its parameters change, and opening it again has the shares worked out
// anew. An order must be current in Q_OrdemCompra.
void TF_Consulta_Ordem_Compra_Situacao::AbreItens() {
    Q_ItemCompra->Close();
    Q_ItemCompra->ParamByName("ANO_ORDEM")
        .SetValue(Q_OrdemCompra->FieldByName("ANO_ORDEM_COMPRA").Value());
    Q_ItemCompra->ParamByName("NUMERO_ORDEM")
        .SetValue(Q_OrdemCompra->FieldByName("NUMERO_ORDEM_COMPRA").Value());
    // 1 only when the filter is Aprovada; for the other situations, Todas included, it is 0.
    Q_ItemCompra->ParamByName("APROVADO")
        .SetValue(regras_.situacao() == Situacao::Aprovada ? 1 : 0);
    Q_ItemCompra->Open();
}

// Takes the order from Q_OrdemCompra and the material from the current row of Q_ItemCompra, so the
// items must have been opened for the same order first.
void TF_Consulta_Ordem_Compra_Situacao::AbreDetalhe() {
    Q_Detalhe->Close();
    Q_Detalhe->ParamByName("ANO_ORDEM_COMPRA")
        .SetValue(Q_OrdemCompra->FieldByName("ANO_ORDEM_COMPRA").AsString());
    Q_Detalhe->ParamByName("NUMERO_ORDEM_COMPRA")
        .SetValue(Q_OrdemCompra->FieldByName("NUMERO_ORDEM_COMPRA").Value());
    Q_Detalhe->ParamByName("MATERIAL")
        .SetValue(Q_ItemCompra->FieldByName("CODIGO_MATERIAL").Value());
    Q_Detalhe->Open();
}

// Drops the previous order's shares, so that none is looked up while the new items are being read.
void TF_Consulta_Ordem_Compra_Situacao::Q_ItemCompraBeforeOpen(data::TDataSet&) {
    cotas_.clear();
}

void TF_Consulta_Ordem_Compra_Situacao::Q_ItemCompraAfterOpen(data::TDataSet& itens) {
    for (const char* campo : kCamposFormatados)
        itens.FieldByName(campo).SetDisplayFormat(kFormatoItem);
    // A first pass gathers all the items, since an item's share depends on the sum and the number
    // of those listed.
    std::vector<ItemRateio> listados;
    ValoresRateados ordem;
    // Records are numbered from 1, so the last is RecordCount itself. An empty list skips the
    // loop, and RateiaOrdem then returns no shares.
    for (int registro = 1; registro <= itens.RecordCount(); ++registro) {
        itens.ForRecord(registro, [&] {
            listados.push_back({.id = itens.FieldByName("ID_ITEM_COMPRA").AsLargeInt(),
                                .valor = Dinheiro(itens, "VALOR_TOTAL"),
                                .ipi = Dinheiro(itens, "VALOR_IPI"),
                                .icmsSt = Dinheiro(itens, "VALOR_ICMS_ST")});
            // The order's amounts are read from each item's row and replaced, not added up; those
            // of the last row remain.
            ordem = {Dinheiro(itens, "FRETE"), Dinheiro(itens, "VALOR_DESCONTOS"),
                     Dinheiro(itens, "VALOR_ACRESCIMOS")};
        });
    }
    cotas_ = RateiaOrdem(listados, ordem);
    // The first item's shares were worked out before there were any.
    if (!itens.IsEmpty())
        itens.First();
}

void TF_Consulta_Ordem_Compra_Situacao::Q_ItemCompraCalcFields(data::TDataSet& itens) {
    // While the list is opening cotas_ is still empty, so the fields are left unset. They are
    // filled once the shares exist and the record is calculated again.
    const auto cota = cotas_.find(itens.FieldByName("ID_ITEM_COMPRA").AsLargeInt());
    if (cota == cotas_.end())
        return;
    // The RATEIO_ fields show the plain rounded share, the _ITEM fields the share after the
    // rounding difference was settled. The two can differ only on the item with the highest id.
    const std::pair<const char*, rtl::Currency> valores[] = {
        {"RATEIO_DESCONTOS", cota->second.rateio.descontos},
        {"RATEIO_ACRESCIMOS", cota->second.rateio.acrescimos},
        {"RATEIO_FRETE", cota->second.rateio.frete},
        {"FRETE_ITEM", cota->second.cota.frete},
        {"DESCONTO_ITEM", cota->second.cota.descontos},
        {"ACRESCIMO_ITEM", cota->second.cota.acrescimos},
        {"VALOR_TOTAL_ITEM", cota->second.total},
    };
    for (const auto& [campo, valor] : valores)
        itens.FieldByName(campo).SetAsCurrency(valor);
}

}  // namespace orderstatus
