// The registry is filled while the library is loaded, by the static objects of the banks' files,
// and only read afterwards, so it needs no lock. It is made on its first use, whichever bank's
// file registers first.
#include "bankslips/core/registro_bancos.h"

#include <map>

#include "bankslips/core/erro_boleto.h"

namespace bankslips {

namespace {

using Registro = std::map<std::string, ClasseRegistrada, std::less<>>;

Registro& Classes() {
    static Registro classes;
    return classes;
}

// The dispatch never calls an operation a class does not offer; a caller that holds a class
// and calls one directly gets this.
[[noreturn]] void NaoOferecida(const char* operacao) {
    throw EBoleto(std::string("A classe do banco não oferece ") + operacao);
}

}  // namespace

std::string ClasseBanco::GetNomeBanco() const {
    NaoOferecida("GetNomeBanco");
}
std::string ClasseBanco::CalcularDigitoNossoNumero(const TbsTitulo&) const {
    NaoOferecida("CalcularDigitoNossoNumero");
}
std::string ClasseBanco::GetCampoLivreCodigoBarra(const TbsTitulo&) const {
    NaoOferecida("GetCampoLivreCodigoBarra");
}
void ClasseBanco::FormatarBoleto(const TbsTitulo&, TextosBoleto&) const {
    NaoOferecida("FormatarBoleto");
}
bool ClasseBanco::GerarRemessa(TbsCobranca&, rtl::TStringList&) const {
    NaoOferecida("GerarRemessa");
}
bool ClasseBanco::LerRetorno(TbsCobranca&, const rtl::TStringList&) const {
    NaoOferecida("LerRetorno");
}

void RegistraClasseBanco(std::string nome, std::unique_ptr<const ClasseBanco> classe,
                         OperacoesBanco operacoes) {
    if (Classes().contains(nome)) {
        throw EBoleto("A classe " + nome + " já está registrada");
    }
    const std::string chave = nome;
    Classes().emplace(chave, ClasseRegistrada{std::move(nome), std::move(classe), operacoes});
}

const ClasseRegistrada* ProcuraClasseBanco(std::string_view nome) {
    const auto achada = Classes().find(nome);
    return achada == Classes().end() ? nullptr : &achada->second;
}

std::vector<std::string> ClassesBancoRegistradas() {
    std::vector<std::string> nomes;
    for (const auto& [nome, classe] : Classes()) {
        nomes.push_back(nome);
    }
    return nomes;
}

}  // namespace bankslips
