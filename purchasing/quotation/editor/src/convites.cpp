// The quotation editor's invitations to quote: a participant's request printed, e-mailed as a
// PDF or spreadsheet, or its web invitation, and "Enviar Convites" for every open participant;
// the e-mails go through the notification window, where the buyer queues or discards them.
#include <filesystem>

#include "framework/notificacao_texto.h"
#include "framework/notify.h"
#include "framework/preview.h"
#include "orders/pasta_envio.h"
#include "purchasing/common/consulta.h"
#include "purchasing/common/janela_de_uso.h"
#include "purchasing/quotation/editor/cotacao_compra_detalhe.h"
#include "purchasing/quotation/editor/statements.h"
#include "status_pictures.h"
#include "ui/combo_box.h"
#include "ui/dialogs.h"
#include "ui/image.h"
#include "ui/memo.h"

namespace purchasing {

namespace sql = quotation::editor::statements;

namespace {

constexpr const char* kSemFornecedor = "ATENÇÃO: Não existe(m) Fornecedor(es) Selecionado(s).";
constexpr const char* kSemLinkWeb =
    "ATENÇÃO: O servidor do Processo WEB não devolveu o link da cotação do fornecedor ";
constexpr const char* kArquivoPdf = "COTACAO.PDF";
// The name the stored e-mail texts give the attachment; its content is a spreadsheet
// workbook, which spreadsheet programs open by its content.
constexpr const char* kArquivoPlanilha = "COTACAO.XLS";
constexpr double kProcessoCompras = 2;

}  // namespace

// Opens the parameters first when they are closed, since the company's web option decides which
// send types are offered. FormShow splits this text into the items of each participant's combo,
// and FormatoEnvioParticipante turns an item's position straight into a FormatoEnvio, so the items
// must keep the order of that enumeration.
std::string TF_CotacaoCompraDetalhe::ListaTiposEnvio() {
    if (!Q_Parametros->Active())
        Q_Parametros->Open();
    return TiposEnvio(Q_Parametros->FieldByName("UTILIZA_PROCESSO_WEB").AsInteger() != 0);
}

// Participants are numbered from 1 within the process. The result is empty when there is no
// participant n, and each caller has to handle that.
std::optional<ParticipanteConvite> TF_CotacaoCompraDetalhe::ParticipanteConvidado(int n) {
    return LeParticipanteConvite(MainTable->FieldByName("ID_COTACAO_COMPRA").AsFloat(), n);
}

// What the combo shows wins over the stored send type, so a choice counts as soon as it is made.
// Without a combo or a selected item the participant's stored type is used, and an unknown
// participant or type falls back to the printed form.
FormatoEnvio TF_CotacaoCompraDetalhe::FormatoEnvioParticipante(int n) {
    // The index is capped at 2, so an item in fourth place (index 3) still gives the third format
    // and not a value outside the enumeration.
    if (auto* combo = CopiaDoParticipante(n).ComboProposta();
        combo != nullptr && combo->ItemIndex() >= 0)
        return static_cast<FormatoEnvio>(std::min(combo->ItemIndex(), 2));
    const auto participante = ParticipanteConvidado(n);
    if (!participante)
        return FormatoEnvio::Impresso;
    return FormatoDoTipo(participante->tipoEnvioProposta,
                         Q_Parametros->FieldByName("UTILIZA_PROCESSO_WEB").AsInteger())
        .value_or(FormatoEnvio::Impresso);
}

// Only the second item (index 1) means a spreadsheet; a missing combo or one with nothing selected
// (-1) gives a PDF.
FormatoAnexo TF_CotacaoCompraDetalhe::FormatoAnexoParticipante(int n) {
    auto* combo = CopiaDoParticipante(n).cmbFormatoAnexo();
    return combo != nullptr && combo->ItemIndex() == 1 ? FormatoAnexo::Excel : FormatoAnexo::Pdf;
}

// Dresses the participant's block for the chosen format: caption, hint and picture of the send
// button, and whether the payment term button and the attachment format show. Each control is
// looked up and may be absent; a picture that is not found leaves the button's present one.
void TF_CotacaoCompraDetalhe::ComboPropostaClick(int n) {
    const AparenciaEnvio& aparencia = AparenciaDoFormato(FormatoEnvioParticipante(n));
    if (auto* botao = CopiaDoParticipante(n).btnEnviarProposta()) {
        botao->SetCaption(NoIdioma(aparencia.caption));
        botao->SetHint(aparencia.hint);
        if (const std::vector<std::uint8_t>* figura = StatusPicture(aparencia.glyph))
            botao->SetGlyphPicture(*figura);
    }
    if (auto* prazo = CopiaDoParticipante(n).btnCadastroPrazoPagamento())
        prazo->SetVisible(aparencia.prazoPagamentoVisivel);
    if (auto* anexo = CopiaDoParticipante(n).cmbFormatoAnexo())
        anexo->SetVisible(aparencia.formatoAnexoVisivel);
}

// Made at the first request and then kept by the editor, so a later send uses the same document
// again. Callers open it on their participant before printing or exporting.
DocumentoProposta& TF_CotacaoCompraDetalhe::Proposta() {
    if (!FProposta)
        FProposta = std::make_unique<DocumentoProposta>();
    return *FProposta;
}

ProcessoConvite TF_CotacaoCompraDetalhe::ProcessoDoConvite() {
    return {MainTable->FieldByName("PROCESSO_COMPRA").AsString(),
            MainTable->FieldByName("ORDEM_COMPRA").AsString()};
}

// An e-mail, or a company whose web option is not 1, gets the link stored in the company's data
// without asking the service. Otherwise the list supplies the supplier's own link. An empty result
// means the buyer has been warned and the caller must stop.
std::optional<std::string> TF_CotacaoCompraDetalhe::LinkConvite(
    const ParticipanteConvite& participante, FormatoEnvio formato,
    const DadosEmpresaConvite& dados) {
    if (formato != FormatoEnvio::Web ||
        Q_Parametros->FieldByName("UTILIZA_PROCESSO_WEB").AsInteger() != 1)
        return dados.linkCotacaoWeb;
    if (lista_ != nullptr) {
        // A service that cannot be reached raises the list's own message.
        std::string link =
            lista_->LinkWebFornecedor(Codigo(participante.idCotacaoCompraFornecedor));
        if (!link.empty())
            return link;
    }
    ui::MessageDlg(kSemLinkWeb + participante.razaoSocialFornecedor + ".",
                   ui::TMsgDlgType::mtWarning, ui::mbOK);
    return std::nullopt;
}

// Sends with the format and attachment now chosen in the participant's block.
void TF_CotacaoCompraDetalhe::EnviarProposta(int n) {
    EnviarProposta(n, FormatoEnvioParticipante(n), FormatoAnexoParticipante(n));
}

// A printed request goes through the preview and the other formats through the notification
// window. Every early return comes before the marking at the end, so a send that stopped halfway
// leaves the participant unmarked.
void TF_CotacaoCompraDetalhe::EnviarProposta(int n, FormatoEnvio formato, FormatoAnexo anexo) {
    AtualizaDadosMateriais();
    const auto participante = ParticipanteConvidado(n);
    if (!participante)
        return;
    if (formato == FormatoEnvio::Impresso) {
        Proposta().Abre(participante->idCotacaoCompraFornecedor);
        CriaJanelaDeUso<framework::TF_Preview>(this)->Execute(Proposta().ppReport1);
        // Printing is recorded against the supplier's code, not against this quotation's
        // participant.
        AtualizaTipoEnvioFornecedor("F", participante->codigoFornecedor);
    } else {
        const DadosEmpresaConvite dados = DadosDoConvite(*Q_Dados_Empresa);
        // The file lives in a folder of this send only, under the name the supplier sees.
        orders::PastaEnvio pasta;
        // Both names stay empty for a web invitation: no file is written, and an empty path tells
        // PreparaNotificacaoFornecedores to attach nothing.
        std::string nome;
        std::string caminho;
        if (formato == FormatoEnvio::EMail) {
            nome = anexo == FormatoAnexo::Excel ? kArquivoPlanilha : kArquivoPdf;
            caminho = pasta.NovoArquivo(nome);
            Proposta().Abre(participante->idCotacaoCompraFornecedor);
            if (anexo == FormatoAnexo::Excel)
                Proposta().ExportaPlanilha(caminho);
            else
                Proposta().ExportaPdf(caminho);
        }
        const auto link = LinkConvite(*participante, formato, dados);
        if (!link)
            return;
        framework::TListaEntidades entidades;
        entidades.Add(Codigo(participante->idEntidade),
                      EntidadeConvite(ProcessoDoConvite(), dados, *participante, *link, nome));
        // Marked only when the buyer queued the notification.
        if (!PreparaNotificacaoFornecedores(entidades, caminho))
            return;
    }
    // A repeated send leaves the existing mark alone. After the first one the picture is drawn
    // from the participant read again, so the mark has to be written before it.
    if (!participante->enviouProposta) {
        MarcaPropostaEnviada(participante->idCotacaoCompraFornecedor);
        MostraImagemFornecedor(n);
    }
}

// Collects the open participants that do not take a printed request and hands them to a single
// notification window. With three participants, one closed and two printed, the list stays empty
// and the buyer only gets the warning.
void TF_CotacaoCompraDetalhe::b_EnviarConviteClick(ui::TObject*) {
    AtualizaDadosMateriais();
    AtualizaDadosFornecedor(0);
    const DadosEmpresaConvite dados = DadosDoConvite(*Q_Dados_Empresa);
    const ProcessoConvite processo = ProcessoDoConvite();
    framework::TListaEntidades entidades;
    const int total = TotalFornecedores();
    for (int n = 1; n <= total; ++n) {
        const auto participante = ParticipanteConvidado(n);
        if (!participante || participante->encerrada)
            continue;
        const FormatoEnvio formato = FormatoEnvioParticipante(n);
        if (formato == FormatoEnvio::Impresso)
            continue;
        // One link missing stops the whole invitation: nothing is handed over.
        const auto link = LinkConvite(*participante, formato, dados);
        if (!link)
            return;
        // No attachment name is given, as this path exports no file.
        entidades.Add(Codigo(participante->idEntidade),
                      EntidadeConvite(processo, dados, *participante, *link, ""));
    }
    // The suppliers are read again whether the buyer queued the notification or discarded it.
    PreparaNotificacaoFornecedores(entidades, "");
    OpenQueryFornecedor();
}

// Returns true only when the window reports that the notifications were queued; an empty list
// warns and returns false without opening it. A caller that passes a file must keep it in place
// until this returns.
bool TF_CotacaoCompraDetalhe::PreparaNotificacaoFornecedores(
    const framework::TListaEntidades& entidades, const std::string& anexo) {
    if (entidades.Empty()) {
        ui::MessageDlg(kSemFornecedor, ui::TMsgDlgType::mtWarning, ui::mbOK);
        return false;
    }
    auto notify = CriaJanelaDeUso<framework::TF_Notify>(this);
    notify->gerenciarNotificacoes(kProcessoCompras, "ZEVRA_MAT.PROCESSO_COMPRA", entidades,
                                  MainTable->FieldByName("CODIGO_EMPRESA").AsFloat(), true);
    if (!anexo.empty()) {
        framework::TAnexo arquivo;
        arquivo.caminhoArquivo = anexo;
        // Only the last part of the path is shown as the attachment's name, such as COTACAO.PDF.
        arquivo.nomeArquivo = std::filesystem::path(anexo).filename().string();
        arquivo.tamanhoArquivo = framework::getTamanhoArquivoFormatado(anexo);
        notify->adicionarAnexo(arquivo, 0);
    }
    // Without an open company row, or without a template for its option, subject and message are
    // not filled in here.
    if (Q_Dados_Empresa->Active()) {
        // The company's option chooses the template, whatever the participants' formats.
        if (const auto modelo =
                ModeloDoConvite(DadosDoConvite(*Q_Dados_Empresa),
                                Q_Parametros->FieldByName("UTILIZA_PROCESSO_WEB").AsInteger())) {
            notify->edtAssunto->SetText(modelo->assunto);
            notify->meMensagens->Lines().Add(modelo->mensagem);
        }
    }
    notify->ShowModal();
    // Read after the window has closed, because the buyer's choice is made inside it.
    return notify->notificacoesEnfileiradas;
}

void TF_CotacaoCompraDetalhe::AtualizaTipoEnvioFornecedor(const std::string& Tipo,
                                                          double CodigoFornecedor) {
    Executa(sql::GravaFormaDeEnvio, {{"TIPO", Tipo}, {"CODIGO_FORNECEDOR", CodigoFornecedor}});
}

// A participant that cannot be read gets a default ImagemStatus, so callers need no check of their
// own.
ImagemStatus TF_CotacaoCompraDetalhe::ImagemFornecedor(int n) {
    const auto participante = ParticipanteConvidado(n);
    return participante ? ImagemStatusFornecedor(n, *participante) : ImagemStatus{};
}

void TF_CotacaoCompraDetalhe::MostraImagemFornecedor(int n) {
    MostraImagemStatus(n, ImagemFornecedor(n));
}

}  // namespace purchasing
