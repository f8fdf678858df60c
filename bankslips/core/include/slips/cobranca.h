// A batch of slips exchanged with a bank as one remittance or return file.
#pragma once

#include <string>

#include "rtl/datetime.h"
#include "slips/enumeracoes.h"
#include "slips/titulo_list.h"

namespace bankslips {

struct TbsCobranca {
    std::string NomeArquivo;  // the path of the file to write or read
    int NumeroArquivo = 0;    // the file's sequence number
    rtl::TDateTime DataArquivo = 0;
    TLayoutArquivo LayoutArquivo = laCNAB400;
    TTipoMovimento TipoMovimento = tmRetorno;
    TbsTituloList Titulos;
};

}  // namespace bankslips
