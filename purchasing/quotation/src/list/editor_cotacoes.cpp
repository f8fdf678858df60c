#include "purchasing/quotation/editor_cotacoes.h"

#include "rtl/exceptions.h"

namespace purchasing {

namespace {

// A function's static: the editor's library installs itself while statics are made.
FabricaEditorCotacoes& Fabrica() {
    static FabricaEditorCotacoes fabrica = nullptr;
    return fabrica;
}

}  // namespace

void InstalaEditorCotacoes(FabricaEditorCotacoes fabrica) {
    Fabrica() = fabrica;
}

EditorCotacoes& CriaEditorCotacoes(ui::TComponent& dono, ListaCotacoes& lista) {
    if (Fabrica() == nullptr)
        throw rtl::Exception("O editor de cotações não foi instalado neste programa.");
    return Fabrica()(dono, lista);
}

}  // namespace purchasing
