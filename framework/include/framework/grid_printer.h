// The grid printer of Quintoral_3's browse windows (their PrintGrid): previews its report
// link, a grid view of the window, as the view shows it (the shown columns in their order,
// with their captions) through the report engine, under the caption of the window that owns
// it, in the preview window, which opens maximised. Without a link it shows nothing.
#pragma once

#include "ui/component.h"
#include "ui/cx_grid.h"

namespace framework {

class TGridPrinter : public ui::TComponent {
    UI_CLASS(TGridPrinter, ui::TComponent)
  public:
    explicit TGridPrinter(ui::TComponent* owner) : ui::TComponent(owner) {}

    ui::TcxGridTableView* ReportLink = nullptr;

    // Waits until the preview closes.
    void Preview();

  protected:
    void Notification(ui::TComponent* component) override;
};

}  // namespace framework
