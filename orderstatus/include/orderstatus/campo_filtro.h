// The status window's kind of code field, declared in its form: a filter whose "every one" is
// a code of its own. A code of 0 or less, or the AllCode typed in any case and blanks, stands
// for every one and describes as "< Todos >", as the label shows when the code is left empty;
// with an AllCode the field is written as it then.
//     orderstatus::TCampoFiltro campoComprador - Edit=Edit1 Button=b_Comprador
//         Label=lblNomeComprador AllCode="TODOS" LookupSQL=@CampoCompradorPesquisa ...
#pragma once

#include <string>

#include "framework/campo_codigo_componente.h"

namespace orderstatus {

inline constexpr const char* kTodos = "< Todos >";

class TCampoFiltro : public framework::TCampoCodigo {
    UI_CLASS(TCampoFiltro, framework::TCampoCodigo)
  public:
    explicit TCampoFiltro(ui::TComponent* owner);

    void SetAllCode(std::string codigo) { todos_ = std::move(codigo); }

  protected:
    framework::CampoCodigo::Config Configuracao() override;
    data::Variant Descreve(const data::Variant& codigo) override;

  private:
    bool EhTodos(const data::Variant& codigo) const;
    void EscreveTodos();

    std::string todos_;
};

}  // namespace orderstatus
