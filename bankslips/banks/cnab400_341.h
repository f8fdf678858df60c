// The CNAB 400 remittance and return files of bank 341, which bank 653 shares: the two banks'
// classes derive from this one and differ in their code and name only.
#pragma once

#include <string>

#include "cnab.h"
#include "slips/registro_bancos.h"

namespace bankslips {

class BancoComCnab400Do341 : public ClasseBanco {
  public:
    bool GerarRemessa(TbsCobranca& cobranca, rtl::TStringList& linhas) const final;
    bool LerRetorno(TbsCobranca& cobranca, const rtl::TStringList& linhas) const final;

  protected:
    explicit BancoComCnab400Do341(std::string codigo) : codigo_(std::move(codigo)) {}

  private:
    BancoDoArquivo Banco() const { return {codigo_, GetNomeBanco()}; }

    std::string codigo_;  // the bank's three digits
};

}  // namespace bankslips
