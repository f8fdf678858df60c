// A batch of slips exchanged with a bank as one remittance or return file. The batch checks the
// slips or the file, hands them to the bank's class through the registry, which writes or reads
// the records, and writes or reads the file itself (Windows-1252, CR LF).
#pragma once

#include <string>
#include <string_view>

#include "bankslips/core/enumeracoes.h"
#include "bankslips/core/titulo_list.h"
#include "rtl/datetime.h"
#include "rtl/string_list.h"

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
    // read it. A failure applies nothing of the file: Titulos empty, NumeroArquivo and
    // DataArquivo as they were.
    bool LerRetorno();

    // The batch and each of its slips as lines of text.
    rtl::TStringList GerarRelatorio() const;
    rtl::TStringList Relatorio() const { return GerarRelatorio(); }
};

// The index of the slip whose nosso número is `nossoNumero`, or -1. Numbers are compared as
// numbers: a return file carries the nosso número in the width of its own field, which need not
// be the remittance's ("0000001001" read back for the "00000001001" written), so leading zeros
// and blanks around it do not count. A text that is not all digits is compared trimmed.
int IndiceDoNossoNumero(const TbsTituloList& titulos, std::string_view nossoNumero);

}  // namespace bankslips
