// 1,000 slips of bank 341, each with its own nosso número, amount and due date, written to one
// PDF on the standard form: each slip's form made, filled (bar code, digitable line, the bank's
// texts) and laid out by the report engine into the document. The anchor draws the same texts,
// rules and bars of the same 1,000 slips straight into a QPdfWriter with QPainter, at the places
// the forms gave them (worked out before the clock starts), with the fonts and pens the engine
// uses. Goal: the slips under 1.5 times the anchor.
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <memory>
#include <string>
#include <vector>

#include "paired.h"

#include "bankslips/core/formularios.h"
#include "bankslips/core/titulo.h"
#include "report/elements.h"
#include "report/fonts.h"
#include "report/pdf_device.h"
#include "report/report.h"

namespace {

constexpr int kTitulos = 1000;
constexpr double kEscala = 10;  // 720 dpi: ten device units a point, as the engine writes

// Slip i depends on i alone, so the anchor and the engine get the same content without sharing
// objects.
bankslips::TbsTitulo Titulo(int i) {
    bankslips::TbsTitulo t;
    bankslips::TbsContaBancaria& conta = t.Cedente.ContaBancaria;
    conta.Banco.SetCodigo("341");
    conta.CodigoAgencia = "1565";
    conta.NumeroConta = "13877";
    t.Carteira = "175";
    t.Cedente.Nome = "Zevra Alimentos Ltda";
    t.Cedente.CodigoCedente = "13877";
    t.Cedente.DigitoCodigoCedente = "1";
    t.Sacado.Nome = "Cliente " + std::to_string(i);
    t.Sacado.NumeroCPFCGC = "12345678901";
    t.Sacado.Endereco = {
        "Rua das Flores", std::to_string(i), "", "Batel", "Curitiba", "PR", "80420090", ""};
    // Starting from 10,000,000 keeps the number at eight digits for the whole run.
    t.NossoNumero = std::to_string(10'000'000 + i);
    t.NumeroDocumento = std::to_string(4000 + i);
    t.DataDocumento = rtl::EncodeDate(2026, 1, 1);
    // Due dates run from 1 February 2026 to 27 November 2026 (i = 299), then repeat from slip 300.
    t.DataVencimento = rtl::EncodeDate(2026, 2, 1) + i % 300;
    // The scaled unit is a hundredth of a cent: slip 0 is worth 10.00 and slip 1 is worth 10.37.
    t.ValorDocumento = rtl::Currency::FromScaled(100 * (1000 + 37 * i));
    t.Instrucoes.Add("Não receber após 30 dias do vencimento");
    return t;
}

// What the anchor draws of one slip, in PDF device units.
struct Texto {
    QRectF caixa;
    QFont fonte;
    // Qt alignment flags, with word wrapping added for memos.
    int flags;
    QString texto;
    // Whether a white box is painted behind the text first.
    bool opaco;
};
struct Traco {
    QPointF de, ate;
    Qt::PenStyle estilo;
};
// Holds plain values and no pointers into the form, so a page outlives the form it was measured
// from.
struct Pagina {
    std::vector<Texto> textos;
    std::vector<Traco> tracos;
    std::vector<QRectF> barras;
};

// The family goes through the engine's own mapping so that both sides set the same face. Merging
// is off, which stops Qt from taking missing glyphs from other fonts.
QFont Fonte(const report::FontStyle& f) {
    QFont fonte(QString::fromStdString(report::MappedFontFamily(f.family)));
    fonte.setPointSizeF(f.size);
    fonte.setBold(f.bold);
    fonte.setHintingPreference(QFont::PreferNoHinting);
    fonte.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    return fonte;
}

int Flags(report::HAlign a) {
    return Qt::AlignTop | (a == report::HAlign::Center  ? Qt::AlignHCenter
                           : a == report::HAlign::Right ? Qt::AlignRight
                                                        : Qt::AlignLeft);
}

// The elements of a band at its place on the page, as the engine would print them.
void Acrescenta(Pagina& pagina, const report::Band& banda, double x0, double y0) {
    for (const auto& e : banda.Elements()) {
        if (!e->Visible()) {
            continue;
        }
        // Bounds are relative to the band and in points; x0 and y0 move them onto the page before
        // scaling. An element at x = 6 in a band at x0 = 30 lands at 360 device units.
        const report::Rect b = e->Bounds();
        const QRectF caixa((x0 + b.x) * kEscala, (y0 + b.y) * kEscala, b.width * kEscala,
                           b.height * kEscala);
        if (const auto* linha = dynamic_cast<const report::Line*>(e.get())) {
            // A line is one edge of its box: the left edge if vertical, otherwise the top one. The
            // box's other dimension isn't used.
            const bool vertical = linha->GetDirection() == report::Line::Direction::Vertical;
            pagina.tracos.push_back(
                {caixa.topLeft(), vertical ? caixa.bottomLeft() : caixa.topRight(),
                 linha->Style() == report::PenStyle::Dotted ? Qt::DotLine : Qt::SolidLine});
        } else if (const auto* barras = dynamic_cast<const report::Barcode2of5*>(e.get())) {
            // Bars gives positions in its own units and their total in unidades, so passo is the
            // device width of one unit. With a box 4000 wide and a total of 400, passo is 10, and
            // a bar at 12 of width 3 starts 120 from the left edge and is 30 wide.
            double unidades = 0;
            const auto lista = report::Barcode2of5::Bars(barras->Digits(), 3, unidades);
            const double passo = caixa.width() / unidades;
            for (const auto& [esquerda, largura] : lista) {
                pagina.barras.emplace_back(caixa.x() + esquerda * passo, caixa.y(), largura * passo,
                                           caixa.height());
            }
        } else if (const auto* memo = dynamic_cast<const report::Memo*>(e.get())) {
            // Memos wrap inside their box and get no background, whatever their text.
            pagina.textos.push_back({caixa, Fonte(memo->Font()),
                                     Flags(memo->Alignment()) | Qt::TextWordWrap,
                                     QString::fromStdString(memo->Text()), false});
        } else if (const auto* rotulo = dynamic_cast<const report::Label*>(e.get())) {
            // An empty label is dropped altogether, so it paints no white box even if it isn't
            // transparent.
            if (!rotulo->Text().empty()) {
                pagina.textos.push_back({caixa, Fonte(rotulo->Font()), Flags(rotulo->Alignment()),
                                         QString::fromStdString(rotulo->Text()),
                                         !rotulo->Transparent()});
            }
        }
    }
}

// The anchor's pages: each slip filled once, before the clock, and its payer's receipt and
// compensation slip set where the form prints them.
std::vector<Pagina> PaginasDoAncora() {
    std::vector<Pagina> paginas;
    for (int i = 0; i < kTitulos; ++i) {
        bankslips::TbsTitulo titulo = Titulo(i);
        const auto formulario = bankslips::NovoFormulario("TBoleto");
        // The form must be filled before its bands are read, as the texts and bar code digits are
        // copied from them below.
        formulario->Preencher(titulo);
        const report::Report& r = formulario->Relatorio();
        const double x0 = r.Page().GetMargins().left;
        Pagina pagina;
        // The receipt is the first sub-detail band and hangs from the top margin. Both front()
        // calls here need the form to have such a band.
        const report::Band& recibo = *r.Detail().SubDetails().front();
        Acrescenta(pagina, recibo, x0, r.Page().GetMargins().top);
        const report::Band& ficha = *r.Bands(report::BandKind::Summary).front();
        // The compensation slip is set against the bottom edge of the paper: on a page 842 points
        // high, a band of 300 starts at 542.
        Acrescenta(pagina, ficha, x0, r.Page().Height() - ficha.Height());
        paginas.push_back(std::move(pagina));
    }
    return paginas;
}

// The engine's side of the comparison. One working slip is refilled from each model, while the
// form is chosen and created anew for each, so that cost is part of the measure.
void EscreveBoletos(const std::vector<bankslips::TbsTitulo>& modelos, const std::string& pdf) {
    report::PdfDocument documento(pdf);
    bankslips::TbsTitulo titulo;
    for (const bankslips::TbsTitulo& modelo : modelos) {
        titulo.Assign(modelo);
        const auto formulario = bankslips::NovoFormulario(bankslips::FormularioDoTitulo(titulo));
        formulario->Preencher(titulo);
        documento.Add(formulario->Relatorio());
    }
    // Called once, after the last slip's report has been added.
    documento.Finish();
}

void EscreveAncora(const std::vector<Pagina>& paginas, const std::string& pdf) {
    QPdfWriter escritor(QString::fromStdString(pdf));
    // Must agree with kEscala: 72 points an inch times 10 units a point is 720. Changing one alone
    // would put the stored coordinates at the wrong size.
    escritor.setResolution(720);
    escritor.setPageSize(QPageSize(QPageSize::A4));
    // The stored coordinates already include the form's margins, so the painter's origin has to be
    // the corner of the paper. Page size and margins are set before the painter starts the first
    // page.
    escritor.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter pintor(&escritor);
    pintor.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    for (std::size_t p = 0; p < paginas.size(); ++p) {
        // The painter opens the first page itself; a newPage before it would leave a blank sheet
        // at the front.
        if (p > 0) {
            escritor.newPage();
        }
        const Pagina& pagina = paginas[p];
        for (const Traco& t : pagina.tracos) {
            // The pen is 0.75 point, or 7.5 device units; the flat cap ends the stroke exactly at
            // its end points.
            QPen caneta(Qt::black, 0.75 * kEscala, t.estilo, Qt::FlatCap);
            pintor.setPen(caneta);
            pintor.drawLine(t.de, t.ate);
        }
        // Text takes its colour from the pen, which the lines above or the previous page's bars
        // have changed.
        pintor.setPen(Qt::black);
        for (const Texto& t : pagina.textos) {
            // The box covers whatever lies under the label, so the lines have to be drawn before
            // the texts.
            if (t.opaco) {
                pintor.fillRect(t.caixa, Qt::white);
            }
            pintor.setFont(t.fonte);
            pintor.drawText(t.caixa, t.flags, t.texto);
        }
        // Bars are filled without smoothing or outline: smoothing would blur their edges and a pen
        // would widen them, altering the ratio of bars to gaps.
        pintor.setRenderHint(QPainter::Antialiasing, false);
        pintor.setPen(Qt::NoPen);
        pintor.setBrush(Qt::black);
        for (const QRectF& barra : pagina.barras) {
            pintor.drawRect(barra);
        }
        // Brush and smoothing are put back for the next page's lines and texts.
        pintor.setBrush(Qt::NoBrush);
        pintor.setRenderHint(QPainter::Antialiasing, true);
    }
    // Ending the painter completes the PDF, so that work falls within this call.
    pintor.end();
}

std::vector<bankslips::TbsTitulo> Modelos() {
    std::vector<bankslips::TbsTitulo> modelos;
    modelos.reserve(kTitulos);
    for (int i = 0; i < kTitulos; ++i) {
        modelos.push_back(Titulo(i));
    }
    return modelos;
}

// The outer lambda prepares the slips and the file name; the Work it returns only writes. The
// shared pointer keeps the slips alive once the preparation has returned.
bench::Side Boletos() {
    return {[] {
        auto modelos = std::make_shared<std::vector<bankslips::TbsTitulo>>(Modelos());
        const std::string pdf = bench::PrivateFile("boletos.pdf");
        return bench::Work{[modelos, pdf] { EscreveBoletos(*modelos, pdf); }};
    }};
}

// Same split as in Boletos: filling the forms and measuring their elements happens in the
// preparation, leaving only the drawing to the Work.
bench::Side Ancora() {
    return {[] {
        auto paginas = std::make_shared<std::vector<Pagina>>(PaginasDoAncora());
        const std::string pdf = bench::PrivateFile("ancora.pdf");
        return bench::Work{[paginas, pdf] { EscreveAncora(*paginas, pdf); }};
    }};
}

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when the application object is constructed, so this has to come
    // first; offscreen lets the benchmark run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fonts need a live application object, so it exists before bench::Run prepares either side.
    QGuiApplication app(argc, argv);
    return bench::Run(argc, argv,
                      {{"1,000 slips of bank 341 to one PDF", Ancora(), Boletos(), kTitulos, 1.5}});
}
