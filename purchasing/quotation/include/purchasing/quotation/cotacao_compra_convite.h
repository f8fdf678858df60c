// The invitations to quote, apart from the editor's windows: a participant's sending formats
// and how its send button looks in each, the participant as the invitation reads it, the
// sent mark, the placeholders of a supplier's notification, the template the company's option
// chooses, and the status picture of a participant's panel.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/dataset.h"
#include "framework/notificacoes.h"
#include "lang/translation_table.h"

namespace purchasing {

// The item index of ComboProposta_n.
enum class FormatoEnvio { Impresso = 0, EMail = 1, Web = 2 };
// The item index of cmbFormatoAnexo_n.
enum class FormatoAnexo { Pdf = 0, Excel = 1 };

// The items of ComboProposta_n, one a line: "Impresso", "E-Mail" and, with the web process,
// "Web".
std::string TiposEnvio(bool utilizaProcessoWeb);

// What participant n's panel shows for a sending format (ComboPropostaClick).
struct AparenciaEnvio {
    lang::Texts caption;  // Portuguese, Spanish, English
    const char* hint;
    const char* glyph;  // the hidden image whose picture the send button takes
    bool prazoPagamentoVisivel;
    bool formatoAnexoVisivel;
};
// Safe to call while other files' tables are made: its own are made at the first call.
const AparenciaEnvio& AparenciaDoFormato(FormatoEnvio formato);

// The format a stored type selects: "I" printed, "E" e-mail, "W" web with the web process
// (1), else e-mail; none for any other type.
std::optional<FormatoEnvio> FormatoDoTipo(const std::string& tipo, int utilizaProcessoWeb);

// A participant as the invitations read it, by its position in the process's quotation.
struct ParticipanteConvite {
    int ordem = 0;
    double idCotacaoCompraFornecedor = 0;
    double idEntidade = 0;
    double codigoFornecedor = 0;
    std::string razaoSocialFornecedor;  // the trade name, else the legal name
    std::string nomeVendedor;
    bool encerrada = false;
    bool encerradaWeb = false;
    bool enviouProposta = false;
    std::string tipoEnvioProposta;  // FORMATO_ENVIO, "W" when none is stored
};
std::optional<ParticipanteConvite> LeParticipanteConvite(double idCotacaoCompra, int ordem);

// Marks the participant's request as sent and saves it at once.
void MarcaPropostaEnviada(double idCotacaoCompraFornecedor);

// The company, the buyer and the templates of the invitations (Q_Dados_Empresa's row).
struct DadosEmpresaConvite {
    std::string nomeComprador;
    std::string emailComprador;
    std::string razaoSocialEmpresa;
    std::string enderecoEmpresa;
    std::string foneEmpresa;
    std::string linkCotacaoWeb;
    double idAutoTextoCotacao = 0;
    std::string assuntoCotacao;
    std::string mensagemCotacao;
    std::string assuntoProcessoWeb;
    std::string mensagemProcessoWeb;
};
DadosEmpresaConvite DadosDoConvite(const data::TDataSet& dadosEmpresa);

// The process as the list's row shows it.
struct ProcessoConvite {
    std::string processoCompra;
    std::string ordemCompra;
};

// The subject and message the notification window starts with: the company's option chooses
// the template (the web process's, else the quotation's when one is named); none leaves the
// window's own.
struct ModeloConvite {
    std::string assunto;
    std::string mensagem;
};
std::optional<ModeloConvite> ModeloDoConvite(const DadosEmpresaConvite& dados,
                                             int utilizaProcessoWeb);

// The recipient of one supplier's invitation with the values of its placeholders; the
// attachment's name fills <LISTA_ANEXO> only when there is one.
std::shared_ptr<framework::TEntidade> EntidadeConvite(const ProcessoConvite& processo,
                                                      const DadosEmpresaConvite& dados,
                                                      const ParticipanteConvite& participante,
                                                      const std::string& linkCotacao,
                                                      const std::string& anexo);

// The picture and hint of participant n's status image (imgFornecedor_n): closed, finished on
// the web, request sent, or none (empty names), in the colour of odd (Azul) or even (Amarelo)
// participants.
struct ImagemStatus {
    std::string imagem;
    std::string hint;
};
ImagemStatus ImagemStatusFornecedor(int n, const ParticipanteConvite& participante);

}  // namespace purchasing
