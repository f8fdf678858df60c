// The invitations' plain pieces: formats, the participant's row and its sent mark, the
// placeholders and the template of a supplier's notification, the status picture.
#include "purchasing/quotation/cotacao_compra_convite.h"

#include "data/fields.h"
#include "purchasing/common/consulta.h"
#include "purchasing/quotation/statements.h"
#include "rtl/strings.h"
#include "shell/transacao.h"
#include "shell/zevra_query.h"

namespace purchasing {

namespace sql = quotation::statements;

namespace {

std::string Texto(const data::TDataSet& linha, const char* campo) {
    return linha.FieldByName(campo).AsString();
}

}  // namespace

// One option per line. FormatoDoTipo recognizes them by their first letter, so I, E and W have to
// stay distinct.
std::string TiposEnvio(bool utilizaProcessoWeb) {
    return utilizaProcessoWeb ? "Impresso\nE-Mail\nWeb" : "Impresso\nE-Mail";
}

// The table is indexed by the numeric value of the format, so its rows must follow the order of
// FormatoEnvio: print, e-mail, web. A format added to the enum without a row here would read past
// the end.
const AparenciaEnvio& AparenciaDoFormato(FormatoEnvio formato) {
    // clang-format off
    static const AparenciaEnvio kAparencias[] = {
        {{"Imprimir Proposta", "Imprimir Propuesta", "Print Proposal"},    "Imprimir a Proposta Compra",                   "ImageFax",  true,  false},
        {{"Enviar Proposta",   "Enviar Propuesta",   "Send Proposal"},     "Enviar por E-mail a Proposta Compra",          "ImageMail", true,  true},
        {{"Enviar Convite",    "Enviar Invitación",  "Send Invitation"},   "Enviar Convite por E-mail da Proposta Compra", "ImageWeb",  false, false},
    };
    // clang-format on
    return kAparencias[static_cast<int>(formato)];
}

// Only the first letter counts, and only in upper case: "E-Mail" and "E" give the same format. An
// empty text becomes '\0' and ends in the default branch, without a format.
std::optional<FormatoEnvio> FormatoDoTipo(const std::string& tipo, int utilizaProcessoWeb) {
    switch (tipo.empty() ? '\0' : tipo[0]) {
        case 'I':
            return FormatoEnvio::Impresso;
        case 'E':
            return FormatoEnvio::EMail;
        case 'W':
            // A web invitation needs the web process; without it, "Web" falls back to e-mail.
            return utilizaProcessoWeb == 1 ? FormatoEnvio::Web : FormatoEnvio::EMail;
        default:
            return std::nullopt;
    }
}

std::optional<ParticipanteConvite> LeParticipanteConvite(double idCotacaoCompra, int ordem) {
    auto linha = Consulta(sql::ParticipanteDoConvite,
                          {{"ID_COTACAO_COMPRA", idCotacaoCompra}, {"ORDEM", ordem}});
    // No participant at this position in the quotation; the caller has to handle the missing
    // value.
    if (linha->IsEmpty())
        return std::nullopt;
    ParticipanteConvite p;
    p.ordem = ordem;
    p.idCotacaoCompraFornecedor = linha->FieldByName("ID_COTACAO_COMPRA_FORNECEDOR").AsFloat();
    p.idEntidade = linha->FieldByName("ID_ENTIDADE").AsFloat();
    p.codigoFornecedor = linha->FieldByName("CODIGO_FORNECEDOR").AsFloat();
    p.razaoSocialFornecedor = Texto(*linha, "RAZAO_SOCIAL_FORNECEDOR");
    p.nomeVendedor = Texto(*linha, "NOME_VENDEDOR");
    // The flags are numbers in the database and count as set only when they are exactly 1.
    p.encerrada = linha->FieldByName("ENCERRADA").AsInteger() == 1;
    p.encerradaWeb = linha->FieldByName("ENCERRADA_WEB").AsInteger() == 1;
    p.enviouProposta = linha->FieldByName("ENVIOU_PROPOSTA").AsInteger() == 1;
    p.tipoEnvioProposta = Texto(*linha, "TIPO_ENVIO_PROPOSTA");
    return p;
}

void MarcaPropostaEnviada(double idCotacaoCompraFornecedor) {
    auto marca = shell::NewQuery(sql::MarcaPropostaEnviada);
    marca->ParamByName("ID_COTACAO_COMPRA_FORNECEDOR").SetAsFloat(idCotacaoCompraFornecedor);
    // The update runs inside a transaction on the connection the query itself belongs to.
    shell::NaTransacao(marca->Database(), [&] { marca->ExecSQL(); });
}

DadosEmpresaConvite DadosDoConvite(const data::TDataSet& dadosEmpresa) {
    DadosEmpresaConvite d;
    // A closed or empty dataset gives the structure with its default values instead of reading
    // fields that have no row.
    if (!dadosEmpresa.Active() || dadosEmpresa.IsEmpty())
        return d;
    d.nomeComprador = Texto(dadosEmpresa, "NOME_COMPRADOR");
    d.emailComprador = Texto(dadosEmpresa, "E_MAIL_COMPRADOR");
    d.razaoSocialEmpresa = Texto(dadosEmpresa, "RAZAO_SOCIAL_EMPRESA");
    d.enderecoEmpresa = Texto(dadosEmpresa, "ENDERECO_EMPRESA");
    d.foneEmpresa = Texto(dadosEmpresa, "FONE_EMPRESA");
    d.linkCotacaoWeb = Texto(dadosEmpresa, "LINK_COTACAO_WEB");
    d.idAutoTextoCotacao = dadosEmpresa.FieldByName("ID_AUTO_TEXTO_COTACAO").AsFloat();
    d.assuntoCotacao = Texto(dadosEmpresa, "ASSUNTO_AT_COTACAO");
    d.mensagemCotacao = Texto(dadosEmpresa, "MENSAGEM_AT_COTACAO");
    d.assuntoProcessoWeb = Texto(dadosEmpresa, "ASSUNTO_AT_PROCESSO_WEB");
    d.mensagemProcessoWeb = Texto(dadosEmpresa, "MENSAGEM_AT_PROCESSO_WEB");
    return d;
}

// Chooses the subject and message. The web process comes first, even when a quotation text is also
// configured, and its template is returned as it is, even if blank. Without it, the quotation's
// text applies only when its id is above 0; otherwise there is no template.
std::optional<ModeloConvite> ModeloDoConvite(const DadosEmpresaConvite& dados,
                                             int utilizaProcessoWeb) {
    if (utilizaProcessoWeb == 1)
        return ModeloConvite{dados.assuntoProcessoWeb, dados.mensagemProcessoWeb};
    if (dados.idAutoTextoCotacao > 0)
        return ModeloConvite{dados.assuntoCotacao, dados.mensagemCotacao};
    return std::nullopt;
}

// Gathers the values for the placeholders from the process, the company and the participant in one
// entity, which the caller shares in owning.
std::shared_ptr<framework::TEntidade> EntidadeConvite(const ProcessoConvite& processo,
                                                      const DadosEmpresaConvite& dados,
                                                      const ParticipanteConvite& participante,
                                                      const std::string& linkCotacao,
                                                      const std::string& anexo) {
    auto entidade = std::make_shared<framework::TEntidade>();
    entidade->idEntidade = participante.idEntidade;
    const std::pair<const char*, std::string> tags[] = {
        {"<NUMERO_PROCESSO>", processo.processoCompra},
        {"<NUMERO_ORDEM_COMPRA>", processo.ordemCompra},
        {"<NOME_COMPRADOR>", dados.nomeComprador},
        {"<E_MAIL_COMPRADOR>", dados.emailComprador},
        {"<RAZAO_SOCIAL_EMPRESA>", dados.razaoSocialEmpresa},
        {"<ENDERECO_EMPRESA>", dados.enderecoEmpresa},
        {"<FONE_EMPRESA>", dados.foneEmpresa},
        {"<RAZAO_SOCIAL_FORNECEDOR>", participante.razaoSocialFornecedor},
        {"<NOME_VENDEDOR>", participante.nomeVendedor},
        {"<LINK_COTACAO>", linkCotacao},
    };
    // Each tag is added even when its value is empty, so a template that uses it still finds an
    // entry.
    for (const auto& [tag, valor] : tags)
        entidade->adicionarTag(tag, data::Variant(valor));
    // The attachment tag, by contrast, is added only when there is something to attach.
    if (!anexo.empty())
        entidade->adicionarTag(framework::kTagListaAnexo, data::Variant(anexo));
    return entidade;
}

// The order of the tests sets the priority: closed by the buyer's side wins over finished on the
// web, and both win over the sent mark. A participant that was not sent a proposal and has neither
// closing flag gets no picture and no hint.
ImagemStatus ImagemStatusFornecedor(int n, const ParticipanteConvite& participante) {
    // Neighbouring participants alternate in colour: 1 and 3 are blue, 2 is yellow. The suffix is
    // part of the image name, as in "ImageEncerradoAzul" for n = 3.
    const std::string cor = n % 2 == 1 ? "Azul" : "Amarelo";
    if (participante.encerrada)
        return {"ImageEncerrado" + cor, "Cotação encerrada"};
    if (participante.encerradaWeb)
        return {"ImageEncerradoWeb" + cor, "Fornecedor finalizou digitação"};
    if (!participante.enviouProposta)
        return {};
    return {"ImageCotacao" + cor, "Liberado para digitação de preços"};
}

}  // namespace purchasing
