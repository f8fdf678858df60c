// The preview window: a report on the screen with a tool bar (print, first, previous, next and
// last page, a page box, a zoom list, close), the viewer over the rest of the window and a
// status line below it. Keys: Ctrl+P prints, Ctrl+G goes to the page box, Ctrl+Z to the zoom
// list, Esc closes; in the page box, Enter (or leaving it) goes to the typed page and the
// viewer's keys page and scroll (TReportViewer::ScrollKey).
#pragma once

#include <string>
#include <vector>

#include "report/printer_device.h"
#include "report/report_viewer.h"
#include "ui/combo_box.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/menus.h"
#include "ui/panel.h"
#include "ui/speed_button.h"

namespace report {

class TPreviewForm : public ui::TForm {
    UI_CLASS(TPreviewForm, ui::TForm)
  public:
    explicit TPreviewForm(ui::TComponent* owner);

    // Shows the report and waits until the window closes; the report stays attached.
    void Execute(Report& report);
    // Shows the report in the window without showing the window.
    void Attach(Report& report);

    // The zoom list's entries, in order; the first (page width) is chosen at every show.
    static const std::vector<std::string>& ZoomChoices();
    // Applies a zoom list entry, as picking it in the list does.
    void ApplyZoom(const std::string& choice);

    // How the print button prints: by default through the print dialog.
    PrintOptions Printing;

    ui::TPanel* ToolPanel;
    ui::TSpeedButton* PrintButton;
    ui::TSpeedButton* FirstPageButton;
    ui::TSpeedButton* PriorPageButton;
    ui::TSpeedButton* NextPageButton;
    ui::TSpeedButton* LastPageButton;
    ui::TLabel* PageLabel;
    ui::TEdit* PageBox;
    ui::TLabel* ZoomLabel;
    ui::TComboBox* ZoomBox;
    ui::TSpeedButton* CloseButton;
    ui::TPanel* StatusPanel;
    ui::TLabel* StatusLabel;
    TReportViewer* Viewer;
    ui::TPopupMenu* KeysMenu;

  private:
    void GoToTypedPage();
    void PageChanged();
    void PrintReport();
};

// Shows the report in a preview window of its own, modally; the window goes when it closes.
void PreviewReport(Report& report);

}  // namespace report
