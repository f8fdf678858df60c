// The charges the PIX API is asked for, written as its JSON bodies: an immediate charge (cob),
// a charge with a due date (cobv) and the revision of one. Members keep the API's names and
// order; amounts and percentages are "d.dd" (texto_pix.h), dates "yyyy-mm-dd".
//   cob   {"calendario":{"expiracao":3600},"devedor":{"cpf":"12345678909","nome":"Ana Souza"},
//          "valor":{"original":"10.50","modalidadeAlteracao":0},"chave":"12345678909"}
//   cobv  {"calendario":{"dataDeVencimento":"2026-03-31","validadeAposVencimento":30},
//          "devedor":{"cnpj":"11222333000181","nome":"Loja"},"valor":{"original":"100.00",
//          "multa":{"modalidade":2,"valorPerc":"2.00"},"juros":{"modalidade":2,"valorPerc":"0.03"},
//          "desconto":{"modalidade":1,"descontoDataFixa":[{"data":"2026-03-31","valorPerc":"5.00"}]}},
//          "chave":"12345678909"}
//   revision  {"status":"REMOVIDA_PELO_USUARIO_RECEBEDOR"}
// What is not given is left out, and the bank's default applies: an expiry of 0 (the bank's day),
// a debtor without a name, a fine, interest or discount of modality 0 (none), a due date of day 0
// (which the bank refuses, as a cobv needs one), an empty payer's request.
#pragma once

#include <string>
#include <vector>

#include "bankslips/pix/pix_tipos.h"
#include "rtl/currency.h"
#include "rtl/datetime.h"

namespace pix {

// A person by CPF (11 digits) or a company by CNPJ (14); one of the two is set.
struct TPixDevedor {
    std::string cpf;
    std::string cnpj;
    std::string nome;
};

// A fine or interest: the API's modality code and its value or percentage.
struct TPixModalidadeValor {
    int modalidade = 0;
    rtl::Currency valorPerc;
};

struct TPixDescontoDataFixa {
    rtl::TDateTime data = 0;
    rtl::Currency valorPerc;
};

// Modalities 1 and 2 give their value until dates (descontoDataFixa); the others a value or
// percentage per day paid early (valorPerc).
struct TPixDesconto {
    int modalidade = 0;
    std::vector<TPixDescontoDataFixa> descontoDataFixa;
    rtl::Currency valorPerc;
};

struct TCobSolicitada {
    int expiracao = 0;  // seconds from the charge's creation
    TPixDevedor devedor;
    rtl::Currency original;
    bool modalidadeAlteracao = false;  // the payer may change the amount
    std::string chave;
    std::string solicitacaoPagador;

    std::string AsJSON() const;
};

struct TCobVSolicitada {
    rtl::TDateTime dataDeVencimento = 0;
    int validadeAposVencimento = 0;  // days the charge may still be paid after its due date
    TPixDevedor devedor;
    rtl::Currency original;
    TPixModalidadeValor multa;
    TPixModalidadeValor juros;
    TPixDesconto desconto;
    std::string chave;
    std::string solicitacaoPagador;

    std::string AsJSON() const;
};

// The one revision the charge routines make: the receiver removes the charge.
struct TCobVRevisada {
    TPixStatusCobranca status = TPixStatusCobranca::stcREMOVIDA_PELO_USUARIO_RECEBEDOR;

    std::string AsJSON() const;
};

}  // namespace pix
