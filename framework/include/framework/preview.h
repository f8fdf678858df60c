// The module's preview window: the report engine's preview under the component names the
// module's windows use, plus the flag that says whether the report has been produced since
// the window was shown.
#pragma once

#include "report/preview_form.h"

namespace framework {

class TF_Preview : public report::TPreviewForm {
    UI_CLASS(TF_Preview, report::TPreviewForm)
  public:
    explicit TF_Preview(ui::TComponent* owner);

    report::TReportViewer* const ppViewer1;
    ui::TSpeedButton* const B_Sair;
    ui::TSpeedButton* const B_Imprime;
    ui::TSpeedButton* const SpeedButton3;
    ui::TSpeedButton* const SpeedButton4;
    ui::TSpeedButton* const SpeedButton5;
    ui::TSpeedButton* const SpeedButton6;
    ui::TEdit* const NumEdit1;
    ui::TComboBox* const AdrockComboBox1;
    ui::TLabel* const L_Status;
    ui::TPopupMenu* const PopupMenu1;

    bool Executed = false;
};

}  // namespace framework
