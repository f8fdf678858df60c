/*
 * Runs two statements keyed by an integer, each on a fresh query: one takes the key alone, the
 * other is put together around the column (NUMERO, DATA or CARACTER) that suits the value's type,
 * with the value itself bound as a parameter.
 */
#include "shell/clausula_in.h"

#include "rtl/exceptions.h"
#include "shell/statements.h"
#include "shell/zevra_query.h"

namespace shell {
namespace {

const char* ColumnFor(data::VarType type) {
    using data::VarType;
    switch (type) {
        case VarType::Smallint:
        case VarType::Integer:
        case VarType::Single:
        case VarType::Double:
        case VarType::Currency:
        case VarType::Byte:
            return "NUMERO";
        case VarType::Date:
            return "DATA";
        case VarType::String:
        case VarType::UString:
            return "CARACTER";
        default:
            throw rtl::Exception("Tipo de dado inválido!");
    }
}

}  // namespace

void LimpaClausulaIn(int chave) {
    auto query = NewQuery(statements::LimpaClausulaIn);
    query->ParamByName("Chave").SetAsInteger(chave);
    query->ExecSQL();
}

void InsereClausulaIn(int chave, const data::Variant& valor) {
    // Chosen first, so that an unsupported type raises before a query is made; the name pasted
    // into the statement is one of ColumnFor's literals.
    const char* column = ColumnFor(valor.Type());
    auto query = NewQuery(statements::InsereNaClausulaIn + std::string(" ") + column +
                          statements::ValoresDaClausulaIn);
    query->ParamByName("CHAVE").SetAsInteger(chave);
    BindValue(query->ParamByName("DADOS"), valor);
    query->ExecSQL();
}

}  // namespace shell
