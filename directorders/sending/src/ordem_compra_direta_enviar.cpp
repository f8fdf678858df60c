#include "directorders/sending/ordem_compra_direta_enviar.h"

#include <memory>
#include <string>

#include "rtl/number_format.h"
#include "shell/zevra_query.h"

namespace directorders {

namespace {

std::string Texto(const std::vector<ChaveOrdem>& ordens) {
    std::string texto = "Ordens de compra marcadas:";
    for (const ChaveOrdem& ordem : ordens)
        texto += " " + rtl::FormatFloat("0", ordem.ano) + "/" + rtl::FormatFloat("0", ordem.numero);
    return texto;
}

}  // namespace

TF_OrdemCompraDiretaEnviar::TF_OrdemCompraDiretaEnviar(ui::TComponent* owner, ListaDeEnvio& lista)
    : framework::TCF_Single_FormXE(owner), lista_(lista) {
    BuildComponents();
    shell::ConnectToModule(*this);
    lblOrdens->SetCaption(Texto(lista.OrdensMarcadas()));
}

void EnviaOrdensMarcadas(ui::TComponent* owner, ListaDeEnvio& lista) {
    std::unique_ptr<TF_OrdemCompraDiretaEnviar, void (*)(TF_OrdemCompraDiretaEnviar*)> janela(
        ui::CreateForm<TF_OrdemCompraDiretaEnviar>(owner, lista),
        [](TF_OrdemCompraDiretaEnviar* w) { w->Free(); });
    janela->ShowModal();
}

}  // namespace directorders
