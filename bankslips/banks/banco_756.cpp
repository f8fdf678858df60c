// Bank 756. Its check digit weighs agency, beneficiary and number by 3, 1, 9, 7, 3, 1, 9, 7, ...
// from the left, modulo 11. The instalment closes the free field right-aligned with zeros, so
// instalment 1 is "001" (a left-aligned "100" would be instalment 100 to the bank).
//
//   check digit  r = the sum of the 21 digits AG[4] + CE[9] + DCE[1] + NN[7], weighed 3, 1, 9,
//                7, ..., modulo 11; DV is 0 when r is 0 or 1, otherwise 11 - r
//
//   positions  free field (25)
//   1          portfolio              CA[1]
//   2-5        agency                 AG[4]
//   6-7        portfolio              CA[2]
//   8-13       code                   (RemoverZerosEsquerda of CE)[6]
//   14         its digit              DCE[1]
//   15-21      nosso número           NN[7]
//   22         its check digit        DV[1]
//   23-25      instalment             PC[3]
//
//   printed    AG[4] + "/" + (RemoverZerosEsquerda of CE)[6] + DCE;  NN[7], then "-" + DV when
//              the account's ImprimirDigitoBoleto is 1;  CA[1];  "DM";  UB trimmed
#include <array>

#include "banco.h"
#include "bankslips/core/conversoes.h"
#include "bankslips/core/textos.h"
#include "bankslips/core/titulo.h"
#include "campos.h"

namespace bankslips {

namespace {

std::string DigitoPesos3197(const std::string& digitos) {
    constexpr std::array<int, 4> kPesos = {3, 1, 9, 7};
    int soma = 0;
    for (std::size_t i = 0; i < digitos.size(); ++i) {
        soma += ValorDigito(digitos[i], digitos) * kPesos[i % kPesos.size()];
    }
    const int resto = soma % 11;
    return std::to_string(resto <= 1 ? 0 : 11 - resto);
}

std::string Cedente756(const CamposDoTitulo& c) {
    return Campo(RemoverZerosEsquerda(c.CE.Texto()), 6);
}

class TbsBanco756 final : public Banco<ClasseBanco, "756", "SICOOB", Arquivos::Nenhum> {
  public:
    std::string CalcularDigitoNossoNumero(const TbsTitulo& titulo) const override {
        const CamposDoTitulo c(titulo);
        return DigitoPesos3197(c.AG[4] + c.CE[9] + c.DCE[1] + c.NN[7]);
    }

    std::string GetCampoLivreCodigoBarra(const TbsTitulo& titulo) const override {
        const CamposDoTitulo c(titulo);
        return c.CA[1] + c.AG[4] + c.CA[2] + Cedente756(c) + c.DCE[1] + c.NN[7] +
               Campo(CalcularDigitoNossoNumero(titulo), 1) + c.PC[3];
    }

    void FormatarBoleto(const TbsTitulo& titulo, TextosBoleto& textos) const override {
        const CamposDoTitulo c(titulo);
        const bool comDigito = titulo.Cedente.ContaBancaria.ImprimirDigitoBoleto == 1;
        textos.AgenciaCodigoCedente = c.AG[4] + "/" + Cedente756(c) + c.DCE;
        textos.NossoNumero = c.NN[7] + (comDigito ? "-" + CalcularDigitoNossoNumero(titulo) : "");
        textos.Carteira = c.CA[1];
        textos.EspecieDocumento = "DM";
        textos.UsoBanco = c.UB.Aparado();
    }
};

const RegistroBanco<TbsBanco756> kRegistro("TbsBanco756");

}  // namespace

}  // namespace bankslips
