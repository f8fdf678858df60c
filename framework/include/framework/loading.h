// The overlay that covers a window while it loads: a borderless window over the owner's
// bounds, a panel in the given colour with the message, and the moving picture below the
// middle. Callers create it, call ExecutaLoading, do their work and free it.
#pragma once

#include <string>

#include "ui/form.h"
#include "ui/image.h"
#include "ui/panel.h"

namespace framework {

class TF_Loading : public ui::TForm {
    UI_CLASS(TF_Loading, ui::TForm)
  public:
    explicit TF_Loading(ui::TComponent* owner);

    ui::TPanel* pnlMsg = nullptr;
    ui::TImage* imgLoading = nullptr;

    void ExecutaLoading(ui::TControl* AOwner, const std::string& AMensagem, ui::TColor ACorFundo,
                        int ATransparencia);
};

}  // namespace framework
