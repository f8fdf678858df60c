/*
 * Turns a lookup's SQL and the user's search into a filtered, ordered statement. The two Envolve
 * functions wrap the SQL as a subquery followed by a WHERE marker line and an ORDER BY marker
 * line. AplicaPesquisa and OrdenaPesquisa later find these markers and replace the clause behind
 * each, so searches and sorts can be repeated in either order. The typed text travels as a bound
 * parameter, while column names are quoted into the text.
 */
#include "framework/pesquisa_sql.h"

#include "rtl/exceptions.h"
#include "rtl/strings.h"

namespace framework {

namespace {

// Scans from the end because the wrapped SQL in front may hold a marker of its own; the last one
// belongs to the outermost statement.
int UltimaLinhaCom(const rtl::TStringList& lines, const std::string& marker) {
    for (int i = lines.Count() - 1; i >= 0; --i) {
        if (lines[i].find(marker) != std::string::npos)
            return i;
    }
    return -1;
}

std::string ExpressaoColuna(const std::string& campo, CaixaPesquisa caixa) {
    const std::string nome = NomeEntreAspas(campo);
    switch (caixa) {
        case CaixaPesquisa::Maiusculas:
            return "UPPER(" + nome + ")";
        case CaixaPesquisa::Minusculas:
            return "LOWER(" + nome + ")";
        case CaixaPesquisa::Identico:
            break;
    }
    return nome;
}

// Must fold case the same way as ExpressaoColuna, or an uppercased column would be compared with
// mixed-case text.
std::string ValorNaCaixa(const std::string& valor, CaixaPesquisa caixa) {
    switch (caixa) {
        case CaixaPesquisa::Maiusculas:
            return rtl::AnsiUpperCase(valor);
        case CaixaPesquisa::Minusculas:
            return rtl::AnsiLowerCase(valor);
        case CaixaPesquisa::Identico:
            break;
    }
    return valor;
}

// The typed text as a LIKE pattern that matches it literally.
std::string Literal(const std::string& valor) {
    std::string pattern;
    for (char c : valor) {
        // The backslash is escaped too, since Predicado declares it as the ESCAPE character: 50%_a
        // becomes 50\%\_a.
        if (c == '%' || c == '_' || c == '\\')
            pattern += '\\';
        pattern += c;
    }
    return pattern;
}

}  // namespace

// The value is trimmed before the pattern is built: Contendo with " 10% " binds %10\%%, and an
// empty value binds %%, which matches any non-null column.
PredicadoPesquisa Predicado(const std::string& operador, const std::string& valor) {
    const std::string parametro = std::string(":") + kParametroPesquisa;
    const std::string v = rtl::Trim(valor);
    const std::string like = " LIKE " + parametro + " ESCAPE '\\'";
    if (operador == "Contendo")
        return {like, "%" + Literal(v) + "%"};
    if (operador == "Iniciado")
        return {like, Literal(v) + "%"};
    if (operador == "Finalizado")
        return {like, "%" + Literal(v)};
    for (const char* comparison : {"=", "<", "<=", ">", ">=", "<>"}) {
        if (operador == comparison)
            return {" " + operador + " " + parametro, v};
    }
    throw rtl::Exception("Operador de pesquisa desconhecido: \"" + operador + "\"");
}

// A quote inside the name is doubled so that it cannot end the identifier: a"b becomes "a""b".
std::string NomeEntreAspas(const std::string& campo) {
    std::string quoted = "\"";
    for (char c : campo) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

rtl::TStringList EnvolvePesquisa(const std::string& sql, const std::string& orderField) {
    rtl::TStringList lines;
    lines.Add("SELECT * FROM (");
    lines.Add(sql);
    lines.Add(")");
    lines.Add(kMarcadorWhere);
    lines.Add(kMarcadorOrderBy);
    const std::string order = rtl::Trim(orderField);
    if (!order.empty())
        lines.Add("ORDER BY " + NomeEntreAspas(order));
    return lines;
}

rtl::TStringList EnvolvePesquisaComAlias(const std::string& sql) {
    rtl::TStringList lines;
    lines.Add("SELECT T.*  FROM (");
    lines.Add(sql);
    lines.Add(") T ");
    lines.Add(kMarcadorWhere);
    lines.Add(kMarcadorOrderBy);
    return lines;
}

void AplicaPesquisa(data::TQuery& query, const std::string& campo, const std::string& operador,
                    const std::string& valor, CaixaPesquisa caixa) {
    const PredicadoPesquisa comparacao = Predicado(operador, ValorNaCaixa(valor, caixa));
    rtl::TStringList lines = query.SQL().Lines();
    const int orderBy = UltimaLinhaCom(lines, kMarcadorOrderBy);
    int where = UltimaLinhaCom(lines, kMarcadorWhere);
    // Without a WHERE marker ahead of the ORDER BY one, a new marker goes just before the
    // ordering, or at the end if there is none either.
    if (where < 0 || (orderBy >= 0 && where > orderBy)) {
        where = orderBy >= 0 ? orderBy : lines.Count();
        lines.Insert(where, kMarcadorWhere);
    } else {
        const int end = orderBy > where ? orderBy : lines.Count();
        for (int i = end - 1; i > where; --i)
            lines.Delete(i);
    }
    lines.Insert(where + 1, "WHERE " + ExpressaoColuna(campo, caixa) + comparacao.texto);
    query.SQL().Assign(lines);
    data::TParam& parametro = query.ParamByName(kParametroPesquisa);
    parametro.SetDataType(data::TFieldType::ftString);
    parametro.SetAsString(comparacao.valor);
}

// Drops the ORDER BY marker and what follows, then adds both back at the end; a WHERE clause sits
// before the marker and survives.
void OrdenaPesquisa(data::TQuery& query, const std::string& campo) {
    rtl::TStringList lines = query.SQL().Lines();
    const int orderBy = UltimaLinhaCom(lines, kMarcadorOrderBy);
    if (orderBy >= 0) {
        for (int i = lines.Count() - 1; i >= orderBy; --i)
            lines.Delete(i);
    }
    lines.Add(kMarcadorOrderBy);
    lines.Add("ORDER BY " + NomeEntreAspas(campo));
    query.SQL().Assign(lines);
}

}  // namespace framework
