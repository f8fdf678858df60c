// What paying a title with a supplier's credit asks of the database: the open title that the
// search text names, refused when it belongs to another currency or supplier; the title's
// figures at the credit's date; the company's financial parameters; and the accounts a
// surcharge or discount may go to. Every value typed by the user travels as a bound parameter.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "purchasing/credits/proposta_pagamento.h"
#include "rtl/exceptions.h"

namespace purchasing {

// How the search text names the title.
enum class CriterioTitulo { Chave, NumeroTitulo, CodigoBarras };

// The credit that pays, as its list row gives it.
struct CreditoPagador {
    double id = 0;
    double fornecedor = 0;
    double indice = 0;
    double empresa = 0;  // the return invoice's company
    double tipoBaixa = 0;
    rtl::TDateTime data = 0;
};

// A title the credit may not pay, or an account a payment may not go to; the message is the
// one the user reads.
class PagamentoRecusado : public rtl::Exception {
  public:
    using rtl::Exception::Exception;
};

// The first open title of the credit's company that the text names, among the companies the
// user may see. Raises PagamentoRecusado: none ("Chave" with a text that is no whole number
// included), another currency, another supplier, in this order.
double LocalizaTitulo(const CreditoPagador& credito, CriterioTitulo criterio,
                      const std::string& texto);

struct FigurasTitulo {
    TituloProposta proposta;
    std::string codigoEspecie;
    std::string numeroTitulo;
    rtl::TDateTime dataVencimento = 0;
    rtl::Currency valor;
    rtl::Currency valorAbertoDia;
    rtl::TDateTime dataBase = 0;
    rtl::TDateTime dataDia = 0;
};

// The title at the base date, and its open value today.
FigurasTitulo LeFigurasTitulo(double titulo, rtl::TDateTime dataBase);

// The four surcharge and discount slots of a payment, in the order of the checks.
enum SlotConta { kAcrescimo1, kAcrescimo2, kDesconto1, kDesconto2, kSlots };

struct ContaDoSlot {
    const char* numero;     // the account number the user sees (CONTA_CA1)
    const char* id;         // the account id the payment stores (CONTA_ACRESCIMO1)
    const char* valor;      // the amount (ACRESCIMO1)
    const char* descricao;  // the account's description (DESCRICAO_CONTA_CA1)
    const char* nome;       // in messages ("acréscimo 1")
};
extern const std::array<ContaDoSlot, kSlots> kContasPagamento;

struct ParametrosFinanceiros {
    ParametrosProposta proposta;
    // The default account numbers, 0 when none.
    std::array<double, kSlots> contaPadrao{};
    std::array<bool, kSlots> permiteConta{};
    std::array<bool, kSlots> permiteValor{};
};

// The parameters of the company; none when it has no row.
std::optional<ParametrosFinanceiros> LeParametrosFinanceiros(double empresa);

struct ContaContabil {
    double codigo = 0;
    bool possuiFilhos = false;
};

// The account of that number in the company or in a company of which it is a branch.
std::optional<ContaContabil> ValidaConta(double empresa, double numero);

// The description of the account of that number in the company or its head office; empty
// when there is none.
std::string DescricaoConta(double empresa, double numero);

// The statement of the open-title lookup: the credit's supplier's open titles in its currency
// and local company, by due date, with the lookup window's markers; the key is the first column.
std::string SqlPesquisaTitulos(const CreditoPagador& credito);

// The account id a slot stores for its number and amount: none for an empty or zero number.
// Raises with the slot's message for an account that has child accounts, and for a non-zero
// amount whose number names no account of the company: a financial row never goes without
// the account of its amount.
std::optional<double> ContaParaGravar(double empresa, SlotConta slot, double numero,
                                      rtl::Currency valor);

}  // namespace purchasing
