#include "cnab.h"

#include "slips/despacho_bancos.h"
#include "slips/erro_boleto.h"

namespace bankslips {

void FalhaOcorrenciaInvalida(const TbsTitulo& titulo) {
    throw EBoleto(
        PreencheMensagem("Ocorrência inválida em remessa - Nosso número: %s / Seu número: %s",
                         {titulo.NossoNumero, titulo.SeuNumero}));
}

void ConfereTitulosDaRemessa(const TbsCobranca& cobranca) {
    if (cobranca.Titulos.Count() == 0) {
        throw EBoleto("Não há títulos para gerar remessa");
    }
}

void ConfereRetornoComLinhas(const rtl::TStringList& linhas) {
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
    constexpr const char* kCodigos[] = {"01", "02", "03"};  // by the enumeration's order
    return kCodigos[tipo];
}

TTipoInscricao TipoInscricaoLida400(std::string_view codigo) {
    return codigo == "01" ? tiPessoaFisica : codigo == "02" ? tiPessoaJuridica : tiOutro;
}

std::string EnderecoDoSacado(const TbsEndereco& endereco) {
    return endereco.Rua + " " + endereco.Numero + " " + endereco.Complemento;
}

void GravaEnderecoSacado400(RegistroGravado& registro, const TbsEndereco& endereco) {
    registro.Texto(275, 314, EnderecoDoSacado(endereco))
        .Texto(315, 326, endereco.Bairro)
        .TextoComZerosADireita(327, 334, endereco.CEP)
        .Texto(335, 349, endereco.Cidade)
        .TextoComBrancosAEsquerda(350, 351, endereco.Estado);
}

void ConfereBancoDoTitulo400(const TbsTitulo& titulo, const BancoDoArquivo& banco) {
    if (CodigoBancoDoTitulo(titulo) != banco.codigo) {
        throw EBoleto(
            PreencheMensagem("Titulo não pertence ao banco %s - %s", {banco.codigo, banco.nome}));
    }
}

std::string Trailer400(int sequencia) {
    return RegistroGravado(400).Fixo(1, 1, "9").Brancos(2, 394).Numero(395, 400, sequencia).Linha();
}

TbsTitulo LeCabecalhoRetorno400(TbsCobranca& cobranca, const rtl::TStringList& linhas,
                                const BancoDoArquivo& banco, std::string_view naoERetorno,
                                PosicoesNumeroArquivo numeroArquivo) {
    const RegistroLido cabecalho(linhas[0], 1);
    if (cabecalho.Texto(1, 19) != "02RETORNO01COBRANCA") {
        throw EBoleto(cobranca.NomeArquivo + std::string(naoERetorno));
    }
    ConfereBancoDoRetorno(cabecalho.Texto(77, 79), banco);
    TbsTitulo titulo;
    titulo.Cedente.Nome = cabecalho.TextoAparado(47, 76);
    titulo.Cedente.ContaBancaria.Banco.SetCodigo(banco.codigo);
    cobranca.DataArquivo = cabecalho.Data(95, 100);
    cobranca.NumeroArquivo =
        static_cast<int>(cabecalho.InteiroAparado(numeroArquivo.de, numeroArquivo.ate));
    return titulo;
}

}  // namespace bankslips
