/*
 * Builds the SQL text of filters, sort lists and the statements that carry them. ReescreveWhere
 * cuts a statement at its markers, has LinhaDoCriterio write one line per criterion and returns a
 * FiltroReescrito, whose Teste and Comando give the texts to run. There the values travel as
 * parameters, which Parametros names and fills. FormataValor, Comparacao, ComparacaoLike and
 * Periodo instead serve conditions with the values written into the text, which Condicao and
 * ComandoFiltro join into a full select.
 */
#include "framework/filtro_sql.h"

#include <map>
#include <set>

#include "rtl/date_format.h"
#include "rtl/strings.h"
#include "rtl/unicode.h"
#include "shell/zevra_sql_names.h"

namespace framework {

namespace {

// Trimmed first, as a blank inside the quotes would be part of the name; a quote in the name is
// doubled.
std::string NomeEntreAspas(const std::string& campo) {
    return rtl::AnsiQuotedStr(rtl::Trim(campo), '"');
}

rtl::TDateTime LeData(const std::string& valor) {
    rtl::TDateTime data = 0;
    if (!rtl::TryStrToDate(rtl::Trim(valor), data)) {
        // A type of its own, so that a caller can tell a bad date from other errors.
        throw EDataInvalida(valor);
    }
    return data;
}

// The last line holding the marker; the first line never counts.
int UltimaLinhaCom(const rtl::TStringList& linhas, const char* marca) {
    for (int i = linhas.Count() - 1; i > 0; --i) {
        if (rtl::Pos(marca, linhas[i]) > 0) {
            return i;
        }
    }
    return -1;
}

// How each operator compares and what it does with the row's values.
enum class FormaValor { Um, Padrao, Dois, Lista, Nenhum };

struct Operador {
    const char* sql;
    FormaValor forma;
    const char* antes;  // pattern around the value of the LIKE operators
    const char* depois;
};

// The keys are in upper case because LinhaDoCriterio looks them up that way. With the value ana,
// CONTENDO searches %ana%, INICIADO ana% and FINALIZADO %ana.
const std::map<std::string, Operador>& Operadores() {
    static const std::map<std::string, Operador> operadores = {
        {"CONTENDO", {"LIKE", FormaValor::Padrao, "%", "%"}},
        {"DENTRO", {"IN", FormaValor::Lista, "", ""}},
        {"DIFERENTE", {"<>", FormaValor::Um, "", ""}},
        {"ENTRE", {"BETWEEN", FormaValor::Dois, "", ""}},
        {"FINALIZADO", {"LIKE", FormaValor::Padrao, "%", ""}},
        {"IGUAL", {"=", FormaValor::Um, "", ""}},
        {"INICIADO", {"LIKE", FormaValor::Padrao, "", "%"}},
        {"MAIOR", {">", FormaValor::Um, "", ""}},
        {"MAIOR IGUAL", {">=", FormaValor::Um, "", ""}},
        {"MENOR", {"<", FormaValor::Um, "", ""}},
        {"MENOR IGUAL", {"<=", FormaValor::Um, "", ""}},
        {"NULO", {"IS NULL", FormaValor::Nenhum, "", ""}},
    };
    return operadores;
}

std::string ConectorSql(const std::string& conector) {
    const std::string texto = rtl::AnsiUpperCase(rtl::Trim(conector));
    if (texto == "E") {
        return "AND";
    }
    if (texto == "OU") {
        return "OR";
    }
    // A blank connector ends here too; the first row is exempt because LinhaDoCriterio does not
    // ask for its connector.
    throw rtl::Exception("Conector desconhecido: " + conector);
}

// A DENTRO element without its blanks and without a pair of single quotes around it.
std::string ElementoDaLista(const std::string& elemento) {
    std::string texto = rtl::Trim(elemento);
    // The size test keeps a lone quote, which is both front and back, from being taken as a pair.
    if (texto.size() >= 2 && texto.front() == '\'' && texto.back() == '\'') {
        texto = texto.substr(1, texto.size() - 2);
    }
    return texto;
}

std::vector<std::string> Elementos(const std::string& lista) {
    std::vector<std::string> elementos;
    std::size_t inicio = 0;
    while (true) {
        const std::size_t virgula = lista.find(',', inicio);
        // Without another comma virgula is npos, and substr stops at the end of the text. So 'A',
        // B gives A and B, and an empty list gives one empty element, never none.
        elementos.push_back(ElementoDaLista(lista.substr(inicio, virgula - inicio)));
        if (virgula == std::string::npos) {
            return elementos;
        }
        inicio = virgula + 1;
    }
}

// Names the criteria's parameters past every name the kept statement uses.
class Parametros {
  public:
    Parametros(data::TParams& destino, const std::string& textoMantido) : destino_(destino) {
        // Kept in upper case, while Novo looks up its names as built, so the prefix must be in
        // upper case too.
        for (const std::string& nome : data::ParseSql(textoMantido).names) {
            ocupados_.insert(rtl::Utf8Upper(nome));
        }
    }

