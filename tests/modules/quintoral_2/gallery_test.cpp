// The module's business windows for the picture gallery (support/gallery.h), in each language
// they follow, as the exports show them.
#include <gtest/gtest.h>
#include <QObject>
#include <QTimer>

#include <string>

#include "materials/parametros_materiais.h"
#include "materials/parametros_materiais_detalhe.h"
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

// The parameters list and its editor carry no translation table: Portuguese only.
TEST_F(ModuleGallery, ParametersListOfTheDemoCompanies) {
    Picture<materials::TF_Parametros_Materiais>("parametros_materiais");
    Connect("CARLA", 1);  // may only look, at the head office
    Picture<materials::TF_Parametros_Materiais>("parametros_materiais-visualiza");
}

// The editor on the head office's row, one picture per tab and one of the value bands.
TEST_F(ModuleGallery, ParameterEditorTabs) {
    materials::TF_Parametros_Materiais* list = nullptr;
    ui::Application().CreateForm(list);
    list->Show();
    materials::TF_Parametros_Materiais_Detalhe& editor = *materials::F_Parametros_Materiais_Detalhe;
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        for (int tab = 0; tab < editor.PageControl1->PageCount(); ++tab) {
            ui::TTabSheet* sheet = editor.PageControl1->Pages(tab);
            editor.PageControl1->SetActivePage(sheet);
            support::Gallery(editor, "parametros_materiais_detalhe-" + sheet->Name());
        }
        editor.PageControl1->SetActivePage(editor.Compra);
        editor.pgcCotacao->SetActivePage(editor.tsParticipantes);
        support::Gallery(editor, "parametros_materiais_detalhe-participantes");
        editor.NO_Update = true;
        editor.Close();
    });
    list->B_Altera->Click();
    list->Free();
}

}  // namespace
