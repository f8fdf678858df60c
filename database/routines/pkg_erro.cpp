// ZEVRA.PKG_ERRO.MENSAGEM_ERRO: the text the error window shows for a raw database message.
// The first ORA line of the message decides. A known error becomes a short Portuguese
// sentence filled with the details the raw line carries:
//   ORA-12899: value too large for column "ZEVRA_FIS"."EMPRESA"."UF" (actual: 3, maximum: 2)
//   -> O valor informado para o campo EMPRESA.UF é grande demais (tamanho 3, máximo 2).
// A user error ORA-20000..20999 shows its own text, without the call stack lines after it.
// Any other message comes back as it was, so the user still reads what the server said.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "database/database.h"
#include "db/session.h"
#include "routine_tables.h"
#include "rtl/ascii.h"

namespace database {
namespace {

constexpr std::string_view kWhitespace = " \t\r\n";

constexpr const char* kInvalidDate = "A data informada é inválida.";
constexpr const char* kConnectionLost =
    "A conexão com o banco de dados foi perdida. Feche o sistema e entre novamente.";

struct Translation {
    int code;
    const char* sentence;  // {constraint}, {column}, {actual}, {maximum}: details of the line
};

// clang-format off
constexpr Translation kTranslations[] = {
    // code  sentence
    {1,     "Já existe um registro com esta chave ({constraint})."},
    {1400,  "O campo {column} é obrigatório e não foi preenchido."},
    {1407,  "O campo {column} é obrigatório e não pode ficar vazio."},
    {2290,  "O valor informado não é aceito pela regra de validação ({constraint})."},
    {2291,  "O registro informado não existe no cadastro relacionado ({constraint})."},
    {2292,  "Este registro não pode ser excluído nem alterado porque há outros registros "
            "ligados a ele ({constraint})."},
    {12899, "O valor informado para o campo {column} é grande demais "
            "(tamanho {actual}, máximo {maximum})."},
    {1438,  "O número informado tem mais dígitos do que o campo permite."},
    {1722,  "O valor informado não é um número válido."},
    {1476,  "O cálculo tentou fazer uma divisão por zero."},
    {54,    "O registro está em uso por outro usuário. Tente novamente em instantes."},
    {1403,  "Nenhum registro foi encontrado."},
    {1422,  "A consulta encontrou mais de um registro onde se esperava apenas um."},
    {942,   "A tabela ou visão não existe, ou o usuário não tem permissão para acessá-la."},
    {904,   "Nome de campo inválido ({column})."},
    {1017,  "Usuário ou senha inválidos."},
    {1031,  "O usuário não tem permissão para esta operação."},
    {1237,  "O arquivo do banco de dados chegou ao limite de tamanho; nada foi gravado."},
    {1565,  "O arquivo informado não é um banco de dados do sistema."},
    {27072, "Houve um erro ao ler ou gravar o arquivo do banco de dados."},
    {1830,  kInvalidDate},
    {1839,  kInvalidDate},
    {1841,  kInvalidDate},
    {1843,  kInvalidDate},
    {1847,  kInvalidDate},
    {1858,  kInvalidDate},
    {1861,  kInvalidDate},
    {6502,  "O valor informado é inválido ou grande demais para o campo."},
    {3113,  kConnectionLost},
    {3114,  kConnectionLost},
};
// clang-format on

bool isUserError(int code) {
    return code >= 20000 && code <= 20999;
}

std::string_view trimmed(std::string_view text) {
    std::size_t first = text.find_first_not_of(kWhitespace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kWhitespace) - first + 1);
}

bool isDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), rtl::ascii::IsDigit);
}

bool startsWithOra(std::string_view line) {
    return trimmed(line).starts_with("ORA-");
}

// The first "ORA-nnnnn: text" of a message, wherever it starts.
struct OraLine {
    int code = 0;
    std::string_view rest;  // everything after "ORA-nnnnn: ", following lines included
    std::string_view line() const { return rest.substr(0, rest.find('\n')); }
};

std::optional<OraLine> firstOraLine(std::string_view message) {
    for (std::size_t at = message.find("ORA-"); at != std::string_view::npos;
         at = message.find("ORA-", at + 1)) {
        std::string_view digits = message.substr(at + 4, 5);
        if (digits.size() < 5 || !isDigits(digits))
            continue;
        std::string_view rest = message.substr(at + 9);
        if (rest.starts_with(':'))
            rest.remove_prefix(1);
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        return OraLine{std::stoi(std::string(digits)), rest};
    }
    return std::nullopt;
}

