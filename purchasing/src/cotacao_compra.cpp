/*
 * Names the purchase form, sets its caption and registers that caption for translation through the
 * shell module's language dispatcher.
 */
#include "purchasing/cotacao_compra.h"

#include "lang/translation_table.h"
#include "shell/module_context.h"

namespace purchasing {

TF_CotacaoCompra* F_CotacaoCompra = nullptr;

TF_CotacaoCompra::TF_CotacaoCompra(ui::TComponent* owner) : TForm(owner) {
    ui::SetFormName(*this, "F_CotacaoCompra");
    SetCaption("Compra de Suprimentos");
    auto* table = new lang::TsiLang(this);
    table->SetName("siLang_F_CotacaoCompra");
    // The entry is keyed by Name(), so the form must be named before this.
    table->AddProperty(Name(), lang::TranslatedProperty::Caption,
                       {"Compra de Suprimentos", "Compra de Suministros", ""});
    table->SetDispatcher(shell::Module().languages);
}

}  // namespace purchasing
