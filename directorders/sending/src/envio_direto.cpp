/*
 * Fits the shared sending of orders to direct orders. The constructor gives the base a fixed
 * document profile and keeps three callbacks, through which the sender is asked for and sent
 * orders are reported. PreparaEmails builds one e-mail setup per company, and EnvioDe later looks
 * it up, so the preparation has to come first. The free functions work on datasets alone, carrying
 * a sent order's situation to the list and a supplier's choice to its orders.
 */
#include "directorders/sending/envio_direto.h"

#include <utility>

#include "data/fields.h"
#include "directorders/common/situacoes_ordem.h"

namespace directorders {

namespace {

orders::PerfilDocumento Direto() {
    orders::PerfilDocumento perfil;
    perfil.prazoComData = false;
    perfil.comIcms = false;
    perfil.formatoValorUnitario = "#,0.0000;-#,0.0000";
    perfil.parcelas = orders::ParcelasDe::Ordem;
    perfil.freteComTransportadora = true;
    perfil.totalQuantidade = true;
    perfil.rodape = orders::RodapeOrdem::CondicoesOuAssinatura;
    perfil.aprovadorDaSolicitacao = false;
    perfil.mascaraInscricao = "000.000.000.000;0;";
    perfil.sistema = "VALTRINO Software";
    perfil.rotuloEmissao = "Emissão";
    perfil.usuarioNoRodape = true;
    return perfil;
}

}  // namespace

const orders::PerfilDocumento& DocumentoDireto() {
    // Built at the first call and kept until the program ends, so references to it stay valid.
    static const orders::PerfilDocumento perfil = Direto();
    return perfil;
}

// The callbacks are later called without a test, so all three must hold a function; an empty
// std::function would throw.
EnvioDireto::EnvioDireto(std::function<std::string()> remetente,
                         std::function<void(double ano, double numero)> impressa,
                         std::function<void(double ano, double numero)> enviadaPorEmail)
    : orders::EnvioOrdens(DocumentoDireto()),
      remetente_(std::move(remetente)),
      impressa_(std::move(impressa)),
      enviadaPorEmail_(std::move(enviadaPorEmail)) {}

void EnvioDireto::PreparaEmails(const std::vector<orders::FornecedorEmail>& fornecedores) {
    // Setups of an earlier sending would otherwise be kept by the contains test below, along with
    // their old sender.
    envios_.clear();
    const std::string remetente = remetente_();
    for (const orders::FornecedorEmail& fornecedor : fornecedores) {
        const double empresa = fornecedor.ordem.codigoEmpresa;
        // Suppliers of companies 1, 1 and 2 produce two setups, and the tags of company 1 are
        // fetched once.
        if (envios_.contains(empresa))
            continue;
        orders::EnvioEmail& envio = envios_[empresa];
        envio.processo.codigoEmpresa = empresa;
        envio.remetente = remetente;
        envio.tagsEmpresa = orders::TagsEmpresa(empresa);
        envio.faltaDeModelo = orders::FaltaDeModelo::Detalhada;
    }
}

const orders::EnvioEmail& EnvioDireto::EnvioDe(const orders::FornecedorEmail& fornecedor) {
    // Throws std::out_of_range for a company that PreparaEmails did not meet; the reference holds
    // until the next preparation clears the map.
    return envios_.at(fornecedor.ordem.codigoEmpresa);
}

void EnvioDireto::OrdemImpressa(double ano, double numero) {
    impressa_(ano, numero);
}

void EnvioDireto::OrdemEnviadaPorEmail(double ano, double numero) {
    enviadaPorEmail_(ano, numero);
}

void MostraEnviadaNaLista(data::TDataSet& lista, double ano, double numero) {
    if (!lista.Active())
        return;
    const data::TBookmark atual = lista.GetBookmark();
    // The situation is read only after Locate succeeds, since otherwise it would be that of an
    // unrelated row.
    if (lista.Locate("ANO_ORDEM_COMPRA;NUMERO_ORDEM_COMPRA",
                     {data::Variant(ano), data::Variant(numero)}) &&
        lista.FieldByName("SITUACAO_COMPRA").AsString() == kAprovado) {
        lista.Edit();
        lista.FieldByName("SITUACAO_COMPRA").SetAsString(kAguardandoRecebimento);
        lista.Post();
    }
    // The bookmark is tested first because the post may have left it without a row to return to.
    if (lista.BookmarkValid(atual))
        lista.GotoBookmark(atual);
}

EscolhaDoFornecedor EscolhaDe(const data::TDataSet& fornecedor) {
    return {.enviar = fornecedor.FieldByName("ENVIAR_ORDEM").AsInteger(),
            .forma = fornecedor.FieldByName("FORMA_ENVIO").AsString()};
}

void AplicaEscolhaDoFornecedor(data::TDataSet& fornecedor, data::TDataSet& ordens,
                               const EscolhaDoFornecedor& antes) {
    const double codigo = fornecedor.FieldByName("CODIGO_FORNECEDOR").AsFloat();
    const EscolhaDoFornecedor escolha = EscolhaDe(fornecedor);
    for (ordens.First(); !ordens.Eof(); ordens.Next()) {
        if (ordens.FieldByName("CODIGO_FORNECEDOR").AsFloat() != codigo)
            continue;
        ordens.Edit();
        // Each half is compared on its own: if the tick went from 0 to 1 and the form is
        // unchanged, the orders get the 1 and keep their own forms.
        if (escolha.enviar != antes.enviar)
            ordens.FieldByName("ENVIAR_ORDEM").SetAsInteger(escolha.enviar);
        if (escolha.forma != antes.forma)
            ordens.FieldByName("FORMA_ENVIO").SetAsString(escolha.forma);
        ordens.Post();
    }
}

}  // namespace directorders
