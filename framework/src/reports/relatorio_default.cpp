// Positions are in screen units (1/96 inch), the units the listings place their columns in;
// the frame's right part is placed from the printable width, so it follows a turned page.
#include "framework/relatorio_default.h"

#include <exception>

#include "report/picture.h"
#include "shell/zevra_logo.h"

namespace framework {

namespace {

using report::Screen;

constexpr const char* kProductLine = "ZEVRA - Sistema de Gestão Empresarial";
constexpr double kTitleLeft = 160;  // right of the logo
constexpr double kLineHeight = 14;
constexpr double kHeaderLinesTop = 30;
constexpr double kCaptionWidth = 100;

template <class T>
T* Place(report::Band& band, const std::string& name) {
    return &band.Add<T>(name);
}

void SetPlace(report::Element& element, double left, double top, double width, double height) {
    element.SetBounds(Screen(left), Screen(top), Screen(width), Screen(height));
}

report::Label* FooterLabel(report::Band& band, const std::string& name, const std::string& text) {
    auto* label = Place<report::Label>(band, name);
    label->SetText(text);
    return label;
}

// Numbers start at 1, so the first pair is LB_Cabecalho1 and DT_Cabecalho1. SetHeaderLines and
// PlaceFrame must build the same names to find the labels again.
std::string LineName(const char* prefix, int line) {
    return prefix + std::to_string(line);
}

}  // namespace

// Creates the elements without positions, which come from PlaceFrame through the SetUser call near
// the end. ruleAboveFooter adds the footer line and also a logo load when the header band prints.
ReportBase::ReportBase(bool ruleAboveFooter) {
    Report.Page().SetPaper(report::PaperSize::A4);
    Report.Page().SetOrientation(report::Orientation::Portrait);
    Report.Page().SetMargins(report::Mm(10));

    QRBand2 = &Report.AddBand(report::BandKind::PageHeader, "QRBand2");
    QRImage1 = Place<report::Image>(*QRBand2, "QRImage1");
    QRImage1->SetFit(report::ImageFit::Proportional);
    QRLabel1 = Place<report::Label>(*QRBand2, "QRLabel1");
    QRLabel1->SetText("Título do Relatório");
    QRLabel1->SetAlignment(report::HAlign::Right);
    QRLabel1->Font().size = 14;
    QRLabel1->Font().bold = true;
    QRLine1 = Place<report::Line>(*QRBand2, "QRLine1");

    QRBand4 = &Report.AddBand(report::BandKind::PageFooter, "QRBand4");
    QRBand4->SetHeight(Screen(22));
    if (ruleAboveFooter) {
        ShapeRodape = Place<report::Line>(*QRBand4, "ShapeRodape");
    }
    QRLabel4 = FooterLabel(*QRBand4, "QRLabel4", kProductLine);
    QRLabelUsuario = FooterLabel(*QRBand4, "QRLabelUsuario", "Usuário:");
    QRUsuario = FooterLabel(*QRBand4, "QRUsuario", "");
    QRLabel5 = FooterLabel(*QRBand4, "QRLabel5", "Emissão:");
    QRSysData1 = Place<report::SystemValue>(*QRBand4, "QRSysData1");
    QRSysData1->SetKind(report::SystemKind::DateTime);
    QRLabel6 = FooterLabel(*QRBand4, "QRLabel6", "Página:");
    QRSysData2 = Place<report::SystemValue>(*QRBand4, "QRSysData2");
    QRSysData2->SetKind(report::SystemKind::PageNumber);
    // Must follow the creation of the elements above, since it runs PlaceFrame, which dereferences
    // all of them but ShapeRodape without a check.
    SetUser("");

    Report.BeforePrint = [this](report::Report&) { CarregaLogotipo(); };
    if (ruleAboveFooter) {
        // Does nothing when the report's own event has already tried the load, because of the Tag
        // test in CarregaLogotipo.
        QRBand2->BeforePrint = [this](report::Band&, bool&) { CarregaLogotipo(); };
    }
}

void ReportBase::PlaceFrame() {
    // Dividing by one screen unit turns the printable width into a count of units: A4 portrait
    // with 10 mm margins leaves 190 mm, about 718.
    const double width = Report.Page().PrintableWidth() / Screen(1);
    // Two header lines share a row and an odd one gets its own: 3 lines give (3 + 1) / 2 = 2 rows
    // and a height of 30 + 28 + 8 = 66.
    const int rows = (headerLines_ + 1) / 2;
    const double headerHeight = headerLines_ == 0 ? 64 : kHeaderLinesTop + rows * kLineHeight + 8;
    QRBand2->SetHeight(Screen(headerHeight));
    SetPlace(*QRImage1, 0, 2, 150, 54);
    SetPlace(*QRLabel1, kTitleLeft, headerLines_ == 0 ? 18 : 2, width - kTitleLeft, 24);
    SetPlace(*QRLine1, 0, headerHeight - 4, width, 1);
    // Half the space right of the logo: (718 - 160) / 2 = 279 on portrait A4, of which the value
    // label gets 279 - 100 - 8 = 171.
    const double column = (width - kTitleLeft) / 2;
    for (int line = 0; line < headerLines_; ++line) {
        // Fills row by row: index 2, the third line, lands at left 160 and top 30 + 14 = 44.
        const double left = kTitleLeft + (line % 2) * column;
        const double top = kHeaderLinesTop + (line / 2) * kLineHeight;
        SetPlace(*QRBand2->Find(LineName("LB_Cabecalho", line + 1)), left, top, kCaptionWidth,
                 kLineHeight);
        SetPlace(*QRBand2->Find(LineName("DT_Cabecalho", line + 1)), left + kCaptionWidth + 4, top,
                 column - kCaptionWidth - 8, kLineHeight);
    }

    if (ShapeRodape != nullptr) {
        SetPlace(*ShapeRodape, 0, 1, width, 1);
    }
    // The user caption starts at 206, so the product line is held to 200 while a user shows and
    // may spread to 330 otherwise.
    SetPlace(*QRLabel4, 0, 5, QRUsuario->Visible() ? 200 : 330, 14);
    SetPlace(*QRLabelUsuario, 206, 5, 48, 14);
    SetPlace(*QRUsuario, 256, 5, 170, 14);
    SetPlace(*QRLabel5, width - 278, 5, 50, 14);
    SetPlace(*QRSysData1, width - 226, 5, 110, 14);
    SetPlace(*QRLabel6, width - 104, 5, 50, 14);
    SetPlace(*QRSysData2, width - 52, 5, 52, 14);
}

void ReportBase::SetTitle(const std::string& title) {
    Report.SetTitle(title);
    QRLabel1->SetText(title);
}

void ReportBase::SetOrientation(report::Orientation orientation) {
    Report.Page().SetOrientation(orientation);
    PlaceFrame();
}

void ReportBase::SetUser(const std::string& user) {
    QRUsuario->SetText(user);
    QRUsuario->SetVisible(!user.empty());
    QRLabelUsuario->SetVisible(!user.empty());
    // Comes after the visibility change, which PlaceFrame reads to size the product line.
    PlaceFrame();
}

void ReportBase::SetHeaderLines(const std::vector<ReportHeaderLine>& lines) {
    // Runs with the old count, before headerLines_ changes, so no label of a longer earlier list
    // stays behind and no name is added twice.
    for (int line = 1; line <= headerLines_; ++line) {
        QRBand2->Remove(LineName("LB_Cabecalho", line));
        QRBand2->Remove(LineName("DT_Cabecalho", line));
    }
    headerLines_ = static_cast<int>(lines.size());
    for (int line = 1; line <= headerLines_; ++line) {
        auto* caption = Place<report::Label>(*QRBand2, LineName("LB_Cabecalho", line));
        caption->SetText(lines[line - 1].caption);
        caption->Font().bold = true;
        Place<report::Label>(*QRBand2, LineName("DT_Cabecalho", line))
            ->SetText(lines[line - 1].value);
    }
    PlaceFrame();
}

void ReportBase::CarregaLogotipo() {
    if (!QRImage1->Visible() || QRImage1->Tag() != 0) {
        return;
    }
    // Set before the attempt, so a missing or refused logo is not asked for again by this object.
    // A hidden image returns earlier with the tag still 0 and can load once it is visible.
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
