// Positions are in screen units (1/96 inch), the units the listings place their columns in.
#include "framework/relatorio_default.h"

#include <exception>

#include "report/picture.h"
#include "report/placement.h"
#include "shell/zevra_logo.h"

namespace framework {

namespace {

using report::Screen;

// A4 is 210 mm wide; less two margins of 10 mm that leaves 190 mm, and 190 / 25.4 * 96 is about
// 718.
constexpr double kPageWidth = 718;  // the printable width of a portrait A4 page
constexpr const char* kProductLine = "ZEVRA - Sistema de Gestão Empresarial";
const report::Placement kPlace{report::Unit::ScreenUnits, 14};

report::Label* FooterLabel(report::Band& band, const std::string& name, const std::string& text,
                           double left, double width) {
    auto* label = &kPlace.Add<report::Label>(band, name, left, 5, width);
    label->SetText(text);
    return label;
}

}  // namespace

// Builds the frame that derived reports fill: a header with logo, title and rule, and a footer
// with product line, issue time and page number. ruleAboveFooter decides whether ShapeRodape is
// created, so derived code has to test it for null, and whether the header band's event loads the
// logo too. The footer ends flush with the page: 666 + 52 = 718.
ReportBase::ReportBase(bool ruleAboveFooter) {
    Report.Page().SetPaper(report::PaperSize::A4);
    Report.Page().SetOrientation(report::Orientation::Portrait);
    Report.Page().SetMargins(report::Mm(10));

    QRBand2 = &Report.AddBand(report::BandKind::PageHeader, "QRBand2");
    QRBand2->SetHeight(Screen(64));
    QRImage1 = &kPlace.Add<report::Image>(*QRBand2, "QRImage1", 0, 2, 150, 54);
    QRImage1->SetFit(report::ImageFit::Proportional);
    QRLabel1 = &kPlace.Add<report::Label>(*QRBand2, "QRLabel1", 160, 18, kPageWidth - 160, 24);
    QRLabel1->SetText("Título do Relatório");
    QRLabel1->SetAlignment(report::HAlign::Right);
    QRLabel1->Font().size = 14;
    QRLabel1->Font().bold = true;
    QRLine1 = &kPlace.Add<report::Line>(*QRBand2, "QRLine1", 0, 60, kPageWidth, 1);

    QRBand4 = &Report.AddBand(report::BandKind::PageFooter, "QRBand4");
    QRBand4->SetHeight(Screen(22));
    if (ruleAboveFooter) {
        ShapeRodape = &kPlace.Add<report::Line>(*QRBand4, "ShapeRodape", 0, 1, kPageWidth, 1);
    }
    QRLabel4 = FooterLabel(*QRBand4, "QRLabel4", kProductLine, 0, 330);
    QRLabel5 = FooterLabel(*QRBand4, "QRLabel5", "Emissão:", 440, 50);
    QRSysData1 = &kPlace.Add<report::SystemValue>(*QRBand4, "QRSysData1", 492, 5, 110, 14);
    QRSysData1->SetKind(report::SystemKind::DateTime);
    QRLabel6 = FooterLabel(*QRBand4, "QRLabel6", "Página:", 614, 50);
    QRSysData2 = &kPlace.Add<report::SystemValue>(*QRBand4, "QRSysData2", 666, 5, 52, 14);
    QRSysData2->SetKind(report::SystemKind::PageNumber);

    // Both hooks capture this, so the object must stay at its address while Report can print.
    // Whichever fires first loads the logo, and the image's tag turns later calls into no-ops.
    Report.BeforePrint = [this](report::Report&) { CarregaLogotipo(); };
    if (ruleAboveFooter) {
        QRBand2->BeforePrint = [this](report::Band&, bool&) { CarregaLogotipo(); };
    }
}

// A tag of 0 means the logo has not been tried yet. The tag is set before loading, so a missing or
// refused logo is not tried again. A hidden image returns before that and can still get its logo
// once it is visible.
void ReportBase::CarregaLogotipo() {
    if (!QRImage1->Visible() || QRImage1->Tag() != 0) {
        return;
    }
    QRImage1->SetTag(1);
    try {
        if (const auto logo = shell::LogotipoEmpresa()) {
            QRImage1->SetPicture(report::Picture::FromBytes(logo->Bytes()));
        }
    } catch (const std::exception&) {
        // A logo the picture loader refuses leaves the design picture.
    }
}

}  // namespace framework
