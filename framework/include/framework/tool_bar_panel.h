// The top panel that every base carries: Panel_ToolBar holding Panel_TopToolBar, the tool
// bar ToolBar1 of speed buttons (where descendants put their buttons) and the bottom line
// Bevel_Panel.
#pragma once

#include <string>

#include "ui/bevel.h"
#include "ui/form.h"
#include "ui/panel.h"
#include "ui/speed_button.h"
#include "ui/tool_bar.h"

namespace framework {

struct ToolBarPanel {
    ui::TPanel* Panel_ToolBar = nullptr;
    ui::TPanel* Panel_TopToolBar = nullptr;
    ui::TToolBar* ToolBar1 = nullptr;
    ui::TBevel* Bevel_Panel = nullptr;
};

// withSeparator: the second generation's tool bar starts with a separator panel.
ToolBarPanel BuildToolBarPanel(ui::TCustomForm& form, bool withSeparator);

// A speed button of the tool bar, owned by the form.
ui::TSpeedButton* AddToolButton(ui::TCustomForm& form, ui::TToolBar& toolBar,
                                const std::string& name, const std::string& caption,
                                const std::string& hint);

}  // namespace framework
