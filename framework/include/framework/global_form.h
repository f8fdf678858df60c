// The first plain base of every window generation: a fixed, centred window with the frame and
// a close handler. The generations differ in their tool bar's look; Quintoral_3's base also
// turns Enter into a move to the next control and marks dataset fields for the statements
// that the data layer generates from a query's update table.
#pragma once

#include <string>
#include <vector>

#include "data/dataset.h"
#include "framework/enter_key.h"
#include "framework/window_frame.h"

namespace framework {

class GlobalWindow : public FramedWindow {
  public:
    virtual void B_SairClick(ui::TObject* Sender);

  protected:
    GlobalWindow(ui::TComponent* owner, ToolBarLook look);
};

class TF_Global_Form : public GlobalWindow {
    UI_CLASS(TF_Global_Form, ui::TForm)
  public:
    explicit TF_Global_Form(ui::TComponent* owner) : GlobalWindow(owner, ToolBarLook::Plain) {}
};

class TF_Global_Form5 : public GlobalWindow {
    UI_CLASS(TF_Global_Form5, ui::TForm)
  public:
    explicit TF_Global_Form5(ui::TComponent* owner)
        : GlobalWindow(owner, ToolBarLook::LeadingSeparator) {}
};

class TCF_Global_FormXE : public GlobalWindow {
    UI_CLASS(TCF_Global_FormXE, ui::TForm)
  public:
    explicit TCF_Global_FormXE(ui::TComponent* owner);

    // Enter moves to the next control; in a data grid to its next column, after the last
    // back to the first.
    virtual void FormKeyPress(ui::TObject* Sender, ui::Char& Key);

    // Gives each named field exactly these provider flags and drops its required mark; a
    // name the dataset lacks raises its "field not found" error.
    static void SetFlagField(data::TDataSet& DataSet, const std::vector<std::string>& Fields,
                             data::TProviderFlags Flags);
    // The fields named exactly (case included) become the key, written and compared; every
    // other field loses pfInWhere and keeps its other flags.
    static void SetFlagKey(data::TDataSet& DataSet, const std::vector<std::string>& Keys);
};

}  // namespace framework
