// The auto-text selector of the parameter editor: a code edit bound to a template column, a
// button (or F3) that opens the templates of the purchasing notifications, and the template's
// name in a description column of the same row. Made once for each of the editor's template
// columns.
#pragma once

#include <memory>
#include <string>

#include "framework/campo_codigo.h"

namespace materials {

struct SeletorAutoTexto {
    ui::TDBEdit* edit = nullptr;
    ui::TSpeedButton* botao = nullptr;
    std::string colunaDescricao;  // the derived column that shows the template's name
    // False: an unknown template only warns; the code stays and the focus moves on.
    bool recusaNaoEncontrado = true;
    bool f3 = true;  // F3 in the edit opens the lookup
};

// The lookup opens only while both the edit and its button are enabled.
std::unique_ptr<framework::CampoCodigo> NovoSeletorAutoTexto(const SeletorAutoTexto& seletor);

// Enables the selector's edit, button and name, or disables them and, while the row is being
// edited, empties its template and name so that a switched-off option stores none.
void HabilitaSeletor(const SeletorAutoTexto& seletor, ui::TControl& nome, bool ligado);

}  // namespace materials
