/*
 * Shows a borderless, translucent wait window over another control. EsperaLoading ties it to a
 * scope: the constructor creates and shows the window, and the destructor frees it and resets the
 * caller's pointer.
 */
#include "framework/loading.h"

#include "pictures.h"

#include "rtl/exceptions.h"
#include "ui/application.h"

namespace framework {

TF_Loading::TF_Loading(ui::TComponent* owner) : TForm(owner) {
    SetBorderStyle(ui::TFormBorderStyle::bsNone);
    SetAlphaBlend(true);
    SetAlphaBlendValue(200);
    SetBounds(0, 0, 400, 200);

    pnlMsg = new ui::TPanel(this);
    pnlMsg->SetName("pnlMsg");
    pnlMsg->SetParent(this);
    pnlMsg->SetAlign(ui::TAlign::alClient);
    pnlMsg->SetColor(ui::clBlack);
    pnlMsg->SetCaption("Por favor aguarde. Processanando as informações...");
    ui::TFont font = pnlMsg->Font();
    font.Color = ui::clWhite;
    font.Size = 12;
    pnlMsg->SetFont(font);

    imgLoading = new ui::TImage(this);
    imgLoading->SetName("imgLoading");
    imgLoading->SetParent(pnlMsg);
    imgLoading->SetCenter(true);
    // The dereference relies on Picture() knowing this stem.
    imgLoading->LoadFromBytes(*Picture("loading"));
}

void TF_Loading::ExecutaLoading(ui::TControl* AOwner, const std::string& AMensagem,
                                ui::TColor ACorFundo, int ATransparencia) {
    if (AOwner == nullptr) {
        throw rtl::Exception("A janela de espera precisa de uma janela para cobrir");
    }
    SetAlphaBlendValue(ATransparencia);
    pnlMsg->SetCaption(AMensagem);
    pnlMsg->SetColor(ACorFundo);
    SetBounds(AOwner->Left(), AOwner->Top(), AOwner->Width(), AOwner->Height());
    // Runs after SetBounds because it uses the new size: a height of 400 with font size 12 puts
    // the image at 212, just below the middle.
    imgLoading->SetBounds(0, Height() / 2 + pnlMsg->Font().Size, Width(), imgLoading->Height());
    Show();
    // Lets the window paint before the caller's work occupies the thread; other pending events are
    // handled here too.
    ui::Application().ProcessMessages();
}

EsperaLoading::EsperaLoading(ui::TControl* janela, TF_Loading*& campo, const std::string& mensagem)
    : campo_(campo) {
    campo_ = ui::CreateForm<TF_Loading>(nullptr);
    // A constructor that throws gets no destructor call, so the window has to be freed here.
    try {
        campo_->ExecutaLoading(janela, mensagem, ui::clBlack, 170);
    } catch (...) {
        campo_->Free();
        campo_ = nullptr;
        throw;
    }
}

EsperaLoading::~EsperaLoading() {
    campo_->Free();
    campo_ = nullptr;
}

}  // namespace framework
