/*
 * Keeps a bank's code in one normal form and copies accounts, people and beneficiaries field by
 * field. The check digit and the name are worked out from the stored code on each call, so they
 * follow SetCodigo. The Assign methods nest: a beneficiary copies its person part, which copies
 * its address and bank account, and the account copies its bank.
 */
#include "bankslips/core/partes.h"

#include "bankslips/core/despacho_bancos.h"
#include "bankslips/core/modulos.h"
#include "bankslips/core/textos.h"

namespace bankslips {

void TbsBanco::SetCodigo(std::string_view codigo) {
    codigo_ = FormatarCampo(codigo, 3, false, '0');
    // "1" becomes "001"; a code that comes out as "000" is kept as empty, which Digito and the
    // report take as no bank.
    if (codigo_ == "000") {
        codigo_.clear();
    }
}

std::string TbsBanco::Digito() const {
    return codigo_.empty() ? "" : CalcularModulo11(codigo_, 9);
}

std::string TbsBanco::Nome() const {
    return NomeDoBanco(codigo_);
}

void TbsContaBancaria::Assign(const TbsContaBancaria& outra) {
    Banco.Assign(outra.Banco);
    CodigoAgencia = outra.CodigoAgencia;
    DigitoAgencia = outra.DigitoAgencia;
    PostoAgencia = outra.PostoAgencia;
    NumeroConta = outra.NumeroConta;
    DigitoConta = outra.DigitoConta;
    NomeCliente = outra.NomeCliente;
    TipoConta = outra.TipoConta;
    UsoBanco = outra.UsoBanco;
    TipoContrato = outra.TipoContrato;
    NumeroContrato = outra.NumeroContrato;
    DigitoContrato = outra.DigitoContrato;
}

void TbsPessoa::Assign(const TbsPessoa& outra) {
    TipoInscricao = outra.TipoInscricao;
    NumeroCPFCGC = outra.NumeroCPFCGC;
    Nome = outra.Nome;
    EnderecoCedente = outra.EnderecoCedente;
    RazaoSocial = outra.RazaoSocial;
    Endereco.Assign(outra.Endereco);
    ContaBancaria.Assign(outra.ContaBancaria);
}

void TbsCedente::Assign(const TbsCedente& outro) {
    TbsPessoa::Assign(outro);
    CodigoConvenio = outro.CodigoConvenio;
    CodigoCedente = outro.CodigoCedente;
    DigitoCodigoCedente = outro.DigitoCodigoCedente;
    LinhaDigitavelRecibPagador = outro.LinhaDigitavelRecibPagador;
    Cedente7posicoes = outro.Cedente7posicoes;
}

}  // namespace bankslips
