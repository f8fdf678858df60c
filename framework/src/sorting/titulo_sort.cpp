#include "framework/titulo_sort.h"

#include "framework/codigo_sql.h"
#include "rtl/exceptions.h"
#include "rtl/string_list.h"

namespace framework {

namespace {

constexpr const char* kAsc = " ASC /* ORDER ASC */";
constexpr const char* kDesc = " DESC /* ORDER DESC */";

// The statement without its sort part: cut at the last marker of the outer level. A statement
// that a filter wrapped carries the inner statement's marker inside its parentheses, where a
// cut would break it; without an outer marker it is sorted as a whole.
std::string SemOrdem(const std::string& sql) {
    const std::size_t at = UltimoMarcadorExterno(sql, kClausulaOrderBy);
    if (at != std::string::npos)
        return sql.substr(0, at);
    return "SELECT * FROM (" + sql + ") X";
}

std::string ComOrdem(const std::string& semOrdem, const std::string& ordem) {
    rtl::TStringList lines;
    lines.SetText(semOrdem);
    lines.Add(kClausulaOrderBy);
    lines.Add(ordem);
    return lines.Text();
}

}  // namespace

std::string CampoEntreAspas(const std::string& campo) {
    if (campo.empty() || campo.find('"') != std::string::npos)
        throw rtl::Exception("Não é possível ordenar pelo campo '" + campo + "'");
    return "\"" + campo + "\"";
}

std::string OrdemAlternada(const std::string& sql, const std::string& campo) {
    const std::string ordem = "ORDER BY " + CampoEntreAspas(campo);
    const bool ascendente = sql.find(ordem + kAsc) != std::string::npos;
    return ComOrdem(SemOrdem(sql), ordem + (ascendente ? kDesc : kAsc));
}

std::string OrdemAscendente(const std::string& sql, const std::string& campo) {
    return ComOrdem(SemOrdem(sql), "ORDER BY " + CampoEntreAspas(campo));
}

std::string OrdemAscendenteNosMarcadores(const std::string& sql, const std::string& campo) {
    const std::string ordem = "ORDER BY " + CampoEntreAspas(campo);
    rtl::TStringList lines;
    lines.SetText(sql);
    int marcador = -1;
    for (int i = 0; i < lines.Count(); ++i) {
        if (lines[i].find(kClausulaOrderBy) != std::string::npos)
            marcador = i;
    }
    if (marcador > 0) {
        while (lines.Count() > marcador)
            lines.Delete(marcador);
    }
    if (lines.Text().find(kClausulaWhere) == std::string::npos)
        lines.Add(kClausulaWhere);
    lines.Add(kClausulaOrderBy);
    lines.Add(ordem);
    return lines.Text();
}

}  // namespace framework
