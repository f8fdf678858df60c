// The checks around the winner determination, each over the quotation as stored.
#include "purchasing/quotation/apuracao_vencedor.h"

#include <algorithm>

#include "purchasing/common/consulta.h"
#include "rtl/strings.h"

namespace purchasing {

// The highest total present is the reference that picks the band, and the number of totals present
// is compared with that band's quantity. With bands 0 to 1000 asking 2 and 1000.01 to 5000 asking
// 3, the totals 800, null and 1200 give a reference of 1200 and a count of 2, so 3 is returned. A
// count equal to the quantity is enough and gives nullopt.
std::optional<int> MinimoParticipantesNaoAtingido(
    const std::vector<FaixaParticipantes>& faixas,
    const std::vector<std::optional<double>>& totais) {
    double referencia = 0;
    int comTotal = 0;
    for (const std::optional<double>& total : totais) {
        // A participant without a total is neither counted nor weighed, while a total of zero is
        // counted.
        if (!total)
            continue;
        ++comTotal;
        referencia = std::max(referencia, *total);
    }
    // Both ends of a band are inclusive, so where bands overlap the first in list order wins. A
    // reference that falls in a gap between bands finds none, and no minimum applies. With no
    // totals at all the reference stays 0 and can still match a band starting at 0.
    const auto faixa = std::find_if(faixas.begin(), faixas.end(), [&](const FaixaParticipantes& f) {
        return f.valorInicial <= referencia && referencia <= f.valorFinal;
    });
    if (faixa == faixas.end() || comTotal >= faixa->quantidade)
        return std::nullopt;
    return faixa->quantidade;
}

// A supplier is open while ENCERRADA is null or 0, but holds the process back only if it has at
// least one material row in the quotation. The names come in the participants' ORDEM, joined by ";
// ".
std::optional<std::string> ApuracaoVencedor::RecusaParticipantesAbertos() const {
    std::unique_ptr<data::TQuery> abertos = Consulta(
        "SELECT NVL(F.NOME_FANTASIA, F.RAZAO_SOCIAL) RAZAO_SOCIAL_FORNECEDOR\n"
        "  FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF, ZEVRA_MAT.FORNECEDOR F\n"
        " WHERE CF.ID_COTACAO_COMPRA = :ID_COTACAO_COMPRA\n"
        "   AND F.CODIGO_FORNECEDOR = CF.CODIGO_FORNECEDOR\n"
        "   AND NVL(CF.ENCERRADA, 0) = 0\n"
        "   AND EXISTS (SELECT 1 FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL CM\n"
        "                WHERE CM.ID_COTACAO_COMPRA_FORNECEDOR = CF.ID_COTACAO_COMPRA_FORNECEDOR)\n"
        " ORDER BY CF.ORDEM",
        {{"ID_COTACAO_COMPRA", idCotacao_}});
    std::string nomes;
    for (; !abertos->Eof(); abertos->Next())
        nomes += (nomes.empty() ? "" : "; ") +
                 abertos->FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString();
    if (nomes.empty())
        return std::nullopt;
    return "Os participantes (" + rtl::AnsiUpperCase(nomes) + ") ainda não encerraram a cotação !";
}

// Values are summed per material across the suppliers, with a null sum taken as 0, so one
// supplier's value is enough to pass. A material quoted as null and 0 is refused; one quoted as
// null and 35.50 is not. Only the first such material by code is named.
std::optional<std::string> ApuracaoVencedor::RecusaMaterialSemValor() const {
    std::unique_ptr<data::TQuery> material = Consulta(
        "SELECT M.NOME NOME_MATERIAL\n"
        "  FROM ZEVRA_MAT.MATERIAL M, ZEVRA_MAT.COTACAO_COMPRA_MATERIAL CM,\n"
        "       ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF\n"
        " WHERE CF.ID_COTACAO_COMPRA = :ID_COTACAO_COMPRA\n"
        "   AND CM.ID_COTACAO_COMPRA_FORNECEDOR = CF.ID_COTACAO_COMPRA_FORNECEDOR\n"
        "   AND M.CODIGO_MATERIAL = CM.CODIGO_MATERIAL\n"
        " GROUP BY M.CODIGO_MATERIAL, M.NOME\n"
        "HAVING NVL(SUM(CM.VALOR_TOTAL), 0) = 0\n"
        " ORDER BY M.CODIGO_MATERIAL",
        {{"ID_COTACAO_COMPRA", idCotacao_}});
    if (material->IsEmpty())
        return std::nullopt;
    return "ATENÇÃO: Não foi digitado valor em nenhuma cotação para o material " +
           material->FieldByName("NOME_MATERIAL").AsString() + ".";
}

// A parameter set without bands imposes no minimum, so the participants are not even read.
// Otherwise bands and totals are loaded in full and MinimoParticipantesNaoAtingido decides; the
// band order of the query matters, because the first match wins there.
std::optional<std::string> ApuracaoVencedor::RecusaMinimoParticipantes(double idParametro) const {
    std::unique_ptr<data::TQuery> bandas = Consulta(
        "SELECT VALOR_INICIAL, VALOR_FINAL, QUANTIDADE_PARTICIPANTE\n"
        "  FROM ZEVRA_MAT.PARAMETRO_COTACAO_PARTICIPANTE\n"
        " WHERE ID_PARAMETRO_MATERIAIS = :ID_PARAMETRO_MATERIAIS\n"
        " ORDER BY ID_PARAM_COTACAO_PARTICIPANTE",
        {{"ID_PARAMETRO_MATERIAIS", idParametro}});
    if (bandas->IsEmpty())
        return std::nullopt;
    std::vector<FaixaParticipantes> faixas;
    for (; !bandas->Eof(); bandas->Next())
        faixas.push_back({bandas->FieldByName("VALOR_INICIAL").AsFloat(),
                          bandas->FieldByName("VALOR_FINAL").AsFloat(),
                          bandas->FieldByName("QUANTIDADE_PARTICIPANTE").AsInteger()});
    std::unique_ptr<data::TQuery> participantes = Consulta(
        "SELECT VALOR_TOTAL FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR\n"
        " WHERE ID_COTACAO_COMPRA = :ID_COTACAO_COMPRA",
        {{"ID_COTACAO_COMPRA", idCotacao_}});
    std::vector<std::optional<double>> totais;
    for (; !participantes->Eof(); participantes->Next()) {
        // Null has to stay apart from zero here, since a null total does not count as a
        // participant and a zero one does.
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

// The walk restarts at the first row and stops at the first one whose VENCEDOR is not above zero.
// On a refusal the dataset is left on that row, otherwise at its end, so a caller that needs its
// former position must restore it.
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
