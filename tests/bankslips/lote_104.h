// Three slips of bank 104 to register, as the golden CNAB 240 and CNAB 400 remittances hold
// them: the first fills every field (interest, discount, protest and write-off days), the second
// cuts long texts and has none of them, the third has almost nothing (and no document date).
#pragma once

#include <string>

#include "centavos.h"
#include "partes_dos_lotes.h"
#include "rtl/datetime.h"
#include "slips/cobranca.h"

namespace bankslips {

inline TbsTitulo Titulo104() {
    TbsTitulo t;
    TbsCedente& cedente = t.Cedente;
    CedenteDosLotes(cedente);
    cedente.CodigoCedente = "123456";
    cedente.DigitoCodigoCedente = "7";
    cedente.ContaBancaria.Banco.SetCodigo("104");
    cedente.ContaBancaria.CodigoAgencia = "1234";
    cedente.ContaBancaria.DigitoAgencia = "5";
    cedente.ContaBancaria.NumeroConta = "987654";
    cedente.ContaBancaria.DigitoConta = "3";
    return t;
}

inline TbsCobranca Lote104(TLayoutArquivo layout, const std::string& caminho) {
    TbsCobranca cobranca;
    cobranca.NomeArquivo = caminho;
    cobranca.LayoutArquivo = layout;
    cobranca.NumeroArquivo = 7;
    cobranca.DataArquivo = rtl::EncodeDate(2026, 1, 5) + rtl::EncodeTime(14, 30, 15, 0);

    TbsTitulo t = Titulo104();
    t.NossoNumero = "1001";
    t.SeuNumero = "PED-1001";
    t.Carteira = "1";
    t.DataVencimento = rtl::EncodeDate(2026, 2, 10);
    t.ValorDocumento = Centavos(123456);
    t.EspecieDocumento = edDuplicataMercantil;
    t.AceiteDocumento = adSim;
    t.DataDocumento = rtl::EncodeDate(2026, 1, 5);
    t.ValorMoraJuros = Centavos(41);
    t.DataMoraJuros = rtl::EncodeDate(2026, 2, 11);
    t.ValorDesconto = Centavos(1000);
    t.DataDesconto = rtl::EncodeDate(2026, 2, 5);
    t.DataProtesto = rtl::EncodeDate(2026, 2, 15);
    t.DataBaixa = rtl::EncodeDate(2026, 5, 11);
    t.Instrucoes.Add("Não receber após o vencimento");
    t.Instrucoes.Add("Multa de 2%");
    SacadoPessoa(t.Sacado);
    cobranca.Titulos.Add(t);

    t = Titulo104();
    t.NossoNumero = "1002";
    t.SeuNumero = "PED-1002";
    t.Carteira = "1";
    t.DataVencimento = rtl::EncodeDate(2026, 3, 1);
    t.ValorDocumento = Centavos(9990);
    t.DataDocumento = rtl::EncodeDate(2026, 1, 5);
    t.DataBaixa = rtl::EncodeDate(2026, 2, 20);  // before the due date: no write-off days
    t.EmissaoBoleto = ebBancoEmite;
    SacadoEmpresa(t.Sacado);
    cobranca.Titulos.Add(t);

    t = Titulo104();
    t.NossoNumero = "5";
    t.Carteira = "2";
    t.DataVencimento = rtl::EncodeDate(2026, 4, 15);
    t.ValorDocumento = Centavos(50000);
    t.EspecieDocumento = edNotaDebito;
    t.ValorIOF = Centavos(123);
    t.ValorAbatimento = Centavos(500);
    t.EmissaoBoleto = ebBancoReemite;
    SacadoOutro(t.Sacado);
    cobranca.Titulos.Add(t);
    return cobranca;
}

}  // namespace bankslips
