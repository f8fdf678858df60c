/*
 * Previews the visible columns of the linked grid view, titled with the caption of the owning
 * form, or with no title if the owner is not a form.
 */
#include "framework/grid_printer.h"

#include "framework/listagem5.h"
#include "ui/form.h"

namespace framework {

void TGridPrinter::Preview() {
    if (ReportLink == nullptr)
        return;
    TF_Listagem5 listing;
    listing.CriaRelatorioDasColunasVisiveis(*ReportLink);
    auto* window = dynamic_cast<ui::TCustomForm*>(Owner());
    listing.Mostra(Owner(), window != nullptr ? window->Caption() : "");
}

void TGridPrinter::Notification(ui::TComponent* component) {
    ui::TComponent::Notification(component);
    // Dropping the pointer when the view is freed turns Preview into a no-op.
    if (component == ReportLink)
        ReportLink = nullptr;
}

}  // namespace framework
