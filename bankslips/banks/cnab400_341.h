// The CNAB 400 remittance and return files of bank 341, which bank 653 shares: each of the two
// banks' classes takes them over its row of the bank table, so they differ in their code and
// name only.
//   class TbsBanco653 final : public ComCnab400Do341<Banco<ClasseBanco, "653", ...>>
#pragma once

#include <string>

#include "bankslips/core/registro_bancos.h"
#include "cnab.h"

namespace bankslips {

void GerarRemessaCnab400Do341(const TbsCobranca& cobranca, rtl::TStringList& linhas,
                              const BancoDoArquivo& banco);
void LerRetornoCnab400Do341(TbsCobranca& cobranca, const rtl::TStringList& linhas,
                            const BancoDoArquivo& banco);

template <class BancoDaTabela>
class ComCnab400Do341 : public BancoDaTabela {
  public:
    bool GerarRemessa(TbsCobranca& cobranca, rtl::TStringList& linhas) const override {
        GerarRemessaCnab400Do341(cobranca, linhas, Banco());
        return true;
    }
    bool LerRetorno(TbsCobranca& cobranca, const rtl::TStringList& linhas) const override {
        LerRetornoCnab400Do341(cobranca, linhas, Banco());
        return true;
    }

  private:
    BancoDoArquivo Banco() const {
        return {std::string(BancoDaTabela::kCodigoBanco), this->GetNomeBanco()};
    }
};

}  // namespace bankslips
