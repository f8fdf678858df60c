/*
 * Turns one HTTP request into a list of violations, empty when its form is accepted.
 * VerificarForma finds the resource in the path, checks the query and reads the body, then picks
 * the checks by resource, path depth and method. The helper functions follow the nesting of the
 * JSON, each passing on one Verificacao and the dotted path so far, so that a violation names the
 * exact property. A fault does not stop the check, so one request can yield several violations.
 */
#include "forma_api_pix.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <regex>
#include <set>

namespace pix_test {

namespace {

using Json = nlohmann::json;

// The patterns have no anchors because they are used through regex_match, which must match the
// whole text: 36 letters fail here, where a search would find 35 of them.
const std::regex kTxId("[a-zA-Z0-9]{26,35}");
// Eighteen digits fit a signed 64-bit integer and agree with the upper bound that Cobranca sets
// for loc.id in a body.
const std::regex kIdLocation("[0-9]{1,18}");
// Exactly two decimals after a point: "1.00" matches, while "1.0" and "1,00" do not.
const std::regex kValor(R"(\d{1,10}\.\d{2})");
const std::regex kCpf(R"(\d{11})");
const std::regex kCnpj(R"(\d{14})");
// Month and day are ranged separately: "2026-13-01" fails on the month, "31/03/2026" on the shape.
const std::regex kData(R"(\d{4}-(0[1-9]|1[0-2])-(0[1-9]|[12]\d|3[01]))");
const std::regex kInteiro(R"(-?\d{1,10})");

// Null means absent, which callers can tell from a member holding a JSON null. The pointer is
// borrowed from objeto, so it must not be kept longer than the object.
const Json* Membro(const Json& objeto, const char* nome) {
    const auto it = objeto.find(nome);
    return it == objeto.end() ? nullptr : &*it;
}

// The violations of one request, each at the property the API would name.
class Verificacao {
  public:
    // Appended in the order the checks run, and returned in that order by VerificarForma.
    std::vector<ViolacaoForma> violacoes;

    void Falta(const std::string& onde, const std::string& razao) {
        violacoes.push_back({onde, razao});
    }

    // An object naming only `membros` and holding `obrigatorios`; false when it is no object.
    bool Objeto(const Json& valor, const std::string& onde, const std::set<std::string>& membros,
                std::initializer_list<const char*> obrigatorios) {
        if (!valor.is_object()) {
            Falta(onde, "não é objeto");
            return false;
        }
        for (const auto& [nome, _] : valor.items()) {
            if (membros.count(nome) == 0)
                Falta(onde + "." + nome, "membro que a definição não tem");
        }
        for (const char* nome : obrigatorios) {
            if (Membro(valor, nome) == nullptr)
                Falta(onde + "." + nome, "obrigatório");
        }
        // True even when unknown or missing members were recorded, so that callers still check the
        // members that are there.
        return true;
    }

    // An absent member passes, since presence is Objeto's concern. A null padrao or a maximo of 0
    // turns that test off. The two are independent, so one text can record both faults.
    void Texto(const Json& objeto, const std::string& onde, const char* nome,
               const std::regex* padrao, std::size_t maximo = 0) {
        const Json* valor = Membro(objeto, nome);
        if (valor == nullptr)
            return;
        const std::string caminho = onde + "." + nome;
        // Must come before get<std::string>(), which throws when the value is not a string.
        if (!valor->is_string()) {
            Falta(caminho, "não é texto");
            return;
        }
        const std::string texto = valor->get<std::string>();
        if (padrao != nullptr && !std::regex_match(texto, *padrao))
            Falta(caminho, "fora do padrão: " + texto);
        if (maximo != 0 && texto.size() > maximo)
            Falta(caminho, "mais de " + std::to_string(maximo) + " caracteres");
    }

    void Inteiro(const Json& objeto, const std::string& onde, const char* nome, long long minimo,
                 long long maximo) {
        const Json* valor = Membro(objeto, nome);
        if (valor == nullptr)
            return;
        const std::string caminho = onde + "." + nome;
        // 3.0 is parsed as a float and "3" as a string, so both stop here and the range is not
        // read. The bounds are inclusive.
        if (!valor->is_number_integer())
            Falta(caminho, "não é inteiro");
        else if (valor->get<long long>() < minimo || valor->get<long long>() > maximo)
            Falta(caminho, "fora de " + std::to_string(minimo) + " a " + std::to_string(maximo));
    }

