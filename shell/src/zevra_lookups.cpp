/*
 * Answers small questions about the database: session facts, configuration values, sequence
 * numbers and lookups by key. Each function creates its own query, and FirstField opens it for
 * most of them. Names that become part of the SQL text are checked first, since they cannot be
 * bound as parameters, whereas keys and codes are bound. What a missing row yields differs by
 * function: null, zero, an empty text or a null pointer.
 */
#include "shell/zevra_lookups.h"

#include "rtl/strings.h"
#include "shell/module_context.h"
#include "shell/statements.h"
#include "shell/zevra_query.h"
#include "shell/zevra_sql_names.h"

namespace shell {
namespace {

// The open query's first field, or null when it found no row.
data::TField* FirstField(data::TQuery& query) {
    query.Open();
    return query.IsEmpty() ? nullptr : &query.Fields()[0];
}

data::Variant FirstValue(data::TQuery& query) {
    data::TField* field = FirstField(query);
    return field ? field->Value() : data::Variant::Null();
}

// The statement of the key lookups: the condition, when there is one, on a line of its own.
std::string KeyLookupSql(const char* routine, const std::string& tabela, const std::string& campos,
                         const std::string& campoChave, const std::string& condicao) {
    CheckIdentifier(tabela, routine, "tabela");
    CheckIdentifierList(campos, routine, "campo");
    CheckIdentifier(campoChave, routine, "campo chave");
    std::string sql = "SELECT " + campos + " FROM " + tabela + " WHERE " + campoChave + " = :1";
    if (!condicao.empty()) {
        CheckCondition(condicao, routine);
        sql += "\nAND (" + condicao + ")";
    }
    return sql;
}

}  // namespace

// The result is used without a null test, so the statement has to return a row; the user and
// company lookups rely on the same.
rtl::TDateTime DataServidor() {
    auto query = NewQuery(statements::DataDoServidor);
    return FirstField(*query)->AsDateTime();
}

std::string UsuarioAtual() {
    auto query = NewQuery(statements::UsuarioDaSessao);
    return FirstField(*query)->AsString();
}

data::Variant EmpresaAtual() {
    auto query = NewQuery(statements::EmpresaDaSessao);
    return data::Variant(FirstField(*query)->AsInteger());
}

// Zero and negative codes mean all companies and need no query. An unknown code gives an empty
// name.
std::string NomeEmpresa(double codigoEmpresa) {
    if (codigoEmpresa <= 0)
        return "<Todas>";
    auto query = NewQuery(statements::NomeDaEmpresa);
    query->ParamByName("empresa").SetAsFloat(codigoEmpresa);
    data::TField* nome = FirstField(*query);
    return nome ? rtl::AnsiUpperCase(nome->AsString()) : std::string();
}

data::Variant ValorConfiguracao(const std::string& coluna) {
    CheckIdentifier(coluna, "ValorConfiguracao", "coluna");
    auto query = NewQuery("SELECT " + coluna + " FROM ZEVRA.CONFIG_ZEVRA");
    return FirstValue(*query);
}

double ProximoSequencial(const std::string& sequencia) {
    std::string nome = rtl::Trim(sequencia);
    // Stays outside the try, so a refused name keeps its own message instead of being reported as
    // a missing sequence.
    CheckIdentifier(nome, "ProximoSequencial", "sequence");
    try {
        // NEXTVAL advances the sequence on every call, and a rollback does not give the number
        // back.
        auto query = NewQuery("SELECT " + nome + ".NEXTVAL SEQUENCIAL FROM DUAL");
        return FirstField(*query)->AsFloat();
    } catch (const std::exception&) {
        throw rtl::Exception("Sequence " + nome + " não existe!");
    }
}

data::Variant BuscaValor(const std::string& tabela, const std::string& campo,
                         const std::string& campoChave, const std::string& condicao,
                         const data::Variant& chave) {
    return ValorDaChave(KeyLookupSql("BuscaValor", tabela, campo, campoChave, condicao), chave);
}

// The statement needs at least one parameter, and the key goes to the first. No row gives a null
// variant even when lookupAnswersText asks for text, so callers can tell it from a found value.
data::Variant ValorDaChave(const std::string& sql, const data::Variant& chave) {
    auto query = NewQuery(sql);
    BindValue(query->Params()[0], chave);
    data::TField* field = FirstField(*query);
    if (!field)
        return data::Variant::Null();
    return Module().lookupAnswersText ? data::Variant(field->AsString()) : field->Value();
}

// The key is bound with SetValue, so the module's valueBinding choice does not apply here. The
// caller owns the returned record, which does not depend on the query.
std::unique_ptr<data::TParams> BuscaRegistro(const std::string& tabela, const std::string& campos,
                                             const std::string& campoChave,
                                             const std::string& condicao,
                                             const data::Variant& chave) {
    auto query = NewQuery(KeyLookupSql("BuscaRegistro", tabela, campos, campoChave, condicao));
    query->Params()[0].SetValue(chave);
    query->Open();
    if (query->IsEmpty())
        return nullptr;
    auto registro = std::make_unique<data::TParams>();
    for (int i = 0; i < query->FieldCount(); ++i) {
        const data::TField& field = query->Fields()[i];
        // The parameter takes the field's name and data type, but its value is handed over as
        // text.
        registro->CreateParam(field.DataType(), field.FieldName(), data::TParamType::ptInputOutput)
            .SetValue(data::Variant(field.AsString()));
    }
    return registro;
}

// An unknown layout counts as 0, the same answer as a stored zero; EntidadeAtiva does likewise.
double LayoutExportacaoAtivo(double idLayoutExp) {
    auto query = NewQuery(statements::LayoutExportacaoAtivo);
    query->ParamByName("id_layout_exp").SetAsFloat(idLayoutExp);
    data::TField* ativo = FirstField(*query);
    return ativo ? ativo->AsFloat() : 0;
}

int EntidadeAtiva(double idEntidade) {
    auto query = NewQuery(statements::EntidadeAtiva);
    query->ParamByName("id_entidade").SetAsFloat(idEntidade);
    data::TField* ativa = FirstField(*query);
    return ativa ? ativa->AsInteger() : 0;
}

}  // namespace shell
