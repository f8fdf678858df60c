// The loading overlay offscreen: it covers its owner with the caller's message and colour and
// places the moving picture below the middle.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "framework/loading.h"
#include "rtl/exceptions.h"
#include "ui/image.h"
#include "ui/screenshot.h"

namespace {

using framework::TF_Loading;

// Creates windows with no owner of their own, calls the overlay directly and reads its public
// controls back. One test feeds the picture bytes it must refuse, one compares the overlay before
// and after ExecutaLoading, and the last gives it no window to cover. Each test frees its forms by
// hand, the overlay before the window it was created with.
TEST(LoadingOverlay, RefusesBytesThatAreNoPicture) {
    ui::TForm* window = ui::CreateForm<ui::TForm>(nullptr);
    auto* image = new ui::TImage(window);
    EXPECT_THROW(image->LoadFromBytes({1, 2, 3}), rtl::Exception);
    EXPECT_EQ(image->FrameCount(), 0);
    window->Free();
}

TEST(LoadingOverlay, CoversItsOwnerWithTheMessage) {
    ui::TForm* window = ui::CreateForm<ui::TForm>(nullptr);
    window->SetBounds(40, 30, 640, 480);
    window->Show();
    TF_Loading* overlay = ui::CreateForm<TF_Loading>(window);
    // These are the values before ExecutaLoading runs; they differ from the arguments below (200
    // against 170), so the later checks show that the arguments took effect.
    EXPECT_EQ(overlay->pnlMsg->Caption(), "Por favor aguarde. Processanando as informações...");
    EXPECT_TRUE(overlay->AlphaBlend());
    EXPECT_EQ(overlay->AlphaBlendValue(), 200);

    overlay->ExecutaLoading(window, "Carregando dados. Por favor aguarde...", ui::clBlack, 170);
    EXPECT_TRUE(overlay->Visible());
    EXPECT_EQ(overlay->BorderStyle(), ui::TFormBorderStyle::bsNone);
    EXPECT_EQ(overlay->AlphaBlendValue(), 170);
    EXPECT_EQ(overlay->pnlMsg->Caption(), "Carregando dados. Por favor aguarde...");
    EXPECT_EQ(overlay->pnlMsg->Color(), ui::clBlack);
    EXPECT_EQ(overlay->Left(), 40);
    EXPECT_EQ(overlay->Top(), 30);
    EXPECT_EQ(overlay->Width(), 640);
    EXPECT_EQ(overlay->Height(), 480);
    EXPECT_EQ(overlay->imgLoading->Left(), 0);
    EXPECT_EQ(overlay->imgLoading->Width(), 640);
    // The owner is 480 high, so 240 is its middle; the picture starts one font size of the message
    // below it.
    EXPECT_EQ(overlay->imgLoading->Top(), 240 + overlay->pnlMsg->Font().Size);
    EXPECT_EQ(overlay->imgLoading->FrameCount(), 8) << "the picture moves";

    if (const char* dir = std::getenv("ZV_TEST_TMP")) {
        ui::SaveScreenshot(*overlay, std::string(dir) + "/TF_Loading.png");
    }
    overlay->Free();
    window->Free();
}

TEST(LoadingOverlay, RefusesToCoverNothing) {
    TF_Loading* overlay = ui::CreateForm<TF_Loading>(nullptr);
    EXPECT_THROW(overlay->ExecutaLoading(nullptr, "x", ui::clBlack, 170), std::exception);
    overlay->Free();
}

}  // namespace
