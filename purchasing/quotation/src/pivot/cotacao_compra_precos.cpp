// The quotation's price arithmetic in exact decimals.
#include "purchasing/quotation/cotacao_compra_precos.h"

#include "rtl/decimal.h"

namespace purchasing {

using rtl::Decimal;

namespace {

// A share that is a percentage of the base for "%", else the amount itself.
Decimal Parcela(double valor, const std::string& tipo, const Decimal& base) {
    // Wraps the raw figure once, so it can serve either as the rate handed to Percent or as the
    // amount returned as it stands.
    const Decimal parcela(valor);
    return tipo == "%" ? base.Percent(parcela) : parcela;
}

}  // namespace

// The two tax figures are added first and then read as one: a percentage of the goods when
// tipoImposto is "%", else an amount. With 10 units at 5, valorImposto 8 and percentualIcms 12
// under "%", the tax is 20% of 50, that is 10, and the total is 60 before ICMS-ST, discount and
// surcharge, which enter as plain amounts.
TotalItem CalculaTotalItem(const ItemParticipante& item) {
    const Decimal mercadoria = Decimal(item.quantidade) * Decimal(item.valorUnitario);
    const Decimal impostos = Decimal(item.valorImposto) + Decimal(item.percentualIcms);
    const Decimal imposto = item.tipoImposto == "%" ? mercadoria.Percent(impostos) : impostos;
    const Decimal total = mercadoria + imposto + Decimal(item.valorIcmsSt) -
                          Decimal(item.valorDesconto) + Decimal(item.valorAcrescimo);
    return {imposto.ToDouble(), total.ToDouble()};
}

double ConverteTotal(double valorIndice, double total) {
    return (Decimal(valorIndice) * Decimal(total)).ToDouble();
}

// Swaps one part of a sum without adding up the others again: 100 with a part going from 30 to 45
// gives 115. `anterior` must be the value the sum already holds.
double TrocaParcela(double soma, double anterior, double nova) {
    return (Decimal(soma) - Decimal(anterior) + Decimal(nova)).ToDouble();
}

// Discount and surcharge both take the bare item sum as base, so neither alters the other and
// freight stays out of both. Items 200, freight 15, discount 10% and surcharge 5% give 15 + 200 +
// 10 - 20 = 205.
double ValorTotalParticipante(const TermosParticipante& termos, double somaItens) {
    const Decimal soma(somaItens);
    const Decimal desconto = Parcela(termos.desconto, termos.tipoDesconto, soma);
    const Decimal acrescimo = Parcela(termos.acrescimo, termos.tipoAcrescimo, soma);
    return (Decimal(termos.valorFrete) + soma + acrescimo - desconto).ToDouble();
}

RegraFrete RegraFretePorConta(int indiceTipoFrete, bool encerrada) {
    if (indiceTipoFrete == static_cast<int>(TipoFrete::Destinatario))
        return {.freteEditavel = !encerrada, .zeraFrete = false};
    return {.freteEditavel = false, .zeraFrete = true};
}

}  // namespace purchasing
