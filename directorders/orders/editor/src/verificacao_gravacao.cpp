/*
 * Decides whether an order may be saved and collects the messages that stand in the way. The
 * instalment comparison returns its text alone; the full check adds a closing sentence to it and
 * then appends its other refusals, without stopping at the first. An empty list means nothing was
 * refused.
 */
#include "directorders/orders/editor/verificacao_gravacao.h"

#include "rtl/decimal.h"
#include "rtl/number_format.h"
#include "rtl/unicode.h"

namespace directorders {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";
constexpr std::size_t kJustificativaMinima = 10;

}  // namespace

std::optional<std::string> DivergenciaDasParcelas(double valorTotal, double totalParcelas) {
    // Rounding both sides first keeps binary noise from counting as a difference: 100.001 against
    // 100.00 matches, 100.01 does not.
    const rtl::Decimal total = rtl::Decimal(valorTotal).Rounded(2);
    const rtl::Decimal parcelas = rtl::Decimal(totalParcelas).Rounded(2);
    if (total == parcelas)
        return std::nullopt;
    return "ATENÇÃO! O Valor Total das Parcelas das Condições Comerciais(R$ " +
           rtl::FormatFloat(kMoeda, parcelas.ToDouble()) +
           ") está divergente do Valor Total da Compra(R$ " +
           rtl::FormatFloat(kMoeda, total.ToDouble()) + ").";
}

std::vector<RecusaGravacao> RecusasDaGravacao(const DadosGravacao& dados) {
    std::vector<RecusaGravacao> recusas;
    if (const auto divergencia = DivergenciaDasParcelas(dados.valorTotal, dados.totalParcelas))
        recusas.push_back({RecusaGravacao::Motivo::Parcelas, ui::TMsgDlgType::mtError,
                           *divergencia + " Por favor verifique."});
    // The length is not taken with size(), which counts bytes and would make "ção" 5 long.
    if (dados.solicitaJustificativa &&
        rtl::Utf8Length(dados.justificativa) < kJustificativaMinima) {
        recusas.push_back({RecusaGravacao::Motivo::Justificativa, ui::TMsgDlgType::mtWarning,
                           "ATENÇÃO! A Categoria da Compra solicita que seja informado uma "
                           "justificativa com mais de 10 caracteres. Por favor verifique."});
    }
    // The empty test must come first, since the dereference needs a value; 0 passes.
    if (!dados.previsaoEntrega || *dados.previsaoEntrega < 0) {
        recusas.push_back({RecusaGravacao::Motivo::PrevisaoEntrega, ui::TMsgDlgType::mtError,
                           "ATENÇÃO! É obrigatório informar o Prazo Entrega. Por favor verifique"});
    }
    return recusas;
}

}  // namespace directorders
