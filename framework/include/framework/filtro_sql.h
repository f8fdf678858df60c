// The statements of the two filter dialogs, built as text from text: the criterion editor's
// comparisons, condition, sort list and wrapping statement (TF_FiltroGlobal), and the
// criteria table's rewrite of the WHERE section between the marker comments
// (TF_FiltroGlobal2). Nothing here touches a window or a database.
//
// The criteria table binds its values as parameters named FILTRO$1, FILTRO$2, ...: that prefix
// belongs to the filter. A name the kept statement already uses is skipped, so the filter's
// parameters never clash with the browse query's own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/params.h"
#include "rtl/exceptions.h"
#include "rtl/string_list.h"

namespace framework {

inline constexpr const char* kMarcaWhere = "/* Clausula WHERE */";
inline constexpr const char* kMarcaOrderBy = "/* Clausula ORDER BY */";
inline constexpr const char* kPrefixoParametroFiltro = "FILTRO$";

// How a value typed for a field reaches SQL.
enum class ClasseCampo { Texto, Data, Outro };

// A value typed for a date field that is no date in the short date format.
class EDataInvalida : public rtl::Exception {
  public:
    explicit EDataInvalida(const std::string& valor) : rtl::Exception("Data Inválida: " + valor) {}
};

// ---- The criterion editor (TF_FiltroGlobal) ----

// Texto: a quoted literal with inner single quotes doubled; Data: TO_DATE of the date read as
// dd/mm/yyyy (EDataInvalida otherwise); Outro: the value as typed.
std::string FormataValor(ClasseCampo classe, const std::string& valor);

// " "CAMPO" op valor", with the value already formatted.
std::string Comparacao(const std::string& campo, const std::string& operador,
                       const std::string& valorFormatado);

// " "CAMPO" like 'pattern'" for option 1 (starts with), 2 (contains), 3 (ends with); the
// value is trimmed and quoted. Empty value: nothing.
std::string ComparacaoLike(const std::string& campo, int opcao, const std::string& valor);

// " "CAMPO" BETWEEN a AND b", with both values already formatted.
std::string Periodo(const std::string& campo, const std::string& inicialFormatado,
                    const std::string& finalFormatado);

// The criterion and the extra condition combined, each in parentheses; empty when both are.
std::string Condicao(const std::string& criterio, const std::string& extra);

// A sort entry is a field name, followed by " desc" when descending.
inline constexpr std::string_view kSufixoDecrescente = " desc";
bool EntradaDecrescente(const std::string& entrada);
std::string CampoDaEntrada(const std::string& entrada);

// The sort entries as the ORDER BY list: an entry with a blank, a
// comma or a double quote in double quotes, a descending one as the quoted name and " desc".
std::string ListaOrdenacao(const std::vector<std::string>& entradas);

// "SELECT * FROM ( sql) X" with the condition and sort; teste adds the false condition that
// lets the database check the statement without returning rows.
std::string ComandoFiltro(const std::string& sqlPrincipal, const std::string& condicao,
                          const std::string& listaOrdenacao, bool teste);

// False when SQL text written by the user would end the statement or comment out its rest:
// a ";", "--" or "/*" outside single-quoted literals and double-quoted names, or a literal or
// name left open.
bool TextoLivreSeguro(std::string_view sql);

// ---- The criteria table (TF_FiltroGlobal2) ----

struct CriterioFiltro {
    std::string conector;  // "E" or "OU"; ignored on the first row
    std::string campo;
    std::string operador;  // "IGUAL", "CONTENDO", "ENTRE", "NULO", ...
    std::string valor1;
    std::string valor2;
    ClasseCampo classe = ClasseCampo::Outro;
};

// The operators of the criteria rows, sorted as their list shows them.
const std::vector<std::string>& OperadoresFiltro();

struct FiltroReescrito {
    rtl::TStringList linhas;   // the statement up to its new WHERE section, included
    rtl::TStringList cauda;    // the sort part, from the ORDER BY marker to the end
    data::TParams parametros;  // the criteria's values, by name
    bool comCriterios = false;
    int linhaWhere = -1;  // the "WHERE " line of the new section

    // The lines and a false condition, for checking the statement without reading rows.
    std::string Teste() const;
    // The lines followed by the sort part.
    std::string Comando() const;
};

// Drops the WHERE section of the statement (from its last WHERE marker), sets its sort part
// aside and writes one condition line per criterion. A marker on the first line counts as
// absent. Raises EDataInvalida for a date value that is no date and rtl::Exception for an
// operator or connector it does not know.
FiltroReescrito ReescreveWhere(const rtl::TStringList& sql,
                               const std::vector<CriterioFiltro>& criterios);

}  // namespace framework
