/*
 * Sends the marked purchase orders of a list on paper or by e-mail. Envia sorts the marked rows
 * into two groups, asks before e-mailing, and shows the printed group in a preview last. Both
 * routes name their orders to the documents through an IN-list, which is therefore written before
 * a document is built.
 */
#include "orders/envio_ordens.h"

#include <memory>
#include <utility>

#include "data/fields.h"
#include "framework/preview.h"
#include "shell/clausula_in.h"
#include "ui/dialogs.h"
#include "ui/form.h"

namespace orders {

namespace {

// Separate keys keep the two groups' IN-lists from overwriting one another.
constexpr int kChaveImpressos = 1;
constexpr int kChaveEmail = 2;

constexpr const char* kNenhumFornecedor =
    "É necessário informar o(s) fornecedor(es) que deseja enviar a ordem de compra !";
constexpr const char* kConfirmaEmail =
    "Deseja enviar o E-Mail para todos os fornecedores selecionados ?";

struct OrdensEscolhidas {
    std::vector<ChaveOrdem> impressos;
    std::vector<FornecedorEmail> emails;
};

OrdensEscolhidas Escolhidas(data::TDataSet& ordens) {
    OrdensEscolhidas escolhidas;
    for (ordens.First(); !ordens.Eof(); ordens.Next()) {
        auto campo = [&ordens](const char* nome) -> data::TField& {
            return ordens.FieldByName(nome);
        };
        if (campo("ENVIAR_ORDEM").AsInteger() != 1)
            continue;
        const ChaveOrdem ordem{campo("ANO_ORDEM_COMPRA").AsFloat(),
                               campo("NUMERO_ORDEM_COMPRA").AsFloat()};
        // Just the exact text "Impresso" means paper; another value, an empty one included, puts
        // the order in the e-mail group.
        if (campo("FORMA_ENVIO").AsString() == "Impresso") {
            escolhidas.impressos.push_back(ordem);
            continue;
        }
        escolhidas.emails.push_back({{ordem.ano, ordem.numero, campo("ID_ENTIDADE").AsFloat(),
                                      campo("CODIGO_EMPRESA").AsFloat()},
                                     campo("RAZAO_SOCIAL_FORNECEDOR").AsString(),
                                     campo("NOME_VENDEDOR").AsString()});
    }
    return escolhidas;
}

}  // namespace

EnvioOrdens::EnvioOrdens(PerfilDocumento documento) : documento_(std::move(documento)) {}

void EnvioOrdens::Envia(data::TDataSet& ordens, ui::TComponent& janela) {
    // An edit still open is posted first, so that a mark just ticked counts in the scan below.
    if (ordens.Active() && ordens.State() != data::TDataSetState::dsBrowse)
        ordens.Post();
    shell::LimpaClausulaIn(kChaveImpressos);
    shell::LimpaClausulaIn(kChaveEmail);
    const OrdensEscolhidas escolhidas = Escolhidas(ordens);
    if (escolhidas.impressos.empty() && escolhidas.emails.empty()) {
        ui::MessageDlg(kNenhumFornecedor, ui::TMsgDlgType::mtError, ui::mbOK);
        return;
    }
    // Answering No skips the e-mails and still goes on to the printed orders; after Yes, a false
    // from EnviaPorEmail ends the send before the preview. With no e-mail rows the question isn't
    // asked.
    if (!escolhidas.emails.empty() &&
        ui::MessageDlg(kConfirmaEmail, ui::TMsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo) ==
            ui::mrYes &&
        !EnviaPorEmail(escolhidas.emails))
        return;
    MostraImpressos(escolhidas.impressos, janela);
}

bool EnvioOrdens::EnviaPorEmail(const std::vector<FornecedorEmail>& fornecedores) {
    std::vector<ChaveOrdem> ordens;
    for (const FornecedorEmail& fornecedor : fornecedores)
        ordens.push_back({fornecedor.ordem.ano, fornecedor.ordem.numero});
    ListaOrdens(kChaveEmail, ordens);
    PreparaEmails(fornecedores);
    return EnviaOrdensPorEmail(
        fornecedores,
        [this](const FornecedorEmail& fornecedor) -> const EnvioEmail& {
            return EnvioDe(fornecedor);
        },
        [this](const FornecedorEmail& fornecedor, const std::string& pdf) {
            // The IN-list holds the whole e-mail group, so year and number tell this document
            // which supplier's order to export.
            DocumentoOrdemCompra documento(kChaveEmail, fornecedor.ordem.ano,
                                           fornecedor.ordem.numero, documento_);
            documento.EscolheTitulosParcelas(titulos_);
            documento.ExportaPdf(pdf);
        },
        [this](const OrdemEnvio& ordem) { OrdemEnviadaPorEmail(ordem.ano, ordem.numero); });
}

void EnvioOrdens::OrdemEnviadaPorEmail(double, double) {}

// Writes the 1 that Escolhidas looks for, posting row by row, and leaves the dataset past its last
// row.
void MarcaTodas(data::TDataSet& linhas) {
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        linhas.Edit();
        linhas.FieldByName("ENVIAR_ORDEM").SetAsInteger(1);
        linhas.Post();
    }
}

void EnvioOrdens::MostraImpressos(const std::vector<ChaveOrdem>& impressos,
                                  ui::TComponent& janela) {
    if (impressos.empty())
        return;
    ListaOrdens(kChaveImpressos, impressos);
    // Year and number are 0 because no single order is meant: the IN-list names them.
    DocumentoOrdemCompra documento(kChaveImpressos, 0, 0, documento_);
    if (documento.Vazio())
        return;
    titulos_ = documento.TitulosDaEmpresa();
    documento.EscolheTitulosParcelas(titulos_);
    documento.AtualizarOrdemCompra = [this](double ano, double numero) {
        OrdemImpressa(ano, numero);
    };
    // The form is released through Free, hence the custom deleter. Declared after documento, the
    // preview is destroyed first, so the report it was given outlives it.
    const std::unique_ptr<framework::TF_Preview, void (*)(framework::TF_Preview*)> previa(
        ui::CreateForm<framework::TF_Preview>(&janela),
        [](framework::TF_Preview* janelaPrevia) { janelaPrevia->Free(); });
    previa->Execute(documento.Report());
}

}  // namespace orders
