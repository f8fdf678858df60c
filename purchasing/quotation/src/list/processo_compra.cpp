/*
 * Holds the database steps for one purchase process, identified by year and number: finding or
 * creating its quotation, counting its orders and deleting what depends on it. Each function runs
 * a statement of its own and keeps no state between calls.
 */
#include "purchasing/quotation/processo_compra.h"

#include <cmath>

#include "purchasing/quotation/statements.h"
#include "shell/zevra_query.h"

namespace purchasing {

namespace sql = quotation::statements;

namespace {

// Rounds before converting, so 56.9999 prints as "57" and no decimals appear.
std::string Inteiro(double value) {
    return std::to_string(static_cast<long long>(std::llround(value)));
}

void BindProcesso(data::TQuery& query, const ChaveProcesso& processo) {
    query.ParamByName("ANO_PROCESSO").SetAsFloat(processo.ano);
    query.ParamByName("NUMERO_PROCESSO").SetAsFloat(processo.numero);
}

// Returns the query with its key bound but not run; the caller binds any further parameter, then
// opens or executes it.
std::unique_ptr<data::TQuery> DoProcesso(const std::string& sql, const ChaveProcesso& processo) {
    auto query = shell::NewQuery(sql);
    BindProcesso(*query, processo);
    return query;
}

}  // namespace

std::string ChaveProcesso::Texto() const {
    return Inteiro(ano) + "/" + Inteiro(numero);
}

LocalEntrega LocalEntregaPadrao(double codigoEmpresa) {
    auto query = shell::NewQuery(sql::LocalEntregaPadrao);
    query->ParamByName("CODIGO_EMPRESA").SetAsFloat(codigoEmpresa);
    query->Open();
    if (query->IsEmpty())
        return {};
    return {query->FieldByName("SEQUENCIAL_LOCAL_ENTREGA").Value(),
            query->FieldByName("DESCRICAO_LOCAL").AsString()};
}

void GaranteCotacao(const ChaveProcesso& processo) {
    DoProcesso(sql::GaranteCotacaoDoProcesso, processo)->ExecSQL();
}

// Null means that the process has no quotation; CriaCotacao calls GaranteCotacao first.
data::Variant IdCotacao(const ChaveProcesso& processo) {
    auto query = DoProcesso(sql::CotacaoDoProcesso, processo);
    query->Open();
    return query->IsEmpty() ? data::Variant() : query->FieldByName("ID_COTACAO_COMPRA").Value();
}

bool TemOrdensCompra(const ChaveProcesso& processo) {
    auto query = DoProcesso(sql::OrdensDoProcessoContadas, processo);
    query->Open();
    return query->FieldByName("ORDENS").AsInteger() > 0;
}

std::string MensagemProcessoComOrdens(const ChaveProcesso& processo) {
    return "O processo " + processo.Texto() + " possui ordens de compra e não pode ser excluído.";
}

void ExcluiDependencias(const ChaveProcesso& processo) {
    auto block = DoProcesso(sql::ExcluiDependenciasDoProcesso, processo);
    // The statement receives the refusal text as a parameter, so it matches the list's own
    // warning.
    block->ParamByName("MENSAGEM").SetAsString(MensagemProcessoComOrdens(processo));
    block->ExecSQL();
}

}  // namespace purchasing
