// The module's business windows for the picture gallery (support/gallery.h), in each of the
// three languages, as the exports show them; the purchasing windows have theirs in
// tests/purchasing, with processes to show.
#include <gtest/gtest.h>

#include <string>

#include "materials/parametros_materiais.h"
#include "support/gallery.h"
#include "support/module_test.h"
#include "ui/application.h"

namespace {

using ModuleGallery = support::ModuleTest;

template <class Window>
void Picture(const std::string& name) {
    Window* window = nullptr;
    ui::Application().CreateForm(window);
    window->Show();
    support::Gallery(*window, name);
    window->Free();
}

TEST_F(ModuleGallery, BusinessWindowsInTheirLanguages) {
    const char* const idiomas[] = {"", "pt", "es", "en"};
    for (int idioma = 1; idioma <= 3; ++idioma) {
        SetLanguage(idioma);
        Picture<materials::TF_Parametros_Materiais>(std::string("parametros_materiais-") +
                                                    idiomas[idioma]);
    }
}

}  // namespace
