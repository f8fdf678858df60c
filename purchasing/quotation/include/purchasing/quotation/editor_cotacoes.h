// The quotation editor as the list sees it: opened on a new process, on the current one to
// change it, or to delete it. The editor's library sits above the list's and installs how an
// editor is made as it is loaded; each list makes its own as it is created.
#pragma once

#include "data/query.h"
#include "purchasing/quotation/lista_cotacoes.h"
#include "ui/component.h"

namespace purchasing {

class EditorCotacoes {
  public:
    virtual void NovoProcesso(data::TQuery& processos) = 0;
    virtual void AlteraProcesso(data::TQuery& processos) = 0;
    virtual void ExcluiProcesso(data::TQuery& processos) = 0;
    // Frees the editor before its list's rows go.
    virtual void Libera() = 0;

  protected:
    ~EditorCotacoes() = default;
};

// Makes the editor of a list, owned by it and showing its rows.
using FabricaEditorCotacoes = EditorCotacoes& (*)(ui::TComponent& dono, ListaCotacoes& lista);

// The editor's library calls it once, as it is loaded.
void InstalaEditorCotacoes(FabricaEditorCotacoes fabrica);
// Raises when no editor was installed: the program left the editor's library out.
EditorCotacoes& CriaEditorCotacoes(ui::TComponent& dono, ListaCotacoes& lista);

}  // namespace purchasing
