// What the banks' CNAB remittance writers and return readers share: their messages, the checks
// that a slip or a file is the bank's, the CNAB 400 frame (a header, a detail per slip or per
// occurrence, a trailer) and the payer's fields that the CNAB 400 layouts write alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "bankslips/core/cobranca.h"
#include "bankslips/core/registro_arquivo.h"
#include "bankslips/core/titulo.h"
#include "rtl/string_list.h"
#include "tabelas.h"

namespace bankslips {

// The bank whose files are written or read, as the messages name it.
struct BancoDoArquivo {
    std::string codigo;  // three digits
    std::string nome;
};

// The occurrence of a return file's code by the bank's table of code ranges; a code that no row
// holds is toRetornoOutrasOcorrencias.
struct CodigosRetorno {
    int de, ate;
    TTipoOcorrencia ocorrencia;
};
template <std::size_t N>
TTipoOcorrencia OcorrenciaRetorno(const CodigosRetorno (&tabela)[N], std::int64_t codigo) {
    for (const CodigosRetorno& linha : tabela) {
        if (codigo >= linha.de && codigo <= linha.ate) {
            return linha.ocorrencia;
        }
    }
    return toRetornoOutrasOcorrencias;
}

// "Ocorrência inválida em remessa - Nosso número: %s / Seu número: %s".
[[noreturn]] void FalhaOcorrenciaInvalida(const TbsTitulo& titulo);
// The bank's code of the slip's occurrence by its table; an occurrence the table has not is
// refused with FalhaOcorrenciaInvalida.
template <std::size_t N>
std::string CodigoDaOcorrencia(const Traducao<TTipoOcorrencia, const char*> (&tabela)[N],
                               const TbsTitulo& titulo) {
    const char* codigo = Traduz(tabela, titulo.TipoOcorrencia, nullptr);
    if (codigo == nullptr) {
        FalhaOcorrenciaInvalida(titulo);
    }
    return codigo;
}

// "Não há títulos para gerar remessa" for a batch without slips.
void ConfereTitulosDaRemessa(const TbsCobranca& cobranca);
// "O retorno está vazio. Não há dados para processar" for a file without lines.
void ConfereRetornoComLinhas(const rtl::TStringList& linhas);
// "Este não é um retorno de cobrança do banco %s - %s" when the file names another bank.
void ConfereBancoDoRetorno(std::string_view codigoLido, const BancoDoArquivo& banco);

// The registration kind of a CNAB 400 record: "01" a person, "02" a company, "03" other; read
// back, anything but "01" and "02" is other.
std::string TipoInscricao400(TTipoInscricao tipo);
TTipoInscricao TipoInscricaoLida400(std::string_view codigo);

// The payer's street, number and complement as one text, as every layout writes the address.
std::string EnderecoDoSacado(const TbsEndereco& endereco);

// The first positions of both CNAB 400 remittances' header and detail, to go on from:
//   header  1-11 "01REMESSA01", 12-26 "COBRANCA" A(15), 27-30 the agency N(4)
//   detail  1 "1", 2-3 the beneficiary's kind, 4-17 its CPF/CNPJ N(14), 18-21 the agency N(4)
RegistroGravado InicioCabecalhoRemessa400(const TbsContaBancaria& conta);
RegistroGravado InicioDetalheRemessa400(const TbsTitulo& titulo);

// Positions 275-351 of a CNAB 400 detail, alike in both layouts (341's and 104's):
//   275-314  street, number and complement   A(40)
//   315-326  district                        A(12)
//   327-334  CEP                             left-aligned, zeros on the right (1234 -> 12340000)
//   335-349  city                            A(15)
//   350-351  state                           right-aligned, a blank in front of one letter
void GravaEnderecoSacado400(RegistroGravado& registro, const TbsEndereco& endereco);

void ConfereBancoDoTitulo400(const TbsTitulo& titulo, const BancoDoArquivo& banco);
std::string Trailer400(int sequencia);

// A CNAB 400 remittance: the header, then for each slip, which must be the bank's ("Titulo não
// pertence ao banco %s - %s"), its detail with the sequence 2, 3, ..., then the trailer ("9",
// blanks and the sequence). The lines are emptied first.
template <class Detalhe>
void GravaRemessa400(const TbsCobranca& cobranca, rtl::TStringList& linhas,
                     const BancoDoArquivo& banco, const std::string& cabecalho, Detalhe&& detalhe) {
    linhas.Clear();
    linhas.Add(cabecalho);
    for (int i = 0; i < cobranca.Titulos.Count(); ++i) {
        const TbsTitulo& titulo = cobranca.Titulos.GetItem(i);
        ConfereBancoDoTitulo400(titulo, banco);
        linhas.Add(detalhe(titulo, i + 2));
    }
    linhas.Add(Trailer400(cobranca.Titulos.Count() + 2));
}

// The header of a CNAB 400 return, line 1:
//   1-19    "02RETORNO01COBRANCA", else NomeArquivo + `naoERetorno`
//   47-76   the beneficiary's name, trimmed
//   77-79   the bank's code, else "Este não é um retorno de cobrança do banco %s - %s"
//   95-100  the file's date, ddmmyy            -> DataArquivo
//   the file's number at the bank's positions  -> NumeroArquivo (trimmed)
// Every slip read takes the beneficiary's name and the bank's code from it.
struct PosicoesNumeroArquivo {
    int de, ate;
};
struct CabecalhoRetorno400 {
    std::string nomeCedente;
    std::string codigoBanco;
};
CabecalhoRetorno400 LeCabecalhoRetorno400(TbsCobranca& cobranca, const rtl::TStringList& linhas,
                                          const BancoDoArquivo& banco, std::string_view naoERetorno,
                                          PosicoesNumeroArquivo numeroArquivo);

// The fields both CNAB 400 return details have at the same positions:
//   2-3      beneficiary's kind (01 person, 02 company, other)
//   4-17     beneficiary's CPF/CNPJ
//   18-21    agency
//   38-62    seu número, as it stands
//   153-165  amount
//   176-188  collection expenses
//   215-227  IOF
//   228-240  rebate
//   241-253  discount
//   267-279  interest
//   280-292  other credits, trimmed
//   325-354  payer's name
void LeDetalheRetorno400(const RegistroLido& detalhe, TbsTitulo& titulo);

// A trailer of a return file: its length and the record type at its position.
struct TrailerDoRetorno {
    int tamanho;
    int posicao;
    std::string_view tipo;
    std::string_view nome;  // as the message names it: "trailer do arquivo"
};
inline constexpr TrailerDoRetorno kTrailer400 = {400, 1, "9", "trailer do arquivo"};

// The index of the file's trailer: its last line that is not empty (an empty line after the
// trailer is no record).
int IndiceDoTrailer(const rtl::TStringList& linhas);
// The line at `indice` must be the whole trailer: a file cut short ends in a detail or in part
// of a record, and reading it would drop its last occurrence without a word. Otherwise
// "O arquivo retorno %s está incompleto: a linha %s não é o trailer do arquivo".
void ConfereTrailer(const TbsCobranca& cobranca, const rtl::TStringList& linhas, int indice,
                    const TrailerDoRetorno& trailer);

// Each detail of a CNAB 400 return: the lines between the first and the whole trailer that start
// with "1", each 400 characters long (another length raises EBoleto naming the line). Each is
// read by `ler(detalhe, titulo)` into a new slip that holds the header's fields, made in its
// place in the batch's list rather than copied there from a working slip.
template <class Leitor>
void LeDetalhesRetorno400(TbsCobranca& cobranca, const rtl::TStringList& linhas,
                          const CabecalhoRetorno400& cabecalho, Leitor&& ler) {
    const int trailer = IndiceDoTrailer(linhas);
    ConfereTrailer(cobranca, linhas, trailer, kTrailer400);
    for (int i = 1; i < trailer; ++i) {
        if (linhas[i].starts_with('1')) {
            const RegistroLido detalhe(linhas[i], i + 1);
            detalhe.ConfereTamanho(400);
            auto titulo = std::make_unique<TbsTitulo>();
            titulo->Cedente.Nome = cabecalho.nomeCedente;
            titulo->Cedente.ContaBancaria.Banco.SetCodigo(cabecalho.codigoBanco);
            ler(detalhe, *titulo);
            cobranca.Titulos.Insert(cobranca.Titulos.Count(), std::move(titulo));
        }
    }
}

}  // namespace bankslips