// A user error's own text: its first line and those after it, up to the call stack.
std::string userText(std::string_view rest) {
    std::size_t end = rest.find('\n');
    while (end != std::string_view::npos && !startsWithOra(rest.substr(end + 1)))
        end = rest.find('\n', end + 1);
    return std::string(trimmed(rest.substr(0, end)));
}

// The text that follows `after` up to the next `close`; empty when `after` is absent.
std::string_view enclosed(std::string_view line, std::string_view after, char close) {
    std::size_t at = line.find(after);
    if (at == std::string_view::npos)
        return {};
    std::string_view inside = line.substr(at + after.size());
    return inside.substr(0, inside.find(close));
}

// "ZEVRA.PK_EMPRESA" from "unique constraint (ZEVRA.PK_EMPRESA) violated". The engine names
// no constraint ("(.)") for a key broken inside a block; that counts as no detail.
std::string constraintOf(std::string_view line) {
    std::string_view name = enclosed(line, "constraint (", ')');
    if (!std::any_of(name.begin(), name.end(), rtl::ascii::IsLetterOrDigit)) {
        return {};
    }
    return std::string(name);
}

// "EMPRESA.UF" from the quoted chain "ZEVRA_FIS"."EMPRESA"."UF": the last two names, as a
// user knows a column; a single name ("NOME": invalid identifier) stays alone.
std::string columnOf(std::string_view line) {
    std::string previous, last;
    std::size_t at = line.find('"');
    while (at != std::string_view::npos) {
        std::size_t end = line.find('"', at + 1);
        if (end == std::string_view::npos)
            break;
        previous = std::exchange(last, std::string(line.substr(at + 1, end - at - 1)));
        at = line.substr(end + 1).starts_with(".\"") ? end + 2 : std::string_view::npos;
    }
    return previous.empty() ? last : previous + "." + last;
}

std::string sizeOf(std::string_view line, std::string_view label) {
    std::string_view value = enclosed(line, label, ',');
    return std::string(value.substr(0, value.find(')')));
}

// Fills one placeholder. A detail the line lacks takes its parentheses with it, so the
// sentence still reads well: "Já existe um registro com esta chave."
void fill(std::string& sentence, const std::string& placeholder, const std::string& value) {
    if (value.empty()) {
        const std::string wrapped = " (" + placeholder + ")";
        if (std::size_t at = sentence.find(wrapped); at != std::string::npos)
            sentence.erase(at, wrapped.size());
    }
    if (std::size_t at = sentence.find(placeholder); at != std::string::npos)
        sentence.replace(at, placeholder.size(), value);
}

std::string sentenceFor(const Translation& row, std::string_view line) {
    std::string sentence = row.sentence;
    fill(sentence, "{constraint}", constraintOf(line));
    fill(sentence, "{column}", columnOf(line));
    fill(sentence, "{actual}", sizeOf(line, "actual: "));
    fill(sentence, "{maximum}", sizeOf(line, "maximum: "));
    return sentence;
}

}  // namespace

std::string ErrorMessageForUser(const std::string& message) {
    std::optional<OraLine> ora = firstOraLine(message);
    if (!ora)
        return message;
    if (isUserError(ora->code)) {
        std::string text = userText(ora->rest);
        return text.empty() ? message : text;
    }
    for (const Translation& row : kTranslations) {
        if (row.code == ora->code)
            return sentenceFor(row, ora->line());
    }
    return message;
}

namespace {

db::Value mensagemErro(db::Session&, std::vector<db::Value>& args) {
    const db::Value& message = args.at(0);
    if (message.isNull())
        return {};
    return ErrorMessageForUser(message.text());
}

}  // namespace

std::vector<db::RoutineDef> pkgErroRoutines() {
    using db::OraType;
    const db::RoutineParam message{"P_MENSAGEM", db::ParamMode::In, OraType::Varchar2, false, {}};
    // clang-format off
    return {
        // name                            parameters  function  result             body          access
        {"ZEVRA.PKG_ERRO.MENSAGEM_ERRO",   {message},  true,     OraType::Varchar2, mensagemErro, db::RoutineAccess::ReadsOnly},
    };
    // clang-format on
}

}  // namespace database
