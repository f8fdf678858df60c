// The auto-text selector of the parameter editor, declared in its form: a code edit bound to a
// template column, a button (or F3) that opens the templates of the purchasing notifications,
// and the template's name in a description column of the same row, written while the row is
// being edited:
//     materials::TSeletorAutoTexto seletorCotacao - Edit=edtAutoTextoCotacao
//         Button=btnAutoTextoCotacao DescriptionColumn="DESC_AUTO_TEXTO_COTACAO"
// Its lookup, reading and message are the selector's own (the drawer's AutoTextosCompras and
// AutoTextoCompras).
#pragma once

#include "materials/campo_parametro.h"

namespace materials {

class TSeletorAutoTexto : public TCampoDescrito {
    UI_CLASS(TSeletorAutoTexto, TCampoDescrito)
  public:
    explicit TSeletorAutoTexto(ui::TComponent* owner);

    // False: an unknown template only warns; the code stays and the focus moves on.
    void SetRefuseUnknown(bool recusa);
    // False: F3 in the edit does not open the lookup.
    void SetF3(bool f3) { f3_ = f3; }

    void Loaded() override;

    // Enables the selector's edit, button and name, or disables them and, while the row is
    // being edited, empties its template and name so that a switched-off option stores none.
    void Habilita(ui::TControl& nome, bool ligado);

  protected:
    // The lookup opens only while both the edit and its button are enabled.
    framework::CampoCodigo::Config Configuracao() override;

  private:
    bool f3_ = true;
};

}  // namespace materials
