// A slip filled on a form with every band printing, and its boxes read by the names the form
// gives them; a table of cases names, for a slip changed in what its case is about, the texts
// some of its boxes print.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bankslips/core/formularios.h"
#include "bankslips/core/relogio.h"
#include "bankslips/core/titulo.h"
#include "report/elements.h"
#include "titulo_impresso.h"

namespace bankslips {

inline const rtl::TDateTime kHoje = rtl::EncodeDate(2026, 2, 12) + 0.25;

struct Preenchido {
    std::unique_ptr<FormularioBoleto> formulario;

    const report::Element& Elemento(const std::string& nome) const {
        const report::Element* elemento = formulario->Relatorio().FindElement(nome);
        if (elemento == nullptr) {
            throw std::runtime_error("the form has no " + nome);
        }
        return *elemento;
    }
    bool Tem(const std::string& nome) const {
        return formulario->Relatorio().FindElement(nome) != nullptr;
    }
    std::string Texto(const std::string& nome) const {
        const auto& elemento = Elemento(nome);
        if (const auto* memo = dynamic_cast<const report::Memo*>(&elemento)) {
            return memo->Text();
        }
        return dynamic_cast<const report::Label&>(elemento).Text();
    }
};

// On the form the output chooses for the slip, unless one is named.
inline Preenchido Preenche(TbsTitulo& titulo, const std::string& formulario = "") {
    const RelogioParado relogio(kHoje);
    titulo.ImprimeComprovanteEntrega = aSim;
    titulo.ImprimeFichaRegistro = tSim;
    Preenchido preenchido{
        NovoFormulario(formulario.empty() ? FormularioDoTitulo(titulo) : formulario)};
    preenchido.formulario->Preencher(titulo);
    return preenchido;
}

struct CasoTextos {
    const char* nome;
    const char* banco;
    std::function<void(TbsTitulo&)> ajuste;
    std::vector<std::pair<std::string, std::string>> textos;
    const char* formulario = "";
};

inline void ConfereTextos(const CasoTextos& caso) {
    TbsTitulo titulo = TituloImpresso(caso.banco);
    if (caso.ajuste) {
        caso.ajuste(titulo);
    }
    const Preenchido boleto = Preenche(titulo, caso.formulario);
    for (const auto& [nome, texto] : caso.textos) {
        EXPECT_EQ(boleto.Texto(nome), texto) << nome;
    }
}

}  // namespace bankslips
