/*
 * Parses the server's answers and reads typed members from them. LerObjeto comes first and
 * guarantees an object, on which the member readers then call find. Scalars are returned by value,
 * while objects and lists come back as references to avoid copying whole subtrees.
 */
#include "json_pix.h"

#include "bankslips/pix/pix_exception.h"

namespace pix::detail {

nlohmann::json LerObjeto(std::string_view texto) {
    // With exceptions turned off, a syntax error yields a discarded value, which is_object()
    // rejects along with valid JSON of another kind such as "[1]".
    nlohmann::json objeto = nlohmann::json::parse(texto, nullptr, false);
    if (!objeto.is_object())
        throw EPixError("Resposta JSON inválida do servidor PIX");  // the text may hold a token
    return objeto;
}

std::string Texto(const nlohmann::json& objeto, const char* membro) {
    const auto it = objeto.find(membro);
    if (it == objeto.end() || it->is_null())
        return {};
    if (!it->is_string())
        throw EPixError(std::string("Membro ") + membro + " do JSON não é texto");
    return it->get<std::string>();
}

long long Inteiro(const nlohmann::json& objeto, const char* membro) {
    const auto it = objeto.find(membro);
    if (it == objeto.end() || it->is_null())
        return 0;
    // A number with a fraction part, even 3.0, is refused instead of being truncated.
    if (!it->is_number_integer())
        throw EPixError(std::string("Membro ") + membro + " do JSON não é número inteiro");
    return it->get<long long>();
}

namespace {

const nlohmann::json& Membro(const nlohmann::json& objeto, const char* membro,
                             const nlohmann::json& vazio, const char* tipo) {
    const auto it = objeto.find(membro);
    if (it == objeto.end() || it->is_null())
        return vazio;
    // The empty value doubles as the expected type, so vazio must be of the kind that tipo names.
    if (it->type() != vazio.type())
        throw EPixError(std::string("Membro ") + membro + " do JSON não é " + tipo);
    return *it;
}

}  // namespace

const nlohmann::json& Objeto(const nlohmann::json& objeto, const char* membro) {
    // Static because a reference to it is returned. A member that is present is returned as a
    // reference into objeto, which must therefore outlive its use.
    static const nlohmann::json kVazio = nlohmann::json::object();
    return Membro(objeto, membro, kVazio, "objeto");
}

const nlohmann::json& Lista(const nlohmann::json& objeto, const char* membro) {
    static const nlohmann::json kVazia = nlohmann::json::array();
    return Membro(objeto, membro, kVazia, "lista");
}

}  // namespace pix::detail
