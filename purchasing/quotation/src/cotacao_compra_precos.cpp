// The quotation's price arithmetic in exact decimals.
#include "purchasing/quotation/cotacao_compra_precos.h"

#include "rtl/decimal_exato.h"

namespace purchasing {

using rtl::DecimalExato;

namespace {

// A share that is a percentage of the base for "%", else the amount itself.
DecimalExato Parcela(double valor, const std::string& tipo, const DecimalExato& base) {
    const DecimalExato parcela(valor);
    return tipo == "%" ? base.Percentual(parcela) : parcela;
}

}  // namespace

// With "%" the two tax figures are added as rates on the goods, otherwise as amounts. For 3 ×
// 10.00, rates 5 and 12, ST 2, discount 1 and surcharge 0.50, the tax is 5.10 and the total 36.60.
TotalItem CalculaTotalItem(const ItemParticipante& item) {
    const DecimalExato mercadoria =
        DecimalExato(item.quantidade) * DecimalExato(item.valorUnitario);
    const DecimalExato impostos =
        DecimalExato(item.valorImposto) + DecimalExato(item.percentualIcms);
    const DecimalExato imposto =
        item.tipoImposto == "%" ? mercadoria.Percentual(impostos) : impostos;
    const DecimalExato total = mercadoria + imposto + DecimalExato(item.valorIcmsSt) -
                               DecimalExato(item.valorDesconto) + DecimalExato(item.valorAcrescimo);
    return {imposto.ToDouble(), total.ToDouble()};
}

double ConverteTotal(double valorIndice, double total) {
    return (DecimalExato(valorIndice) * DecimalExato(total)).ToDouble();
}

// Updates a sum without adding everything again: 100 with 30 replaced by 25 is 95. It holds only
// if anterior is the amount already counted in soma.
double TrocaParcela(double soma, double anterior, double nova) {
    return (DecimalExato(soma) - DecimalExato(anterior) + DecimalExato(nova)).ToDouble();
}

// Both shares are taken on the items' sum alone, not on the freight or on each other: 200 with 5%
// surcharge, 10% discount and freight 15 gives 205.
double ValorTotalParticipante(const TermosParticipante& termos, double somaItens) {
    const DecimalExato soma(somaItens);
    const DecimalExato desconto = Parcela(termos.desconto, termos.tipoDesconto, soma);
    const DecimalExato acrescimo = Parcela(termos.acrescimo, termos.tipoAcrescimo, soma);
    return (DecimalExato(termos.valorFrete) + soma + acrescimo - desconto).ToDouble();
}

RegraFrete RegraFretePorConta(int indiceTipoFrete, bool encerrada) {
    // A closed quotation keeps its freight but locks it; any other freight type clears it.
    if (indiceTipoFrete == static_cast<int>(TipoFrete::Destinatario))
        return {.freteEditavel = !encerrada, .zeraFrete = false};
    return {.freteEditavel = false, .zeraFrete = true};
}

}  // namespace purchasing
