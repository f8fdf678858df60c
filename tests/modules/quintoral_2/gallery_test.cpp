// The module's business windows for the picture gallery (support/gallery.h), in each language
// they follow, as the exports show them.
#include <gtest/gtest.h>

#include <string>

#include "materials/parametros_materiais.h"
#include "purchasing/cotacao_compra.h"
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
        Picture<purchasing::TF_CotacaoCompra>(std::string("cotacao_compra-") + idiomas[idioma]);
    }
}

// The parameters list carries no translation table: Portuguese only.
TEST_F(ModuleGallery, ParametersListOfTheDemoCompanies) {
    Picture<materials::TF_Parametros_Materiais>("parametros_materiais");
}

}  // namespace
