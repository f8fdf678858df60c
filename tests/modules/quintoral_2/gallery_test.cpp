// The module's business windows for the picture gallery (support/gallery.h), in each of the
// three languages, as the exports show them on the demo database, and the quotation list's
// extension history.
#include <gtest/gtest.h>
#include <QTimer>

#include <functional>
#include <string>

#include "materials/parametros_materiais.h"
#include "purchasing/cotacao_compra.h"
#include "purchasing/cotacao_compra_historico.h"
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
        Picture<materials::TF_Parametros_Materiais>(std::string("parametros_materiais-") +
                                                    idiomas[idioma]);
    }
}

// The demo process whose delivery term was extended.
TEST_F(ModuleGallery, QuotationExtensionHistory) {
    purchasing::TF_CotacaoCompra* window = nullptr;
    ui::Application().CreateForm(window);
    window->Show();
    data::TQuery& list = *window->Q_Maintable;
    for (list.First(); !list.Eof() && list.FieldByName("EXISTE_HISTORICO").AsInteger() == 0;)
        list.Next();
    ASSERT_FALSE(list.Eof()) << "the demo has a process with an extension";
    bool pictured = false;
    std::function<void()> picture = [&] {
        for (int i = 0; i < window->ComponentCount(); ++i) {
            auto* history =
                dynamic_cast<purchasing::TF_CotacaoCompraHistorico*>(window->Components(i));
            if (history != nullptr && history->Modal()) {
                support::Gallery(*history, "cotacao_compra_historico");
                pictured = true;
                return history->Close();
            }
        }
        QTimer::singleShot(10, picture);
    };
    QTimer::singleShot(10, picture);
    window->b_HistoricoProrrogacao->Click();
    EXPECT_TRUE(pictured);
    window->Free();
}

}  // namespace
