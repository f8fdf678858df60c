/*
 * A lookup field for automatic texts that configures its base with one statement for the search
 * and another for the description. An unknown code gives a warning, and SetRefuseUnknown decides
 * whether it also holds the user in the field. Habilita switches the edit, button and name
 * together.
 */
#include "materials/seletor_auto_texto.h"

#include "data/dataset.h"
#include "data/fields.h"
#include "materials/parametro_materiais_registro.h"
#include "materials/statements.h"

namespace materials {

TSeletorAutoTexto::TSeletorAutoTexto(ui::TComponent* owner) : TCampoDescrito(owner) {
    SetLookupSQL(statements::AutoTextosCompras);
    SetDescriptionSQL(statements::AutoTextoCompras);
    SetNotFoundMessage("ATENÇÃO! Auto Texto não localizado. Por favor verifique.");
    SetMessageType(ui::TMsgDlgType::mtWarning);
    SetWhileEditing(true);
}

void TSeletorAutoTexto::SetRefuseUnknown(bool recusa) {
    SetRefuseExit(recusa);
    SetReturnFocus(recusa);
}

framework::CampoCodigo::Config TSeletorAutoTexto::Configuracao() {
    framework::CampoCodigo::Config config = TCampoDescrito::Configuracao();
    // The base's search is copied into the lambda before being replaced, so modelos() runs the
    // original and not this wrapper. A disabled edit or button answers Null without searching.
    config.pesquisa = [this, modelos = config.pesquisa] {
        if (!Edit()->Enabled() || (Button() != nullptr && !Button()->Enabled()))
            return data::Variant::Null();
        return modelos();
    };
    return config;
}

void TSeletorAutoTexto::Loaded() {
    TCampoDescrito::Loaded();
    // Done after the base's Loaded, so a key handler assigned there is dropped too.
    if (!f3_)
        Edit()->OnKeyDown = nullptr;
}

void TSeletorAutoTexto::Habilita(ui::TControl& nome, bool ligado) {
    Edit()->SetEnabled(ligado);
    Button()->SetEnabled(ligado);
    nome.SetEnabled(ligado);
    data::TField* modelo = Edit()->Field();
    // Values are cleared only when switching off, with a bound field whose dataset is being
    // edited.
    if (ligado || modelo == nullptr || !EmEdicao(*modelo->DataSet()))
        return;
    // Code and description are emptied as a pair; one already null is left untouched.
    for (data::TField* campo : {modelo, &modelo->DataSet()->FieldByName(DescriptionColumn())}) {
        if (!campo->IsNull())
            DefineColunaDerivada(*campo, data::Variant::Null());
    }
}

}  // namespace materials
