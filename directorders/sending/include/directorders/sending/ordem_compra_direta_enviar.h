// The sending of the orders marked in the order list, "Enviar Orden(s) de Compra". For now the
// window only names the orders it was given; the list opens it modally over itself.
#pragma once

#include "directorders/sending/lista_de_envio.h"
#include "directorders/sending/ordem_compra_direta_enviar_form.h"
#include "framework/single_form.h"

namespace directorders {

class TF_OrdemCompraDiretaEnviar : public framework::TCF_Single_FormXE,
                                   public TF_OrdemCompraDiretaEnviarComponents {
    UI_CLASS(TF_OrdemCompraDiretaEnviar, framework::TCF_Single_FormXE)
  public:
    TF_OrdemCompraDiretaEnviar(ui::TComponent* owner, ListaDeEnvio& lista);

    ListaDeEnvio& Lista() const { return lista_; }

  private:
    void BuildComponents();

    ListaDeEnvio& lista_;
};

// Makes the window over the list, shows it modally and frees it, also when it fails.
void EnviaOrdensMarcadas(ui::TComponent* owner, ListaDeEnvio& lista);

}  // namespace directorders
