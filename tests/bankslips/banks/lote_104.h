// Three slips of bank 104 to register, as the golden CNAB 240 and CNAB 400 remittances hold
// them: the batches' three (partes_dos_lotes.h), the first with interest, protest and write-off
// days too.
#pragma once

#include <string>

#include "bankslips/core/cobranca.h"
#include "partes_dos_lotes.h"
#include "rtl/datetime.h"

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
    PrimeiroTituloDosLotes(t);
    t.NossoNumero = "1001";
    t.SeuNumero = "PED-1001";
    t.Carteira = "1";
    t.DataMoraJuros = rtl::EncodeDate(2026, 2, 11);
    t.DataProtesto = rtl::EncodeDate(2026, 2, 15);
    t.DataBaixa = rtl::EncodeDate(2026, 5, 11);
    t.Instrucoes.Add("Não receber após o vencimento");
    t.Instrucoes.Add("Multa de 2%");
    cobranca.Titulos.Add(t);

    t = Titulo104();
    SegundoTituloDosLotes(t);
    t.NossoNumero = "1002";
    t.SeuNumero = "PED-1002";
    t.Carteira = "1";
    t.DataBaixa = rtl::EncodeDate(2026, 2, 20);  // before the due date: no write-off days
    t.EmissaoBoleto = ebBancoEmite;
    cobranca.Titulos.Add(t);

    t = Titulo104();
    TerceiroTituloDosLotes(t);
    t.Carteira = "2";
    t.EmissaoBoleto = ebBancoReemite;
    cobranca.Titulos.Add(t);
    return cobranca;
}

}  // namespace bankslips