    // ":NAME" of a new parameter holding the value as the field's class binds it.
    std::string Novo(ClasseCampo classe, const std::string& valor) {
        std::string nome;
        // The counter goes on across calls, so two values never share a name; if number 1 is
        // taken, the next try is number 2.
        do {
            nome = kPrefixoParametroFiltro + std::to_string(++numero_);
        } while (ocupados_.count(nome) > 0);
        data::TParam& parametro =
            destino_.CreateParam(data::TFieldType::ftUnknown, nome, data::TParamType::ptInput);
        // Only dates are converted here. Other classes are bound as text and left to the database,
        // so a value it cannot convert shows up when the query runs.
        if (classe == ClasseCampo::Data) {
            parametro.SetAsDateTime(LeData(valor));
        } else {
            parametro.SetAsString(valor);
        }
        return ":" + nome;
    }

  private:
    data::TParams& destino_;
    std::set<std::string> ocupados_;
    int numero_ = 0;
};

// A later row with E, NOME, MAIOR and 10 gives AND, two blanks and "NOME" > followed by a new
// parameter that holds 10. The first row starts with the two blanks and no connector.
std::string LinhaDoCriterio(const CriterioFiltro& criterio, bool primeiro, Parametros& parametros) {
    const auto achado = Operadores().find(rtl::AnsiUpperCase(rtl::Trim(criterio.operador)));
    if (achado == Operadores().end()) {
        throw rtl::Exception("Operador desconhecido: " + criterio.operador);
    }
    const Operador& operador = achado->second;
    const std::string valor1 = rtl::Trim(criterio.valor1);
    std::string linha = (primeiro ? "" : ConectorSql(criterio.conector)) + "  " +
                        NomeEntreAspas(criterio.campo) + " " + operador.sql;
    switch (operador.forma) {
        case FormaValor::Um:
            return linha + " " + parametros.Novo(criterio.classe, valor1);
        case FormaValor::Padrao: {
            // A date gets no % around it, since LeData must be able to parse the text.
            const std::string valor = criterio.classe == ClasseCampo::Data
                                          ? valor1
                                          : operador.antes + valor1 + operador.depois;
            return linha + " " + parametros.Novo(criterio.classe, valor);
        }
        case FormaValor::Dois: {
            // In a statement of its own because the operands of + may be evaluated in either
            // order, and the first value should get the lower number.
            const std::string primeiroValor = parametros.Novo(criterio.classe, valor1);
            return linha + " " + primeiroValor + " AND " +
                   parametros.Novo(criterio.classe, rtl::Trim(criterio.valor2));
        }
        case FormaValor::Lista: {
            std::string lista;
            // Each element gets its own parameter, so 1,2,3 becomes three names in the
            // parentheses.
            for (const std::string& elemento : Elementos(valor1)) {
                lista += (lista.empty() ? "" : ", ") + parametros.Novo(criterio.classe, elemento);
            }
            return linha + " (" + lista + ")";
        }
        case FormaValor::Nenhum:
            break;
    }
    return linha;
}

}  // namespace

std::string FormataValor(ClasseCampo classe, const std::string& valor) {
    switch (classe) {
        case ClasseCampo::Texto:
            return rtl::QuotedStr(valor);
        case ClasseCampo::Data:
            // The literal holds the date as LeData read it, printed anew, not the text as typed.
            return "TO_DATE('" + rtl::FormatDateTime("dd/mm/yyyy", LeData(valor)) +
                   "', 'DD-MM-YYYY')";
        case ClasseCampo::Outro:
            break;
    }
    // Returned unchanged, so the text must already be valid in SQL.
    return valor;
}

// The value goes in as given, so it must already be a literal, such as one from FormataValor.
std::string Comparacao(const std::string& campo, const std::string& operador,
                       const std::string& valorFormatado) {
    return " " + NomeEntreAspas(campo) + " " + operador + " " + valorFormatado;
}

std::string ComparacaoLike(const std::string& campo, int opcao, const std::string& valor) {
    if (valor.empty()) {
        return "";
    }
    const std::string texto = rtl::Trim(valor);
    // 1 means starts with, 2 contains, any other number ends with: ana gives ana%, %ana% or %ana.
    const std::string padrao = opcao == 1   ? texto + "%"
                               : opcao == 2 ? "%" + texto + "%"
                                            : "%" + texto;
    return " " + NomeEntreAspas(campo) + " like " + rtl::QuotedStr(padrao);
}

std::string Periodo(const std::string& campo, const std::string& inicialFormatado,
                    const std::string& finalFormatado) {
    return " " + NomeEntreAspas(campo) + " BETWEEN " + inicialFormatado + " AND " + finalFormatado;
}

std::string Condicao(const std::string& criterio, const std::string& extra) {
    const std::string c = rtl::Trim(criterio);
    const std::string e = rtl::Trim(extra);
    if (!c.empty() && !e.empty()) {
        // The parentheses keep an OR inside its own side: A OR B with C gives (A OR B) AND (C).
        // Trimming only decides whether a side is blank.
        return "(" + criterio + ") AND (" + extra + ")";
    }
    if (!c.empty()) {
        return "(" + criterio + ")";
    }
    if (!e.empty()) {
        return "(" + extra + ")";
    }
    return "";
}

bool EntradaDecrescente(const std::string& entrada) {
    // The size must be greater, so an entry made of the suffix alone stays a field name. EndsText
    // ignores case.
    return entrada.size() > kSufixoDecrescente.size() && rtl::EndsText(kSufixoDecrescente, entrada);
}

std::string CampoDaEntrada(const std::string& entrada) {
    return EntradaDecrescente(entrada)
               ? entrada.substr(0, entrada.size() - kSufixoDecrescente.size())
               : entrada;
}

std::string ListaOrdenacao(const std::vector<std::string>& entradas) {
    std::string lista;
    for (const std::string& entrada : entradas) {
        std::string item;
        if (EntradaDecrescente(entrada)) {
            // The suffix stays outside the quotes; inside, it would be part of the column name.
            item =
                rtl::AnsiQuotedStr(CampoDaEntrada(entrada), '"') + std::string(kSufixoDecrescente);
        } else {
            // CommaText adds quotes only where the entry needs them, as for one with a blank or a
            // comma.
            rtl::TStringList um;
            um.Add(entrada);
            item = um.CommaText();
        }
        lista += (lista.empty() ? "" : ",") + item;
    }
    return lista;
}

std::string ComandoFiltro(const std::string& sqlPrincipal, const std::string& condicao,
                          const std::string& listaOrdenacao, bool teste) {
    std::string comando = "SELECT * FROM ( " + sqlPrincipal + ") X";
    if (!condicao.empty()) {
        // The condition needs its own parentheses, as Condicao gives, because and binds tighter
        // than or: a or b and 1 = 0 would still return the rows of a.
        comando += " where " + condicao + (teste ? " and 1 = 0" : "");
    } else if (teste) {
        comando += " where 1 = 0";
    }
    if (!listaOrdenacao.empty()) {
        // The same marker ReescreveWhere searches for to find the sort part.
        comando += std::string(kMarcaOrderBy) + " order by " + listaOrdenacao;
    }
    return comando;
}

bool TextoLivreSeguro(std::string_view sql) {
    return shell::IsPlainCondition(sql, true);
}

const std::vector<std::string>& OperadoresFiltro() {
    // Built once from the operator table, so the names offered are the ones LinhaDoCriterio
    // accepts; the map yields them in sorted order.
    static const std::vector<std::string> nomes = [] {
        std::vector<std::string> todos;
        for (const auto& [nome, operador] : Operadores()) {
            todos.push_back(nome);
        }
        return todos;
    }();
    return nomes;
}

std::string FiltroReescrito::Teste() const {
    if (!comCriterios) {
        // The sort part in cauda is left out of the test in both cases.
        return linhas.Text() + "WHERE 1 = 0\n";
    }
    // The rows in parentheses, so that a row joined by OR cannot outweigh the false condition.
    rtl::TStringList teste = linhas;
    // Changes the copy only, so Comando still sees the plain WHERE. The index is the one
    // ReescreveWhere noted when it added that line.
    teste.SetStrings(linhaWhere, "WHERE (");
    teste.Add(") AND 1 = 0");
    return teste.Text();
}

std::string FiltroReescrito::Comando() const {
    // With no criteria this is the kept part and the sort part alone, which removes an earlier
    // filter.
    return linhas.Text() + cauda.Text();
}

FiltroReescrito ReescreveWhere(const rtl::TStringList& sql,
                               const std::vector<CriterioFiltro>& criterios) {
    const int where = UltimaLinhaCom(sql, kMarcaWhere);
    const int orderBy = UltimaLinhaCom(sql, kMarcaOrderBy);
    // The kept part ends at the first of the two sections, so that a statement with only
    // the sort marker does not keep its sort part twice.
    int corte = sql.Count();
    if (orderBy >= 0) {
        corte = orderBy;
    }
    if (where >= 0 && where < corte) {
        corte = where;
    }
    FiltroReescrito resultado;
    for (int i = 0; i < sql.Count(); ++i) {
        if (i < corte) {
            resultado.linhas.Add(sql[i]);
        } else if (orderBy >= 0 && i >= orderBy) {
            resultado.cauda.Add(sql[i]);
        }
    }
    // Takes the names of the kept part and the tail before criteria are added. It writes straight
    // into resultado.parametros, so resultado must outlive it.
    Parametros parametros(resultado.parametros, resultado.linhas.Text() + resultado.cauda.Text());
    for (const CriterioFiltro& criterio : criterios) {
        if (!resultado.comCriterios) {
            // The marker is written again with the new section, so the next call finds that
            // section and replaces it instead of adding a second one.
            resultado.linhas.Add(kMarcaWhere);
            resultado.linhaWhere = resultado.linhas.Add("WHERE ");
        }
        resultado.linhas.Add(LinhaDoCriterio(criterio, !resultado.comCriterios, parametros));
        // Set after the call above, which takes the old value to know the first criterion.
        resultado.comCriterios = true;
    }
    return resultado;
}

}  // namespace framework
