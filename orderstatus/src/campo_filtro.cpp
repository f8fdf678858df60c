/*
 * Gives a filter's code field a value meaning "any": such a code is described as kTodos instead of
 * being looked up, and emptying the field ends the same way. Where a text stands for "any", it is
 * also written back to the filters' record.
 */
#include "orderstatus/campo_filtro.h"

#include "data/dataset.h"
#include "data/fields.h"
#include "rtl/strings.h"

namespace orderstatus {

TCampoFiltro::TCampoFiltro(ui::TComponent* owner) : framework::TCampoCodigo(owner) {}

bool TCampoFiltro::EhTodos(const data::Variant& codigo) const {
    if (todos_.empty())
        return codigo.ToDouble() <= 0;
    return rtl::UpperCase(rtl::Trim(data::VarToStr(codigo))) == todos_;
}

// The filter's record is posted at once, as the window's own filter writes are.
void TCampoFiltro::EscreveTodos() {
    if (todos_.empty())
        return;
    data::TDataSet& filtros = *Edit()->Field()->DataSet();
    if (filtros.State() != data::TDataSetState::dsEdit)
        filtros.Edit();
    Edit()->Field()->SetValue(data::Variant(todos_));
    filtros.Post();
}

framework::CampoCodigo::Config TCampoFiltro::Configuracao() {
    framework::CampoCodigo::Config config = framework::TCampoCodigo::Configuracao();
    config.aoEsvaziar = [this, rotulo = config.rotulo] {
        EscreveTodos();
        if (rotulo != nullptr)
            rotulo->SetCaption(kTodos);
    };
    return config;
}

data::Variant TCampoFiltro::Descreve(const data::Variant& codigo) {
    if (!EhTodos(codigo))
        return framework::TCampoCodigo::Descreve(codigo);
    EscreveTodos();
    return data::Variant(kTodos);
}

}  // namespace orderstatus
