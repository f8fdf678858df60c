// The quotation's price arithmetic, without windows or database: a participant's item total
// from its quantity, price, taxes, discount and surcharge, the total converted into the common
// currency, the participant's grand total from its items and terms, and the freight rule.
// Values enter and leave as doubles and are computed in exact decimals; nothing is rounded.
#pragma once

#include <string>

namespace purchasing {

// What a participant typed for one item; "%" makes IPI and ICMS percentages of the goods
// value, any other tax kind amounts.
struct ItemParticipante {
    double quantidade = 0;
    double valorUnitario = 0;
    std::string tipoImposto;
    double valorImposto = 0;
    double percentualIcms = 0;
    double valorIcmsSt = 0;
    double valorDesconto = 0;
    double valorAcrescimo = 0;
};

struct TotalItem {
    double imposto = 0;
    double total = 0;
};

TotalItem CalculaTotalItem(const ItemParticipante& item);

// The item total in the common currency: the currency's index value times the total.
double ConverteTotal(double valorIndice, double total);

// A sum with one of its parts replaced: soma - anterior + nova.
double TrocaParcela(double soma, double anterior, double nova);

// The terms of a participant that its grand total reads; "%" makes the discount or the
// surcharge a percentage of the items' sum, any other kind an amount.
struct TermosParticipante {
    double desconto = 0;
    std::string tipoDesconto;
    double acrescimo = 0;
    std::string tipoAcrescimo;
    double valorFrete = 0;
};

// Freight + items + surcharge - discount.
double ValorTotalParticipante(const TermosParticipante& termos, double somaItens);

// The freight types in the order of the panel's radio group.
enum class TipoFrete { Emitente = 0, Destinatario = 1, ARetirar = 2 };

struct RegraFrete {
    bool freteEditavel = false;
    bool zeraFrete = false;
};

// Only the recipient pays freight: its value is typed while the quotation is open, and the
// other two types carry no freight.
RegraFrete RegraFretePorConta(int indiceTipoFrete, bool encerrada);

}  // namespace purchasing
