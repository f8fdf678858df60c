/*
 * Sets up a centred form with a fixed border and keeps pointers to the toolbar parts that
 * BuildToolBarPanel returns.
 */
#include "framework/global_form.h"

namespace framework {

namespace {

constexpr int kDesignWidth = 640;
constexpr int kDesignHeight = 420;

}  // namespace

GlobalWindow::GlobalWindow(ui::TComponent* owner, bool separatorInToolBar) : ui::TForm(owner) {
    SetCaption("<Inserir um Título>");
    SetBorderStyle(ui::TFormBorderStyle::bsSingle);
    Position = ui::TPosition::poScreenCenter;
    SetBounds(0, 0, kDesignWidth, kDesignHeight);
    // Runs after SetBounds, so the form already has its design size when the panel is built.
    ToolBarPanel parts = BuildToolBarPanel(*this, separatorInToolBar);
    Panel_ToolBar = parts.Panel_ToolBar;
    Panel_TopToolBar = parts.Panel_TopToolBar;
    ToolBar1 = parts.ToolBar1;
    Bevel_Panel = parts.Bevel_Panel;
}

void GlobalWindow::B_SairClick(ui::TObject*) {
    Close();
}

}  // namespace framework
