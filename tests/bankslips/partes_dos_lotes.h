// The parties of the slips in the golden files' batches: one beneficiary, and three payers: a
// person with a full address, a company whose texts are longer than their fields (and a state of
// one letter), and another registration without an address.
#pragma once

#include "slips/partes.h"

namespace bankslips {

inline void CedenteDosLotes(TbsCedente& cedente) {
    cedente.TipoInscricao = tiPessoaJuridica;
    cedente.NumeroCPFCGC = "12345678000195";
    cedente.Nome = "Comércio de Peças Ltda";
}

inline void SacadoPessoa(TbsPessoa& sacado) {
    sacado.NumeroCPFCGC = "12345678901";
    sacado.Nome = "José da Silva";
    sacado.Endereco.Rua = "Rua das Flores";
    sacado.Endereco.Numero = "100";
    sacado.Endereco.Complemento = "Apto 12";
    sacado.Endereco.Bairro = "Centro";
    sacado.Endereco.CEP = "1234";
    sacado.Endereco.Cidade = "São Paulo";
    sacado.Endereco.Estado = "SP";
}

inline void SacadoEmpresa(TbsPessoa& sacado) {
    sacado.TipoInscricao = tiPessoaJuridica;
    sacado.NumeroCPFCGC = "98765432000110";
    sacado.Nome = "Distribuidora de Alimentos Bom Preço Ltda";
    sacado.Endereco.Rua = "Avenida Presidente Juscelino Kubitschek";
    sacado.Endereco.Numero = "1909";
    sacado.Endereco.Complemento = "Torre Sul";
    sacado.Endereco.Bairro = "Vila Olímpia";
    sacado.Endereco.CEP = "04543000";
    sacado.Endereco.Cidade = "São José do Rio Preto";
    sacado.Endereco.Estado = "M";
}

inline void SacadoOutro(TbsPessoa& sacado) {
    sacado.TipoInscricao = tiOutro;
    sacado.NumeroCPFCGC = "123";
    sacado.Nome = "Cooperativa Sul";
}

}  // namespace bankslips
