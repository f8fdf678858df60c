/*
 * Prepares the two queries behind an item's cost distribution, its lines and its totals, and hangs
 * the rules of editing on their events. Abre points both at one item. From then on the events
 * number new lines, remember a line's value before it changes and run the checks before a post or
 * a delete. The totals are a separate query, so they move only when AtualizaTotal reopens them.
 */
#include "directorders/orders/editor/distribuicao_item.h"

#include "data/fields.h"
#include "directorders/orders/editor/statements.h"
#include "framework/global_form.h"
#include "shell/module_context.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"

namespace directorders {

namespace sql = orders::editor::statements;

namespace {

constexpr const char* kMoeda = "###,###,##0.00";

}  // namespace

// The handlers keep this, so the object has to stay in place for as long as the queries can fire
// them. contexto is called anew at each post and delete, never stored as a result.
DistribuicaoDoItem::DistribuicaoDoItem(data::TQuery& distrib, data::TQuery& totalDistrib,
                                       std::function<ContextoDistribuicao()> contexto)
    : distrib_(distrib), total_(totalDistrib), contexto_(std::move(contexto)) {
    for (data::TQuery* query : {&distrib_, &total_}) {
        // A database name that was already set is kept.
        if (query->DatabaseName().empty())
            query->SetDatabaseName(shell::Module().databaseName);
    }
    distrib_.SQL().SetText(sql::LinhasDaDistribuicao);
    distrib_.SetCachedUpdates(true);
    distrib_.SetUpdateTableName("ZEVRA_MAT.ITEM_COMPRA_CUSTO");
    total_.SQL().SetText(sql::TotalDaDistribuicao);

    distrib_.AfterOpen = [](data::TDataSet& linhas) {
        framework::TCF_Global_FormXE::SetFlagKey(linhas, {"ID_ITEM_COMPRA_CUSTO"});
        framework::TCF_Global_FormXE::SetFlagField(linhas, {"DESCRICAO_OBJ", "DESCRICAO_EMPENHO"},
                                                   0);
        linhas.FieldByName("VALOR").SetDisplayFormat(kMoeda);
    };
    // A new line has no earlier value; without the reset, the check would receive the value of the
    // line edited before it.
    distrib_.BeforeInsert = [this](data::TDataSet&) { valorAntigo_ = 0; };
    distrib_.AfterInsert = [this](data::TDataSet& linhas) {
        linhas.FieldByName("ID_ITEM_COMPRA_CUSTO")
            .SetAsFloat(shell::ProximoSequencial("ZEVRA_MAT.SQ_ITEM_COMPRA_CUSTO"));
        // The item comes from the query's own parameter, so Abre must have run before a line is
        // inserted.
        linhas.FieldByName("ID_ITEM_COMPRA")
            .SetValue(distrib_.ParamByName("ID_ITEM_COMPRA").Value());
        linhas.FieldByName("VALOR").SetAsFloat(0);
    };
    distrib_.BeforeEdit = [this](data::TDataSet& linhas) {
        valorAntigo_ = linhas.FieldByName("VALOR").AsFloat();
    };
    distrib_.BeforePost = [this](data::TDataSet& linhas) {
        const ContextoDistribuicao contexto = contexto_();
        // The order check is optional and runs before the line's own, so an exception from it ends
        // the post first.
        if (contexto.confereOrdem)
            contexto.confereOrdem();
        // The amount left is the one total_ read when last opened and does not know the value
        // being posted; the line's old value goes with it for that reason.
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
