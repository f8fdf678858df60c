// The report bases of the module's listings: an A4 portrait report whose page header carries
// the company logo, the title and a rule, and whose page footer carries the product line, the
// print moment and the page number. The second generation adds a rule above the footer and
// loads the logo again before the header prints, so both bases are one report configured by
// that flag. A report may turn the page, print the session user in the footer and a table of
// captions and values under its title; the frame then places itself again.
#pragma once

#include <string>
#include <vector>

#include "report/report.h"

namespace framework {

// One line of the page header's table: "Empresa:" and the company shown.
struct ReportHeaderLine {
    std::string caption;
    std::string value;
};

class ReportBase {
  public:
    ReportBase(const ReportBase&) = delete;
    ReportBase& operator=(const ReportBase&) = delete;
    virtual ~ReportBase() = default;

    report::Report Report;

    report::Band* QRBand2 = nullptr;
    report::Image* QRImage1 = nullptr;
    report::Label* QRLabel1 = nullptr;
    report::Line* QRLine1 = nullptr;

    report::Band* QRBand4 = nullptr;
    report::Line* ShapeRodape = nullptr;
    report::Label* QRLabel4 = nullptr;
    report::Label* QRLabelUsuario = nullptr;
    report::Label* QRUsuario = nullptr;
    report::Label* QRLabel5 = nullptr;
    report::SystemValue* QRSysData1 = nullptr;
    report::Label* QRLabel6 = nullptr;
    report::SystemValue* QRSysData2 = nullptr;

    // Loads the company logo into QRImage1 once per report; without a logo (or when reading
    // it fails) the picture in place stays.
    void CarregaLogotipo();

    // The report's title, which names its print job, and the page header's.
    void SetTitle(const std::string& title);
    // Turns the page; the title, the rules and the footer's right part follow its width.
    void SetOrientation(report::Orientation orientation);
    // "Usuário:" and the user after the product line; an empty user shows neither.
    void SetUser(const std::string& user);
    // The table under the title, two lines a row beside the logo, in place of the one before;
    // the page header grows to hold it.
    void SetHeaderLines(const std::vector<ReportHeaderLine>& lines);

  protected:
    explicit ReportBase(bool ruleAboveFooter);

  private:
    void PlaceFrame();

    int headerLines_ = 0;
};

class TF_Relatorio_Default : public ReportBase {
  public:
    TF_Relatorio_Default() : ReportBase(false) {}
};

class TF_Relatorio_Default5 : public ReportBase {
  public:
    TF_Relatorio_Default5() : ReportBase(true) {}
};

}  // namespace framework
