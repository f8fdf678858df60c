// The checks around the winner determination, each over the quotation as stored.
#include "purchasing/quotation/apuracao_vencedor.h"

#include <algorithm>

#include "purchasing/common/consulta.h"
#include "purchasing/quotation/statements.h"
#include "rtl/strings.h"

namespace purchasing {

namespace sql = quotation::statements;

// Returns the number of participants demanded when there are too few, or nullopt when there are
// enough. Totals of 800, none and 1200 give a reference of 1200 and two participants; a band from
// 1000 to 5000 that asks for 3 then returns 3, and one that asks for 2 returns nullopt.
std::optional<int> MinimoParticipantesNaoAtingido(
    const std::vector<FaixaParticipantes>& faixas,
    const std::vector<std::optional<double>>& totais) {
    double referencia = 0;
    int comTotal = 0;
    for (const std::optional<double>& total : totais) {
        // A participant without a total neither counts nor moves the reference.
        if (!total)
            continue;
        ++comTotal;
        referencia = std::max(referencia, *total);
    }
    // Both ends belong to the band, and where bands overlap the first in the list decides.
    const auto faixa = std::find_if(faixas.begin(), faixas.end(), [&](const FaixaParticipantes& f) {
        return f.valorInicial <= referencia && referencia <= f.valorFinal;
    });
    // A reference outside every band demands nothing.
    if (faixa == faixas.end() || comTotal >= faixa->quantidade)
        return std::nullopt;
    return faixa->quantidade;
}

// As in the other checks of this class, a text is the refusal to show and nullopt means the check
// passed.
std::optional<std::string> ApuracaoVencedor::RecusaParticipantesAbertos() const {
    std::unique_ptr<data::TQuery> abertos =
        Consulta(sql::ParticipantesAbertos, {{"ID_COTACAO_COMPRA", idCotacao_}});
    std::string nomes;
    // The separator goes before each name but the first, so nomes stays empty exactly when no row
    // adds text.
    for (; !abertos->Eof(); abertos->Next())
        nomes += (nomes.empty() ? "" : "; ") +
                 abertos->FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString();
    if (nomes.empty())
        return std::nullopt;
    return "Os participantes (" + rtl::AnsiUpperCase(nomes) + ") ainda não encerraram a cotação !";
}

// Only the first material found is named, so several may come up one after another as each is
// filled in.
std::optional<std::string> ApuracaoVencedor::RecusaMaterialSemValor() const {
    std::unique_ptr<data::TQuery> material =
        Consulta(sql::MaterialSemValor, {{"ID_COTACAO_COMPRA", idCotacao_}});
    if (material->IsEmpty())
        return std::nullopt;
    return "ATENÇÃO: Não foi digitado valor em nenhuma cotação para o material " +
           material->FieldByName("NOME_MATERIAL").AsString() + ".";
}

std::optional<std::string> ApuracaoVencedor::RecusaMinimoParticipantes(double idParametro) const {
    std::unique_ptr<data::TQuery> bandas =
        Consulta(sql::FaixasDeParticipantes, {{"ID_PARAMETRO_MATERIAIS", idParametro}});
    // Without bands for this parameter there is no minimum to check, and the totals are not
    // queried.
    if (bandas->IsEmpty())
        return std::nullopt;
    std::vector<FaixaParticipantes> faixas;
    for (; !bandas->Eof(); bandas->Next())
        faixas.push_back({bandas->FieldByName("VALOR_INICIAL").AsFloat(),
                          bandas->FieldByName("VALOR_FINAL").AsFloat(),
                          bandas->FieldByName("QUANTIDADE_PARTICIPANTE").AsInteger()});
    std::unique_ptr<data::TQuery> participantes =
        Consulta(sql::TotaisDosParticipantes, {{"ID_COTACAO_COMPRA", idCotacao_}});
    std::vector<std::optional<double>> totais;
    for (; !participantes->Eof(); participantes->Next()) {
        // NULL is kept apart from 0: a total of 0 still counts as a participant, a NULL one does
        // not.
        const data::TField& total = participantes->FieldByName("VALOR_TOTAL");
        totais.push_back(total.IsNull() ? std::nullopt : std::optional<double>(total.AsFloat()));
    }
    const std::optional<int> minimo = MinimoParticipantesNaoAtingido(faixas, totais);
    if (!minimo)
        return std::nullopt;
    return "ATENÇÃO. De acordo com o valor das cotações deste processo será necessário haver " +
           std::to_string(*minimo) +
           " fornecedores participantes. Por favor, adicione mais participantes ao processo para "
           "prosseguir";
}

// Walks the caller's dataset and moves its cursor: a refusal leaves it on the first row without a
// winner, a pass leaves it at the end.
std::optional<std::string> ApuracaoVencedor::RecusaItemSemVencedorBRC(data::TDataSet& pivot) {
    for (pivot.First(); !pivot.Eof(); pivot.Next()) {
        if (pivot.FieldByName("VENCEDOR").AsInteger() > 0)
            continue;
        return "ATENÇÃO. Não foi possível obter o Vendedor para o Material (" +
               pivot.FieldByName("CODIGO_MATERIAL").AsString() + "-" +
               pivot.FieldByName("NOME_MATERIAL").AsString() +
               ", não há fornecedor(es) informado(s) com homologação BRC Vigente.";
    }
    return std::nullopt;
}

}  // namespace purchasing
