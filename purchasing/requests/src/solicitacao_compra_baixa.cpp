// The write-off statements of the request list.
#include "purchasing/requests/solicitacao_compra_baixa.h"

#include "purchasing/requests/statements.h"
#include "rtl/ascii.h"
#include "rtl/exceptions.h"
#include "rtl/strings.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"

namespace purchasing {

// Turns "12, 15" into 12 and 15. A blank list gives an empty vector, but an empty item, as in
// "12,,15" or after a trailing comma, refuses the whole list.
std::vector<long long> NumerosDaLista(const std::string& lista) {
    std::vector<long long> numeros;
    if (rtl::Trim(lista).empty())
        return numeros;
    std::size_t inicio = 0;
    while (true) {
        const std::size_t virgula = lista.find(',', inicio);
        // For the last item virgula is npos, and substr cuts the oversized length at the end of
        // the text.
        const std::string parte = rtl::Trim(lista.substr(inicio, virgula - inicio));
        // Fifteen digits fit a long long, so stoll cannot overflow, and stay below 2^53, so the
        // cast to double in BaixaSolicitacoes is exact.
        bool digitos = !parte.empty() && parte.size() <= 15;
        for (const char c : parte)
            digitos = digitos && rtl::ascii::IsDigit(c);
        if (!digitos)
            throw rtl::Exception("Solicitação(ões) inválida(s): \"" + lista +
                                 "\". Informe os números das solicitações separados por vírgula.");
        numeros.push_back(std::stoll(parte));
        if (virgula == std::string::npos)
            return numeros;
        inicio = virgula + 1;
    }
}

// Three numbers give ":N0, :N1, :N2", so only parameter names enter the SQL text. The vector must
// not be empty, or the list would have no items.
void BaixaSolicitacoes(const std::vector<long long>& numeros, bool baixar) {
    std::string lista;
    for (std::size_t i = 0; i < numeros.size(); ++i)
        lista += (i == 0 ? ":N" : ", :N") + std::to_string(i);
    std::unique_ptr<data::TQuery> q =
        shell::NewQuery(std::string(baixar ? requests::statements::BaixaDeSolicitacoes
                                           : requests::statements::EstornoDeBaixa) +
                        requests::statements::SolicitacoesDaLista + lista + ")");
    // Bound only for the write-off, not for the reversal.
    if (baixar)
        q->ParamByName("USUARIO").SetAsString(shell::UsuarioAtual());
    for (std::size_t i = 0; i < numeros.size(); ++i)
        q->ParamByName("N" + std::to_string(i)).SetAsFloat(static_cast<double>(numeros[i]));
    q->ExecSQL();
}

}  // namespace purchasing
