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

// The wait overlay over a window while the work of one scope runs, kept in the window's field
// while it shows and released also on error.
class EsperaLoading {
  public:
    EsperaLoading(ui::TControl* janela, TF_Loading*& campo, const std::string& mensagem);
    ~EsperaLoading();
    EsperaLoading(const EsperaLoading&) = delete;
    EsperaLoading& operator=(const EsperaLoading&) = delete;

  private:
    TF_Loading*& campo_;
};

}  // namespace framework
