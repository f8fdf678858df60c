// A batch of slips exchanged with a bank as one remittance or return file. The batch checks the
// slips or the file, hands them to the bank's class through the registry, which writes or reads
// the records, and writes or reads the file itself (Windows-1252, CR LF).
#pragma once

#include <string>

#include "rtl/datetime.h"
#include "rtl/string_list.h"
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

    // Writes the remittance file NomeArquivo through the bank of the first slip, which is taken
    // to be every slip's bank. A movement that is not a remittance becomes tmRemessa. When the
    // bank answers false nothing is written and the answer is false. A failure leaves any file
    // already under the name as it was.
    bool GerarRemessa();
    // Reads the return file NomeArquivo into Titulos through the bank its first line names.
    // False, with Titulos empty, for a file of fewer than three lines; true once the bank has
    // read it.
    bool LerRetorno();

    // The batch and each of its slips as lines of text.
    rtl::TStringList GerarRelatorio() const;
    rtl::TStringList Relatorio() const { return GerarRelatorio(); }
};

}  // namespace bankslips
