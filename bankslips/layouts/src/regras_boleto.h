// What sets a form's fill apart, as one row of data per form: the standard form's is in
// boleto.cpp, the others' beside their forms. Everything else the fill does is the same on the
// four forms, for the boxes each form has.
#pragma once

#include <array>
#include <optional>
#include <span>

namespace bankslips {

// The beneficiary's name in a band: the name alone; with " / BANCO DAYCOVAL S.A" for
// correspondent 707; and also with its CNPJ for correspondent 637, or for any correspondent.
enum class NomeDoCedente { SoNome, Daycoval, DaycovalOuCnpj637, DaycovalOuCnpj };

// The payer's receipt's header: the digitable line or "Recibo do Pagador" by the beneficiary's
// LinhaDigitavelRecibPagador; the header as the form has it; the digitable line always.
enum class CabecalhoDoRecibo { PeloCedente, Fixo, ComLinha };

// The bank-name label of a bank that prints other than its name at 10 points.
struct NomeEspecial {
    const char* banco;
    const char* texto;                          // null: the bank's name
    double pontos;                              // 0: the size the form gives the label
    std::optional<std::array<double, 4>> topo;  // by Via: where the label moves
};

// The code box of a bank (with a correspondent) that prints other than code "-" digit.
struct CodigoEspecial {
    const char* banco;
    const char* correspondente;  // null: any
    const char* texto;
    const char* textoEntrega;  // in the delivery receipt; null: the same
};

struct LegendasInstrucoes {
    const char* sacadorAvalista;          // BoletoResponsabilidade "S"
    const char* sacadorAvalistaRegistro;  // the same, in the registration slip
    const char* beneficiario;             // any other
};

struct RegrasBoleto {
    // The banks' exceptions of the values: bank 399's beneficiary code alone, "PD", "REAL" and
    // no write-off code for its unregistered slips, 033's "RCR", 409's payment place as stored
    // and the payment-place caption by bank.
    bool regrasDosBancos;
    // The standard form's own: bank 329's instructions before the generated ones, 001's payment
    // place at 7 points and the right column of 341's unregistered slips left empty.
    bool regrasDoPadrao;
    // The unregistered slips of 399 print the nosso número without its digit and leave the
    // document kind, the acceptance and the processing date empty.
    bool regrasSemRegistro;
    int linhasCessao320;  // the last this many of the three lines of correspondent 320
    const char* prefixoTitulo;
    const char* separadorTitulo;  // between the document number and the bank's name
    std::span<const NomeEspecial> nomesEspeciais;
    std::span<const CodigoEspecial> codigosEspeciais;
    std::array<NomeDoCedente, 4> nomeDoCedente;  // by Via
    bool enderecoNaCompensacao;
    LegendasInstrucoes legendasInstrucoes;
    CabecalhoDoRecibo cabecalhoDoRecibo;
};

// The standard form's row, which the others start from.
const RegrasBoleto& RegrasPadrao();

}  // namespace bankslips
