#include "business_windows.h"

#include "lang/translation_table.h"
#include "module_shell.h"

namespace quintoral_2 {

TF_CotacaoCompra* F_CotacaoCompra = nullptr;
TF_Parametros_Materiais* F_Parametros_Materiais = nullptr;

namespace {

// A second live instance of a window gets the name with "_1", the third "_2", as the class
// library names a form made again under the same owner.
void NameUniquely(ui::TComponent& window, const std::string& name) {
    std::string unique = name;
    for (int n = 1; window.Owner() && window.Owner()->FindComponent(unique); ++n)
        unique = name + "_" + std::to_string(n);
    window.SetName(unique);
}

}  // namespace

TF_CotacaoCompra::TF_CotacaoCompra(ui::TComponent* owner) : TForm(owner) {
    NameUniquely(*this, "F_CotacaoCompra");
    SetCaption("Compra de Suprimentos");
    auto* table = new lang::TsiLang(this);
    table->SetName("siLang_F_CotacaoCompra");
    table->AddProperty(Name(), lang::TranslatedProperty::Caption,
                       {"Compra de Suprimentos", "Compra de Suministros", ""});
    table->SetDispatcher(&shell::DataModule_Library->siLangDispatcher_Main);
}

TF_Parametros_Materiais::TF_Parametros_Materiais(ui::TComponent* owner) : TForm(owner) {
    NameUniquely(*this, "F_Parametros_Materiais");
    SetCaption("Parâmetros do Módulo Suprimentos");
}

}  // namespace quintoral_2
