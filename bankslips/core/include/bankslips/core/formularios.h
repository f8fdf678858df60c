// The printed forms of a slip: reports that a fill sets from one slip just before they are shown,
// printed, written to PDF or drawn as a picture. The forms live above the core
// (bankslips/layouts) and register themselves under their class names while the library loads,
// as the banks do, each with the slips it is for; the core picks a slip's form through this
// registry and never names one, except the standard form "TBoleto", which takes every slip that
// no other form takes and draws the slips' pictures.
//   const RegistroFormulario<TBoleto021> kRegistro("TBoleto021", DoBanco021);
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "report/report.h"

namespace bankslips {

class TbsTitulo;

class FormularioBoleto {
  public:
    virtual ~FormularioBoleto() = default;

    // Sets every printed box from the slip (once per form). What it raises reaches the caller,
    // and the form is then left partly filled.
    virtual void Preencher(TbsTitulo& titulo) = 0;
    virtual report::Report& Relatorio() = 0;
    // After a fill, the instruction lines the payer's receipt prints, in their order.
    virtual std::vector<std::string> Instrucoes() const = 0;
};

using AtendeTitulo = bool (*)(const TbsTitulo& titulo);
using CriaFormulario = std::unique_ptr<FormularioBoleto> (*)();

// Registers a form under its name for the slips `atende` accepts (null for the standard form);
// the conditions of the forms exclude each other. A name registered twice raises EBoleto.
void RegistraFormulario(std::string nome, AtendeTitulo atende, CriaFormulario cria);

template <class Formulario>
struct RegistroFormulario {
    RegistroFormulario(std::string nome, AtendeTitulo atende) {
        RegistraFormulario(std::move(nome), atende,
                           [] { return std::unique_ptr<FormularioBoleto>(new Formulario()); });
    }
};

// The name of the form the slip prints on: the one whose condition accepts it, else "TBoleto".
std::string FormularioDoTitulo(const TbsTitulo& titulo);
// A new, empty form of that name; raises "O layout de boleto %s não está disponível" when no
// form is registered under it.
std::unique_ptr<FormularioBoleto> NovoFormulario(std::string_view nome);

}  // namespace bankslips
