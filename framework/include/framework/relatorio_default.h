// The report bases of the module's listings: an A4 portrait report whose page header carries
// the company logo, the title and a rule, and whose page footer carries the product line, the
// print moment and the page number. The second generation adds a rule above the footer and
// loads the logo again before the header prints, so both bases are one report configured by
// that flag.
#pragma once

#include "report/report.h"

namespace framework {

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
    report::Label* QRLabel5 = nullptr;
    report::SystemValue* QRSysData1 = nullptr;
    report::Label* QRLabel6 = nullptr;
    report::SystemValue* QRSysData2 = nullptr;

    // Loads the company logo into QRImage1 once per report; without a logo (or when reading
    // it fails) the picture in place stays.
    void CarregaLogotipo();

  protected:
    explicit ReportBase(bool ruleAboveFooter);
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
