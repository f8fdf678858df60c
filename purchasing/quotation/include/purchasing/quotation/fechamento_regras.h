// The rules of the closing window that need no window: whether a supplier's payment data can
// pay an instalment, how far a due date may move from its reference, and whether the
// instalments of an order pay exactly its total.
#pragma once

#include <optional>
#include <string>

namespace purchasing {

// A supplier's payment data as its payment row holds them, each text as stored.
struct DadosBancarios {
    std::string formaLancamento;  // "B" bank slip
    std::string tipoConta;        // "3" PIX
    std::string tipoChave;        // "05" bank data as the key
    std::string chavePix;
    std::string codigoBanco;
    std::string agencia;
    std::string conta;
    std::string digitoConta;
};

// A bank slip needs nothing; a PIX account whose key is not its bank data needs the key;
// anything else needs bank, agency, account and account digit (not the agency digit). Texts
// are trimmed first.
bool DadosBancariosIncompletos(const DadosBancarios& dados);

// The tolerance of a due date: in days ("D") or in percent of the instalments' average days.
struct ToleranciaPrazo {
    std::string tipo;
    double valor = 0;
};

// The warning of a due date `diferenca` days away from its reference, or nothing when it is
// within the tolerance: days 5 allow 5 days; 10 % of an average of 30 days allow 3.
std::optional<std::string> RecusaPrazoVencimento(const ToleranciaPrazo& tolerancia, double media,
                                                 double diferenca);

// The instalments pay the order when their sum is its total to the last digit.
bool ParcelasConferem(double somaParcelas, double totalOrdem);

}  // namespace purchasing
