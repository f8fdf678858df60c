// Bank 104's remittance and return files in the two CNAB layouts: 240 positions (cnab240_104.cpp)
// and 400 positions (cnab400_104.cpp). Its class chooses the writer by the batch's layout and
// the reader by the length of the file's first line.
#pragma once

#include "cnab.h"

namespace bankslips {

// `banco` is the class's code and name, as the messages name it.
void GerarRemessa240_104(const TbsCobranca& cobranca, rtl::TStringList& linhas,
                         const BancoDoArquivo& banco);
void LerRetorno240_104(TbsCobranca& cobranca, const rtl::TStringList& linhas,
                       const BancoDoArquivo& banco);

void GerarRemessa400_104(const TbsCobranca& cobranca, rtl::TStringList& linhas,
                         const BancoDoArquivo& banco);
void LerRetorno400_104(TbsCobranca& cobranca, const rtl::TStringList& linhas,
                       const BancoDoArquivo& banco);

}  // namespace bankslips
