// The slip's output: the PDF file in its private folder under a name that never leaves it, the
// operations GerarPDF hands on to the preview and the printers (through devices that record
// them), a failure that leaves no file, the real preview window, the slip's pictures for every
// choice of the optional receipts, and the QR code's place on the standard form.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTimer>
#include <filesystem>

#include "bankslips/core/arquivo_pdf.h"
#include "bankslips/core/codigo_barras.h"
#include "bankslips/core/dispositivos_boleto.h"
#include "bankslips/core/formularios.h"
#include "bankslips/core/relogio.h"
#include "bankslips/core/titulo.h"
#include "bankslips/layouts/boleto.h"
#include "leitura_codigo.h"
#include "leitura_pdf.h"
#include "mensagem_erro.h"
#include "report/pdf_device.h"
#include "report/preview_form.h"
#include "report/report_error.h"
#include "support/temp_dir.h"
#include "titulo_impresso.h"
#include "ui/screen.h"

namespace bankslips {
namespace {

namespace fs = std::filesystem;

const rtl::TDateTime kMomento = rtl::EncodeDate(2026, 12, 16) + rtl::EncodeTime(17, 37, 3, 0);

mode_t Modo(const std::string& caminho) {
    struct stat estado {};
    EXPECT_EQ(stat(caminho.c_str(), &estado), 0) << caminho;
    return estado.st_mode & 0777;
}

// Records what reaches it instead of showing or printing, with the printers it is given.
class Gravadores : public DispositivosBoleto {
  public:
    explicit Gravadores(std::vector<std::string> impressoras = {})
        : impressoras_(std::move(impressoras)) {}
    void Visualizar(report::Report& relatorio) const override {
        visualizados.push_back(relatorio.Title());
    }
    void Imprimir(report::Report& relatorio, const std::string& impressora) const override {
        if (falhaAoImprimir) {
            throw report::EReportError("there is no printer to print '" + relatorio.Title() +
                                       "' on");
        }
        impressos.push_back(impressora);
    }
    std::vector<std::string> Impressoras() const override { return impressoras_; }

    mutable std::vector<std::string> visualizados, impressos;
    bool falhaAoImprimir = false;

