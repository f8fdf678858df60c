// A slip described by the fields the banks' rules read, for tables of cases: a row names only
// the fields it sets, by designated initializers in this order, and the rest stay as a new slip
// has them.
//   TituloDe({.banco = "341", .agencia = "1234", .conta = "54321", .nossoNumero = "123"})
#pragma once

#include "bankslips/core/titulo.h"

namespace bankslips {

struct Entrada {
    const char* banco = "";
    // the beneficiary's account
    const char* agencia = "";
    const char* digitoAgencia = "";
    const char* posto = "";
    const char* conta = "";
    const char* digitoConta = "";
    const char* tipoConta = "";
    const char* tipoContrato = "";
    const char* numeroContrato = "";
    const char* digitoContrato = "";
    const char* correspondente = "";
    const char* agenciaCorrespondente = "";
    const char* usoBanco = "";
    // the beneficiary
    const char* convenio = "";
    const char* cedente = "";
    const char* digitoCedente = "";
    const char* empresaBanco = "";
    // the slip
    const char* nossoNumero = "";
    const char* carteira = "";
    const char* parcela = "";
    const char* dataJuliana = "";
    int cobrancaRegistrada = 1;
    int tipoImpressao = 0;
    int imprimirDigito = 0;
    int regraPadrao = 0;
    TEspecieDocumento especie = edRecibo;
};

inline TbsTitulo TituloDe(const Entrada& e) {
    TbsTitulo titulo;
    TbsContaBancaria& conta = titulo.Cedente.ContaBancaria;
    conta.Banco.SetCodigo(e.banco);
    conta.CodigoAgencia = e.agencia;
    conta.DigitoAgencia = e.digitoAgencia;
    conta.PostoAgencia = e.posto;
    conta.NumeroConta = e.conta;
    conta.DigitoConta = e.digitoConta;
    conta.TipoConta = e.tipoConta;
    conta.TipoContrato = e.tipoContrato;
    conta.NumeroContrato = e.numeroContrato;
    conta.DigitoContrato = e.digitoContrato;
    conta.BancoCorrespondente = e.correspondente;
    conta.CodigoAgenciaCorrespondente = e.agenciaCorrespondente;
    conta.UsoBanco = e.usoBanco;
    conta.ImprimirDigitoBoleto = e.imprimirDigito;
    conta.NossoNumeroRegraPadrao = e.regraPadrao;
    titulo.Cedente.CodigoConvenio = e.convenio;
    titulo.Cedente.CodigoCedente = e.cedente;
    titulo.Cedente.DigitoCodigoCedente = e.digitoCedente;
    titulo.Cedente.CodigoEmpresaBanco = e.empresaBanco;
    titulo.NossoNumero = e.nossoNumero;
    titulo.Carteira = e.carteira;
    titulo.Parcela = e.parcela;
    titulo.DataJuliana = e.dataJuliana;
    titulo.CobrancaRegistrada = e.cobrancaRegistrada;
    titulo.TipoImpressaoBoleto = e.tipoImpressao;
    titulo.EspecieDocumento = e.especie;
    return titulo;
}

}  // namespace bankslips
