/*
 * Gives the banks' CNAB code its shared refusals, raised as EBoleto, and the fixed-position pieces
 * of a 400-character record. On writing, the Inicio functions hand back an unfinished record that
 * the bank's layout continues, and Trailer400 closes the file. On reading, the header is checked
 * and read first, then the trailer is located and verified, and only then are details read into
 * slips. Nothing is kept between calls: results go into the batch, slip or record passed in, or
 * are returned.
 */
#include "cnab.h"

#include "bankslips/core/despacho_bancos.h"
#include "bankslips/core/erro_boleto.h"

namespace bankslips {

// Must not return: CodigoDaOcorrencia would go on to build a std::string from a null pointer.
void FalhaOcorrenciaInvalida(const TbsTitulo& titulo) {
    throw EBoleto(
        PreencheMensagem("Ocorrência inválida em remessa - Nosso número: %s / Seu número: %s",
                         {titulo.NossoNumero, titulo.SeuNumero}));
}

void ConfereTitulosDaRemessa(const TbsCobranca& cobranca) {
    // The CNAB 240 writer takes its headers from slip 0, so this has to run before they are built.
    if (cobranca.Titulos.Count() == 0) {
        throw EBoleto("Não há títulos para gerar remessa");
    }
}

void ConfereRetornoComLinhas(const rtl::TStringList& linhas) {
    // Counts lines, not their content: a file of one empty line passes here.
    if (linhas.Count() == 0) {
        throw EBoleto("O retorno está vazio. Não há dados para processar");
    }
}

void ConfereBancoDoRetorno(std::string_view codigoLido, const BancoDoArquivo& banco) {
    if (codigoLido != banco.codigo) {
        throw EBoleto(PreencheMensagem("Este não é um retorno de cobrança do banco %s - %s",
                                       {banco.codigo, banco.nome}));
    }
}

std::string TipoInscricao400(TTipoInscricao tipo) {
    // The enumerator is the index, so reordering or adding kinds means changing this array too.
    constexpr const char* kCodigos[] = {"01", "02", "03"};  // by the enumeration's order
    return kCodigos[tipo];
}

TTipoInscricao TipoInscricaoLida400(std::string_view codigo) {
    return codigo == "01" ? tiPessoaFisica : codigo == "02" ? tiPessoaJuridica : tiOutro;
}

std::string EnderecoDoSacado(const TbsEndereco& endereco) {
    // The separating blanks stay when a part is empty: "Rua A", "10" and "" give "Rua A 10 " with
    // a blank at the end.
    return endereco.Rua + " " + endereco.Numero + " " + endereco.Complemento;
}

RegistroGravado InicioCabecalhoRemessa400(const TbsContaBancaria& conta) {
    RegistroGravado registro(400);
    registro.Fixo(1, 11, "01REMESSA01")
        .Texto(12, 26, "COBRANCA")
        .Numero(27, 30, conta.CodigoAgencia);
    return registro;
}

RegistroGravado InicioDetalheRemessa400(const TbsTitulo& titulo) {
    RegistroGravado registro(400, titulo.NossoNumero);
    registro.Fixo(1, 1, "1")
        .Fixo(2, 3, TipoInscricao400(titulo.Cedente.TipoInscricao))
        .Numero(4, 17, titulo.Cedente.NumeroCPFCGC)
        .Numero(18, 21, titulo.Cedente.ContaBancaria.CodigoAgencia);
    return registro;
}

void GravaEnderecoSacado400(RegistroGravado& registro, const TbsEndereco& endereco) {
    registro.Texto(275, 314, EnderecoDoSacado(endereco))
        .Texto(315, 326, endereco.Bairro)
        .TextoComZerosADireita(327, 334, endereco.CEP)
        .Texto(335, 349, endereco.Cidade)
        .TextoComBrancosAEsquerda(350, 351, endereco.Estado);
}

void ConfereBancoDoTitulo400(const TbsTitulo& titulo, const BancoDoArquivo& banco) {
    // GravaRemessa400 calls this before building each detail; on a refusal the lines already added
    // stay in its list.
    if (CodigoBancoDoTitulo(titulo) != banco.codigo) {
        throw EBoleto(
            PreencheMensagem("Titulo não pertence ao banco %s - %s", {banco.codigo, banco.nome}));
    }
}

std::string Trailer400(int sequencia) {
    // The header counts as record 1, so three slips take 2, 3 and 4 and the trailer gets 5.
    return RegistroGravado(400).Fixo(1, 1, "9").Brancos(2, 394).Numero(395, 400, sequencia).Linha();
}

CabecalhoRetorno400 LeCabecalhoRetorno400(TbsCobranca& cobranca, const rtl::TStringList& linhas,
                                          const BancoDoArquivo& banco, std::string_view naoERetorno,
                                          PosicoesNumeroArquivo numeroArquivo) {
    // Needs at least one line, so an empty file must be refused before this call.
    const RegistroLido cabecalho(linhas[0], 1);
    if (cabecalho.Texto(1, 19) != "02RETORNO01COBRANCA") {
        throw EBoleto(cobranca.NomeArquivo + std::string(naoERetorno));
    }
    // Both checks precede the assignments below, so a file they refuse leaves the batch's date and
    // number as they were.
    ConfereBancoDoRetorno(cabecalho.Texto(77, 79), banco);
    cobranca.DataArquivo = cabecalho.Data(95, 100);
    cobranca.NumeroArquivo =
        static_cast<int>(cabecalho.InteiroAparado(numeroArquivo.de, numeroArquivo.ate));
    return {cabecalho.TextoAparado(47, 76), banco.codigo};
}

int IndiceDoTrailer(const rtl::TStringList& linhas) {
    int indice = linhas.Count() - 1;
    // Stops at index 0 even if that line is empty; with five lines, the last two empty, the result
    // is 2. An empty list gives -1.
    while (indice > 0 && linhas[indice].empty()) {
        --indice;
    }
    return indice;
}

void ConfereTrailer(const TbsCobranca& cobranca, const rtl::TStringList& linhas, int indice,
                    const TrailerDoRetorno& trailer) {
    const RegistroLido linha(linhas[indice], indice + 1);
    // Length is compared first, so the type is not looked up in a line of the wrong size.
    if (linha.Tamanho() != trailer.tamanho ||
        linha.Texto(trailer.posicao, trailer.posicao) != trailer.tipo) {
        throw EBoleto(
            PreencheMensagem("O arquivo retorno %s está incompleto: a linha %s não é o %s",
                             {cobranca.NomeArquivo, std::to_string(indice + 1), trailer.nome}));
    }
}

// Reads as far as position 354, so the length must be checked beforehand, as LeDetalhesRetorno400
// does. The occurrence, NossoNumero and due date are not set here.
void LeDetalheRetorno400(const RegistroLido& detalhe, TbsTitulo& titulo) {
    titulo.Cedente.TipoInscricao = TipoInscricaoLida400(detalhe.Texto(2, 3));
    titulo.Cedente.NumeroCPFCGC = detalhe.Texto(4, 17);
    titulo.Cedente.ContaBancaria.CodigoAgencia = detalhe.Texto(18, 21);
    titulo.SeuNumero = detalhe.Texto(38, 62);
    titulo.ValorDocumento = detalhe.Valor(153, 165);
    titulo.ValorDespesaCobranca = detalhe.Valor(176, 188);
    titulo.ValorIOF = detalhe.Valor(215, 227);
    titulo.ValorAbatimento = detalhe.Valor(228, 240);
    titulo.ValorDesconto = detalhe.Valor(241, 253);
    titulo.ValorMoraJuros = detalhe.Valor(267, 279);
    titulo.ValorOutrosCreditos = detalhe.ValorAparado(280, 292);
    titulo.Sacado.Nome = detalhe.Texto(325, 354);
}

}  // namespace bankslips
