/*
 * Switches the sort of a grid's query when a column title is clicked. CliqueTituloGrid passes the
 * current text to AlternaOrdenacao, which cuts the statement at its outer where and order by and
 * rebuilds it with a new sort; the query is then reopened with its old parameter values. The
 * statement text itself carries the last direction, so no other state is kept. If the new
 * statement fails, the old one is reopened.
 */
#include "framework/clique_titulo_grid.h"

#include <string_view>

#include "data/query.h"
#include "framework/codigo_sql.h"
#include "framework/pesquisa_sql.h"
#include "rtl/ascii.h"
#include "rtl/exceptions.h"
#include "rtl/strings.h"
#include "ui/dialogs.h"
#include "ui/screen.h"

namespace framework {

namespace {

constexpr std::size_t npos = std::string::npos;
constexpr const char* kAscendente = " ASC /* ORDER ASC */";
constexpr const char* kDescendente = " DESC /* ORDER DESC */";

// Bytes from 0x80 up count as part of a name, so an accented UTF-8 letter next to a keyword keeps
// it from being taken as a whole word.
bool ParteDeNome(char c) {
    return rtl::ascii::IsLetterOrDigit(c) || c == '_' || c == '$' || c == '#' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// Matches whole words and ignores case: "order" is found in "ORDER BY" but not in "orders" or
// "reorder".
bool PalavraEm(std::string_view sql, std::size_t at, std::string_view palavra) {
    if (at + palavra.size() > sql.size() || (at > 0 && ParteDeNome(sql[at - 1])))
        return false;
    if (!rtl::SameText(sql.substr(at, palavra.size()), palavra))
        return false;
    const std::size_t end = at + palavra.size();
    return end == sql.size() || !ParteDeNome(sql[end]);
}

struct Clausulas {
    std::size_t where = npos;
    std::size_t fimWhere = npos;
    std::size_t orderBy = npos;
    std::size_t fimOrderBy = npos;
};

// The end of "order by" starting at `at`, or npos.
std::size_t FimDeOrderBy(std::string_view sql, std::size_t at) {
    if (!PalavraEm(sql, at, "order"))
        return npos;
    // With three blanks between the words and at = 0, by moves from 5 to 8 and the result is 10.
    std::size_t by = at + 5;
    while (by < sql.size() && rtl::ascii::IsSpace(sql[by]))
        ++by;
    return by > at + 5 && PalavraEm(sql, by, "by") ? by + 2 : npos;
}

Clausulas LocalizaClausulas(std::string_view sql) {
    Clausulas found;
    PercorreCodigo(sql, [&](std::size_t at, int depth) {
        // Clauses inside a subquery are passed over, and nothing after the first outer order by is
        // looked at.
        if (depth != 0 || found.orderBy != npos)
            return;
        if (found.where == npos && PalavraEm(sql, at, "where")) {
            found.where = at;
            found.fimWhere = at + 5;
        } else if (const std::size_t end = FimDeOrderBy(sql, at); end != npos) {
            found.orderBy = at;
            found.fimOrderBy = end;
        }
    });
    return found;
}

// The text without its trailing blanks, then the part after a blank, or after a line break
// when the text ends inside a line comment.
std::string Junta(std::string_view texto, const std::string& parte) {
    std::string joined = rtl::TrimRight(texto);
    if (parte.empty())
        return joined;
    // The walk is made for its return value alone: a part appended to an open line comment would
    // be swallowed by it.
    const bool emComentario = PercorreCodigo(joined, [](std::size_t, int) {});
    return joined + (emComentario ? "\n" : " ") + parte;
}

}  // namespace

std::string AlternaOrdenacao(const std::string& sql, const std::string& campo) {
    const Clausulas clausulas = LocalizaClausulas(sql);
    // Missing clauses collapse the cuts: without a where the head runs to the order by, and
    // without either to the end of the text.
    const std::size_t fimCondicao = clausulas.orderBy != npos ? clausulas.orderBy : sql.size();
    const std::size_t fimCabeca = clausulas.where != npos ? clausulas.where : fimCondicao;
    const std::string_view texto(sql);
    const std::string condicao =
        clausulas.where != npos
            ? rtl::Trim(texto.substr(clausulas.fimWhere, fimCondicao - clausulas.fimWhere))
            : std::string();
    const std::string ordem =
        clausulas.orderBy != npos ? rtl::Trim(texto.substr(clausulas.fimOrderBy)) : std::string();

    const std::string nome = NomeEntreAspas(campo);
    // Nothing but an exact match with this field's ascending text flips to descending; another
    // field, a descending sort or a hand-written one gives ascending. Repeated clicks on one title
    // thus give ASC, DESC, ASC.
    const char* direcao = ordem == nome + kAscendente ? kDescendente : kAscendente;
    const std::string filtrado =
        Junta(texto.substr(0, fimCabeca), condicao.empty() ? "" : "where " + condicao);
    return Junta(filtrado, "order by " + nome + direcao);
}

void CliqueTituloGrid(ui::TCustomDBGrid& grid, const ui::TColumn& column) {
    ui::HourGlass hourGlass;
    auto* query = dynamic_cast<data::TQuery*>(grid.DataSet());
    if (query == nullptr)
        return;
    const std::string anterior = query->SQL().Text();
    // A copy taken before the text changes, so abre can put the values back after each SetText.
    const data::TParams parametros = query->Params();
    const auto abre = [&](const std::string& sql) {
        query->SQL().SetText(sql);
        query->Params().AssignValues(parametros);
        query->Close();
        query->Open();
    };
    try {
        abre(AlternaOrdenacao(anterior, column.FieldName));
    } catch (const rtl::EAbort&) {
        // Caught ahead of the general handler so that an abort passes on without the message box
        // or the reopening.
        throw;
    } catch (const std::exception&) {
        ui::MessageDlg("Erro no filtro!", ui::TMsgDlgType::mtError, ui::mbOK);
        abre(anterior);
    }
}

}  // namespace framework
