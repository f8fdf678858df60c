// The slip's output: its form chosen and filled, then shown, printed, written to PDF or drawn.
// The compensation slip sits at the foot of its page on every form, so its picture is the same
// strip of the page whichever optional receipts print above it.
#include <filesystem>
#include <memory>

#include "bankslips/core/arquivo_pdf.h"
#include "bankslips/core/dispositivos_boleto.h"
#include "bankslips/core/formularios.h"
#include "bankslips/core/relogio.h"
#include "bankslips/core/titulo.h"
#include "report/pdf_device.h"
#include "report/prepared_report.h"
#include "rtl/strings.h"

namespace bankslips {

namespace {

constexpr const char* kFormularioPadrao = "TBoleto";
constexpr double kResolucaoImagem = 96;
constexpr int kTopoFichaCompensacao = 719;  // pixels, at 96 dpi

std::unique_ptr<FormularioBoleto> FormularioPreenchido(TbsTitulo& titulo, const std::string& nome) {
    std::unique_ptr<FormularioBoleto> formulario = NovoFormulario(nome);
    formulario->Preencher(titulo);
    return formulario;
}

// The first installed printer whose name holds "PDF" in any case, else the default one ("").
std::string ImpressoraPdf(const std::vector<std::string>& impressoras) {
    for (const std::string& impressora : impressoras) {
        if (rtl::AnsiUpperCase(impressora).find("PDF") != std::string::npos) {
            return impressora;
        }
    }
    return "";
}

report::Picture Pagina(const report::PreparedReport& preparado, int indice) {
    report::ImageOptions opcoes;
    opcoes.dpi = kResolucaoImagem;
    opcoes.monochrome = true;
    return preparado.PageImage(indice, opcoes);
}

}  // namespace

void TbsTitulo::Visualizar() {
    const auto formulario = FormularioPreenchido(*this, FormularioDoTitulo(*this));
    Dispositivos().Visualizar(formulario->Relatorio());
}

void TbsTitulo::Imprimir() {
    const auto formulario = FormularioPreenchido(*this, FormularioDoTitulo(*this));
    Dispositivos().Imprimir(formulario->Relatorio(), "");
}

std::string TbsTitulo::GerarPDF(const std::string& Operacao, const std::string& OrigemGeracao,
                                rtl::TStringList& MensagemInstrucao) {
    const std::string nome = NomeArquivoPDF(*this, AgoraNoRelogio());
    const auto formulario = FormularioPreenchido(*this, FormularioDoTitulo(*this));
    MensagemInstrucao.Clear();
    for (const std::string& linha : formulario->Instrucoes()) {
        MensagemInstrucao.Add(linha);
    }
    const std::string impressora =
        OrigemGeracao != "A" ? ImpressoraPdf(Dispositivos().Impressoras()) : "";
    const std::string caminho = CriaArquivoPDF(nome);
    try {
        report::ExportPdf(formulario->Relatorio(), caminho);
        const char operacao = Operacao.empty() ? '\0' : Operacao[0];
        if (operacao == 'I') {
            Dispositivos().Imprimir(formulario->Relatorio(), impressora);
        } else if (operacao == 'V') {
            Dispositivos().Visualizar(formulario->Relatorio());
        }
    } catch (...) {
        std::error_code ignorado;
        std::filesystem::remove(caminho, ignorado);
        throw;
    }
    return caminho;
}

report::Picture TbsTitulo::ImagemBoleto() {
    const auto formulario = FormularioPreenchido(*this, kFormularioPadrao);
    return Pagina(report::PreparedReport(formulario->Relatorio()), 0);
}

report::Picture TbsTitulo::ImagemFichaCompensacao() {
    const auto formulario = FormularioPreenchido(*this, kFormularioPadrao);
    const report::PreparedReport preparado(formulario->Relatorio());
    const report::Picture pagina = Pagina(preparado, preparado.PageCount() - 1);
    return pagina.Cropped(0, kTopoFichaCompensacao, pagina.Width(),
                          pagina.Height() - kTopoFichaCompensacao);
}

}  // namespace bankslips