  private:
    std::vector<std::string> impressoras_;
};

TEST(SaidaBoleto, GerarPDFWritesANewPrivateFileNamedFromTheSlip) {
    const RelogioParado relogio(kMomento);
    const Gravadores gravadores;
    const DispositivosTrocados trocados(gravadores);
    TbsTitulo titulo = TituloImpresso("341");
    titulo.NossoNumero = "123/1";
    titulo.NumeroDocumento = "..";
    EXPECT_EQ(NomeArquivoPDF(titulo, kMomento), "Tit123_1__16122026173703.pdf");
    titulo.NossoNumero = "12345678";
    titulo.NumeroDocumento = "../../etc/passwd 1/Nº";
    rtl::TStringList mensagens;
    const std::string primeiro = titulo.GerarPDF("P", "A", mensagens);
    const std::string segundo = titulo.GerarPDF("P", "A", mensagens);
    const fs::path pasta = fs::path(primeiro).parent_path();
    EXPECT_EQ(fs::path(primeiro).filename(), "Tit12345678______etc_passwd_1_N_16122026173703.pdf");
    EXPECT_EQ(fs::path(segundo).filename(), "Tit12345678______etc_passwd_1_N_16122026173703_2.pdf")
        << "the same slip in the same second takes the next free name";
    EXPECT_EQ(fs::path(segundo).parent_path(), pasta);
    EXPECT_EQ(pasta.parent_path(), fs::temp_directory_path());
    EXPECT_EQ(Modo(pasta), 0700u);
    EXPECT_EQ(Modo(primeiro), 0600u);
    EXPECT_EQ(report_test::PdfPageCount(primeiro), 1);
    EXPECT_EQ(report_test::PdfPageSize(primeiro), "595 x 842");
    EXPECT_TRUE(gravadores.impressos.empty() && gravadores.visualizados.empty());
    fs::remove(primeiro);
    fs::remove(segundo);
}

struct CasoOperacao {
    const char* operacao;
    const char* origem;
    std::vector<std::string> impressoras;
    std::vector<std::string> impressos;  // the printer of each print; "" the default one
    int visualizados;
};

// clang-format off
const CasoOperacao kOperacoes[] = {
    {"P",        "X", {"HP LaserJet", "Microsoft Print to PDF"}, {},                          0},
    {"",         "X", {"Microsoft Print to PDF"},                {},                          0},
    {"i",        "X", {"Microsoft Print to PDF"},                {},                          0},
    {"V",        "X", {"Microsoft Print to PDF"},                {},                          1},
    {"Imprimir", "X", {"HP LaserJet", "cups-pdf", "PDF24"},      {"cups-pdf"},                0},
    {"I",        "X", {"HP LaserJet"},                           {""},                        0},
    {"I",        "A", {"HP LaserJet", "Microsoft Print to PDF"}, {""},                        0},
};
// clang-format on

TEST(SaidaBoleto, GerarPDFPrintsOrShowsByTheOperation) {
    for (const CasoOperacao& caso : kOperacoes) {
        const Gravadores gravadores(caso.impressoras);
        const DispositivosTrocados trocados(gravadores);
        TbsTitulo titulo = TituloImpresso("341");
        rtl::TStringList mensagens;
        const std::string pdf = titulo.GerarPDF(caso.operacao, caso.origem, mensagens);
        EXPECT_TRUE(fs::exists(pdf));
        EXPECT_EQ(gravadores.impressos, caso.impressos) << caso.operacao << " " << caso.origem;
        EXPECT_EQ(static_cast<int>(gravadores.visualizados.size()), caso.visualizados)
            << caso.operacao;
        fs::remove(pdf);
    }
    const Gravadores gravadores({"Microsoft Print to PDF"});
    const DispositivosTrocados trocados(gravadores);
    TbsTitulo titulo = TituloImpresso("341");
    titulo.Imprimir();
    titulo.Visualizar();
    EXPECT_EQ(gravadores.impressos, std::vector<std::string>{""}) << "the default printer";
    EXPECT_EQ(gravadores.visualizados,
              std::vector<std::string>{" Cobrança - 4512  Banco Itaú S.A. - Sacado: José da Silva "
                                       "Comércio"});
}

// A print that fails after the file was written, and a fill that fails before: the error
// reaches the caller, no file is left and the caller's lines are as they were.
TEST(SaidaBoleto, AFailureLeavesNoFile) {
    const RelogioParado relogio(kMomento);
    Gravadores gravadores;
    gravadores.falhaAoImprimir = true;
    const DispositivosTrocados trocados(gravadores);
    TbsTitulo titulo = TituloImpresso("341");
    rtl::TStringList mensagens;
    const std::string mesmoNome = titulo.GerarPDF("P", "A", mensagens);
    fs::remove(mesmoNome);
    EXPECT_THROW(titulo.GerarPDF("I", "A", mensagens), report::EReportError);
    EXPECT_FALSE(fs::exists(mesmoNome)) << "the failed call's file, of the same name";
    titulo.NossoNumero = "";
    mensagens.Clear();
    mensagens.Add("do chamador");
    EXPECT_EQ(MensagemDoErro([&] { titulo.GerarPDF("P", "A", mensagens); }),
              "Nosso Número em branco ou Inválido ()!");
    EXPECT_EQ(mensagens.Text(), "do chamador\n");
}

// The program's own preview window, offscreen, closed by the user.
TEST(SaidaBoleto, VisualizarShowsThePreviewWindow) {
    TbsTitulo titulo = TituloImpresso("341");
    bool mostrou = false;
    QTimer::singleShot(0, [&] {
        auto* janela = dynamic_cast<report::TPreviewForm*>(ui::Screen().ActiveForm());
        ASSERT_NE(janela, nullptr);
        mostrou = janela->Modal();
        EXPECT_EQ(janela->StatusLabel->Caption(), "Página 1 de 1");
        janela->Close();
    });
    titulo.Visualizar();
    EXPECT_TRUE(mostrou);
}

// The compensation slip at the foot of its page: its strip holds the slip and the bars of its
// code whichever receipts print above it (on page 2 when all of them do). The strip is the 96-dpi
// picture the form asks for, too coarse for zbarimg, so its bars are read element by element.
TEST(SaidaBoleto, PicturesHaveTheirSizesForEveryChoiceOfReceipts) {
    for (const bool entrega : {false, true}) {
        for (const bool registro : {false, true}) {
            TbsTitulo titulo = TituloImpresso("341");
            titulo.ImprimeComprovanteEntrega = entrega ? aSim : aNao;
            titulo.ImprimeFichaRegistro = registro ? tSim : tNao;
            const std::string caso =
                std::string(entrega ? "entrega" : "") + (registro ? "registro" : "");
            const report::Picture boleto = titulo.ImagemBoleto();
            EXPECT_EQ(boleto.Width(), 794) << caso;
            EXPECT_EQ(boleto.Height(), 1123) << caso;
            const report::Picture ficha = titulo.ImagemFichaCompensacao();
            EXPECT_EQ(ficha.Width(), 794) << caso;
            EXPECT_EQ(ficha.Height(), 404) << caso;
            // The bar code's box: 316 to 365 units below the slip's top, which stands its 378
            // units and the sheet's 2 mm (8 pixels) above the foot.
            for (const int y : {404 - 8 - 378 + 320, 404 - 8 - 378 + 360}) {
                EXPECT_EQ(ElementosNaLinha(ficha.Cropped(0, y, 460, 1), 0, 3),
                          PadraoInterleaved2of5(titulo.CodigoBarra().Codigo))
                    << caso << " row " << y;
            }
        }
    }
}

// The place of the PIX payload: drawn as a QR code beside narrowed instructions in the three
// bands that have one, and gone again without a payload.
TEST(SaidaBoleto, TheStandardFormHasAPlaceForThePixQrCode) {
    support::TempDir pasta;
    TbsTitulo titulo = TituloImpresso("341");
    TBoleto boleto;
    boleto.Preencher(titulo);
    for (const char* via : {"", "2", "3"}) {
        const report::Report& r = boleto.Relatorio();
        EXPECT_FALSE(r.FindElement(std::string("ImgQRCode") + via)->Visible()) << via;
        EXPECT_DOUBLE_EQ(r.FindElement(std::string("txtInstrucoes") + via)->Bounds().width,
                         report::Screen(502));
    }
    const std::string payload = "00020101021226860014br.gov.bcb.pix2564pix.example/qr/v2/cobv/1";
    boleto.MostraQrCode(payload);
    for (const char* via : {"", "2", "3"}) {
        const report::Report& r = boleto.Relatorio();
        EXPECT_TRUE(r.FindElement(std::string("ImgQRCode") + via)->Visible()) << via;
        const report::Element& memo = *r.FindElement(std::string("txtInstrucoes") + via);
        EXPECT_DOUBLE_EQ(memo.Bounds().width, report::Screen(368));
        EXPECT_EQ(memo.Font().size, 6);
    }
    const std::string pdf = pasta.file("pix.pdf");
    report::ExportPdf(boleto.Relatorio(), pdf);
    const std::string lidos = CodigosNaPagina(pdf, 1);
    EXPECT_NE(lidos.find("QR-Code:" + payload + "\n"), std::string::npos) << lidos;
    EXPECT_NE(lidos.find("I2/5:" + titulo.CodigoBarra().Codigo + "\n"), std::string::npos);
    boleto.MostraQrCode("");
    EXPECT_FALSE(boleto.Relatorio().FindElement("ImgQRCode3")->Visible());
    EXPECT_EQ(boleto.Relatorio().FindElement("txtInstrucoes3")->Font().size, 7);
}

// The fill draws the slip's PIX payload only when the slip makes PIX and has one.
TEST(SaidaBoleto, TheFillShowsThePixPayloadOfASlipThatMakesPix) {
    const struct {
        int gerar;
        const char* payload;
        bool mostra;
    } casos[] = {{1, "00020101021226PAYLOAD", true}, {1, "", false}, {0, "00020101021226", false}};
    for (const auto& caso : casos) {
        TbsTitulo titulo = TituloImpresso("341");
        titulo.ImprimeFichaRegistro = tSim;
        titulo.EmissaoQrCode.Gerar = caso.gerar;
        titulo.QRCodePix.QrCode = caso.payload;
        TBoleto boleto;
        boleto.Preencher(titulo);
        for (const char* via : {"", "2", "3"}) {
            const report::Report& r = boleto.Relatorio();
            const auto* qr =
                dynamic_cast<const report::QrCode*>(r.FindElement(std::string("ImgQRCode") + via));
            ASSERT_NE(qr, nullptr) << via;
            EXPECT_EQ(qr->Visible(), caso.mostra) << caso.gerar << " " << caso.payload << via;
            EXPECT_EQ(qr->Text(), caso.mostra ? caso.payload : "");
            EXPECT_EQ(r.FindElement(std::string("txtInstrucoes") + via)->Font().size,
                      caso.mostra ? 6 : 7);
        }
    }
}

}  // namespace
}  // namespace bankslips
