// The parties of a slip and what they carry: a postal address, a bank code, a bank account, a
// party (payer or guarantor) and the beneficiary. Plain values that the caller fills; nothing
// here reads a database or a file.
//
// Copying is Assign, field by field, and some fields are deliberately not copied: the return
// readers fill a working slip and add copies of it to a list, and the copies must not take the
// account's correspondent fields or the beneficiary's company codes with them. So these classes
// cannot be copied with '=' (they can be moved): Assign is the one copy, and it copies exactly
// what it lists.
#pragma once

#include <string>
#include <string_view>

#include "bankslips/core/enumeracoes.h"

namespace bankslips {

struct TbsEndereco {
    std::string Rua, Numero, Complemento, Bairro, Cidade;
    std::string Estado;  // the state's two letters
    std::string CEP;     // eight digits, printed through "#####\-##;0; "
    std::string EMail;

    void Assign(const TbsEndereco& outro) { *this = outro; }  // all eight fields
};

// A bank code of three digits, as "341". Setting it keeps the last three characters, padded with
// zeros ("1" is "001", "12345" is "345"); a code that comes out "000", the empty one included, is
// no code.
class TbsBanco {
  public:
    const std::string& Codigo() const { return codigo_; }
    void SetCodigo(std::string_view codigo);
    // The code's check digit, modulo 11 with base 9 ("341" has 7); empty without a code.
    std::string Digito() const;
    // The bank's name, from its class in the bank registry.
    std::string Nome() const;

    void Assign(const TbsBanco& outro) { SetCodigo(outro.codigo_); }

  private:
    std::string codigo_;
};

struct TbsContaBancaria {
    TbsContaBancaria() = default;
    TbsContaBancaria(const TbsContaBancaria&) = delete;
    TbsContaBancaria& operator=(const TbsContaBancaria&) = delete;
    TbsContaBancaria(TbsContaBancaria&&) = default;
    TbsContaBancaria& operator=(TbsContaBancaria&&) = default;

    TbsBanco Banco;
    std::string CodigoAgencia, DigitoAgencia, PostoAgencia, NumeroConta, DigitoConta;
    // A correspondent bank's account, used by some layouts and banks.
    std::string BancoCorrespondente, CodigoAgenciaCorrespondente, DigitoAgenciaCorrespondente,
        NumeroContaCorrespondente, DigitoContaCorrespondente;
    std::string CIP, NomeCliente, TipoConta, UsoBanco, TipoContrato, NumeroContrato, DigitoContrato,
        BoletoResponsabilidade;
    // 1: the nosso número is printed followed by a dash and its check digit.
    int ImprimirDigitoBoleto = 0;
    int NossoNumeroRegraPadrao = 0;  // a switch some banks read

    // The bank and the agency, account, customer and contract fields; not the correspondent's
    // five, CIP, BoletoResponsabilidade, ImprimirDigitoBoleto and NossoNumeroRegraPadrao.
    void Assign(const TbsContaBancaria& outra);
};

// A payer, a guarantor, or (as TbsCedente) the beneficiary.
struct TbsPessoa {
    TTipoInscricao TipoInscricao = tiPessoaFisica;
    std::string NumeroCPFCGC, Nome, RazaoSocial;
    TbsEndereco Endereco;
    TbsContaBancaria ContaBancaria;
    std::string EnderecoCedente;  // a free-form address line

    // Every field; the address and the account by their own Assign.
    void Assign(const TbsPessoa& outra);
};

struct TbsCedente : TbsPessoa {
    std::string CodigoConvenio, IdentificacaoEmpresa, CodigoEmpresaBanco, CodigoCedente,
        DigitoCodigoCedente, LinhaDigitavelRecibPagador;
    bool Cedente7posicoes = false;  // a beneficiary code of seven positions

    // The party's fields, then the beneficiary's; not IdentificacaoEmpresa and
    // CodigoEmpresaBanco.
    void Assign(const TbsCedente& outro);
};

}  // namespace bankslips
