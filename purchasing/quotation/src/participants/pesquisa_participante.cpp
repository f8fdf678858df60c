// The supplier picker's search statements, over the drawer's parts (statements/participantes.sql).
#include "purchasing/quotation/pesquisa_participante.h"

#include <iterator>

#include "purchasing/quotation/statements.h"
#include "rtl/ascii.h"
#include "rtl/exceptions.h"
#include "rtl/string_list.h"
#include "rtl/strings.h"

namespace purchasing {

namespace sql = quotation::statements;
namespace {

// SQL comments to the database, anchors to this code. Each needs a line of its own, since whole
// lines are replaced.
constexpr const char* kMarcaWhere = "/* Clausula WHERE */";
constexpr const char* kMarcaOrderBy = "/* Clausula ORDER BY */";
// Runs parallel to kCamposPesquisa: one index picks the label there and the column here.
constexpr const char* kColunasTodos[] = {"F.CODIGO_FORNECEDOR", "F.RAZAO_SOCIAL", "F.NOME_FANTASIA",
                                         "F.CGC"};

// These operators match patterns, so their text needs its wildcards escaped.
bool OperadorLike(const std::string& operador) {
    return operador == "Contendo" || operador == "Iniciado" || operador == "Finalizado";
}

// Throws when the marker is absent, so callers can use the index unchecked.
int LinhaDaMarca(const rtl::TStringList& linhas, const char* marca) {
    for (int i = 0; i < linhas.Count(); ++i)
        if (linhas[i].find(marca) != std::string::npos)
            return i;
    throw rtl::Exception(std::string("A consulta não tem a marca ") + marca + ".");
}

// Also refuses the -1 of a combo with nothing selected.
int Campo(int campo) {
    if (campo < 0 || campo >= static_cast<int>(std::size(kCamposPesquisa)))
        throw rtl::Exception("Campo de pesquisa inválido.");
    return campo;
}

}  // namespace

// Only known operators pass, because the result becomes SQL text. An operator without a pattern
// statement is itself SQL and is simply put before :pParametro.
std::string Predicado(const std::string& operador) {
    if (operador == "Contendo")
        return sql::PesquisaContendo;
    if (operador == "Iniciado")
        return sql::PesquisaIniciado;
    if (operador == "Finalizado")
        return sql::PesquisaFinalizado;
    for (const char* conhecido : kOperadoresPesquisa)
        if (operador == conhecido)
            return operador + " :pParametro";
    throw rtl::Exception("Operador de pesquisa inválido: " + operador);
}

// Keeps the digits alone: "12.345/6" gives "123456".
std::string RetiraString(const std::string& texto) {
    std::string digitos;
    for (const char c : texto)
        if (rtl::ascii::IsDigit(c))
            digitos += c;
    return digitos;
}

// Prepares the typed text for pParametro: digits only for the CNPJ field, upper case for the
// others. For pattern operators "50%_a" becomes "50\%\_A", so typed wildcards match literally.
std::string ValorPesquisa(int campo, const std::string& operador, const std::string& texto) {
    const std::string valor =
        Campo(campo) == kCampoCnpj ? RetiraString(texto) : rtl::AnsiUpperCase(texto);
    if (!OperadorLike(operador))
        return valor;
    std::string escapado;
    for (const char c : valor) {
        if (c == '%' || c == '_' || c == '\\')
            escapado += '\\';
        escapado += c;
    }
    return escapado;
}

// The column names are quoted because they hold spaces and accents, as in "Razão Social".
std::string CondicaoSugeridos(int campo, const std::string& operador) {
    return std::string("WHERE UPPER(\"") + kCamposPesquisa[Campo(campo)] + "\") " +
           Predicado(operador);
}

// Continues a condition instead of starting one: the query must already have its WHERE and an open
// parenthesis, which this text closes.
std::string CondicaoTodos(int campo, const std::string& operador) {
    return std::string("AND ") + kColunasTodos[Campo(campo)] + " " + Predicado(operador) + ")";
}

// Replaces what lies between the two markers, so repeated searches do not pile up conditions.
std::string TrocaCondicao(const std::string& sql, const std::string& condicao) {
    rtl::TStringList linhas;
    linhas.SetText(sql);
    const int where = LinhaDaMarca(linhas, kMarcaWhere);
    const int orderBy = LinhaDaMarca(linhas, kMarcaOrderBy);
    if (orderBy < where)
        throw rtl::Exception("A marca ORDER BY da consulta precede a marca WHERE.");
    for (int i = where; i < orderBy; ++i)
        linhas.Delete(where);
    linhas.Insert(where, kMarcaWhere);
    linhas.Insert(where + 1, condicao);
    return linhas.Text();
}

// Drops everything from the ORDER BY marker to the end, so nothing else may follow the sort clause
// in these queries.
std::string TrocaOrdem(const std::string& sql, const std::string& coluna) {
    rtl::TStringList linhas;
    linhas.SetText(sql);
    const int orderBy = LinhaDaMarca(linhas, kMarcaOrderBy);
    while (linhas.Count() > orderBy)
        linhas.Delete(orderBy);
    linhas.Add(kMarcaOrderBy);
    linhas.Add("ORDER BY \"" + coluna + "\"");
    return linhas.Text();
}

}  // namespace purchasing
