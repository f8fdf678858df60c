// Reading members of the API's JSON objects: a member that is absent or null reads as empty,
// one of another type raises EPixError naming it.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace pix::detail {

// The text as a JSON object, else EPixError "Resposta JSON inválida do servidor PIX".
nlohmann::json LerObjeto(std::string_view texto);

std::string Texto(const nlohmann::json& objeto, const char* membro);
long long Inteiro(const nlohmann::json& objeto, const char* membro);
// An object member (an empty object when absent) and an array member (empty when absent).
const nlohmann::json& Objeto(const nlohmann::json& objeto, const char* membro);
const nlohmann::json& Lista(const nlohmann::json& objeto, const char* membro);

}  // namespace pix::detail
