// A slip of bank 341 with the four fields its rules read.
#pragma once

#include "bankslips/core/titulo.h"

namespace bankslips {

inline TbsTitulo Titulo341(const char* agencia, const char* conta, const char* carteira,
                           const char* nossoNumero) {
    TbsTitulo titulo;
    titulo.Cedente.ContaBancaria.Banco.SetCodigo("341");
    titulo.Cedente.ContaBancaria.CodigoAgencia = agencia;
    titulo.Cedente.ContaBancaria.NumeroConta = conta;
    titulo.Carteira = carteira;
    titulo.NossoNumero = nossoNumero;
    return titulo;
}

}  // namespace bankslips
