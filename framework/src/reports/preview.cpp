/*
 * Takes over the ready-made window of TPreviewForm: the constructor renames its controls and menu
 * items, keeps pointers to the controls, and hooks two events. Executed is the resulting state,
 * false when the window is shown and true once the page box is entered.
 */
#include "framework/preview.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace framework {

namespace {

// Hands back the same pointer, so a member can be initialised and its component renamed in one
// expression.
template <class T>
T* Renamed(T* component, const std::string& name) {
    component->SetName(name);
    return component;
}

}  // namespace

TF_Preview::TF_Preview(ui::TComponent* owner)
    : TPreviewForm(owner),
      ppViewer1(Renamed(Viewer, "ppViewer1")),
      B_Sair(Renamed(CloseButton, "B_Sair")),
      B_Imprime(Renamed(PrintButton, "B_Imprime")),
      SpeedButton3(Renamed(FirstPageButton, "SpeedButton3")),
      SpeedButton4(Renamed(PriorPageButton, "SpeedButton4")),
      SpeedButton5(Renamed(NextPageButton, "SpeedButton5")),
      SpeedButton6(Renamed(LastPageButton, "SpeedButton6")),
      NumEdit1(Renamed(PageBox, "NumEdit1")),
      AdrockComboBox1(Renamed(ZoomBox, "AdrockComboBox1")),
      L_Status(Renamed(StatusLabel, "L_Status")),
      PopupMenu1(Renamed(KeysMenu, "PopupMenu1")) {
    for (const auto& [engineName, name] :
         {std::pair{"PrintItem", "Imprime1"}, std::pair{"GoToPageItem", "Irparapgina1"},
          std::pair{"ZoomItem", "Zoom1"}, std::pair{"CloseItem", "Sair1"}}) {
        ui::TComponent* item = PopupMenu1->FindComponent(engineName);
        if (item == nullptr) {
            throw std::logic_error(std::string("the preview's menu has no item ") + engineName);
        }
        item->SetName(name);
    }
    NumEdit1->SetText("1");
    // Kept because assigning OnShow replaces it; the lambda calls it unchecked, so the base must
    // have set it.
    auto baseShow = std::move(OnShow);
    OnShow = [this, baseShow](ui::TObject* sender) {
        // Reset before the base handler runs, so a page-box visit during that handler is not wiped
        // out.
        Executed = false;
        baseShow(sender);
    };
    // Attaching the report to the viewer lays it out; the page box's first visit after showing
    // only records that the report has been produced.
    NumEdit1->OnEnter = [this](ui::TObject*) { Executed = true; };
}

}  // namespace framework
