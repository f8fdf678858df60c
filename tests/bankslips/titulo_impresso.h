// A slip with every party, amount, date and instruction a printed form shows, of the bank asked,
// with the account and numbers its rules read; the tests change what their case is about.
#pragma once

#include <string>

#include "bankslips/core/titulo.h"
#include "rtl/currency.h"
#include "rtl/datetime.h"

namespace bankslips {

inline TbsTitulo TituloImpresso(const std::string& banco) {
    TbsTitulo t;
    TbsContaBancaria& conta = t.Cedente.ContaBancaria;
    conta.Banco.SetCodigo(banco);
    conta.CodigoAgencia = "1565";
    conta.DigitoAgencia = "2";
    conta.NumeroConta = "13877";
    conta.DigitoConta = "4";
    conta.CIP = "865";
    t.Cedente.Nome = "Zevra Alimentos Ltda";
    t.Cedente.RazaoSocial = "Zevra Alimentos Ltda";
    t.Cedente.TipoInscricao = tiPessoaJuridica;
    t.Cedente.NumeroCPFCGC = "11222333000181";
    t.Cedente.CodigoCedente = "13877";
    t.Cedente.DigitoCodigoCedente = "1";
    t.Cedente.CodigoConvenio = "1234567";
    t.Cedente.Endereco = {
        "Avenida das Araucárias", "1500", "Sala 3", "Centro", "Curitiba", "PR", "80010000", ""};
    t.Sacado.Nome = "José da Silva Comércio";
    t.Sacado.TipoInscricao = tiPessoaFisica;
    t.Sacado.NumeroCPFCGC = "12345678901";
    t.Sacado.Endereco = {"Rua das Flores", "123", "Apto 45",  "Batel",
                         "Curitiba",       "PR",  "80420090", ""};
    t.NumeroDocumento = "4512";
    t.NossoNumero = banco == "001" ? "12345670000004512" : "12345678";
    t.Carteira = banco == "001" ? "17" : banco == "237" ? "09" : "175";
    t.DataDocumento = rtl::EncodeDate(2026, 2, 10);
    t.DataVencimento = rtl::EncodeDate(2026, 3, 10);
    t.ValorDocumento = rtl::Currency::FromScaled(12345600);  // 1.234,56
    t.Instrucoes.Add("Não receber após 30 dias do vencimento");
    t.Instrucoes.Add("Multa de 2% após o vencimento");
    return t;
}

// Every optional band and box: both receipts, the digitable line in the payer's receipt, the
// beneficiary's address line, a guarantor and the standard notes.
inline void TodasAsVias(TbsTitulo& t) {
    t.ImprimeComprovanteEntrega = aSim;
    t.ImprimeFichaRegistro = tSim;
    t.Cedente.LinhaDigitavelRecibPagador = "1";
    t.Cedente.EnderecoCedente = "Avenida das Araucárias, 1500 - Centro - Curitiba - PR";
    t.SacadoAvalista.Nome = "Fomento Sul";
    t.SacadoAvalista.NumeroCPFCGC = "99888777000166";
    t.GeraObsevacaoPadraoVariaveis = 1;
    t.ValorDesconto = rtl::Currency(10);
    t.DataDesconto = rtl::EncodeDate(2026, 3, 1);
    t.ValorMoraJuros = rtl::Currency::FromScaled(4100);
}

}  // namespace bankslips
