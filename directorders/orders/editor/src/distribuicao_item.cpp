#include "directorders/orders/editor/distribuicao_item.h"

#include "data/fields.h"
#include "framework/global_form.h"
#include "shell/module_context.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"

namespace directorders {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";

}  // namespace

DistribuicaoDoItem::DistribuicaoDoItem(data::TQuery& distrib, data::TQuery& totalDistrib,
                                       std::function<ContextoDistribuicao()> contexto)
    : distrib_(distrib), total_(totalDistrib), contexto_(std::move(contexto)) {
    for (data::TQuery* query : {&distrib_, &total_}) {
        if (query->DatabaseName().empty())
            query->SetDatabaseName(shell::Module().databaseName);
    }
    distrib_.SQL().SetText(
        "SELECT D.ID_ITEM_COMPRA_CUSTO, D.ID_ITEM_COMPRA, D.CODIGO_EMPENHO, "
        "D.CODIGO_OBJETO_CUSTO, D.VALOR, O.DESCRICAO DESCRICAO_OBJ, "
        "E.DESCRICAO DESCRICAO_EMPENHO FROM ZEVRA_MAT.ITEM_COMPRA_CUSTO D "
        "LEFT JOIN ZEVRA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = D.CODIGO_OBJETO_CUSTO "
        "LEFT JOIN ZEVRA_GER.EMPENHO E ON E.CODIGO_EMPENHO = D.CODIGO_EMPENHO "
        "WHERE D.ID_ITEM_COMPRA = :ID_ITEM_COMPRA ORDER BY D.ID_ITEM_COMPRA_CUSTO");
    distrib_.SetCachedUpdates(true);
    distrib_.SetUpdateTableName("ZEVRA_MAT.ITEM_COMPRA_CUSTO");
    total_.SQL().SetText(
        "SELECT NVL(SUM(D.VALOR), 0) VALOR_DISTRIBUIDO, "
        "NVL(I.VALOR_TOTAL, 0) - NVL(SUM(D.VALOR), 0) VALOR_A_DISTRIBUIR "
        "FROM ZEVRA_MAT.ITEM_COMPRA I LEFT JOIN ZEVRA_MAT.ITEM_COMPRA_CUSTO D "
        "ON D.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA WHERE I.ID_ITEM_COMPRA = :ID_ITEM_COMPRA "
        "GROUP BY I.ID_ITEM_COMPRA, I.VALOR_TOTAL");

    distrib_.AfterOpen = [](data::TDataSet& linhas) {
        framework::TCF_Global_FormXE::SetFlagKey(linhas, {"ID_ITEM_COMPRA_CUSTO"});
        framework::TCF_Global_FormXE::SetFlagField(linhas, {"DESCRICAO_OBJ", "DESCRICAO_EMPENHO"},
                                                   0);
        linhas.FieldByName("VALOR").SetDisplayFormat(kMoeda);
    };
    distrib_.BeforeInsert = [this](data::TDataSet&) { valorAntigo_ = 0; };
    distrib_.AfterInsert = [this](data::TDataSet& linhas) {
        linhas.FieldByName("ID_ITEM_COMPRA_CUSTO")
            .SetAsFloat(shell::ProximoSequencial("ZEVRA_MAT.SQ_ITEM_COMPRA_CUSTO"));
        linhas.FieldByName("ID_ITEM_COMPRA")
            .SetValue(distrib_.ParamByName("ID_ITEM_COMPRA").Value());
        linhas.FieldByName("VALOR").SetAsFloat(0);
    };
    distrib_.BeforeEdit = [this](data::TDataSet& linhas) {
        valorAntigo_ = linhas.FieldByName("VALOR").AsFloat();
    };
    distrib_.BeforePost = [this](data::TDataSet& linhas) {
        const ContextoDistribuicao contexto = contexto_();
        if (contexto.confereOrdem)
            contexto.confereOrdem();
        VerificaLinhaDistribuicao(
            linhas,
            {.aDistribuir = total_.FieldByName("VALOR_A_DISTRIBUIR").AsFloat(),
             .valorAntigo = valorAntigo_},
            contexto);
    };
    distrib_.BeforeDelete = [this](data::TDataSet&) {
        const ContextoDistribuicao contexto = contexto_();
        if (contexto.confereOrdem)
            contexto.confereOrdem();
    };
    total_.AfterOpen = [](data::TDataSet& total) {
        for (const char* campo : {"VALOR_DISTRIBUIDO", "VALOR_A_DISTRIBUIR"})
            total.FieldByName(campo).SetDisplayFormat(kMoeda);
    };
}

void DistribuicaoDoItem::Abre(const data::Variant& idItemCompra) {
    for (data::TQuery* query : {&distrib_, &total_}) {
        query->Close();
        query->ParamByName("ID_ITEM_COMPRA").SetValue(idItemCompra);
    }
    distrib_.Open();
    total_.Open();
}

void DistribuicaoDoItem::AtualizaTotal() {
    total_.Close();
    total_.Open();
}

}  // namespace directorders