    void Enumeracao(const Json& objeto, const std::string& onde, const char* nome,
                    const std::set<std::string>& valores) {
        const Json* valor = Membro(objeto, nome);
        // The type is tested first because get would throw on a non-string; dump() can print a
        // value of whatever type came.
        if (valor != nullptr &&
            (!valor->is_string() || valores.count(valor->get<std::string>()) == 0))
            Falta(onde + "." + nome, "valor que a definição não tem: " + valor->dump());
    }
};

// The lowest 32-bit value is written from it as -kInt32 - 1, which is -2147483648.
constexpr long long kInt32 = 2147483647;

enum class Tipo { Cob, CobV };

// The kind picks the members allowed and the first word of the violation's path; criacao decides
// which members are required.
struct Forma {
    Tipo tipo;
    bool criacao;  // a requested charge, else a revision
    std::string raiz() const { return tipo == Tipo::Cob ? "cob" : "cobv"; }
};

// A CPF or CNPJ person with a name; the debtor of a cobv may add its address and e-mail.
void Devedor(Verificacao& v, const Json& devedor, const std::string& onde, bool comEndereco) {
    std::set<std::string> membros = {"cpf", "cnpj", "nome"};
    // On a cob these five stay out of the set, so Objeto reports them as members the definition
    // lacks.
    if (comEndereco)
        membros.insert({"email", "logradouro", "cidade", "uf", "cep"});
    if (!v.Objeto(devedor, onde, membros, {"nome"}))
        return;
    // The two null tests are equal when both documents are present or neither is, so one
    // comparison catches both cases. Texto then checks the format of whichever came.
    if ((Membro(devedor, "cpf") == nullptr) == (Membro(devedor, "cnpj") == nullptr))
        v.Falta(onde, "precisa de cpf ou de cnpj, e de um só");
    v.Texto(devedor, onde, "cpf", &kCpf);
    v.Texto(devedor, onde, "cnpj", &kCnpj);
    v.Texto(devedor, onde, "nome", nullptr, 200);
    v.Texto(devedor, onde, "email", nullptr);
    v.Texto(devedor, onde, "logradouro", nullptr, 200);
    v.Texto(devedor, onde, "cidade", nullptr, 200);
    v.Texto(devedor, onde, "uf", nullptr, 2);
    v.Texto(devedor, onde, "cep", nullptr, 8);
}

// A cob's calendar may be empty, as expiracao is optional, but a cobv's must have its due date.
void Calendario(Verificacao& v, const Json& calendario, const std::string& onde, Tipo tipo) {
    if (tipo == Tipo::Cob) {
        if (v.Objeto(calendario, onde, {"expiracao"}, {}))
            v.Inteiro(calendario, onde, "expiracao", -kInt32 - 1, kInt32);
    } else if (v.Objeto(calendario, onde, {"dataDeVencimento", "validadeAposVencimento"},
                        {"dataDeVencimento"})) {
        v.Texto(calendario, onde, "dataDeVencimento", &kData);
        v.Inteiro(calendario, onde, "validadeAposVencimento", -kInt32 - 1, kInt32);
    }
}

// A fine, interest or rebate: its modality in range and its value.
void ModalidadeValor(Verificacao& v, const Json& valor, const std::string& onde, const char* nome,
                     long long maximo) {
    const Json* objeto = Membro(valor, nome);
    const std::string caminho = onde + "." + nome;
    if (objeto == nullptr ||
        !v.Objeto(*objeto, caminho, {"modalidade", "valorPerc"}, {"modalidade", "valorPerc"}))
        return;
    // The codes run from 1 to maximo, so modalidade 3 fails for multa, whose limit is 2, and
    // passes for juros, whose limit is 8.
    v.Inteiro(*objeto, caminho, "modalidade", 1, maximo);
    v.Texto(*objeto, caminho, "valorPerc", &kValor);
}

void Desconto(Verificacao& v, const Json& valor, const std::string& onde) {
    const Json* desconto = Membro(valor, "desconto");
    const std::string caminho = onde + ".desconto";
    if (desconto == nullptr ||
        !v.Objeto(*desconto, caminho, {"modalidade", "descontoDataFixa", "valorPerc"},
                  {"modalidade"}))
        return;
    v.Inteiro(*desconto, caminho, "modalidade", 1, 6);
    v.Texto(*desconto, caminho, "valorPerc", &kValor);
    const Json* datas = Membro(*desconto, "descontoDataFixa");
    // Equal null tests again mean both or neither. The fault is put on the discount itself, since
    // neither member alone is the wrong one.
    if ((datas == nullptr) == (Membro(*desconto, "valorPerc") == nullptr))
        v.Falta(caminho, "precisa de descontoDataFixa ou de valorPerc, e de um só");
    if (datas == nullptr)
        return;
    const std::string lista = caminho + ".descontoDataFixa";
    // Tested before the loop, which indexes datas as an array. An empty list is refused here,
    // unlike in infoAdicionais.
    if (!datas->is_array() || datas->empty() || datas->size() > 3) {
        v.Falta(lista, "precisa ser lista de 1 a 3 descontos");
        return;
    }
    for (std::size_t i = 0; i < datas->size(); ++i) {
        const Json& item = (*datas)[i];
        const std::string ondeItem = lista + "[" + std::to_string(i) + "]";
        if (v.Objeto(item, ondeItem, {"data", "valorPerc"}, {"data", "valorPerc"})) {
            v.Texto(item, ondeItem, "data", &kData);
            v.Texto(item, ondeItem, "valorPerc", &kValor);
        }
        // An item is compared whole with those before it, so the later copy is named: equal items
        // 0 and 1 give a violation at descontoDataFixa[1]. The same date with another valorPerc is
        // no repeat.
        for (std::size_t j = 0; j < i; ++j) {
            if ((*datas)[j] == item)
                v.Falta(ondeItem, "repetido");
        }
    }
}

void Valor(Verificacao& v, const Json& valor, const std::string& onde, const Forma& forma) {
    const std::set<std::string> membros =
        forma.tipo == Tipo::Cob
            ? std::set<std::string>{"original", "modalidadeAlteracao", "retirada"}
            : std::set<std::string>{"original", "multa", "juros", "abatimento", "desconto"};
    // No member is passed as required, because original is needed only on a creation; a revision
    // may send valor without it.
    if (!v.Objeto(valor, onde, membros, {}))
        return;
    if (forma.criacao && Membro(valor, "original") == nullptr)
        v.Falta(onde + ".original", "obrigatório");
    v.Texto(valor, onde, "original", &kValor);
    // A cob ends here: fine, interest, rebate and discount are outside its set, so Objeto has
    // already recorded them if present.
    if (forma.tipo == Tipo::Cob) {
        v.Inteiro(valor, onde, "modalidadeAlteracao", 0, 1);
        return;
    }
    ModalidadeValor(v, valor, onde, "multa", 2);
    ModalidadeValor(v, valor, onde, "juros", 8);
    ModalidadeValor(v, valor, onde, "abatimento", 2);
    Desconto(v, valor, onde);
}

void InfoAdicionais(Verificacao& v, const Json& corpo, const std::string& onde) {
    const Json* lista = Membro(corpo, "infoAdicionais");
    if (lista == nullptr)
        return;
    // An empty list passes. The entries share one path without an index, unlike the discounts.
    if (!lista->is_array() || lista->size() > 50) {
        v.Falta(onde + ".infoAdicionais", "precisa ser lista de até 50");
        return;
    }
    for (const Json& item : *lista) {
        const std::string ondeItem = onde + ".infoAdicionais";
        if (v.Objeto(item, ondeItem, {"nome", "valor"}, {"nome", "valor"})) {
            v.Texto(item, ondeItem, "nome", nullptr, 50);
            v.Texto(item, ondeItem, "valor", nullptr, 200);
        }
    }
}

// A requested charge (PUT, or POST on /cob) or its revision (PATCH).
void Cobranca(Verificacao& v, const Json& corpo, const Forma& forma) {
    const std::string raiz = forma.raiz();
    std::set<std::string> membros = {"calendario",         "devedor",       "loc", "valor", "chave",
                                     "solicitacaoPagador", "infoAdicionais"};
    // On a creation status stays out of the set, so Objeto records it as unknown.
    if (!forma.criacao)
        membros.insert("status");
    // A revision requires nothing, so {} passes; a creation needs valor, chave and calendario, and
    // a cobv its debtor as well.
    const bool ok =
        forma.criacao
            ? (forma.tipo == Tipo::Cob
                   ? v.Objeto(corpo, raiz, membros, {"valor", "chave", "calendario"})
                   : v.Objeto(corpo, raiz, membros, {"valor", "chave", "devedor", "calendario"}))
            : v.Objeto(corpo, raiz, membros, {});
    if (!ok)
        return;
    if (const Json* calendario = Membro(corpo, "calendario"))
        Calendario(v, *calendario, raiz + ".calendario", forma.tipo);
    if (const Json* devedor = Membro(corpo, "devedor"))
        Devedor(v, *devedor, raiz + ".devedor", forma.tipo == Tipo::CobV);
    if (const Json* loc = Membro(corpo, "loc")) {
        if (v.Objeto(*loc, raiz + ".loc", {"id", "tipoCob"}, {"id", "tipoCob"})) {
            v.Inteiro(*loc, raiz + ".loc", "id", 0, 999999999999999999);
            v.Enumeracao(*loc, raiz + ".loc", "tipoCob", {"cob", "cobv"});
        }
    }
    if (const Json* valor = Membro(corpo, "valor"))
        Valor(v, *valor, raiz + ".valor", forma);
    v.Texto(corpo, raiz, "chave", nullptr, 77);
    v.Texto(corpo, raiz, "solicitacaoPagador", nullptr, 140);
    InfoAdicionais(v, corpo, raiz);
    v.Enumeracao(corpo, raiz, "status", {"REMOVIDA_PELO_USUARIO_RECEBEDOR"});
}

void Location(Verificacao& v, const Json& corpo) {
    if (v.Objeto(corpo, "loc", {"tipoCob"}, {"tipoCob"}))
        v.Enumeracao(corpo, "loc", "tipoCob", {"cob", "cobv"});
}

// Empty parts are kept: "/v2/cob" split on '/' gives "", "v2" and "cob", and an empty text gives
// one empty part, so the result has at least one element.
std::vector<std::string> Partes(const std::string& texto, char separador) {
    std::vector<std::string> partes;
    std::size_t inicio = 0;
    for (std::size_t fim; (fim = texto.find(separador, inicio)) != std::string::npos;
         inicio = fim + 1)
        partes.push_back(texto.substr(inicio, fim - inicio));
    partes.push_back(texto.substr(inicio));
    return partes;
}

// The query's parameters by name (values are plain here: no encoded characters are checked).
std::set<std::string> Parametros(const Request& requisicao, Verificacao& v) {
    std::set<std::string> nomes;
    const std::size_t interrogacao = requisicao.target.find('?');
    if (interrogacao == std::string::npos)
        return nomes;
    for (const std::string& par : Partes(requisicao.target.substr(interrogacao + 1), '&')) {
        // Without '=' igual is npos and substr(0, igual) takes the whole part as the name. The
        // test below must look for npos first, because npos + 1 wraps to 0 and the name would be
        // matched as the value.
        const std::size_t igual = par.find('=');
        const std::string nome = par.substr(0, igual);
        nomes.insert(nome);
        if (nome == "revisao" &&
            (igual == std::string::npos || !std::regex_match(par.substr(igual + 1), kInteiro)))
            v.Falta("revisao", "não é inteiro");
    }
    return nomes;
}

// The body as JSON: present on PUT, POST and PATCH, absent on GET and DELETE.
const Json* Corpo(const Request& requisicao, Json& corpo, Verificacao& v) {
    const bool comCorpo =
        requisicao.method == "PUT" || requisicao.method == "POST" || requisicao.method == "PATCH";
    // Null is the normal result for these methods. A bad body also gives null, but only after its
    // violation is recorded.
    if (!comCorpo) {
        if (!requisicao.body.empty())
            v.Falta("corpo", "um " + requisicao.method + " vai sem corpo");
        return nullptr;
    }
    if (!requisicao.Header("Content-Type").starts_with("application/json"))
        v.Falta("corpo", "Content-Type não é application/json");
    // With exceptions turned off, bad JSON comes back as a discarded value. The result lives in
    // the caller's corpo, which must outlast the pointer returned.
    corpo = Json::parse(requisicao.body, nullptr, false);
    if (corpo.is_discarded()) {
        v.Falta("corpo", "não é JSON");
        return nullptr;
    }
    return &corpo;
}

}  // namespace

// The part that is checked starts at the first segment named cob, cobv or loc, whatever prefix
// stands before it, so /v2/loc/7 and /sandboxapi/v2/loc/7 are read alike.
std::vector<ViolacaoForma> VerificarForma(const Request& requisicao) {
    const std::vector<std::string> partes = Partes(requisicao.Path(), '/');
    std::size_t i = 0;
    while (i < partes.size() && partes[i] != "cob" && partes[i] != "cobv" && partes[i] != "loc")
        ++i;
    if (i == partes.size())
        return {};
    const std::string recurso = partes[i];
    const std::vector<std::string> resto(partes.begin() + static_cast<long>(i) + 1, partes.end());
    const std::string& metodo = requisicao.method;
    Verificacao v;
    // Query and body come before the route, so their violations are listed first and are recorded
    // even when the method is refused below.
    const std::set<std::string> parametros = Parametros(requisicao, v);
    Json corpo;
    const Json* json = Corpo(requisicao, corpo, v);

    if (resto.empty()) {
        // The lists read by period; creating: a cob whose txid the bank chooses, a location.
        if (metodo == "GET") {
            for (const char* nome : {"inicio", "fim"}) {
                if (parametros.count(nome) == 0)
                    v.Falta(nome, "obrigatório");
            }
        } else if (metodo == "POST" && recurso == "cob" && json != nullptr) {
            Cobranca(v, *json, {Tipo::Cob, true});
        } else if (metodo == "POST" && recurso == "loc" && json != nullptr) {
            Location(v, *json);
        } else if (metodo != "POST" || recurso == "cobv") {
            // Reached by PUT, PATCH or DELETE on a collection and by POST on /cobv. A POST to /cob
            // or /loc with an unreadable body matches no branch, as Corpo has already recorded
            // why.
            v.Falta(recurso, metodo + " que a definição não tem");
        }
        return v.violacoes;
    }
    if (recurso == "loc") {
        if (!std::regex_match(resto[0], kIdLocation))
            v.Falta("id", "não é inteiro: " + resto[0]);
        // The two accepted forms are GET /loc/7 and DELETE /loc/7/txid. The id was tested apart,
        // so a bad id with a bad method gives two violations.
        const bool consulta = resto.size() == 1 && metodo == "GET";
        const bool desvinculo = resto.size() == 2 && resto[1] == "txid" && metodo == "DELETE";
        if (!consulta && !desvinculo)
            v.Falta("loc", metodo + " que a definição não tem");
        return v.violacoes;
    }
    if (!std::regex_match(resto[0], kTxId))
        v.Falta("txid", "fora do padrão: " + resto[0]);
    const Tipo tipo = recurso == "cob" ? Tipo::Cob : Tipo::CobV;
    // A PUT or PATCH whose body could not be read passes through this chain without another entry,
    // since Corpo recorded it; the last condition names both methods only to leave them out.
    if (resto.size() != 1)
        v.Falta(recurso, "caminho que a definição não tem");
    else if (metodo == "PUT" && json != nullptr)
        Cobranca(v, *json, {tipo, true});
    else if (metodo == "PATCH" && json != nullptr)
        Cobranca(v, *json, {tipo, false});
    else if (metodo != "GET" && metodo != "PUT" && metodo != "PATCH")
        v.Falta(recurso, metodo + " que a definição não tem");
    return v.violacoes;
}

}  // namespace pix_test
