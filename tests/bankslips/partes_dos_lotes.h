// The parties of the slips in the golden files' batches: one beneficiary, and three payers: a
// person with a full address, a company whose texts are longer than their fields (and a state of
// one letter), and another registration without an address. Then what every bank's batch of
// three slips gives them alike, each over its bank's own fields: the first fills every field,
// the second cuts long texts and has no discount, the third has almost nothing (and no document
// date).
#pragma once

#include "bankslips/core/partes.h"
#include "bankslips/core/titulo.h"
#include "centavos.h"
#include "rtl/datetime.h"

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

inline void PrimeiroTituloDosLotes(TbsTitulo& t) {
    t.DataVencimento = rtl::EncodeDate(2026, 2, 10);
    t.ValorDocumento = Centavos(123456);
    t.EspecieDocumento = edDuplicataMercantil;
    t.AceiteDocumento = adSim;
    t.DataDocumento = rtl::EncodeDate(2026, 1, 5);
    t.ValorMoraJuros = Centavos(41);
    t.DataDesconto = rtl::EncodeDate(2026, 2, 5);
    t.ValorDesconto = Centavos(1000);
    SacadoPessoa(t.Sacado);
}

inline void SegundoTituloDosLotes(TbsTitulo& t) {
    t.DataVencimento = rtl::EncodeDate(2026, 3, 1);
    t.ValorDocumento = Centavos(9990);
    t.DataDocumento = rtl::EncodeDate(2026, 1, 5);
    SacadoEmpresa(t.Sacado);
}

inline void TerceiroTituloDosLotes(TbsTitulo& t) {
    t.NossoNumero = "5";
    t.DataVencimento = rtl::EncodeDate(2026, 4, 15);
    t.ValorDocumento = Centavos(50000);
    t.EspecieDocumento = edNotaDebito;
    t.ValorIOF = Centavos(123);
    t.ValorAbatimento = Centavos(500);
    SacadoOutro(t.Sacado);
}

}  // namespace bankslips
