// Filled while the library is loaded, by the static objects of the forms' files, and only read
// afterwards, as the bank registry is.
#include "bankslips/core/formularios.h"

#include <map>

#include "bankslips/core/erro_boleto.h"

namespace bankslips {

namespace {

constexpr const char* kFormularioPadrao = "TBoleto";

struct Registrado {
    AtendeTitulo atende;
    CriaFormulario cria;
};

std::map<std::string, Registrado, std::less<>>& Formularios() {
    static std::map<std::string, Registrado, std::less<>> formularios;
    return formularios;
}

}  // namespace

void RegistraFormulario(std::string nome, AtendeTitulo atende, CriaFormulario cria) {
    if (Formularios().contains(nome)) {
        throw EBoleto("O layout de boleto " + nome + " já está registrado");
    }
    Formularios().emplace(std::move(nome), Registrado{atende, cria});
}

std::string FormularioDoTitulo(const TbsTitulo& titulo) {
    for (const auto& [nome, registrado] : Formularios()) {
        if (registrado.atende != nullptr && registrado.atende(titulo)) {
            return nome;
        }
    }
    return kFormularioPadrao;
}

std::unique_ptr<FormularioBoleto> NovoFormulario(std::string_view nome) {
    const auto achado = Formularios().find(nome);
    if (achado == Formularios().end()) {
        throw EBoleto(PreencheMensagem("O layout de boleto %s não está disponível", {nome}));
    }
    return achado->second.cria();
}

}  // namespace bankslips
